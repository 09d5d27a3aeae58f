// The help viewer's parts: the help-file reader, the request channel between game and viewer, and the window.
#include "HelpServer.h"
#include "HilfeDatei.h"
#include "TestFiles.h"
#include "ViewerWindow.h"
#include "system/HelpChannel.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

Q_DECLARE_METATYPE(HelpRequest)

namespace {

QString sourceDir() {
    return qEnvironmentVariable("PIRKOLO_SOURCE_DIR");
}

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<HelpRequest>(); }
    void readsPagesByContextNumber();
    void malformedFilesAreReported_data();
    void malformedFilesAreReported();
    void theShippedHelpFileHasItsThreePages();
    void helpFileIsFoundInAnyCaseAndMissingOneReported();
    void requestsSurviveTheirEncoding();
    void malformedRequestsAreDropped_data();
    void malformedRequestsAreDropped();
    void runningViewerTakesEveryRequestAndIgnoresGarbage();
    void channelIsForThisUserOnly();
    void viewerShowsPagesProblemsAndGoesBack();
    void requestsCarryTheGamesFrameOptionally();
    void viewerStandsBesideTheGame_data();
    void viewerStandsBesideTheGame();
    void escapeAndCtrlWCloseTheViewer_data();
    void escapeAndCtrlWCloseTheViewer();
    void pageIsReadByCaretWithoutStrayCharacters();
};

void HilfeTest::readsPagesByContextNumber() {
    QString error;
    const auto file = parseHilfeDatei("A preamble line\n@page 1 Erste Seite\r\n# Eins\r\nText\n"
                                      "@page 100 Hundert\nHundert\n",
                                      &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->pages.size(), size_t(2));
    QCOMPARE(file->page(1)->title, QStringLiteral("Erste Seite"));
    QCOMPARE(file->page(1)->markdown, QStringLiteral("# Eins\nText\n"));
    QCOMPARE(file->page(100)->markdown, QStringLiteral("Hundert\n"));
    QVERIFY(file->page(2) == nullptr);
}

void HilfeTest::malformedFilesAreReported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "keine Seite";
    QTest::newRow("only a preamble") << QByteArray("text\nmore\n") << "keine Seite";
    QTest::newRow("no number") << QByteArray("@page Titel\n") << "Zeile 1";
    QTest::newRow("no title") << QByteArray("@page 1 Eins\nx\n@page 2\n") << "Zeile 3";
    QTest::newRow("negative number") << QByteArray("@page -1 Titel\n") << "Zeile 1";
    QTest::newRow("number too long") << QByteArray("@page 12345678901 Titel\n") << "Zeile 1";
    QTest::newRow("twice the same page")
        << QByteArray("@page 2 A\n@page 2 B\n") << "die Seite 2 gibt es schon";
    QTest::newRow("not UTF-8") << QByteArray("@page 1 M\xe4use\n") << "UTF-8";
}

void HilfeTest::malformedFilesAreReported() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!parseHilfeDatei(bytes, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void HilfeTest::theShippedHelpFileHasItsThreePages() {
    QString error;
    const auto file = loadHilfeDatei(QDir(sourceDir() + "/data"), "game.hlp", &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->pages.size(), size_t(3));
    QVERIFY(file->page(1)->markdown.contains("Entfernung"));
    QVERIFY(file->page(100)->markdown.contains("SQR"));
    QVERIFY(file->page(2)->markdown.contains("CD-ROM"));
}

void HilfeTest::helpFileIsFoundInAnyCaseAndMissingOneReported() {
    QTemporaryDir dir;
    writeFile(dir.filePath("Game.Hlp"), "@page 1 Eins\nx\n");
    QString error;
    for (const char* name : {"game.hlp", "game.HLP", "GAME.HLP"})
        QVERIFY2(loadHilfeDatei(QDir(dir.path()), name, &error), name);
    QVERIFY(!loadHilfeDatei(QDir(dir.path()), "other.hlp", &error));
    QVERIFY2(error.contains("nicht gefunden") && error.contains("other.hlp"), qPrintable(error));
}

void HilfeTest::requestsSurviveTheirEncoding() {
    const HelpRequest request{"/home/spieler/pirkolo", "GAME.HLP", 100};
    const QByteArray line = encodeHelpRequest(request);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    QCOMPARE(decodeHelpRequest(line), std::optional<HelpRequest>(request));
}

void HilfeTest::malformedRequestsAreDropped_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("garbage") << QByteArray("hello viewer\n");
    QTest::newRow("not an object") << QByteArray("[1, 2]\n");
    QTest::newRow("no context") << QByteArray(R"({"dir":"/d","file":"game.hlp"})");
    QTest::newRow("context as text") << QByteArray(R"({"dir":"/d","file":"game.hlp","context":"1"})");
    QTest::newRow("fractional context") << QByteArray(R"({"dir":"/d","file":"game.hlp","context":1.5})");
    QTest::newRow("negative context") << QByteArray(R"({"dir":"/d","file":"game.hlp","context":-1})");
    QTest::newRow("huge context") << QByteArray(R"({"dir":"/d","file":"game.hlp","context":1e300})");
    QTest::newRow("relative dir") << QByteArray(R"({"dir":"d","file":"game.hlp","context":1})");
    QTest::newRow("empty file") << QByteArray(R"({"dir":"/d","file":"","context":1})");
    QTest::newRow("too long") << QByteArray(R"({"dir":"/)" + QByteArray(9000, 'a') +
                                            R"(","file":"f","context":1})");
}

void HilfeTest::malformedRequestsAreDropped() {
    QFETCH(QByteArray, line);
    QVERIFY(!decodeHelpRequest(line));
}

void HilfeTest::runningViewerTakesEveryRequestAndIgnoresGarbage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    HelpServer server;
    QVERIFY(server.listen(path));
    QSignalSpy spy(&server, &HelpServer::requested);

    QVERIFY(sendHelpRequest(path, {"/spiel", "game.HLP", 1}));
    QTRY_COMPARE(spy.count(), 1);
    {
        QLocalSocket raw; // garbage, then a line without an end, then a stranger's bytes
        raw.connectToServer(path);
        QVERIFY(raw.waitForConnected(1000));
        raw.write("this is no request\n");
        QVERIFY(raw.waitForBytesWritten(1000));
    }
    {
        QLocalSocket raw;
        raw.connectToServer(path);
        QVERIFY(raw.waitForConnected(1000));
        raw.write(QByteArray(MaxHelpRequestBytes + 10, 'x'));
        raw.waitForBytesWritten(1000);
    }
    QVERIFY(sendHelpRequest(path, {"/spiel", "GAME.HLP", 2})); // the second request reaches the same viewer
    QTRY_COMPARE(spy.count(), 2);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<HelpRequest>(), (HelpRequest{"/spiel", "game.HLP", 1}));
    QCOMPARE(spy.at(1).at(0).value<HelpRequest>(), (HelpRequest{"/spiel", "GAME.HLP", 2}));
    QVERIFY(!sendHelpRequest(dir.filePath("nobody.socket"), {"/spiel", "game.hlp", 1}));
}

void HilfeTest::channelIsForThisUserOnly() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    HelpServer server;
    QVERIFY(server.listen(path));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    QCOMPARE(helpChannelPath(), dir.path() + "/pirkolo-hilfe.socket");
}

void HilfeTest::viewerShowsPagesProblemsAndGoesBack() {
    ViewerWindow w;
    const QString data = sourceDir() + "/data";
    w.showRequest({data, "game.HLP", 1});
    QCOMPARE(w.pageTitle(), QStringLiteral("Spielanleitung"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pirkolo-Hilfe - Spielanleitung"));
    QVERIFY(w.isVisible());
    w.showRequest({data, "GAME.HLP", 2});
    QCOMPARE(w.pageTitle(), QStringLiteral("Die gigantischen CD-ROM's"));
    w.showRequest({data, "game.HLP", 7});
    QCOMPARE(w.pageTitle(), QStringLiteral("Fehler"));
    QVERIFY2(w.pageText().contains("keine Seite mit der Nummer 7"), qPrintable(w.pageText()));
    w.showRequest({"/nonexistent", "game.HLP", 1});
    QVERIFY(w.pageText().contains("nicht gefunden"));
    w.goBack();
    w.goBack();
    QCOMPARE(w.pageTitle(), QStringLiteral("Die gigantischen CD-ROM's"));
    w.goBack();
    QCOMPARE(w.pageTitle(), QStringLiteral("Spielanleitung"));
    QVERIFY(!w.canGoBack());
}

void HilfeTest::requestsCarryTheGamesFrameOptionally() {
    const HelpRequest told{"/spiel", "game.HLP", 1, QRect(235, 182, 553, 404)};
    QCOMPARE(decodeHelpRequest(encodeHelpRequest(told)), told);
    // A request of a game that does not tell its frame, and frames that are no frames, still show the page.
    const std::pair<QByteArray, QRect> lines[] = {
        {R"({"dir":"/spiel","file":"game.HLP","context":1})", {}},
        {R"({"dir":"/spiel","file":"game.HLP","context":1,"frame":[1,2,3]})", {}},
        {R"({"dir":"/spiel","file":"game.HLP","context":1,"frame":[1,2,0,4]})", {}},
        {R"({"dir":"/spiel","file":"game.HLP","context":1,"frame":[1.5,2,3,4]})", {}},
        {R"({"dir":"/spiel","file":"game.HLP","context":1,"frame":"oben"})", {}},
        {R"({"dir":"/spiel","file":"game.HLP","context":1,"frame":[-10,20,30,40]})", QRect(-10, 20, 30, 40)},
    };
    for (const auto& [line, frame] : lines) {
        const auto request = decodeHelpRequest(line);
        QVERIFY2(request, line.constData());
        QCOMPARE(request->context, 1);
        QCOMPARE(request->gameFrame, frame);
    }
}

void HilfeTest::viewerStandsBesideTheGame_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("viewer");
    // The game's window is 553 x 404, centred as at start, or moved by the player.
    QTest::newRow("wide screen: right of it")
        << QRect(0, 0, 1920, 1080) << QRect(683, 338, 553, 404) << QRect(1244, 338, 640, 540);
    QTest::newRow("game at the right edge: left of it")
        << QRect(0, 0, 1920, 1080) << QRect(1367, 300, 553, 404) << QRect(719, 300, 640, 540);
    QTest::newRow("game low on the screen: the viewer keeps inside")
        << QRect(0, 0, 1920, 1080) << QRect(683, 900, 553, 180) << QRect(1244, 540, 640, 540);
    QTest::newRow("tall narrow screen: below it")
        << QRect(0, 0, 800, 1280) << QRect(123, 100, 553, 404) << QRect(123, 512, 640, 540);
    QTest::newRow("1024 x 768: beside it, narrower")
        << QRect(0, 0, 1024, 768) << QRect(235, 182, 553, 404) << QRect(796, 182, 228, 540);
    QTest::newRow("panel at the top")
        << QRect(0, 32, 1920, 1048) << QRect(683, 10, 553, 404) << QRect(1244, 32, 640, 540);
    QTest::newRow("no room anywhere") << QRect(0, 0, 640, 480) << QRect(43, 38, 553, 404) << QRect();
    QTest::newRow("game not told") << QRect(0, 0, 1920, 1080) << QRect() << QRect();
}

void HilfeTest::viewerStandsBesideTheGame() {
    QFETCH(QRect, screen);
    QFETCH(QRect, game);
    QFETCH(QRect, viewer);
    const QRect place = placeBesideGame(screen, game, {640, 540});
    QCOMPARE(place, viewer);
    if (place.isValid()) {
        QVERIFY(screen.contains(place));
        QVERIFY(!place.intersects(game));
    }
}

void HilfeTest::escapeAndCtrlWCloseTheViewer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void HilfeTest::escapeAndCtrlWCloseTheViewer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ViewerWindow w;
    w.showRequest({sourceDir() + "/data", "game.HLP", 1, QRect(683, 338, 553, 404)});
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* page = w.findChild<QTextBrowser*>();
    QCOMPARE(QApplication::focusWidget(), page);
    QTest::keyClick(page, Qt::Key_Down); // other keys read on
    QVERIFY(w.isVisible());
    QTest::keyClick(page, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!w.isVisible());
}

void HilfeTest::pageIsReadByCaretWithoutStrayCharacters() {
    ViewerWindow w;
    w.showRequest({sourceDir() + "/data", "game.HLP", 1});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* page = w.findChild<QTextBrowser*>();
    QVERIFY(page->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(page->isReadOnly());
    // The instructions hold a table: the document keeps frame markers between its cells.
    QVERIFY(page->document()->toRawText().contains(QChar(0xFDD0)));
    const QString readable = w.readablePageText();
    for (const QChar stray : {QChar(0xFDD0), QChar(0xFDD1), QChar(0x2029), QChar(0x2028), QChar(0xFFFC)})
        QVERIFY2(!readable.contains(stray), qPrintable(QString::number(stray.unicode(), 16)));
    // Every position keeps its character; the end of the document is the last position.
    QCOMPARE(readable.size(), page->document()->characterCount() - 1);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text != nullptr);
    QVERIFY(iface->state().readOnly);
    QCOMPARE(text->text(0, text->characterCount()), readable);
    // The caret moves by keys, and the line under it is what a screen reader says.
    QCOMPARE(text->cursorPosition(), 0);
    int start = -1, end = -1;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    QVERIFY2(first.startsWith(page->document()->firstBlock().text().left(10)), qPrintable(first));
    QTest::keyClick(page, Qt::Key_Down);
    const int caret = text->cursorPosition();
    QVERIFY(caret > 0);
    const QString second = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, caret);
    QVERIFY(!second.isEmpty() && second != first);
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), second);
}

QTEST_MAIN(HilfeTest)
#include "tst_hilfe.moc"
