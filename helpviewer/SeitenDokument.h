// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a help page's Markdown becomes what the viewer shows. Markdown only: raw HTML in a page is shown as the
// text it is, and pictures come only from the help file's own directory. (Pages too costly to lay out are
// refused before they get here: seiteZuAufwendig.)
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTextBrowser>
#include <QTextObjectInterface>

inline constexpr qint64 MaxBildBytes = 4 * 1024 * 1024;
inline constexpr int MaxBildSeite = 4096;             // pixels on either side
inline constexpr qint64 MaxSeitenPixel = 4096 * 4096; // all the pictures of one page together
inline constexpr int MaxJpegScans = 64;               // more than any progressive JPEG needs

// How the page lays out and draws its pictures: only what the document's resources hold, which the browser
// gives after its checks. Qt's own handler looks on its own for each picture's name, relative to the working
// directory: for a variant "name@2x.png" on screens of more than the usual density, and for the name itself
// where the resource is empty.
class SeitenBilder : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
};

class HilfeBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HilfeBrowser(QWidget* parent = nullptr);
    // Where the pictures of the next page may come from; empty for none.
    void setImageDirectory(const QByteArray& dir) { imageDir_ = dir; } // as the file system names it
    void setImageDirectory(const QString& dir);
    // Shows the page: the document is built on its own and then handed over, as building it in a shown
    // browser costs time with every line.
    void showMarkdown(const QString& markdown);

    // A picture goes to the document as a pixmap, made once: the layout asks for it again and again, and a
    // QImage would be converted anew each time.
    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // Tab or Shift+Tab has reached a link; text is what the link reads.
    void linkReached(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

public:
    // The picture of that name, or a null image where it may not or cannot be shown. Each reference counts
    // against the page's budget of pixels, also a second one to the same file.
    QImage loadPicture(const QUrl& name);
    // What the page shows in place of a picture that loadPicture refused: never empty.
    static QPixmap refusedPicture();

private:
    QByteArray imageDir_;
    SeitenBilder* pictures_;             // child
    qint64 pixelsLeft_ = MaxSeitenPixel; // of the page shown last
    bool saidCannotPaint_ = false;
};
