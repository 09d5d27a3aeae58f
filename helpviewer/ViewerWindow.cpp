#include "ViewerWindow.h"

#include "SeitenDokument.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString ViewerName = QStringLiteral("Pirkolo-Hilfe");
}

ViewerWindow::ViewerWindow(QWidget* parent)
    : QWidget(parent), back_(new QPushButton(QStringLiteral("&Zurück"), this)),
      browser_(new HilfeBrowser(this)) {
    setWindowTitle(ViewerName);
    resize(640, 540);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_);
    back_->setEnabled(false);
    browser_->setOpenLinks(false);
    browser_->setAccessibleName(QStringLiteral("Seite"));
    connect(back_, &QPushButton::clicked, this, &ViewerWindow::goBack);
    connect(browser_, &QTextBrowser::anchorClicked, this, &ViewerWindow::followLink);
}

void ViewerWindow::showRequest(const HelpRequest& request) {
    history_.push_back(request);
    display(request);
    bringToFront();
}

void ViewerWindow::goBack() {
    if (!canGoBack())
        return;
    history_.pop_back();
    display(history_.back());
}

void ViewerWindow::display(const HelpRequest& request) {
    back_->setEnabled(canGoBack());
    QString error;
    const auto file = loadHilfeDatei(QDir(request.dir), request.file, &error);
    if (!file) {
        showProblem(error);
        return;
    }
    const HilfeSeite* page = file->page(request.context);
    if (page == nullptr) {
        showProblem(QStringLiteral("Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.")
                        .arg(request.file)
                        .arg(request.context));
        return;
    }
    if (const auto why = seiteZuAufwendig(page->markdown)) {
        showProblem(
            QStringLiteral("Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3")
                .arg(request.context)
                .arg(request.file, *why));
        return;
    }
    browser_->setImageDirectory(request.dir);
    setPage(page->title, page->markdown);
}

void ViewerWindow::showProblem(const QString& message) {
    browser_->setImageDirectory({});
    setPage(QStringLiteral("Fehler"),
            QStringLiteral("# Diese Seite kann nicht gezeigt werden\n\n") + message);
}

void ViewerWindow::setPage(const QString& title, const QString& markdown) {
    pageTitle_ = title;
    setWindowTitle(ViewerName + QStringLiteral(" - ") + title);
    browser_->showMarkdown(markdown);
}

QString ViewerWindow::pageText() const {
    return browser_->toPlainText();
}

void ViewerWindow::followLink(const QUrl& url) {
    // Links between pages read "help:<context>"; the viewer follows no other link.
    bool ok = false;
    const int context = url.path().toInt(&ok);
    if (url.scheme() == QLatin1String("help") && ok && !history_.empty()) {
        HelpRequest next = history_.back();
        next.context = context;
        history_.push_back(next);
        display(next);
    }
}

void ViewerWindow::bringToFront() {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
