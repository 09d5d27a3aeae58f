// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeitenDokument.h"

#include "RegularFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// How many scans a JPEG file holds: each starts with the marker FF DA, which the coded data never holds (a
// byte FF in it is always followed by 00). Qt's reader decodes every scan of a progressive JPEG in full, so
// thousands of empty scans hold the viewer for minutes.
int jpegScans(const QByteArray& bytes) {
    int scans = 0;
    for (qsizetype at = bytes.indexOf("\xFF\xDA"); at >= 0; at = bytes.indexOf("\xFF\xDA", at + 2))
        ++scans;
    return scans;
}

// The path with every link followed, as the file system's bytes; empty where it leads nowhere.
QByteArray canonical(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(path.constData(), nullptr), &::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

bool isJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8");
}

} // namespace

namespace {

QPixmap pictureOf(QTextDocument* doc, const QTextFormat& format) {
    const QPixmap held =
        doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name())).value<QPixmap>();
    return held.isNull() ? HilfeBrowser::refusedPicture() : held;
}

} // namespace

QSizeF SeitenBilder::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    // Markdown gives a picture no size of its own: it takes its pixels', at the screen's density, and a
    // device's of another density (a printer) scales it as Qt's handler does.
    QSizeF size = pictureOf(doc, format).deviceIndependentSize();
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (device != nullptr && screen != nullptr && screen->logicalDotsPerInchY() > 0)
        size *= device->logicalDpiY() / screen->logicalDotsPerInchY();
    return size;
}

void SeitenBilder::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                              const QTextFormat& format) {
    const QPixmap picture = pictureOf(doc, format);
    painter->drawPixmap(rect, picture, picture.rect());
}

HilfeBrowser::HilfeBrowser(QWidget* parent) : QTextBrowser(parent), pictures_(new SeitenBilder(this)) {}

void HilfeBrowser::setImageDirectory(const QString& dir) {
    imageDir_ = dir.isEmpty() ? QByteArray() : QFile::encodeName(dir);
}

void HilfeBrowser::showMarkdown(const QString& markdown) {
    pixelsLeft_ = MaxSeitenPixel;
    auto* page = new QTextDocument(this); // asks this browser for its pictures
    page->documentLayout()->registerHandler(QTextFormat::ImageObject, pictures_);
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

void HilfeBrowser::paintEvent(QPaintEvent* event) {
    // Where Qt cannot draw into the screen's pixels (8 bits a pixel, with a colour table), the page gets a
    // painter that paints nothing. Every drawing then does nothing, except the caret's: Qt draws it through
    // the painter's engine without asking whether there is one, and the viewer would crash at its first
    // paint. The page stays readable to a screen reader.
    if (!QPainter(viewport()).isActive()) {
        if (!std::exchange(saidCannotPaint_, true))
            std::fprintf(stderr,
                         "pirkolo-hilfe: this screen's pixels cannot be drawn into (%d bits a pixel); "
                         "the page is not painted.\n",
                         depth());
        return;
    }
    QTextBrowser::paintEvent(event);
}

QVariant HilfeBrowser::loadResource(int type, const QUrl& name) {
    // Every answer is a value, also a refusal: where the browser gives nothing, the document goes and reads
    // the file itself, from anywhere.
    if (type != QTextDocument::ImageResource)
        return QByteArray();
    const QImage image = loadPicture(name);
    return image.isNull() ? QVariant(refusedPicture()) : QVariant(QPixmap::fromImage(image));
}

QPixmap HilfeBrowser::refusedPicture() {
    // Never an empty pixmap: given one, the page's layout loads the picture by its name itself (QImage::load,
    // relative to the working directory, past every check here), once for its size and again at every paint.
    // The small file symbol is what Qt's documents show for a picture they cannot find, so a refused picture
    // looks as a missing one does.
    QPixmap symbol(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png")); // cached by Qt
    if (symbol.isNull()) { // a Qt without that picture among its resources
        symbol = QPixmap(16, 16);
        symbol.fill(Qt::transparent);
    }
    return symbol;
}

QImage HilfeBrowser::loadPicture(const QUrl& name) {
    // Only pictures, only by a relative name, only from inside the help file's directory (also after links).
    if (imageDir_.isEmpty() || !name.scheme().isEmpty() || !name.host().isEmpty() || name.path().isEmpty() ||
        name.path().startsWith(QLatin1Char('/')))
        return {};
    const QByteArray dir = canonical(imageDir_);
    const QByteArray path = canonical(imageDir_ + '/' + QFile::encodeName(name.path()));
    if (dir.isEmpty() || path.isEmpty() || !path.startsWith(dir + '/'))
        return {};
    const FileContent content = readRegularFile(path, MaxBildBytes);
    if (content.problem != FileContent::Problem::None)
        return {};
    if (isJpeg(content.bytes) && jpegScans(content.bytes) > MaxJpegScans)
        return {};
    QBuffer bytes;
    bytes.setData(content.bytes);
    QImageReader reader(&bytes);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxBildSeite || size.height() > MaxBildSeite)
        return {};
    // Counted before decoding, whether it then decodes or not: a page's pictures cost at most the budget.
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > pixelsLeft_)
        return {};
    pixelsLeft_ -= pixels;
    return reader.read();
}
