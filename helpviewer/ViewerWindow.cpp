// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewerWindow.h"

#include "PageAccessible.h"
#include "SeitenDokument.h"
#include "Translation.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace {
QString viewerName() {
    return ViewerWindow::tr("Pirkolo-Hilfe");
}
// The size of the pages as the viewer opens, where the screen has room for it.
constexpr QSize PageSize(640, 540);
} // namespace

ViewerWindow::ViewerWindow(QWidget* parent)
    : QWidget(parent), back_(new QPushButton(this)), browser_(new HilfeBrowser(this)) {
    setWindowTitle(viewerName());
    resize(PageSize);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_);
    back_->setEnabled(false);
    browser_->setOpenLinks(false);
    translateControls();
    connect(back_, &QPushButton::clicked, this, &ViewerWindow::goBack);
    connect(browser_, &QTextBrowser::anchorClicked, this, &ViewerWindow::followLink);
    connect(browser_, &HilfeBrowser::linkReached, this, &ViewerWindow::tellLink);
    setUpKeyboardReading();
}

void ViewerWindow::translateControls() {
    back_->setText(tr("&Zurück"));
    browser_->setAccessibleName(tr("Seite"));
}

void ViewerWindow::speak(const QString& language) {
    if (language.isEmpty() || language == helpLanguage_)
        return;
    helpLanguage_ = installTranslation(*QCoreApplication::instance(), {language}, TranslationDirectory);
    translateControls();
}

void ViewerWindow::setUpKeyboardReading() {
    installPageAccessible(); // where the program start has not (the tests)
    // Escape or Ctrl+W closes the viewer, as it closes other viewers of the desktop.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    // A caret that the arrow keys move through the read-only page: a screen reader reads the page by it, line
    // by line; Tab still walks the links.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setFocus();
}

namespace {

// How much of the game's window a viewer at place covers.
qint64 covered(const QRect& place, const QRect& game) {
    const QRect both = place.intersected(game);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// Where a window of that size covers the least of the game's window within the area: at the area's edges or
// lined up with the game, the first of the least covering places.
QRect leastCovering(const QRect& area, const QRect& game, QSize size) {
    const int right = area.right() + 1 - size.width();
    const int bottom = area.bottom() + 1 - size.height();
    const int xs[] = {right, area.left(), std::clamp(game.left(), area.left(), right)};
    const int ys[] = {area.top(), bottom, std::clamp(game.top(), area.top(), bottom)};
    QRect best;
    for (int y : ys)
        for (int x : xs) {
            const QRect place(QPoint(x, y), size);
            if (!best.isValid() || covered(place, game) < covered(best, game))
                best = place;
        }
    return best;
}

} // namespace

QRect placeBesideGame(const QRect& area, const QRect& game, QSize wanted, QSize readable) {
    if (!game.isValid() || !area.isValid())
        return {};
    constexpr int Gap = 8;
    wanted = wanted.boundedTo(area.size());
    readable = readable.boundedTo(wanted);
    const QRect right(QPoint(game.right() + 1 + Gap, area.top()), area.bottomRight());
    const QRect left(area.topLeft(), QPoint(game.left() - 1 - Gap, area.bottom()));
    const QRect below(QPoint(area.left(), game.bottom() + 1 + Gap), area.bottomRight());
    const QRect above(area.topLeft(), QPoint(area.right(), game.top() - 1 - Gap));
    // In a side, the window lines up with the game's window as far as the side allows.
    const auto placeIn = [&](const QRect& side, QSize size, bool besideHorizontally) {
        size = size.boundedTo(side.size());
        QPoint at;
        if (besideHorizontally) {
            at.setX(side == left ? side.right() + 1 - size.width() : side.left());
            at.setY(std::clamp(game.top(), side.top(), side.bottom() + 1 - size.height()));
        } else {
            at.setY(side == above ? side.bottom() + 1 - size.height() : side.top());
            at.setX(std::clamp(game.left(), side.left(), side.right() + 1 - size.width()));
        }
        return QRect(at, size);
    };
    const std::pair<QRect, bool> sides[] = {{right, true}, {left, true}, {below, false}, {above, false}};
    for (const auto& [side, horizontal] : sides)
        if (side.width() >= wanted.width() && side.height() >= wanted.height())
            return placeIn(side, wanted, horizontal);
    const std::pair<QRect, bool>* roomiest = nullptr;
    const auto room = [&](const QRect& r) {
        return qint64(std::min(r.width(), wanted.width())) * std::min(r.height(), wanted.height());
    };
    for (const auto& candidate : sides) {
        const QRect& side = candidate.first;
        if (side.width() < readable.width() || side.height() < readable.height())
            continue;
        if (roomiest == nullptr || room(side) > room(roomiest->first))
            roomiest = &candidate;
    }
    if (roomiest != nullptr)
        return placeIn(roomiest->first, wanted, roomiest->second);
    // No side has room for a readable page: lines broken mid-word help nobody. The page goes over the game,
    // narrowed to what reads well, where it covers the least of it.
    const int besideWidth = std::max(std::max(right.width(), left.width()), readable.width());
    return leastCovering(area, game, {std::min(wanted.width(), besideWidth), wanted.height()});
}

void ViewerWindow::placeBeside(const QRect& gameFrame) {
    if (isVisible() && gameFrame.isValid() && !frameGeometry().intersects(gameFrame))
        return; // moved away from the game by the player
    const QScreen* screen = gameFrame.isValid() ? QGuiApplication::screenAt(gameFrame.center()) : nullptr;
    if (screen == nullptr)
        screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame the desktop draws around the window, where it is known yet.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    QRect area = screen->availableGeometry();
    // At a scale that is no whole number the area's size is rounded up (1024 pixels at 1.5 are 683 of the
    // window's): its last row and column would reach past the screen.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale))
        area.adjust(0, 0, -1, -1);
    // Where windows cannot tell their places (Wayland), the desktop places the viewer; it only keeps its size
    // within the screen.
    const bool placesKnown = QGuiApplication::platformName() != QLatin1String("wayland");
    const QRect place = placesKnown ? placeBesideGame(area, gameFrame, PageSize.grownBy(frame)) : QRect();
    if (!place.isValid()) {
        resize((isVisible() ? size() : PageSize).boundedTo(area.size().shrunkBy(frame)));
        return;
    }
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

void ViewerWindow::showRequest(const HelpRequest& request) {
    // One viewer serves every game of the desktop: it speaks the language of the game that asked last.
    speak(request.language);
    history_.push_back(request);
    display(request);
    placeBeside(request.gameFrame);
    bringToFront();
}

void ViewerWindow::goBack() {
    if (!canGoBack())
        return;
    history_.pop_back();
    display(history_.back());
    //: Said to a screen reader after "Zurück"; %1 is the title of the page shown again
    sayInWindow(this, tr("Zurück zur Seite %1").arg(pageTitle_));
}

void ViewerWindow::tellLink(const QString& text) {
    // The link shows as selected text only: a screen reader is told which it is.
    //: Said to a screen reader when Tab reaches a link of the page; %1 is the link's text
    sayInWindow(this, tr("Verweis: %1").arg(text));
}

void ViewerWindow::display(const HelpRequest& request) {
    back_->setEnabled(canGoBack());
    QString error;
    const QByteArray dir = directoryOf(request);
    const QString fileName = uebersetzteHilfeDatei(dir, request.file, helpLanguage_);
    const auto file = loadHilfeDatei(dir, fileName, &error);
    if (!file) {
        showProblem(error);
        return;
    }
    const HilfeSeite* page = file->page(request.context);
    if (page == nullptr) {
        showProblem(
            tr("Die Hilfedatei „%1“ hat keine Seite mit der Nummer %2.").arg(fileName).arg(request.context));
        return;
    }
    if (const auto why = seiteZuAufwendig(page->markdown)) {
        showProblem(tr("Die Seite %1 der Hilfedatei „%2“ ist zu umfangreich, um sie anzuzeigen. %3")
                        .arg(request.context)
                        .arg(fileName, *why));
        return;
    }
    browser_->setImageDirectory(directoryOf(request));
    setPage(page->title, page->markdown);
}

void ViewerWindow::showProblem(const QString& message) {
    browser_->setImageDirectory(QByteArray());
    setPage(tr("Fehler"), QStringLiteral("# ") + tr("Diese Seite kann nicht gezeigt werden") +
                              QStringLiteral("\n\n") + message);
}

void ViewerWindow::setPage(const QString& title, const QString& markdown) {
    pageTitle_ = title;
    setWindowTitle(viewerName() + QStringLiteral(" - ") + title);
    browser_->showMarkdown(markdown);
}

QString ViewerWindow::pageText() const {
    return browser_->toPlainText();
}

QString ViewerWindow::readablePageText() const {
    return readableText(browser_->document()->toRawText());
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
        //: Said to a screen reader when a link has been followed; %1 is the title of the page it shows
        sayInWindow(this, tr("Seite %1").arg(pageTitle_));
    }
}

void ViewerWindow::bringToFront() {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
