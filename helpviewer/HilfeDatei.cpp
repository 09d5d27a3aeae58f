// SPDX-License-Identifier: GPL-3.0-or-later
#include "HilfeDatei.h"

#include "FileLookup.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <sys/stat.h>

// The pointer points into pages_, so it holds only until an added page makes the vector grow;
// nullptr for a context without a page.
const HilfeSeite* HilfeDatei::page(int context) const {
    const auto found = byContext_.constFind(context);
    return found == byContext_.cend() ? nullptr : &pages_[std::size_t(*found)];
}

bool HilfeDatei::addPage(HilfeSeite page) {
    // One look into the index, for a new context and a known one alike.
    const qsizetype known = byContext_.size();
    // operator[] inserts a zero entry for a context not yet there, so a grown index means a new
    // context, while a known one leaves the size and its entry alone. With pages 7 and 9 held,
    // adding 7 keeps the size at 2 and returns false; adding 12 makes it 3.
    qsizetype& at = byContext_[page.context];
    if (byContext_.size() == known)
        return false;
    // Set before the push, while pages_.size() is still the index the page is about to take: 2 for
    // the third page.
    at = qsizetype(pages_.size());
    pages_.push_back(std::move(page));
    return true;
}

void HilfeDatei::reserve(qsizetype pages) {
    pages_.reserve(std::size_t(pages));
    byContext_.reserve(pages);
}

// Lines before any page are dropped here. Each line gets its own break: the lines "a" and "b" make
// the body "a\nb\n".
void HilfeDatei::continueLastPage(QStringView line) {
    if (pages_.empty())
        return;
    pages_.back().markdown += line;
    pages_.back().markdown += QLatin1Char('\n');
}

// Decodes the whole text first, then walks it line by line, opening a page at each header and
// adding every other line to the page opened last; the first failure sets *error and returns
// nothing.
std::optional<HilfeDatei> parseHilfeDatei(const QByteArray& bytes, QString* error) {
    // Stateless: a sequence cut off at the end of the file is an error too, not the start of more text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei ist kein gültiger UTF-8-Text.");
        return std::nullopt;
    }
    // A header needs a blank or tab after "@page", one to nine digits, blanks again and a title
    // that starts with a non-blank. Nine digits always fit an int: 999999999 is below 2147483647.
    static const QRegularExpression header(QStringLiteral("^@page[ \\t]+([0-9]{1,9})[ \\t]+(\\S.*)$"));
    HilfeDatei file;
    // An estimate from the raw bytes: each "\n@page", also within "\r\n@page", may start a page,
    // and the one added covers a page on the very first line.
    file.reserve(bytes.count("\n@page") + 1);
    // The lines are looked at where they stand in the text, not copied out one by one. What follows the
    // final line break is no line.
    int i = 0;
    // i counts lines from 0 for the messages. The loop ends once start passes the text: "a\nb"
    // gives the lines "a" and "b", "a\n" only "a".
    for (qsizetype start = 0; start < text.size(); ++i) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Case matters, and any line that begins with "@page" must be a whole header: "@pagex", or
        // "@page 5" with no title, is an error, not body text.
        if (line.startsWith(QLatin1String("@page"))) {
            // A copy of the page's line, one a page: Qt 6.8 deprecates matching a view (matchView, which
            // Qt 6.4 lacks, takes its place there).
            const QRegularExpressionMatch m = header.match(line.toString());
            if (!m.hasMatch()) {
                *error = QCoreApplication::translate(
                             "HilfeDatei", "Zeile %1: eine Seite beginnt mit „@page <Nummer> <Titel>“.")
                             .arg(i + 1);
                return std::nullopt;
            }
            // Leading zeros are read away, so "@page 007" and "@page 7" are the same context and
            // the second is a duplicate.
            const int context = m.captured(1).toInt();
            const QString title = m.captured(2).trimmed(); // also Unicode blanks that the pattern let by
            // The page goes in before its title is checked, so a duplicate with an empty title
            // gets the duplicate message; either way nothing is returned.
            if (!file.addPage({context, title, QString()})) {
                *error = QCoreApplication::translate("HilfeDatei", "Zeile %1: die Seite %2 gibt es schon.")
                             .arg(i + 1)
                             .arg(context);
                return std::nullopt;
            }
            if (title.isEmpty()) {
                *error = QCoreApplication::translate(
                             "HilfeDatei", "Zeile %1: eine Seite beginnt mit „@page <Nummer> <Titel>“.")
                             .arg(i + 1);
                return std::nullopt;
            }
        } else {
            file.continueLastPage(line); // lines before the first page are the author's preamble
        }
    }
    if (file.pages().empty()) {
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei enthält keine Seite.");
        return std::nullopt;
    }
    return file;
}

std::optional<HilfeDatei> loadHilfeDatei(const QDir& dir, const QString& name, QString* error) {
    return loadHilfeDatei(QFile::encodeName(dir.path()), name, error);
}

std::optional<HilfeDatei> loadHilfeDatei(const QByteArray& dirBytes, const QString& name, QString* error) {
    const auto path = findFileIgnoringCase(dirBytes, QFile::encodeName(name));
    const QDir dir(QFile::decodeName(dirBytes)); // for the words of a message only
    if (!path) {
        struct stat st = {};
        // The lookup found nothing: lstat on the name exactly as given picks the message. Anything
        // there under that name, a link that leads nowhere too since lstat does not follow it, is
        // no readable file; nothing there is not found.
        if (::lstat((dirBytes + '/' + QFile::encodeName(name)).constData(), &st) == 0)
            *error =
                QCoreApplication::translate(
                    "HilfeDatei", "„%1“ im Verzeichnis %2 ist keine Datei, die sich lesen lässt (sondern ein "
                                  "Verzeichnis, ein Gerät, eine Pipe oder ein Verweis ins Leere).")
                    .arg(name, dir.path());
        else
            *error = QCoreApplication::translate(
                         "HilfeDatei", "Die Hilfedatei „%1“ wurde im Verzeichnis %2 nicht gefunden.")
                         .arg(name, dir.path());
        return std::nullopt;
    }
    // Only Problem::None goes on to parsing; each other problem has its own message.
    const FileContent content = readRegularFile(*path, MaxHilfeDateiBytes);
    switch (content.problem) {
    case FileContent::Problem::None:
        break;
    case FileContent::Problem::TooLarge:
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei %1 ist zu groß (mehr als %2 MB).")
                     .arg(*path)
                     .arg(MaxHilfeDateiBytes / (1024 * 1024));
        return std::nullopt;
    case FileContent::Problem::NotRegular:
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei %1 ist keine gewöhnliche Datei.")
                     .arg(*path);
        return std::nullopt;
    case FileContent::Problem::Missing:
    case FileContent::Problem::Unreadable:
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei %1 kann nicht gelesen werden: %2")
                     .arg(*path, content.reason);
        return std::nullopt;
    }
    QString parseError;
    // The parser's message follows one that names the file; file is returned as it stands, nothing
    // on failure.
    auto file = parseHilfeDatei(content.bytes, &parseError);
    if (!file)
        *error = QCoreApplication::translate("HilfeDatei", "Die Hilfedatei %1 ist fehlerhaft. %2")
                     .arg(*path, parseError);
    return file;
}

QString uebersetzteHilfeDatei(const QDir& dir, const QString& name, const QString& language) {
    return uebersetzteHilfeDatei(QFile::encodeName(dir.path()), name, language);
}

QString uebersetzteHilfeDatei(const QByteArray& dir, const QString& name, const QString& language) {
    // Only a dot past the first character splits the name: "game.hlp" gives "game" and ".hlp";
    // ".hlp" and "README" have no ending, so the language goes last, as in "README.en".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ending = dot > 0 ? name.mid(dot) : QString();
    const QString alone = language.section(QLatin1Char('_'), 0, 0);
    // For "game.hlp" and "en_GB" this tries "game.en_GB.hlp", then "game.en.hlp", taking the first
    // found; an empty language tries nothing and keeps the name.
    for (const QString& candidate : {language, alone}) {
        if (candidate.isEmpty())
            continue;
        const QString translated = stem + QLatin1Char('.') + candidate + ending;
        if (findFileIgnoringCase(dir, QFile::encodeName(translated)))
            return translated;
    }
    return name;
}

// One pass checks every limit and returns at the first passed; the length, counted in UTF-16
// units, is checked before it.
std::optional<QString> seiteZuAufwendig(const QString& markdown) {
    if (markdown.size() > MaxSeitenZeichen)
        return QCoreApplication::translate("HilfeDatei", "Sie ist länger als %1 Zeichen.")
            .arg(MaxSeitenZeichen);
    int lines = 0, word = 0, marks = 0;
    int depth = 0;
    bool lineStart = true;
    for (const QChar c : markdown) {
        if (c == QLatin1Char('\n')) {
            // Counts breaks: 2000 lines that each end in one pass, the 2001st break fails.
            if (++lines > MaxSeitenZeilen)
                return QCoreApplication::translate("HilfeDatei", "Sie hat mehr als %1 Zeilen.")
                    .arg(MaxSeitenZeilen);
            word = 0;
            depth = 0;
            lineStart = true;
            continue;
        }
        // Only the blanks and quote marks that open a line count: a quote mark is worth two, a tab
        // four, a blank one, and two make a level. "> > - x" gives 2+1+2+1 = 6, three levels; a
        // depth of 102 is the first past 50.
        if (lineStart && (c == QLatin1Char('>') || c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            depth += c == QLatin1Char('>') ? 2 : c == QLatin1Char('\t') ? 4 : 1; // two blanks a list level
            if (depth / 2 > MaxVerschachtelung)
                return QCoreApplication::translate("HilfeDatei",
                                                   "Sie ist tiefer als %1 Ebenen verschachtelt.")
                    .arg(MaxVerschachtelung);
        } else {
            lineStart = false;
        }
        // The run of non-blank characters so far; any blank ends it.
        word = c.isSpace() ? 0 : word + 1;
        if (word > MaxWortLaenge)
            return QCoreApplication::translate("HilfeDatei", "Sie enthält ein Wort von mehr als %1 Zeichen.")
                .arg(MaxWortLaenge);
        // Counted over the whole page, a character at a time, so "**bold**" counts four.
        if (c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char('`') ||
            c == QLatin1Char('[') || c == QLatin1Char('~'))
            if (++marks > MaxAuszeichnungen)
                return QCoreApplication::translate("HilfeDatei", "Sie enthält mehr als %1 Auszeichnungen.")
                    .arg(MaxAuszeichnungen);
    }
    return std::nullopt;
}
