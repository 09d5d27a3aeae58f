#include "SeitenDokument.h"

#include "system/FileLookup.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

HilfeBrowser::HilfeBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HilfeBrowser::showMarkdown(const QString& markdown) {
    auto* page = new QTextDocument(this); // asks this browser for its pictures
    page->setDefaultFont(document()->defaultFont());
    page->setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                QTextDocument::MarkdownNoHTML));
    // The browser frees the document it started with itself; the pages made here are freed here.
    QTextDocument* old = document();
    const bool madeHere = old->parent() == this;
    setDocument(page);
    if (madeHere)
        old->deleteLater();
}

QVariant HilfeBrowser::loadResource(int type, const QUrl& name) {
    // Every answer is a value, also a refusal: where the browser gives nothing, the document goes and reads
    // the file itself, from anywhere.
    if (type != QTextDocument::ImageResource)
        return QByteArray();
    const QImage image = loadPicture(name);
    return image;
}

QImage HilfeBrowser::loadPicture(const QUrl& name) const {
    // Only pictures, only by a relative name, only from inside the help file's directory (also after links).
    if (imageDir_.isEmpty() || !name.scheme().isEmpty() || !name.host().isEmpty() || name.path().isEmpty() ||
        name.path().startsWith(QLatin1Char('/')))
        return {};
    const QString dir = QFileInfo(imageDir_).canonicalFilePath();
    const QString path = QFileInfo(QDir(imageDir_).filePath(name.path())).canonicalFilePath();
    if (dir.isEmpty() || path.isEmpty() || !path.startsWith(dir + QLatin1Char('/')))
        return {};
    const FileContent content = readRegularFile(path, MaxBildBytes);
    if (content.problem != FileContent::Problem::None)
        return {};
    QBuffer bytes;
    bytes.setData(content.bytes);
    QImageReader reader(&bytes);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxBildSeite || size.height() > MaxBildSeite)
        return {};
    return reader.read();
}

std::optional<QString> seiteZuAufwendig(const QString& markdown) {
    if (markdown.size() > MaxSeitenZeichen)
        return QStringLiteral("Sie ist länger als %1 Zeichen.").arg(MaxSeitenZeichen);
    int lines = 0, word = 0, marks = 0;
    int depth = 0;
    bool lineStart = true;
    for (const QChar c : markdown) {
        if (c == QLatin1Char('\n')) {
            if (++lines > MaxSeitenZeilen)
                return QStringLiteral("Sie hat mehr als %1 Zeilen.").arg(MaxSeitenZeilen);
            word = 0;
            depth = 0;
            lineStart = true;
            continue;
        }
        if (lineStart && (c == QLatin1Char('>') || c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            depth += c == QLatin1Char('>') ? 2 : c == QLatin1Char('\t') ? 4 : 1; // two blanks a list level
            if (depth / 2 > MaxVerschachtelung)
                return QStringLiteral("Sie ist tiefer als %1 Ebenen verschachtelt.").arg(MaxVerschachtelung);
        } else {
            lineStart = false;
        }
        word = c.isSpace() ? 0 : word + 1;
        if (word > MaxWortLaenge)
            return QStringLiteral("Sie enthält ein Wort von mehr als %1 Zeichen.").arg(MaxWortLaenge);
        if (c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char('`') ||
            c == QLatin1Char('[') || c == QLatin1Char('~'))
            if (++marks > MaxAuszeichnungen)
                return QStringLiteral("Sie enthält mehr als %1 Auszeichnungen.").arg(MaxAuszeichnungen);
    }
    return std::nullopt;
}
