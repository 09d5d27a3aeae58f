// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help file of the game: UTF-8 text in pages. A line "@page <context> <title>" starts a page; the lines
// up to the next such line are its body, in Markdown. Lines before the first page are a preamble for the
// author.
#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

struct HilfeSeite {
    int context = 0;
    QString title;
    QString markdown;
};

// The pages in the order of the file, found by their context at once: a file may hold a quarter of a million
// pages within its size limit, and a search through them for every request, or for every page read, would
// hold the viewer for seconds.
class HilfeDatei {
public:
    const std::vector<HilfeSeite>& pages() const { return pages_; }
    const HilfeSeite* page(int context) const;
    // Adds a page at the end; false, and nothing added, where the file has a page of that context already.
    bool addPage(HilfeSeite page);
    // The text of the page added last goes on with line.
    void continueLastPage(QStringView line);
    // Room for that many pages, made at once.
    void reserve(qsizetype pages);

private:
    std::vector<HilfeSeite> pages_;
    QHash<int, qsizetype> byContext_; // where each context's page is in pages_
};

// The pages of a help file's text, or nothing with a message for the reader in error.
std::optional<HilfeDatei> parseHilfeDatei(const QByteArray& bytes, QString* error);

// Reads the help file named name in dir, without regard to the case of its letters.
std::optional<HilfeDatei> loadHilfeDatei(const QDir& dir, const QString& name, QString* error);
// The same for a directory named by the file system's bytes.
std::optional<HilfeDatei> loadHilfeDatei(const QByteArray& dir, const QString& name, QString* error);

// The help file's translation into a language ("en_GB", "en"), which lies beside it with the language before
// its ending: "game.en.hlp" for "game.hlp", found in any case of letters, and tried first for the whole
// language, then for the language alone. The name itself where dir holds no such translation.
QString uebersetzteHilfeDatei(const QDir& dir, const QString& name, const QString& language);
QString uebersetzteHilfeDatei(const QByteArray& dir, const QString& name, const QString& language);

inline constexpr qint64 MaxHilfeDateiBytes = 4 * 1024 * 1024;

// Why a page's Markdown cannot be laid out in reasonable time (very long, very many lines, endless words,
// thousands of marks, deep nesting), or nothing where it can.
std::optional<QString> seiteZuAufwendig(const QString& markdown);

inline constexpr int MaxSeitenZeichen = 32 * 1024;
inline constexpr int MaxSeitenZeilen = 2000;
inline constexpr int MaxWortLaenge = 1000;     // characters without a blank
inline constexpr int MaxAuszeichnungen = 1000; // marks that start emphasis, code, links and pictures
inline constexpr int MaxVerschachtelung = 50;  // quotes and list levels
