// SPDX-License-Identifier: GPL-3.0-or-later
// The language the programs speak: the choice from the player's locale, the German game where no translation
// fits or its file is damaged, and the English game and viewer, complete, with every caption inside its
// control at the screen density of the test's environment (QT_SCALE_FACTOR).
#include "GameFixture.h"
#include "HilfeDatei.h"
#include "Translation.h"
#include "ViewerWindow.h"
#include "toolkit/TBitBtn.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>

namespace {

constexpr char PrintLanguage[] = "--print-language";

QString sourcePath(const QString& path) {
    return qEnvironmentVariable("PIRKOLO_SOURCE_DIR") + QLatin1Char('/') + path;
}

// The figures of a text in their order.
QStringList figures(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("[0-9]+(\\.[0-9])?")).globalMatch(text))
        found << m.captured();
    return found;
}

// The language this test program chooses when started with the given environment for the locale.
QString languageChosenWith(const QStringList& locale) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : locale)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PrintLanguage)});
    if (!child.waitForFinished(10000) || child.exitCode() != 0)
        return QStringLiteral("(the child failed: %1)")
            .arg(QString::fromLocal8Bit(child.readAllStandardError()));
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
}

void removeTranslations() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The English game for the length of a test.
struct English {
    English() { QCOMPARE(installTranslation(*qApp, {QStringLiteral("en-US")}, TranslationDirectory), "en"); }
    ~English() { removeTranslations(); }
};

// Letters that only German writes; an English text has none of them.
bool looksGerman(const QString& text) {
    static const QStringList words = {QStringLiteral("Maus"),      QStringLiteral("Mäuse"),
                                      QStringLiteral("Versuch"),   QStringLiteral("Feld"),
                                      QStringLiteral("Spiel"),     QStringLiteral("Hilfe"),
                                      QStringLiteral("Seite"),     QStringLiteral("Zurück"),
                                      QStringLiteral("Anleitung"), QStringLiteral("Ende")};
    for (const QChar c : {u'ä', u'ö', u'ü', u'Ä', u'Ö', u'Ü', u'ß'})
        if (text.contains(c))
            return true;
    for (const QString& w : words)
        if (text.contains(w))
            return true;
    return false;
}

// The columns a caption's ink covers, darker than mid-grey, in a rectangle of an image; {-1, -1} where
// there is none.
std::pair<int, int> inkColumns(const QImage& image, const QRect& within) {
    int first = -1, last = -1;
    for (int x = within.left(); x <= within.right(); ++x)
        for (int y = within.top(); y <= within.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// How wide a caption's ink is, drawn alone with nothing to cut it off.
int captionInkWidth(const TBitBtn* b, Qt::LayoutDirection direction) {
    const int wide = b->fontMetrics().horizontalAdvance(b->text()) + 40;
    QImage image(wide, b->height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setLayoutDirection(direction);
    p.setFont(b->font());
    p.setPen(Qt::black);
    p.drawText(QRect(20, 0, wide - 40, b->height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
               b->text());
    p.end();
    const auto [first, last] = inkColumns(image, image.rect());
    return last - first + 1;
}

// Qt's catalogue of a language tells its writing direction.
Qt::LayoutDirection directionOf(const QString& language) {
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return Qt::LeftToRight;
    return qt.translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL") ? Qt::RightToLeft
                                                                                          : Qt::LeftToRight;
}

} // namespace

class SpracheTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { removeTranslations(); }
    void choiceFromThePlayersLanguages_data();
    void choiceFromThePlayersLanguages();
    void choiceFromTheLocale_data();
    void choiceFromTheLocale();
    void damagedOrMissingTranslationGivesGerman_data();
    void damagedOrMissingTranslationGivesGerman();
    void captionsFitAndHaveUniqueAltLetters_data();
    void captionsFitAndHaveUniqueAltLetters();
    void captionsWholeInTheLanguagesDirection_data();
    void captionsWholeInTheLanguagesDirection();
    void englishButtonsHaveUniqueAltLettersAndFit();
    void englishStatusTextsKeepTheFigures();
    void englishDialogs();
    void englishInformationDialogFitsAndDatesInEnglish();
    void englishHelpFileIsPickedBesideTheGermanOne();
    void englishViewerShowsNoGerman();
    void viewerSpeaksTheLanguageOfTheGameThatAsks();
    void requestCarriesOnlyALanguageName_data();
    void requestCarriesOnlyALanguageName();
};

void SpracheTest::choiceFromThePlayersLanguages_data() {
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing") << QStringList{} << "de";
    QTest::newRow("C") << QStringList{"C"} << "de";
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << "en";
    // "qaa" is a code for private use: no language Pirkolo may ever be translated into.
    QTest::newRow("a language Pirkolo lacks") << QStringList{"qaa-QM", "qaa"} << "de";
    QTest::newRow("one it lacks, then English") << QStringList{"qaa", "en", "de"} << "en";
    QTest::newRow("German before English") << QStringList{"de", "en"} << "de";
    QTest::newRow("Swiss German before English") << QStringList{"de-CH", "en"} << "de";
    QTest::newRow("unknown") << QStringList{"xx-YY", "C"} << "de";
    QTest::newRow("empty entry") << QStringList{"", "en"} << "en";
}

void SpracheTest::choiceFromThePlayersLanguages() {
    QFETCH(QStringList, player);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(player, {QStringLiteral("en")}), language);
}

void SpracheTest::choiceFromTheLocale_data() {
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("no LANG") << QStringList{} << "de";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "de";
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "de";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "de";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG=de_AT.UTF-8") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("LANG=qaa_QM.UTF-8") << QStringList{"LANG=qaa_QM.UTF-8"} << "de";
    QTest::newRow("LANG=xx_YY") << QStringList{"LANG=xx_YY"} << "de";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "en";
    QTest::newRow("LANGUAGE=en beside LANG=de_DE") << QStringList{"LANGUAGE=en", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LANGUAGE=qaa:de:en") << QStringList{"LANGUAGE=qaa:de:en", "LANG=en_US.UTF-8"} << "de";
    QTest::newRow("LANGUAGE=qaa:en") << QStringList{"LANGUAGE=qaa:en", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=en_GB.UTF-8"} << "de";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "de";
}

void SpracheTest::choiceFromTheLocale() {
    QFETCH(QStringList, locale);
    QFETCH(QString, language);
    QCOMPARE(languageChosenWith(locale), language);
}

void SpracheTest::damagedOrMissingTranslationGivesGerman_data() {
    QTest::addColumn<QByteArray>("content");
    QFile good(TranslationDirectory + QStringLiteral("/pirkolo_en.qm"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray qm = good.readAll();
    QVERIFY(qm.size() > 100);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a translation") << QByteArray("Dies ist keine Übersetzung.\n").repeated(20);
    QTest::newRow("only the first bytes") << qm.left(20);
    QTest::newRow("cut in half") << qm.left(qm.size() / 2);
    QTest::newRow("lengths garbled") << QByteArray(qm).replace(16, 4, QByteArray("\xff\xff\xff\xff", 4));
}

void SpracheTest::damagedOrMissingTranslationGivesGerman() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pirkolo_en.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QString language = installTranslation(*qApp, {QStringLiteral("en")}, dir.path());
    // Whatever loads of a damaged file, no text comes out empty, and where nothing loads the game is German.
    GameFixture f;
    for (TBitBtn* b : f.form->findChildren<TBitBtn*>())
        QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
    QVERIFY(!BannerText.text().isEmpty());
    QVERIFY(!GewonnenText(3).isEmpty());
    if (language == SourceLanguage)
        QCOMPARE(f.form->BitBtn1->text(), QStringLiteral("&Neues Spiel"));
    QVERIFY(language == SourceLanguage || content.size() > 100);
    removeTranslations();
    // A directory that is not there offers nothing.
    QCOMPARE(installTranslation(*qApp, {QStringLiteral("en")}, dir.filePath(QStringLiteral("nowhere"))),
             "de");
}

void SpracheTest::captionsFitAndHaveUniqueAltLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << SourceLanguage;
    for (const QString& language : offeredLanguages(TranslationDirectory))
        QTest::newRow(qPrintable(language)) << language;
}

void SpracheTest::captionsFitAndHaveUniqueAltLetters() {
    QFETCH(QString, language);
    // The longest texts of the status line: a report of a two-digit try on cell 10,10 with four two-digit
    // distances, the win after 15 tries, the banner with its leading blank, ...
    const auto longest = [] {
        const std::array<Feld, 4> far = {Feld{1, 1}, Feld{1, 2}, Feld{2, 1}, Feld{1, 3}};
        return QStringList{EntfernungsBericht(15, {10, 10}, far, {true, true, true, true}),
                           GewonnenText(15),
                           QLatin1Char(' ') + BannerText,
                           KeinSpielText,
                           NeuesGlueckText,
                           StandartModusText + QStringLiteral("15"),
                           ExpandModusText + QStringLiteral("15"),
                           EasyModusText + QStringLiteral("15"),
                           BereitsGefundenText(4)};
    };
    const QStringList german = longest();
    QCOMPARE(installTranslation(*qApp, {language}, TranslationDirectory), language);
    GameFixture f;
    QList<QWidget*> windows = {f.form, AboutBox};
    QStringList tooWide; // every caption that does not fit (and every Alt letter fault), all told at once
    for (QWidget* window : windows) {
        QSet<QKeySequence> letters;
        int marked = 0; // buttons with an Alt letter
        const QList<TBitBtn*> buttons = window->findChildren<TBitBtn*>();
        for (TBitBtn* b : buttons) {
            // The face draws the glyph and then the caption; all of it stays inside the button's raised
            // edge, without eliding. A centred face (margin -1) has the same room on both sides.
            const int caption =
                b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
            const int face = b->glyph().width() / 2 + b->spacing() + caption;
            const int needed = b->margin() >= 0 ? b->margin() + face : face;
            if (needed > b->width() - 2)
                tooWide << QStringLiteral("\"%1\" (%2) needs %3 pixels, %4 allowed")
                               .arg(b->text(), b->objectName())
                               .arg(needed)
                               .arg(b->width() - 2);
            if (b->text().contains(QLatin1Char('&'))) {
                letters.insert(QKeySequence::mnemonic(b->text()));
                ++marked;
            }
        }
        if (letters.size() != marked) // no two buttons of a window share their Alt letter
            tooWide << QStringLiteral("two buttons of %1 share an Alt letter").arg(window->objectName());
        if (window == f.form && marked != int(buttons.size())) // and every button of the main window has one
            tooWide << QStringLiteral("%1 of the main window's buttons have no Alt letter")
                           .arg(int(buttons.size()) - marked);
    }
    // Each stands in the status line whole, or where the German one is cut off there (the longest report
    // is), it is no wider than the German.
    const QFontMetrics status = f.form->StatusBar1->fontMetrics();
    const QStringList translated = longest();
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const int room = std::max(f.form->StatusBar1->width() - 8, status.horizontalAdvance(german[i]));
        if (status.horizontalAdvance(translated[i]) > room)
            tooWide << QStringLiteral("the status text \"%1\" needs %2 pixels, %3 allowed")
                           .arg(translated[i])
                           .arg(status.horizontalAdvance(translated[i]))
                           .arg(room);
    }
    QVERIFY2(tooWide.isEmpty(),
             qPrintable(language + QStringLiteral(": ") + tooWide.join(QStringLiteral("; "))));
}

void SpracheTest::captionsWholeInTheLanguagesDirection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forced");     // right to left whatever the language
    QTest::addColumn<QString>("caption"); // on every button, where there is one
    for (const QString& language : QStringList{SourceLanguage} + offeredLanguages(TranslationDirectory)) {
        QTest::newRow(qPrintable(language)) << language << false << QString();
        QTest::newRow(qPrintable(language + QStringLiteral(", right to left")))
            << language << true << QString();
    }
    // A short caption in Arabic script ("Game") on every button, right to left and left to right, beside the
    // German window: the Arabic translation's own rows above take the game's captions. (Short, as what font
    // draws Arabic beside German text is the machine's choice, and its width with it: a wider caption is the
    // fit check's matter, not this one's.)
    const QString arabic = QStringLiteral("لعبة (&N)");
    QTest::newRow("Arabic caption, right to left") << SourceLanguage << true << arabic;
    QTest::newRow("Arabic caption, left to right") << SourceLanguage << false << arabic;
}

void SpracheTest::captionsWholeInTheLanguagesDirection() {
    QFETCH(QString, language);
    QFETCH(bool, forced);
    QFETCH(QString, caption);
    // The language's Qt catalogue comes with the translation and turns the windows its way.
    QCOMPARE(installTranslation(*qApp, {language}, TranslationDirectory), language);
    QCOMPARE(qApp->layoutDirection(), directionOf(language));
    GameFixture f;
    if (forced)
        f.form->setLayoutDirection(Qt::RightToLeft);
    QStringList cut;
    for (TBitBtn* b : f.form->findChildren<TBitBtn*>()) {
        if (!b->isEnabled())
            continue;
        if (!caption.isEmpty())
            b->setText(caption);
        QCOMPARE(b->layoutDirection(), forced ? Qt::RightToLeft : directionOf(language));
        QImage face(b->size(), QImage::Format_RGB32);
        b->render(&face);
        // The glyph beside the caption: at the left edge left to right, at the right edge right to left.
        const int caption = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        const int glyph = b->glyph().width() / 2;
        const int glyphLeft =
            b->margin() >= 0 ? b->margin() : (b->width() - glyph - b->spacing() - caption) / 2;
        const bool rtl = b->layoutDirection() == Qt::RightToLeft;
        // The caption's side of the glyph, into the raised edge but for its outermost column (black at the
        // right), between the edge's rows.
        const int rows = b->height() - 4;
        const QRect captionSide = rtl ? QRect(1, 2, b->width() - glyphLeft - glyph - 1, rows)
                                      : QRect(glyphLeft + glyph, 2, b->width() - glyphLeft - glyph - 1, rows);
        const auto [first, last] = inkColumns(face, captionSide);
        const int whole = captionInkWidth(b, b->layoutDirection());
        // The caption's ink keeps off the raised edge (two pixels) and is as wide as the caption drawn alone
        // (within the rounding of where it starts): no letter is lost under the edge or cut off.
        if (first < 2 || last > b->width() - 3 || last - first + 1 < whole - 2)
            cut << QStringLiteral("\"%1\" shows columns %2..%3 (%4 wide, %5 whole) of %6")
                       .arg(b->text())
                       .arg(first)
                       .arg(last)
                       .arg(last - first + 1)
                       .arg(whole)
                       .arg(b->width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The status line reads the window's way whatever its first letter, and tells its text unchanged.
    const QString text = QStringLiteral("Pirkolo - ") + caption + QLatin1Char('!');
    f.form->StatusBar1->setPanelText(text);
    QCOMPARE(f.form->StatusBar1->panelText(), text);
    const QString shown = f.form->StatusBar1->findChild<QLabel*>()->text();
    QCOMPARE(shown == QChar(0x200F) + text, f.form->StatusBar1->layoutDirection() == Qt::RightToLeft);
}

void SpracheTest::englishButtonsHaveUniqueAltLettersAndFit() {
    English english;
    GameFixture f;
    const QStringList captions = {"&New Game",      "1&0 Tries",   "1&2 Tries",
                                  "1&5 Tries",      "&Basic Code", "How to &Play",
                                  "&About Pirkolo", "&Quit",       "&This way to the gigantic CD-ROMs"};
    QStringList shown;
    QSet<QKeySequence> letters;
    for (TBitBtn* b : f.form->findChildren<TBitBtn*>()) {
        shown << b->text();
        letters.insert(QKeySequence::mnemonic(b->text()));
        // Everything the face draws, from the glyph's left edge to the caption's end, stays inside the
        // button's raised edge (two pixels) without eliding.
        const int caption = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        const int needed = b->margin() + b->glyph().width() / 2 + b->spacing() + caption;
        QVERIFY2(needed <= b->width() - 2,
                 qPrintable(
                     QStringLiteral("%1 needs %2 of %3 pixels").arg(b->text()).arg(needed).arg(b->width())));
    }
    shown.sort();
    QStringList expected = captions;
    expected.sort();
    QCOMPARE(shown, expected);
    QCOMPARE(letters.size(), captions.size());
    QVERIFY(!letters.contains(QKeySequence()));
}

void SpracheTest::englishStatusTextsKeepTheFigures() {
    const std::array<Feld, 4> mice = {Feld{1, 1}, Feld{10, 10}, Feld{4, 7}, Feld{5, 5}};
    const QString german = EntfernungsBericht(3, {2, 2}, mice, {true, false, true, true});
    English english;
    QCOMPARE(
        EntfernungsBericht(3, {2, 2}, mice, {true, false, true, true}),
        QStringLiteral("Try no.3 - selected cell = 2,2 - distance to  Mouse1=1.4   Mouse3=5.4   Mouse4=4.2"));
    // The same figures as in the German report, in the same order and format.
    QCOMPARE(figures(EntfernungsBericht(3, {2, 2}, mice, {true, false, true, true})), figures(german));
    QCOMPARE(figures(german), (QStringList{"3", "2", "2", "1", "1.4", "3", "5.4", "4", "4.2"}));
    GameFixture f;
    QCOMPARE(
        f.status(),
        QStringLiteral(" Pirkolo - find the four mice hiding on the board before you run out of tries!"));
    QCOMPARE(GefundenText(2), QStringLiteral("You found mouse no.2!"));
    QCOMPARE(BereitsGefundenText(4), QStringLiteral("You already found mouse no.4!"));
    QCOMPARE(VerlorenText(12), QStringLiteral("More than 12 tries - oh, come on!\r"));
    QCOMPARE(GewonnenText(1),
             QStringLiteral("Congratulations - you found all the mice in 1 try - fancy another game?"));
    QCOMPARE(GewonnenText(7),
             QStringLiteral("Congratulations - you found all the mice in 7 tries - fancy another game?"));
    f.click(f.form->BitBtn3);
    QCOMPARE(f.status(), QStringLiteral("Extended mode - your try limit is now 12"));
    for (const QString& text :
         {BannerText.text(), KeinSpielText.text(), VersteckText.text(), NeuesGlueckText.text(),
          StandartModusText.text(), ExpandModusText.text(), EasyModusText.text()})
        QVERIFY2(!looksGerman(text), qPrintable(text));
    // The board's cells and pictures as a screen reader names them.
    QCOMPARE(f.form->Image3->accessibleName(), QStringLiteral("Board"));
    QCOMPARE(f.form->Image3->cellName({3, 3}),
             QStringLiteral("Column 4, row 7, Mouse 1")); // the picture at start
    QCOMPARE(f.form->Maus2Image->accessibleName(), QStringLiteral("Mouse 2"));
    QCOMPARE(f.form->ZielImage->accessibleName(), QStringLiteral("Target"));
    QCOMPARE(f.form->StatusBar1->accessibleName(), QStringLiteral("Status line"));
}

void SpracheTest::englishDialogs() {
    English english;
    GameFixture f;
    f.pressCell({5, 5}); // no game runs
    QCOMPARE(f.dialogs.shown.size(), size_t(1));
    QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Information"));
    QCOMPARE(f.dialogs.shown[0].text,
             QStringLiteral("Please press the \"New Game\" button to start the game!"));
    QCOMPARE(f.dialogs.shown[0].buttons, QStringList{QStringLiteral("OK")});
}

void SpracheTest::englishInformationDialogFitsAndDatesInEnglish() {
    English english;
    GameFixture f;
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("About Pirkolo"));
    QCOMPARE(AboutBox->OKButton->text(), QStringLiteral("Got it"));
    QCOMPARE(AboutBox->Label2->text(), QStringLiteral("for WIN95 and NT 4.0"));
    QCOMPARE(AboutBox->Copyright->text(), QStringLiteral("A game from the Mouse Workshop"));
    QCOMPARE(AboutBox->Comments->text(), QStringLiteral("1 Cellar Lane - Cheeseville 99999"));
    // The labels keep clear of the monitor picture on the right, and Label2's fixed box holds its text.
    for (QLabel* label : {AboutBox->ProductName, AboutBox->Label2, AboutBox->Copyright, AboutBox->Comments})
        QVERIFY2(label->geometry().right() < AboutBox->Image2->x(), qPrintable(label->text()));
    QVERIFY(AboutBox->Label2->fontMetrics().horizontalAdvance(AboutBox->Label2->text()) <=
            AboutBox->Label2->width());
    const int okText = AboutBox->OKButton->fontMetrics().horizontalAdvance(AboutBox->OKButton->text());
    QVERIFY(AboutBox->OKButton->glyph().width() / 2 + AboutBox->OKButton->spacing() + okText <=
            AboutBox->OKButton->width() - 4);
    AboutBox->ImageClick();
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Pirkolo - last changed on November 13, 1998."));
}

void SpracheTest::englishHelpFileIsPickedBesideTheGermanOne() {
    const QDir data(sourcePath(QStringLiteral("data")));
    QCOMPARE(uebersetzteHilfeDatei(data, QStringLiteral("game.HLP"), QStringLiteral("en")), "game.en.HLP");
    QCOMPARE(uebersetzteHilfeDatei(data, QStringLiteral("GAME.HLP"), QStringLiteral("en_GB")), "GAME.en.HLP");
    QCOMPARE(uebersetzteHilfeDatei(data, QStringLiteral("game.hlp"), QStringLiteral("de")), "game.hlp");
    QCOMPARE(uebersetzteHilfeDatei(data, QStringLiteral("game.hlp"), QStringLiteral("qaa")), "game.hlp");
    QCOMPARE(uebersetzteHilfeDatei(data, QStringLiteral("game.hlp"), QString()), "game.hlp");
    // The English file has the three pages the game asks for, each with no German on it.
    QString error;
    const auto english = loadHilfeDatei(data, QStringLiteral("game.en.hlp"), &error);
    QVERIFY2(english, qPrintable(error));
    for (const int context : {1, 100, 2}) {
        const HilfeSeite* page = english->page(context);
        QVERIFY(page != nullptr);
        QVERIFY2(!looksGerman(page->title + page->markdown), qPrintable(page->title));
        QVERIFY(!seiteZuAufwendig(page->markdown));
    }
    QCOMPARE(english->pages().size(), size_t(3));
}

void SpracheTest::englishViewerShowsNoGerman() {
    English english;
    ViewerWindow viewer;
    viewer.setHelpLanguage(QStringLiteral("en"));
    const QString data = sourcePath(QStringLiteral("data"));
    for (const int context : {1, 100, 2}) {
        viewer.showRequest({data, QStringLiteral("game.HLP"), context, {}});
        QVERIFY2(!looksGerman(viewer.windowTitle() + viewer.pageText()), qPrintable(viewer.windowTitle()));
        QVERIFY(viewer.windowTitle().startsWith(QStringLiteral("Pirkolo Help - ")));
    }
    QCOMPARE(viewer.findChild<QPushButton*>()->text(), QStringLiteral("&Back"));
    // The error pages too.
    viewer.showRequest({data, QStringLiteral("game.HLP"), 7, {}});
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pirkolo Help - Error"));
    QVERIFY(viewer.pageText().startsWith(QStringLiteral("This page cannot be shown")));
    QVERIFY(viewer.pageText().contains(QStringLiteral("The help file “game.en.HLP” has no page number 7.")));
    QVERIFY2(!looksGerman(viewer.pageText()), qPrintable(viewer.pageText()));
    const QTemporaryDir empty;
    viewer.showRequest({empty.path(), QStringLiteral("game.HLP"), 1, {}});
    QVERIFY(
        viewer.pageText().contains(QStringLiteral("The help file “game.HLP” was not found in the folder")));
}

void SpracheTest::viewerSpeaksTheLanguageOfTheGameThatAsks() {
    ViewerWindow viewer; // started German
    viewer.setHelpLanguage(SourceLanguage);
    const QString data = sourcePath(QStringLiteral("data"));
    auto* back = viewer.findChild<QPushButton*>();
    viewer.showRequest({data, QStringLiteral("game.HLP"), 1, {}, QStringLiteral("en")});
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pirkolo Help - How to play"));
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    QCOMPARE(spokenLanguage(*qApp), "en");
    viewer.showRequest({data, QStringLiteral("game.HLP"), 100, {}, QString()}); // told nothing: stays
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pirkolo Help - Basic Code"));
    QCOMPARE(back->text(), QStringLiteral("&Back"));
    viewer.showRequest({data, QStringLiteral("game.HLP"), 1, {}, QStringLiteral("de")});
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pirkolo-Hilfe - Spielanleitung"));
    QCOMPARE(back->text(), QStringLiteral("&Zurück"));
    QCOMPARE(spokenLanguage(*qApp), SourceLanguage);
    // A language the viewer lacks gives the German pages.
    viewer.showRequest({data, QStringLiteral("game.HLP"), 2, {}, QStringLiteral("qaa")});
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pirkolo-Hilfe - Die gigantischen CD-ROM's"));
}

void SpracheTest::requestCarriesOnlyALanguageName_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("en") << "en"
                        << "en";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("a path") << "../../etc/passwd" << QString();
    QTest::newRow("a dot") << "en.qm" << QString();
    QTest::newRow("a blank") << "en GB" << QString();
    QTest::newRow("too long") << QString(17, QLatin1Char('a')) << QString();
    QTest::newRow("not ASCII") << "ünglish" << QString();
}

void SpracheTest::requestCarriesOnlyALanguageName() {
    QFETCH(QString, language);
    QFETCH(QString, decoded);
    const HelpRequest request{QStringLiteral("/tmp"), QStringLiteral("game.hlp"), 1, {}, language};
    const auto back = decodeHelpRequest(encodeHelpRequest(request));
    QVERIFY(back);
    QCOMPARE(back->language, decoded);
    QCOMPARE(back->context, 1);
}

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], PrintLanguage) == 0) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(installTranslation(app)));
        return 0;
    }
    QApplication app(argc, argv);
    SpracheTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sprache.moc"
