#pragma once
// How a help page's Markdown becomes what the viewer shows. Markdown only: raw HTML in a page is shown as the
// text it is, pictures come only from the help file's own directory, and a page that would take the layout
// seconds (very long, very many lines, endless words, thousands of marks) is refused with a reason.
#include <QImage>
#include <QString>
#include <QTextBrowser>
#include <optional>

class HilfeBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HilfeBrowser(QWidget* parent = nullptr);
    // Where the pictures of the next page may come from; empty for none.
    void setImageDirectory(const QString& dir) { imageDir_ = dir; }
    // Shows the page: the document is built on its own and then handed over, as building it in a shown
    // browser costs time with every line.
    void showMarkdown(const QString& markdown);

    QVariant loadResource(int type, const QUrl& name) override;
    // The picture of that name, or a null image where it may not or cannot be shown.
    QImage loadPicture(const QUrl& name) const;

private:
    QString imageDir_;
};

// Why the page cannot be shown in reasonable time, or nothing where it can.
std::optional<QString> seiteZuAufwendig(const QString& markdown);

inline constexpr int MaxSeitenZeichen = 32 * 1024;
inline constexpr int MaxSeitenZeilen = 2000;
inline constexpr int MaxWortLaenge = 1000;     // characters without a blank
inline constexpr int MaxAuszeichnungen = 1000; // marks that start emphasis, code, links and pictures
inline constexpr int MaxVerschachtelung = 50;  // quotes and list levels
inline constexpr qint64 MaxBildBytes = 4 * 1024 * 1024;
inline constexpr int MaxBildSeite = 4096; // pixels on either side
