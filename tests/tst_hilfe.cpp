// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's parts: the help-file reader, the request channel between game and viewer, and the window.
#include "FileLookup.h"
#include "HelpChannel.h"
#include "HelpServer.h"
#include "HilfeDatei.h"
#include "LocalSocket.h"
#include "SeitenDokument.h"
#include "Skips.h"
#include "TemporaryDir.h"
#include "TestFiles.h"
#include "UniqueFd.h"
#include "ViewerWindow.h"
#include "system/HelpViewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocalSocket>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Lets a HelpRequest be held in a QVariant, which the signal spies use to hand back the requested
// signal's argument.
Q_DECLARE_METATYPE(HelpRequest)

namespace {

// The source tree's root; the shipped help file lies in its data folder.
QString sourceDir() {
    return qEnvironmentVariable("PIRKOLO_SOURCE_DIR");
}

// The number of descriptors this process has open, from the entries of /proc/self/fd; the
// descriptor limit is set from it.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Sets XDG_RUNTIME_DIR (or unsets it, for an empty value) for the life of the object.
struct RuntimeDir {
    // Stores both the old value and whether the variable was set at all, so that the destructor
    // can tell a variable that was unset from one that was set empty.
    explicit RuntimeDir(const QByteArray& value)
        : old_(qgetenv("XDG_RUNTIME_DIR")), had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        if (value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    // Puts back exactly what was there: the old value, or no variable.
    ~RuntimeDir() {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", old_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QByteArray old_;
    bool had_;
};

// Whether dir is a directory of this user that nobody else may enter.
bool isPrivateDirectory(const QString& dir) {
    // lstat does not follow a link, so a link to a directory does not count; st_mode & 077 keeps
    // the group and other bits, e.g. 0700 gives 0 and passes while 0755 gives 055 and fails.
    struct stat st = {};
    return ::lstat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

} // namespace

// Tests of the help file reader, the request encoding, the socket channel and its path, and the
// viewer window.
class HilfeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all slots; the registration lets signal spies record HelpRequest arguments.
    void initTestCase() {
        qRegisterMetaType<HelpRequest>();
        // The channel's name follows the display; these tests name it without one.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
    void readsPagesByContextNumber();
    void malformedFilesAreReported_data();
    void malformedFilesAreReported();
    void theShippedHelpFileHasItsThreePages();
    void helpFileIsFoundInAnyCaseAndMissingOneReported();
    void caseTwinsGiveEveryButtonTheSameFile_data();
    void caseTwinsGiveEveryButtonTheSameFile();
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
    void linksAndTheWayBackAreTold();
    void lookupFindsOnlyRegularFiles();
    void channelLivesInAPrivateDirectory_data();
    void channelLivesInAPrivateDirectory();
    void somethingElseAtTheChannelPathIsSteppedAround();
    void gameTalksOnlyToAViewerOfThisUser();
    void onlyADeadSocketIsRemoved();
    void aViewerRemovesOnlyItsOwnSocket();
    void aFullQueueNeitherHoldsTheGameNorStartsAViewer();
    void eachDisplayHasAViewerOfItsOwn();
    void aRuntimeDirectoryTooLongForASocketFallsBack();
    void noChannelStartsOneViewerNotOnePerPress();
    void aDirectoryNamedInOtherBytesHasItsPages();
    void idleConnectionsAreDropped();
    void manyIdleConnectionsDoNotCloseTheServer();
    void rawHtmlInAPageIsShownAsText();
    void picturesComeOnlyFromTheHelpFilesDirectory();
    void aPagesPicturesKeepToItsBudget();
    void refusedPicturesStayRefusedOnTheShownPage();
    void theLargestFileOfPagesIsReadAtOnce();
    void badHelpFilesLeaveTheViewerUsable_data();
    void badHelpFilesLeaveTheViewerUsable();
};

// Lines before the first @page are a preamble and are dropped; pages are found by their context
// number, not by their order.
void HilfeTest::readsPagesByContextNumber() {
    QString error;
    const auto file = parseHilfeDatei("A preamble line\n@page 1 Erste Seite\r\n# Eins\r\nText\n"
                                      "@page 100 Hundert\nHundert\n",
                                      &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->pages().size(), size_t(2));
    QCOMPARE(file->page(1)->title, QStringLiteral("Erste Seite"));
    // The \r of each CRLF line ending is removed from the page's text.
    QCOMPARE(file->page(1)->markdown, QStringLiteral("# Eins\nText\n"));
    QCOMPARE(file->page(100)->markdown, QStringLiteral("Hundert\n"));
    QVERIFY(file->page(2) == nullptr);
}

// Each row's message is a part of the error text that must appear.
void HilfeTest::malformedFilesAreReported_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "keine Seite";
    QTest::newRow("only a preamble") << QByteArray("text\nmore\n") << "keine Seite";
    QTest::newRow("no number") << QByteArray("@page Titel\n") << "Zeile 1";
    QTest::newRow("no title") << QByteArray("@page 1 Eins\nx\n@page 2\n") << "Zeile 3";
    QTest::newRow("negative number") << QByteArray("@page -1 Titel\n") << "Zeile 1";
    // The number has eleven digits.
    QTest::newRow("number too long") << QByteArray("@page 12345678901 Titel\n") << "Zeile 1";
    QTest::newRow("twice the same page")
        << QByteArray("@page 2 A\n@page 2 B\n") << "die Seite 2 gibt es schon";
    // A lone \xe4 byte is not valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("@page 1 M\xe4use\n") << "UTF-8";
    // A UTF-8 lead byte with no continuation byte before the end of the data.
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("@page 1 Eins\nM\xc3") << "UTF-8";
    // A title made only of a Unicode blank counts as no title.
    QTest::newRow("title of Unicode blanks") << QByteArray("@page 12 \xc2\x85\n") << "Zeile 1";
}

void HilfeTest::malformedFilesAreReported() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!parseHilfeDatei(bytes, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// The shipped file holds exactly the pages 1, 2 and 100.
void HilfeTest::theShippedHelpFileHasItsThreePages() {
    QString error;
    const auto file = loadHilfeDatei(QDir(sourceDir() + "/data"), "game.hlp", &error);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->pages().size(), size_t(3));
    QVERIFY(file->page(1)->markdown.contains("Entfernung"));
    QVERIFY(file->page(100)->markdown.contains("SQR"));
    QVERIFY(file->page(2)->markdown.contains("CD-ROM"));
}

// The file on disk is named Game.Hlp; each of the three spellings asked for must find it, and a
// missing name is reported by name.
void HilfeTest::helpFileIsFoundInAnyCaseAndMissingOneReported() {
    QTemporaryDir dir;
    writeFile(dir.filePath("Game.Hlp"), "@page 1 Eins\nx\n");
    QString error;
    for (const char* name : {"game.hlp", "game.HLP", "GAME.HLP"})
        QVERIFY2(loadHilfeDatei(QDir(dir.path()), name, &error), name);
    QVERIFY(!loadHilfeDatei(QDir(dir.path()), "other.hlp", &error));
    QVERIFY2(error.contains("nicht gefunden") && error.contains("other.hlp"), qPrintable(error));
}

// In both rows without an all-lower-case name, the file read is the one whose name comes first in
// byte order (upper case before lower).
void HilfeTest::caseTwinsGiveEveryButtonTheSameFile_data() {
    QTest::addColumn<QStringList>("present"); // files whose names differ only in case
    QTest::addColumn<QString>("read");        // the one every name reads
    QTest::newRow("two, none in small letters") << QStringList{"Game.hlp", "game.HLP"} << "Game.hlp";
    QTest::newRow("three, none in small letters")
        << QStringList{"game.HLP", "GAME.HLP", "Game.hlp"} << "GAME.HLP";
    QTest::newRow("one in small letters") << QStringList{"GAME.HLP", "game.hlp", "game.HLP"} << "game.hlp";
}

// Each file's page title is its own name, so the title tells which twin was read.
void HilfeTest::caseTwinsGiveEveryButtonTheSameFile() {
    QFETCH(QStringList, present);
    QFETCH(QString, read);
    QTemporaryDir dir;
    for (const QString& name : present)
        writeFile(dir.filePath(name), "@page 1 " + name.toUtf8() + "\nx\n");
    // The names the three buttons give, and the program start's.
    for (const char* asked : {"game.hlp", "game.HLP", "GAME.HLP"}) {
        QString error;
        const auto file = loadHilfeDatei(QDir(dir.path()), asked, &error);
        QVERIFY2(file, qPrintable(error));
        QCOMPARE(file->page(1)->title, read);
        // The lookup alone returns the same path that the loader read.
        QCOMPARE(findFileIgnoringCase(QDir(dir.path()), asked), std::optional<QString>(dir.filePath(read)));
    }
}

// A request is encoded as exactly one newline-terminated line and decodes back to an equal
// request.
void HilfeTest::requestsSurviveTheirEncoding() {
    const HelpRequest request{"/home/spieler/pirkolo", "GAME.HLP", 100};
    const QByteArray line = encodeHelpRequest(request);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    QCOMPARE(decodeHelpRequest(line), std::optional<HelpRequest>(request));
}

// Each row breaks one rule of a request: JSON object, context an integer that is neither negative
// nor huge, absolute directory, non-empty file name, bounded length.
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
    // A directory of over 9000 bytes.
    QTest::newRow("too long") << QByteArray(R"({"dir":"/)" + QByteArray(9000, 'a') +
                                            R"(","file":"f","context":1})");
}

void HilfeTest::malformedRequestsAreDropped() {
    QFETCH(QByteArray, line);
    QVERIFY(!decodeHelpRequest(line));
}

// One listener must take valid requests from several connections and drop bad ones without
// stopping.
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
        // More bytes than a request may have, with no newline.
        raw.write(QByteArray(MaxHelpRequestBytes + 10, 'x'));
        raw.waitForBytesWritten(1000);
    }
    QVERIFY(sendHelpRequest(path, {"/spiel", "GAME.HLP", 2})); // the second request reaches the same viewer
    QTRY_COMPARE(spy.count(), 2);
    // After a further 50 ms the count is still two: neither the garbage nor the overlong data
    // raised a signal.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<HelpRequest>(), (HelpRequest{"/spiel", "game.HLP", 1}));
    QCOMPARE(spy.at(1).at(0).value<HelpRequest>(), (HelpRequest{"/spiel", "GAME.HLP", 2}));
    // With no listener at the path, sending fails.
    QVERIFY(!sendHelpRequest(dir.filePath("nobody.socket"), {"/spiel", "game.hlp", 1}));
}

// The socket file grants nothing to group or others; with DISPLAY and WAYLAND_DISPLAY unset
// (initTestCase), the channel is pirkolo-hilfe.socket in XDG_RUNTIME_DIR.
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

// History after the four requests: page 1, page 2, the error for 7, the not-found error; three
// goBack calls step back to page 1, after which nothing is left.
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
    // Problem pages use the title "Fehler" and put the reason in the page text.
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

// The game's frame travels in an optional "frame" array; a missing or malformed frame leaves an
// empty QRect, the request itself stays valid.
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

// The viewer asks for 640 x 540 and keeps 8 pixels from the game. Row one: the game's right edge
// is 683 + 553 − 1 = 1235, so the viewer starts at 1235 + 1 + 8 = 1244.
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
    // The sides leave 1279 − 915 − 8 = 356 and 363 − 8 = 355, both below 420; below the game are
    // 1023 − 713 − 8 = 302 rows, at least 300, so the viewer is shortened to 302.
    QTest::newRow("1280 x 1024: below it, lower, as the sides are too narrow")
        << QRect(0, 0, 1280, 1024) << QRect(363, 310, 553, 404) << QRect(363, 722, 640, 302);
    // The right side leaves 1439 − 995 − 8 = 436 columns, so the viewer is narrowed to 436.
    QTest::newRow("1440 x 900: beside it, narrower")
        << QRect(0, 0, 1440, 900) << QRect(443, 248, 553, 404) << QRect(1004, 248, 436, 540);
    // Where no side holds a readable page, the page goes over the game, 420 wide, where it covers the least.
    QTest::newRow("1024 x 768: over the game's right side")
        << QRect(0, 0, 1024, 768) << QRect(235, 182, 553, 404) << QRect(604, 0, 420, 540);
    QTest::newRow("640 x 400: within the screen")
        << QRect(0, 0, 640, 400) << QRect(43, 0, 553, 404) << QRect(220, 0, 420, 400);
    QTest::newRow("1024 x 768 at 1.5x: within the screen")
        << QRect(0, 0, 683, 512) << QRect(65, 54, 553, 404) << QRect(263, 0, 420, 512);
    QTest::newRow("panel at the top")
        << QRect(0, 32, 1920, 1048) << QRect(683, 10, 553, 404) << QRect(1244, 32, 640, 540);
    QTest::newRow("no room beside it")
        << QRect(0, 0, 640, 480) << QRect(43, 38, 553, 404) << QRect(220, 0, 420, 480);
    QTest::newRow("game not told") << QRect(0, 0, 1920, 1080) << QRect() << QRect();
}

// Besides the expected rectangle, checks the rule behind it for every row.
void HilfeTest::viewerStandsBesideTheGame() {
    QFETCH(QRect, screen);
    QFETCH(QRect, game);
    QFETCH(QRect, viewer);
    const QRect place = placeBesideGame(screen, game, {640, 540});
    QCOMPARE(place, viewer);
    if (place.isValid()) {
        QVERIFY(screen.contains(place));
        // Beside the game wherever that leaves a readable page; over it only where nothing beside it does.
        QVERIFY(place.width() >= 420 || !place.intersects(game));
        // QRect::right() and bottom() are the last column and row, so each term is the free space
        // on that side less the 8-pixel gap: 420 columns or 300 rows count as room.
        const bool roomBeside =
            screen.right() - game.right() - 8 >= 420 || game.left() - screen.left() - 8 >= 420 ||
            screen.bottom() - game.bottom() - 8 >= 300 || game.top() - screen.top() - 8 >= 300;
        QCOMPARE(place.intersects(game), !roomBeside);
    }
}

void HilfeTest::escapeAndCtrlWCloseTheViewer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// The focus starts on the page, other keys leave the viewer open, and the key in the row closes
// it.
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

// The accessible text of the page must equal the readable text, with none of the document's
// internal marker characters.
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
    // A read-only document: nothing outside the viewer can rewrite the page.
    QCOMPARE(iface->role(), QAccessible::Document);
    QCOMPARE(iface->editableTextInterface(), nullptr);
    QVERIFY(!iface->state().editable);
    // Attempts to change the page through accessibility must have no effect; the name stays
    // "Seite".
    iface->setText(QAccessible::Value, QStringLiteral("umgeschrieben"));
    iface->setText(QAccessible::Name, QStringLiteral("umgeschrieben"));
    QCOMPARE(text->text(0, text->characterCount()), readable);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Seite"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name), w.windowTitle());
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

// Tabbing to a link, following it and going back are each announced in a notification.
void HilfeTest::linksAndTheWayBackAreTold() {
    ViewerWindow w;
    w.showRequest({sourceDir() + "/data", "game.HLP", 1, QRect(683, 338, 553, 404)});
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* page = w.findChild<QTextBrowser*>();
    // Returns the name of the visible child named "announcement" whose accessible role is
    // Notification, or an empty string when none is shown.
    const auto told = [&] {
        // The notification shown, as a screen reader reads it when it appears.
        for (QWidget* n : w.findChildren<QWidget*>(QStringLiteral("announcement")))
            if (n->isVisible() &&
                QAccessible::queryAccessibleInterface(n)->role() == QAccessible::Notification)
                return n->accessibleName();
        return QString();
    };
    QTest::keyClick(page, Qt::Key_Tab);
    QCOMPARE(told(), QStringLiteral("Verweis: die Spielregeln in BASIC"));
    QTest::keyClick(page, Qt::Key_Tab);
    QCOMPARE(told(), QStringLiteral("Verweis: die gigantischen CD-ROM's"));
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(w.pageTitle(), QStringLiteral("Die gigantischen CD-ROM's"));
    QCOMPARE(told(), QStringLiteral("Seite Die gigantischen CD-ROM's"));
    // Alt+Z is the back button's shortcut.
    QTest::keyClick(&w, Qt::Key_Z, Qt::AltModifier); // clicks after a moment, as buttons do
    QTRY_COMPARE(w.pageTitle(), QStringLiteral("Spielanleitung"));
    QCOMPARE(told(), QStringLiteral("Zurück zur Seite Spielanleitung"));
    // On the page shown again, Tab starts from its first link.
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Tab);
    QCOMPARE(told(), QStringLiteral("Verweis: die Spielregeln in BASIC"));
}

// Only regular files, or links that end at one, are found; FIFOs, directories, links to devices, a
// link to itself and a dangling link are not.
void HilfeTest::lookupFindsOnlyRegularFiles() {
    QTemporaryDir dir;
    const QByteArray d = QFile::encodeName(dir.path());
    QCOMPARE(::mkfifo(d + "/next.wav", 0600), 0);
    QCOMPARE(::mkfifo(d + "/Game.Hlp", 0600), 0);
    QVERIFY(QDir(dir.path()).mkdir("info.wav"));
    QCOMPARE(::symlink("/dev/zero", d + "/boo.wav"), 0);
    QCOMPARE(::symlink("/dev/urandom", d + "/Camera1.wav"), 0);
    QCOMPARE(::symlink("exit.wav", d + "/exit.wav"), 0); // a loop
    QCOMPARE(::symlink("nowhere.wav", d + "/error.wav"), 0);
    writeFile(dir.filePath("maus.wav"), "RIFF");
    QCOMPARE(::symlink("maus.wav", d + "/laser.wav"), 0); // a link to a regular file is a regular file
    const QDir qdir(dir.path());
    for (const char* name :
         {"next.wav", "NEXT.WAV", "game.hlp", "info.wav", "boo.wav", "camera1.wav", "exit.wav", "error.wav"})
        QVERIFY2(!findFileIgnoringCase(qdir, name), name);
    QCOMPARE(findFileIgnoringCase(qdir, "MAUS.wav"), std::optional<QString>(dir.filePath("maus.wav")));
    QCOMPARE(findFileIgnoringCase(qdir, "laser.wav"), std::optional<QString>(dir.filePath("laser.wav")));
}

// Each row sets XDG_RUNTIME_DIR differently; only a directory of mode 0700 may hold the channel.
void HilfeTest::channelLivesInAPrivateDirectory_data() {
    QTest::addColumn<QString>(
        "runtime"); // "" unsets XDG_RUNTIME_DIR; "<mode>" makes a directory of that mode
    QTest::newRow("unset") << "";
    QTest::newRow("world-writable") << "0777";
    QTest::newRow("sticky temp") << "1777";
    QTest::newRow("readable by others") << "0755";
    QTest::newRow("missing") << "missing";
    QTest::newRow("relative") << "relative";
    QTest::newRow("a file") << "file";
    QTest::newRow("private") << "0700";
}

void HilfeTest::channelLivesInAPrivateDirectory() {
    QFETCH(QString, runtime);
    QTemporaryDir base;
    QString value = runtime;
    // Rows of digits are modes; chmod after mkdir sets the exact mode, as mkdir's mode is cut by
    // the umask. "1777" read as octal is 01777: all rights and the sticky bit.
    if (runtime.startsWith('0') || runtime.startsWith('1')) {
        value = base.filePath("run");
        QVERIFY(QDir(base.path()).mkdir("run"));
        QCOMPARE(::chmod(QFile::encodeName(value).constData(), mode_t(runtime.toUInt(nullptr, 8))), 0);
    } else if (runtime == "missing") {
        value = base.filePath("gone");
    } else if (runtime == "relative") {
        value = "run";
    } else if (runtime == "file") {
        value = base.filePath("file");
        writeFile(value, "x");
    }
    const RuntimeDir env(value.toUtf8());
    const QString viewerSide = helpChannelPath(HelpChannelSide::Viewer); // may make the private directory
    const QString gameSide = helpChannelPath(HelpChannelSide::Game);
    // Both sides must name the same socket, or the game's request would not reach the listening
    // viewer.
    QCOMPARE(gameSide, viewerSide);
    QVERIFY2(isPrivateDirectory(QFileInfo(gameSide).path()), qPrintable(gameSide));
    if (runtime == "0700")
        QCOMPARE(gameSide, value + "/pirkolo-hilfe.socket");
    else
        QVERIFY2(!gameSide.startsWith(base.path()), qPrintable(gameSide));
}

// A directory at the socket's name must be left in place and another name in the same runtime
// directory used.
void HilfeTest::somethingElseAtTheChannelPathIsSteppedAround() {
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
    const RuntimeDir env(dir.path().toUtf8());
    QVERIFY(QDir(dir.path()).mkdir("pirkolo-hilfe.socket")); // a directory where the socket belongs
    const QString path = helpChannelPath(HelpChannelSide::Game);
    QVERIFY(path.startsWith(dir.path() + "/"));
    QVERIFY(path != dir.filePath("pirkolo-hilfe.socket"));
    QCOMPARE(helpChannelPath(HelpChannelSide::Viewer), path);
    HelpServer server;
    QVERIFY(server.listen(path));
    QSignalSpy spy(&server, &HelpServer::requested);
    QVERIFY(sendHelpRequest(helpChannelPath(HelpChannelSide::Game), {"/spiel", "game.hlp", 1}));
    QTRY_COMPARE(spy.count(), 1); // the next press finds this viewer instead of starting another
    // A stale socket is taken over; anything else is left alone.
    QVERIFY(!HelpServer::removeStale(dir.filePath("pirkolo-hilfe.socket")));
    QVERIFY(QFileInfo(dir.filePath("pirkolo-hilfe.socket")).isDir());
}

// Runs as root only; a child becomes user 65534 and listens in a world-writable directory, and the
// game's send must not reach it.
void HilfeTest::gameTalksOnlyToAViewerOfThisUser() {
    if (getuid() != 0)
        PIRKOLO_SKIP("needs root to listen as another user");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(dir.filePath("fremd.socket"));
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    const UniqueFd got[2] = {UniqueFd(ends[0]), UniqueFd(ends[1])};
    const pid_t child = ::fork();
    // The child reports over the pipe: 'L' once it listens, then 'R' if a byte arrived, 'C' if
    // someone connected without sending, 'N' if nobody connected within 3 s.
    if (child == 0) { // another user listens first and tells what reached it
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The address is zeroed and at most size − 1 bytes are copied, so the path stays
        // zero-terminated.
        std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
        if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s, 4) != 0)
            ::_exit(3);
        ::chmod(path.constData(), 0777);
        if (::write(got[1].get(), "L", 1) != 1)
            ::_exit(4);
        pollfd p{s, POLLIN, 0};
        char byte = 'N';
        if (::poll(&p, 1, 3000) == 1) {
            const int c = ::accept(s, nullptr, nullptr);
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 1000) == 1 && ::read(c, &byte, 1) == 1)
                byte = 'R'; // a request reached the stranger
            else
                byte = 'C'; // connected, nothing sent
        }
        ::_exit(::write(got[1].get(), &byte, 1) == 1 ? 0 : 4);
    }
    char ready = 0;
    // The request is sent only after 'L', when the stranger's socket exists.
    QCOMPARE(::read(got[0].get(), &ready, 1), ssize_t(1));
    QCOMPARE(ready, 'L');
    QVERIFY(!sendHelpRequest(QString::fromLocal8Bit(path), {"/home/spieler", "game.hlp", 1}));
    char seen = 0;
    QCOMPARE(::read(got[0].get(), &seen, 1), ssize_t(1));
    QVERIFY2(seen != 'R', "the request reached another user's socket");
    // waitpid reaps the child.
    int status = 0;
    ::waitpid(child, &status, 0);
}

namespace {

// A viewer program that only counts how often it is started, one line each start.
struct CountingViewer {
    // dir is declared before starts, so it exists when starts takes a path inside it.
    QTemporaryDir dir;
    QString starts = dir.filePath("starts");
    CountingViewer() {
        const QString program = dir.filePath("viewer");
        // The script appends one line to the starts file each time it runs.
        writeFile(program, "#!/bin/sh\necho started >> '" + starts.toUtf8() + "'\n");
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The tests rely on the game starting the program named in PIRKOLO_HELP_VIEWER.
        qputenv("PIRKOLO_HELP_VIEWER", QFile::encodeName(program));
    }
    ~CountingViewer() { qunsetenv("PIRKOLO_HELP_VIEWER"); }
    int count() const {
        QFile f(starts);
        // No file means no start yet: 0.
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
};

// Fills the queue of the listener at path (that never accepts) until a connection would wait.
std::vector<UniqueFd> fillQueue(const QString& path) {
    // Connects until connectLocal gives no descriptor, at most 1000 times; returning the
    // descriptors keeps the connections open, so the queue stays full until the vector is
    // destroyed.
    std::vector<UniqueFd> queued;
    for (int i = 0; i < 1000; ++i) {
        ConnectOutcome outcome;
        UniqueFd c = connectLocal(path, 0, &outcome);
        if (!c)
            break;
        queued.push_back(std::move(c));
    }
    return queued;
}

} // namespace

// A socket is stale only when nothing listens at it; a live listener, even with a full queue, is
// left alone.
void HilfeTest::onlyADeadSocketIsRemoved() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    {
        HelpServer stopped; // listens, and takes nothing while this test does not run the event loop
        QVERIFY(stopped.listen(path));
        QVERIFY(!HelpServer::removeStale(path));
        QVERIFY(QFileInfo::exists(path));
        const auto queued = fillQueue(path);
        QVERIFY(!HelpServer::removeStale(path)); // busy is not dead either
        QVERIFY(QFileInfo::exists(path));
    }
    // A socket that nobody listens at any more is removed.
    UniqueFd left(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path - 1);
    QCOMPARE(::bind(left.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    left.reset();
    QVERIFY(HelpServer::removeStale(path));
    QVERIFY(!QFileInfo::exists(path));
}

// A viewer whose socket name has been taken over must not remove the newer viewer's socket when it
// closes.
void HilfeTest::aViewerRemovesOnlyItsOwnSocket() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    auto first = std::make_unique<HelpServer>();
    QVERIFY(first->listen(path));
    QVERIFY(QFile::remove(path)); // taken over: the first one's socket has gone from the name
    HelpServer second;
    QVERIFY(second.listen(path));
    QSignalSpy spy(&second, &HelpServer::requested);
    first.reset(); // the first one closes
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(sendHelpRequest(path, {"/spiel", "game.hlp", 1}));
    QTRY_COMPARE(spy.count(), 1);
}

// A live but full channel must neither block three presses past 200 ms nor start a second viewer.
void HilfeTest::aFullQueueNeitherHoldsTheGameNorStartsAViewer() {
    QTemporaryDir runtime;
    // Mode 0700 makes the directory private, so the channel is placed in it.
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    const RuntimeDir env(runtime.path().toUtf8());
    const CountingViewer viewer;
    HelpServer stopped;
    QVERIFY(stopped.listen(helpChannelPath()));
    const auto queued = fillQueue(helpChannelPath());
    QVERIFY(!queued.empty());
    QElapsedTimer took;
    took.start();
    HelpViewerProcess game;
    for (int press = 0; press < 3; ++press)
        game.showContext("game.hlp", 1, {});
    const qint64 ms = took.elapsed();
    QVERIFY2(ms < 200, qPrintable(QString("three presses held the game %1 ms").arg(ms)));
    QTest::qWait(300);
    QCOMPARE(viewer.count(), 0); // the viewer is there, only busy: another would take its name away
}

// Each display gets its own socket name in the one runtime directory, short enough for a socket
// address.
void HilfeTest::eachDisplayHasAViewerOfItsOwn() {
    // Two sessions of one user share the runtime directory: each display has its own viewer.
    QTemporaryDir runtime;
    QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    const RuntimeDir env(runtime.path().toUtf8());
    qputenv("DISPLAY", ":1");
    const QString first = helpChannelPath();
    qputenv("DISPLAY", ":2");
    const QString second = helpChannelPath();
    // A display name with slashes in it must still give a name inside the runtime directory.
    qputenv("DISPLAY", "/tmp/launch-x/org.xquartz:0");
    const QString third = helpChannelPath();
    qunsetenv("DISPLAY");
    for (const QString& path : {first, second, third})
        QVERIFY2(path.startsWith(runtime.path() + "/") && fitsLocalSocket(path), qPrintable(path));
    QVERIFY(first != second);
    QVERIFY(third != first && third != second);
}

// A runtime directory of at least 100 characters leaves no room for the socket name in sun_path;
// another private directory must be used.
void HilfeTest::aRuntimeDirectoryTooLongForASocketFallsBack() {
    QTemporaryDir base;
    QString longDir = base.path();
    // Each step adds 8 characters.
    while (longDir.size() < 100)
        longDir += "/laenger";
    QVERIFY(QDir().mkpath(longDir));
    QCOMPARE(::chmod(QFile::encodeName(longDir).constData(), 0700), 0);
    const RuntimeDir env(longDir.toUtf8());
    const QString path = helpChannelPath(HelpChannelSide::Viewer);
    // The encoded path must be shorter than sun_path, leaving room for the terminating zero.
    QVERIFY2(!path.isEmpty() && QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)),
             qPrintable(path));
    QVERIFY2(isPrivateDirectory(QFileInfo(path).path()), qPrintable(path));
    QCOMPARE(helpChannelPath(HelpChannelSide::Game), path);
}

// Runs as root only; with XDG_RUNTIME_DIR unset and all four candidate directories in TMPDIR owned
// by another user, there is no channel, and four presses must start one viewer, not four.
void HilfeTest::noChannelStartsOneViewerNotOnePerPress() {
    if (getuid() != 0)
        PIRKOLO_SKIP("needs root to take the private directories' names as another user");
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    for (const char* suffix : {"", "-1", "-2", "-3"}) {
        const QByteArray squatted =
            QFile::encodeName(tmp.filePath(QString("pirkolo-%1").arg(getuid()) + suffix));
        // Mode 0755 and another owner make each directory unfit as a private one.
        QCOMPARE(::mkdir(squatted.constData(), 0755), 0);
        QCOMPARE(::chown(squatted.constData(), 65534, 65534), 0);
    }
    {
        const RuntimeDir env("");
        const CountingViewer viewer;
        QCOMPARE(helpChannelPath(), QString());
        HelpViewerProcess game;
        for (int press = 0; press < 4; ++press)
            game.showContext("game.hlp", 1 + press, {});
        QTRY_COMPARE(viewer.count(), 1);
        QTest::qWait(300);
        QCOMPARE(viewer.count(), 1);
    }
    // Puts back the old TMPDIR.
    qputenv("TMPDIR", oldTmp);
}

// The request made in a directory whose name is not UTF-8 must keep its bytes through encoding to
// the viewer.
void HilfeTest::aDirectoryNamedInOtherBytesHasItsPages() {
    // The game runs in a directory whose name is not UTF-8 (Latin-1 "Mäuse"), and asks for a page.
    TemporaryDir base;
    QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0700), 0);
    const QByteArray latin1 = QFile::encodeName(base.path()) + "/M\xe4use";
    QCOMPARE(::mkdir(latin1.constData(), 0700), 0);
    QFile page(QFile::decodeName(latin1)); // not the way to it: the name's text has lost the byte
    QVERIFY(!page.exists());
    {
        const int fd = ::open((latin1 + "/game.hlp").constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        const QByteArray text = "@page 100 Basic\nDer Code\n";
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
    }
    const RuntimeDir env(QFile::encodeName(base.path()));
    HelpServer viewer;
    QVERIFY(viewer.listen(helpChannelPath(HelpChannelSide::Viewer)));
    QSignalSpy spy(&viewer, &HelpServer::requested);
    // The working directory is kept as bytes, as its name need not be text, and restored with
    // chdir.
    const QByteArray previous = currentDirectoryBytes();
    QCOMPARE(::chdir(latin1.constData()), 0);
    HelpViewerProcess game;
    // The request is made while the working directory is the Latin-1 one.
    game.showContext("game.HLP", 100, {});
    QCOMPARE(::chdir(previous.constData()), 0);
    QTRY_COMPARE(spy.count(), 1);
    const auto request = spy.at(0).at(0).value<HelpRequest>();
    // The request's directory holds the exact bytes of the name.
    QCOMPARE(directoryOf(request), latin1);
    QCOMPARE(decodeHelpRequest(encodeHelpRequest(request)), std::optional<HelpRequest>(request));
    ViewerWindow w;
    w.showRequest(request);
    QCOMPARE(w.pageTitle(), QStringLiteral("Basic"));
}

// A connection that sends part of a request and then nothing is closed after the 200 ms idle time.
void HilfeTest::idleConnectionsAreDropped() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    HelpServer server;
    server.setIdleTimeout(200);
    QVERIFY(server.listen(path));
    QLocalSocket idle;
    idle.connectToServer(path);
    QVERIFY(idle.waitForConnected(1000));
    idle.write("{\"dir\":"); // the start of a request, and then nothing
    QVERIFY(idle.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(idle.state(), QLocalSocket::UnconnectedState, 3000);
}

// Idle connections must not use up the server's descriptors; it must still answer afterwards.
void HilfeTest::manyIdleConnectionsDoNotCloseTheServer() {
    QTemporaryDir dir;
    const QString path = dir.filePath("hilfe.socket");
    HelpServer server;
    QVERIFY(server.listen(path));
    QSignalSpy spy(&server, &HelpServer::requested);
    // Room for the idle connections on this side and a few dozen more: a server that keeps every one of them
    // runs out of descriptors.
    constexpr int Idle = 150;
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit tight = old;
    // The limit leaves room for what is open now, the 150 client ends and 40 more.
    tight.rlim_cur = rlim_t(openDescriptors() + Idle + 40);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<UniqueFd> clients;
    for (int i = 0; i < Idle; ++i) {
        UniqueFd c(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        QVERIFY(c);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path - 1);
        // Connections that fail are not counted as clients.
        if (::connect(c.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            clients.push_back(std::move(c));
        // Lets the server accept each connection as it comes.
        QCoreApplication::processEvents();
    }
    QTest::qWait(100);
    QVERIFY(sendHelpRequest(path, {"/spiel", "game.hlp", 1}));
    QTRY_COMPARE(spy.count(), 1);
    clients.clear();
    // The old limit is restored; the socket file must still exist and the server still answer.
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &old), 0);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(sendHelpRequest(path, {"/spiel", "game.hlp", 2}));
    QTRY_COMPARE(spy.count(), 2);
}

// HTML in a page must show as its literal text.
void HilfeTest::rawHtmlInAPageIsShownAsText() {
    QTemporaryDir dir;
    writeFile(dir.filePath("game.hlp"), "@page 1 Eins\n<b>fett</b> und <table><tr><td>Zelle\n");
    ViewerWindow w;
    w.showRequest({dir.path(), "game.hlp", 1});
    QCOMPARE(w.pageTitle(), QStringLiteral("Eins"));
    QVERIFY2(w.pageText().contains("<b>fett</b> und <table><tr><td>Zelle"), qPrintable(w.pageText()));
}

namespace {

// Whether the browser's answer is a picture to show, not the symbol that stands for a refused one.
bool showsPicture(const QVariant& answer) {
    // A null pixmap, or one equal to the refused symbol, is no picture.
    const QPixmap pixmap = answer.value<QPixmap>();
    return !pixmap.isNull() && pixmap.toImage() != HilfeBrowser::refusedPicture().toImage();
}

} // namespace

// Only regular files under the help file's directory, named by a relative path and within the size
// limit, may load as pictures.
void HilfeTest::picturesComeOnlyFromTheHelpFilesDirectory() {
    QTemporaryDir outside;
    QTemporaryDir dir;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(dir.filePath("bild.png")));
    QVERIFY(QDir(dir.path()).mkdir("bilder"));
    QVERIFY(picture.save(dir.filePath("bilder/klein.png")));
    QVERIFY(picture.save(outside.filePath("fremd.png")));
    const QByteArray d = QFile::encodeName(dir.path());
    QCOMPARE(::symlink(QFile::encodeName(outside.filePath("fremd.png")).constData(), d + "/link.png"), 0);
    QCOMPARE(::symlink("/dev/zero", d + "/zero.png"), 0);
    QCOMPARE(::mkfifo(d + "/fifo.png", 0600), 0);
    // One pixel wider than a picture may be.
    QImage huge(MaxBildSeite + 1, 1, QImage::Format_Mono);
    huge.fill(0);
    QVERIFY(huge.save(dir.filePath("riesig.png")));
    HilfeBrowser b;
    b.setImageDirectory(dir.path());
    // Whether the picture loads; nothing where the browser gives no answer at all, or an empty picture: the
    // document would take either as leave to read the file itself.
    const auto loads = [&](const QString& url) -> std::optional<bool> {
        const QVariant answer = b.loadResource(QTextDocument::ImageResource, QUrl(url));
        if (answer.isNull() || answer.value<QPixmap>().isNull())
            return std::nullopt;
        return showsPicture(answer);
    };
    const std::optional<bool> yes(true), no(false);
    QCOMPARE(loads("bild.png"), yes);
    QCOMPARE(loads("bilder/klein.png"), yes);
    for (const QString& refused :
         {outside.filePath("fremd.png"), QString("../" + QFileInfo(outside.path()).fileName() + "/fremd.png"),
          QString("file://" + outside.filePath("fremd.png")), QString("link.png"), QString("zero.png"),
          QString("fifo.png"), QString("/dev/zero"), QString("riesig.png"), QString("qrc:/pictures/maus.png"),
          QString("http://example.org/x.png"), QString("fehlt.png")})
        QVERIFY2(loads(refused) == no, qPrintable(refused));
    // An empty directory allows no pictures at all.
    b.setImageDirectory(QByteArray());
    QCOMPARE(loads("bild.png"), no); // a problem page shows no pictures at all
}

namespace {

// A progressive JPEG with extra scans of no data before its end, as many as asked for.
QByteArray jpegWithScans(int extra) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    QByteArray bytes = buffer.data();
    // An AC scan of the first component, with nothing coded in it.
    const QByteArray emptyScan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10);
    // The new scans go in before the last two bytes, the JPEG's end marker.
    bytes.insert(bytes.size() - 2, emptyScan.repeated(extra));
    return bytes;
}

} // namespace

// Each page may show at most MaxSeitenPixel pixels of pictures, counted per reference.
void HilfeTest::aPagesPicturesKeepToItsBudget() {
    QTemporaryDir dir;
    QImage picture(1024, 1024, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(dir.filePath("bild.png")));
    writeFile(dir.filePath("wenige.jpg"), jpegWithScans(10));
    writeFile(dir.filePath("viele.jpg"), jpegWithScans(10000));
    HilfeBrowser b;
    b.setImageDirectory(dir.path());
    b.showMarkdown("Seite");
    // The pictures go to the document as pixmaps, made once, not as images converted at every look.
    const QVariant first = b.loadResource(QTextDocument::ImageResource, QUrl("bild.png"));
    QCOMPARE(first.userType(), int(QMetaType::QPixmap));
    // Every reference counts, also one that names the same file by another URL.
    int shown = 1;
    // Each query string gives a distinct URL for the same 1024 x 1024 file, i.e. 1,048,576 pixels
    // per reference; how many are shown is MaxSeitenPixel / 1,048,576.
    for (int i = 1; i < 1000; ++i)
        shown +=
            showsPicture(b.loadResource(QTextDocument::ImageResource, QUrl(QString("bild.png?%1").arg(i))));
    QCOMPARE(qint64(shown), MaxSeitenPixel / (1024 * 1024));
    // A new page starts with its full budget.
    b.showMarkdown("Die nächste Seite"); // has a budget of its own
    QVERIFY(showsPicture(b.loadResource(QTextDocument::ImageResource, QUrl("bild.png"))));
    // A JPEG of a few scans is shown; one of thousands is refused before it is decoded.
    QVERIFY(showsPicture(b.loadResource(QTextDocument::ImageResource, QUrl("wenige.jpg"))));
    QElapsedTimer took;
    took.start();
    // The JPEG of 10,000 scans must be refused.
    QVERIFY(!showsPicture(b.loadResource(QTextDocument::ImageResource, QUrl("viele.jpg"))));
    qInfo("a JPEG of 10,000 scans refused in %lld ms", took.elapsed());
}

namespace {

// Makes dir the working directory for the life of the object.
struct WorkingDirectory {
    // QVERIFY returns from the constructor on failure, so a failed change of directory leaves the
    // object with the old directory to restore.
    explicit WorkingDirectory(const QString& dir) : old_(QDir::currentPath()) {
        QVERIFY(QDir::setCurrent(dir));
    }
    ~WorkingDirectory() { QDir::setCurrent(old_); }
    QString old_;
};

// Tells whether anyone opens the named pipe for reading while the object lives: a writer that does not wait
// can open a pipe only while a reader has it open. A reader found is let go at once (it reads the end).
class PipeWatch {
public:
    // A non-blocking open for writing fails while no reader has the pipe open; an open that works
    // marks opened_, and the close gives the reader the end.
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)) {
        watcher_ = std::thread([this] {
            // Tries every 5 ms until stopped.
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeWatch() {
        // The thread uses this object's members, so it is stopped and joined before they are
        // destroyed.
        stop_ = true;
        watcher_.join();
    }
    bool opened() const { return opened_; }

private:
    QByteArray path_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> opened_ = false;
    std::thread watcher_;
};

QImage filled(int width, int height, Qt::GlobalColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Whether any pixel of the picture is pure red.
bool hasRed(const QImage& picture) {
    // Converting first makes the comparison with qRgb work for any format; a null picture has no
    // pixels and gives false.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

} // namespace

// Pictures refused in the help folder must not be drawn from the working directory either.
void HilfeTest::refusedPicturesStayRefusedOnTheShownPage() {
    // The page laid out and painted by the viewer, as a player opens it, with the working directory in a
    // folder of red pictures under the names that the help file's folder refuses, a named pipe among them.
    QTemporaryDir root;
    const QString help = root.filePath("hilfe"), work = root.filePath("arbeit");
    QVERIFY(QDir().mkdir(help) && QDir().mkdir(work));
    const QImage red = filled(64, 48, Qt::red);
    writeFile(help + "/viele.jpg", jpegWithScans(10000));
    writeFile(help + "/game.hlp", "@page 1 Eins\n"
                                  "Bilder: ![a](viele.jpg) ![b](rohr.png) ![c](" +
                                      QFile::encodeName(root.filePath("absolut.png")) +
                                      ") ![d](../hinauf.png) ![e](fehlt.png)\n\n"
                                      "![1](g1.png)\n![2](g2.png)\n![3](g3.png)\n![4](g4.png)\n![5](g5.png)\n"
                                      "![6](g6.png)\n");
    // Red copies in the working directory under names that are missing, refused or over budget in
    // the help folder.
    for (const char* name : {"viele.jpg", "fehlt.png", "g5.png", "g6.png"})
        QVERIFY(red.save(work + "/" + QLatin1String(name), "PNG"));
    QVERIFY(red.save(root.filePath("absolut.png")));
    QVERIFY(red.save(root.filePath("hinauf.png"))); // ../hinauf.png from either folder
    // A FIFO under a name the page asks for, watched by PipeWatch.
    QCOMPARE(::mkfifo(QFile::encodeName(work + "/rohr.png").constData(), 0600), 0);
    // Six pictures of 2048 x 2048: the page's budget holds four of them.
    const QImage green = filled(2048, 2048, Qt::green);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(green.save(help + QString("/g%1.png").arg(i)));

    const WorkingDirectory inWork(work);
    // Watching starts before the viewer is shown.
    const PipeWatch pipe(work + "/rohr.png");
    ViewerWindow w;
    QElapsedTimer took;
    took.start();
    w.showRequest({help, "game.hlp", 1});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* browser = w.findChild<HilfeBrowser*>();
    QTextDocument* page = browser->document();
    (void)page->size(); // the whole page laid out
    const QImage shown = w.grab().toImage();
    qInfo("the page of refused pictures laid out and painted in %lld ms", took.elapsed());
    QCOMPARE(w.pageTitle(), QStringLiteral("Eins"));
    // The page's pictures are laid out by the viewer's handler, which looks for no file of its own (Qt's
    // looks for "name@2x.png" beside the working directory at a higher density).
    QVERIFY(dynamic_cast<SeitenBilder*>(page->documentLayout()->handlerForObject(QTextFormat::ImageObject)));
    QVERIFY2(!pipe.opened(), "the named pipe in the working directory was opened");
    QVERIFY2(!hasRed(shown), "a picture of the working directory is drawn");
    // What the document holds for each name, after layout and paint: the refused ones stay refused.
    const auto held = [&](const QString& name) {
        return page->resource(QTextDocument::ImageResource, QUrl(name));
    };
    // The JPEG of many scans, the FIFO, an absolute path, a path up out of the folder and a
    // missing file.
    for (const QString& refused : {QString("viele.jpg"), QString("rohr.png"), root.filePath("absolut.png"),
                                   QString("../hinauf.png"), QString("fehlt.png")}) {
        QVERIFY2(!showsPicture(held(refused)), qPrintable(refused));
        // A refused entry may hold the refused symbol, but never a red picture.
        QVERIFY2(!hasRed(held(refused).value<QPixmap>().toImage()), qPrintable(refused));
    }
    int inBudget = 0;
    for (int i = 1; i <= 6; ++i) {
        const QVariant picture = held(QString("g%1.png").arg(i));
        // g5 and g6 are over budget and red copies of them lie in the working directory, so no
        // entry may be red.
        QVERIFY(!hasRed(picture.value<QPixmap>().toImage()));
        inBudget += showsPicture(picture);
    }
    // Each picture is 2048 · 2048 = 4,194,304 pixels, so MaxSeitenPixel / 4,194,304 of them are
    // shown.
    QCOMPARE(qint64(inBudget), MaxSeitenPixel / (2048 * 2048));
    // Scrolled through to the end, every picture painted: still nothing from the working directory.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    QVERIFY(!hasRed(w.grab().toImage()));
    QVERIFY(!pipe.opened());
}

namespace {

// The most pages that fit into a help file within its size limit: each an empty page of the shortest line,
// its context counting from 0.
QByteArray largestFileOfPages(int* pages) {
    // Appends "@page N x\n" for N = 0, 1, … until the next line would pass MaxHilfeDateiBytes;
    // *pages then equals the lines appended, as the count is raised only after a line was added.
    QByteArray bytes;
    bytes.reserve(MaxHilfeDateiBytes);
    for (*pages = 0;; ++*pages) {
        const QByteArray line = "@page " + QByteArray::number(*pages) + " x\n";
        if (bytes.size() + line.size() > MaxHilfeDateiBytes)
            return bytes;
        bytes += line;
    }
}

} // namespace

void HilfeTest::theLargestFileOfPagesIsReadAtOnce() {
    // Each page is looked up by its context at once, not in a walk through the pages read before it, which
    // for these 290,000 pages took the viewer minutes.
    int pages = 0;
    const QByteArray bytes = largestFileOfPages(&pages);
    QVERIFY(pages > 250000);
    QString error;
    QElapsedTimer took;
    took.start();
    const std::clock_t cpu = std::clock(); // beside the wall time, which a busy machine stretches
    const auto file = parseHilfeDatei(bytes, &error);
    qInfo("%d empty pages (%lld bytes) read in %lld ms, %.0f ms of processor time", pages,
          qint64(bytes.size()), took.elapsed(), 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC);
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->pages().size(), size_t(pages));
    QCOMPARE(file->page(pages - 1)->title, QStringLiteral("x"));
    // The page found is the stored last element itself, not a copy.
    QCOMPARE(file->page(pages - 1), &file->pages().back());
    QVERIFY(file->page(pages) == nullptr);
    // The same context once more at the end is still found out, with its line.
    const QByteArray allButTheLast = bytes.left(bytes.lastIndexOf('\n', bytes.size() - 2) + 1);
    QVERIFY(!parseHilfeDatei(allButTheLast + "@page 7 noch einmal\n", &error));
    QVERIFY2(error.contains("die Seite 7 gibt es schon"), qPrintable(error));
    // And the viewer shows its last page, as a player's request asks for it, in the time a player waits for a
    // window.
    QTemporaryDir dir;
    writeFile(dir.filePath("game.hlp"), bytes);
    ViewerWindow w;
    took.start();
    // The last context is pages − 1, as contexts count from 0.
    w.showRequest({dir.path(), "game.hlp", pages - 1});
    qInfo("the viewer showed its last page in %lld ms", took.elapsed());
    QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(w.pageTitle(), QStringLiteral("x"));
}

void HilfeTest::badHelpFilesLeaveTheViewerUsable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>(
        "expected"); // in the page's text; the page's title is "Fehler" unless it is "Eins"
    QTest::newRow("missing") << "missing"
                             << "nicht gefunden";
    QTest::newRow("empty") << "empty"
                           << "keine Seite";
    QTest::newRow("binary") << "binary"
                            << "UTF-8";
    QTest::newRow("invalid UTF-8") << "latin1"
                                   << "UTF-8";
    // A file of 50 MB: truncate extends the file after one page line.
    QTest::newRow("50 MB") << "huge"
                           << "zu groß";
    QTest::newRow("FIFO") << "fifo"
                          << "keine Datei, die sich lesen lässt";
    QTest::newRow("directory") << "directory"
                               << "keine Datei, die sich lesen lässt";
    QTest::newRow("link to /dev/zero") << "devzero"
                                       << "keine Datei, die sich lesen lässt";
    QTest::newRow("link loop") << "loop"
                               << "keine Datei, die sich lesen lässt";
    QTest::newRow("no pages") << "nopages"
                              << "keine Seite";
    QTest::newRow("duplicate contexts") << "duplicate"
                                        << "gibt es schon";
    QTest::newRow("huge line") << "hugeline"
                               << "länger als";
    QTest::newRow("endless word") << "word"
                                  << "Wort von mehr als";
    QTest::newRow("many lines") << "manylines"
                                << "mehr als 2000 Zeilen";
    QTest::newRow("thousands of marks") << "marks"
                                        << "Auszeichnungen";
    QTest::newRow("deep HTML nesting") << "deephtml"
                                       << "länger als";
    QTest::newRow("deep quotes") << "deepquotes"
                                 << "verschachtelt";
    QTest::newRow("deep lists") << "deeplists"
                                << "verschachtelt";
    QTest::newRow("foreign links") << "links"
                                   << "Passwort";
    QTest::newRow("pictures from elsewhere") << "pictures"
                                             << "Bilder";
}

// Each bad file must give a page or its reason quickly, and the viewer must then still show the
// shipped file.
void HilfeTest::badHelpFilesLeaveTheViewerUsable() {
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString hlp = dir.filePath("game.hlp");
    const QByteArray h = QFile::encodeName(hlp);
    const QByteArray page = "@page 1 Eins\n";
    if (kind == "empty")
        writeFile(hlp, "");
    else if (kind == "binary")
        writeFile(hlp, QByteArray("\x00\xff\xfe\x80\x01", 5).repeated(1000));
    else if (kind == "latin1")
        writeFile(hlp, page + "M\xe4use\n");
    else if (kind == "huge") {
        writeFile(hlp, page);
        QCOMPARE(::truncate(h.constData(), 50 * 1024 * 1024), 0);
    } else if (kind == "fifo")
        QCOMPARE(::mkfifo(h.constData(), 0600), 0);
    else if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir("game.hlp"));
    else if (kind == "devzero")
        QCOMPARE(::symlink("/dev/zero", h.constData()), 0);
    else if (kind == "loop")
        QCOMPARE(::symlink("game.hlp", h.constData()), 0);
    else if (kind == "nopages")
        writeFile(hlp, "nur ein Vorwort\n");
    else if (kind == "duplicate")
        writeFile(hlp, page + "a\n" + page + "b\n");
    else if (kind == "hugeline")
        writeFile(hlp, page + QByteArray(1024 * 1024, 'x') + "\n");
    else if (kind == "word")
        writeFile(hlp, page + QByteArray(2000, 'x') + "\n");
    else if (kind == "manylines")
        writeFile(hlp, page + QByteArray("Zeile\n").repeated(3000));
    else if (kind == "marks")
        writeFile(hlp, page + QByteArray("**a** ").repeated(2000) + "\n");
    else if (kind == "deephtml")
        writeFile(hlp, page + QByteArray("<table><tr><td>").repeated(5000) + "\n");
    else if (kind == "deepquotes")
        writeFile(hlp, page + QByteArray(5000, '>') + " tief\n");
    else if (kind == "deeplists") {
        QByteArray lists;
        for (int i = 0; i < 60; ++i)
            lists += QByteArray(2 * i, ' ') + "- x\n";
        writeFile(hlp, page + lists);
    } else if (kind == "links")
        writeFile(
            hlp,
            page + "[Passwort](file:///etc/passwd) [Netz](http://example.org) [Bild](qrc:/pictures/maus.png) "
                   "[Post](mailto:a@b.c) [weiter](help:1)\n");
    else if (kind == "pictures")
        writeFile(hlp, page + "Bilder: ![a](/dev/zero) ![b](/etc/hostname) ![c](../../etc/hostname)\n");
    ViewerWindow w;
    QElapsedTimer took;
    took.start();
    w.showRequest({dir.path(), "game.hlp", 1});
    // Handles pending events, such as layout, before the time is taken.
    QCoreApplication::processEvents();
    // No hang: a page, or the reason why not, well within the time a player waits for a window.
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    QVERIFY2(w.pageText().contains(expected), qPrintable(w.pageText().left(300)));
    // Only the link and picture files are valid and show page "Eins"; all other kinds show
    // "Fehler".
    const bool shown = kind == "links" || kind == "pictures";
    QCOMPARE(w.pageTitle(), shown ? QStringLiteral("Eins") : QStringLiteral("Fehler"));
    if (kind == "links") { // only links between pages are followed
        QTest::mouseClick(w.findChild<HilfeBrowser*>()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(w.pageTitle(), QStringLiteral("Eins"));
        QVERIFY(!w.canGoBack());
    }
    // And the viewer goes on to show good pages.
    w.showRequest({sourceDir() + "/data", "game.hlp", 1});
    QCOMPARE(w.pageTitle(), QStringLiteral("Spielanleitung"));
}

QTEST_MAIN(HilfeTest)
#include "tst_hilfe.moc"
