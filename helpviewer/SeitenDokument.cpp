// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeitenDokument.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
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

bool HilfeBrowser::focusNextPrevChild(bool next) {
    // The browser selects the link it moves to; a link stays in one run of its format.
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor link = textCursor();
    if (moved && hasFocus() && link.hasSelection() && link.charFormat().isAnchor())
        emit linkReached(link.selectedText());
    return moved;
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
