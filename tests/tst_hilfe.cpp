// The help viewer's parts: the help-file reader, the request channel between game and viewer, and the window.
#include "HelpServer.h"
#include "HilfeDatei.h"
#include "TestFiles.h"
#include "ViewerWindow.h"
#include "system/HelpChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_MAIN(HilfeTest)
#include "tst_hilfe.moc"
