// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include <QEvent>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>

#include "system/HelpRequest.h"
#include "toolkit/Accessible.h"
#include "toolkit/Drawings.h"

TApplication* Application = nullptr;

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return type == DeferredInputEvent();
    }
}

// Whether a modal window other than window (and other than a window inside it) takes the input now.
bool blockedByModal(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window && !modal->isAncestorOf(window);
}

// Sees every event of the application: keeps back the input for held windows and hands it on when their
// holds end, as long as no modal window has come up meanwhile; once the main form has been closed, no input
// reaches the program any more, so nothing can hold its end up.
class InputGate final : public QObject {
public:
    static InputGate& instance() {
        static InputGate* gate = [] {
            auto* g = new InputGate;
            g->setParent(QCoreApplication::instance()); // lives and dies with the application
            QCoreApplication::instance()->installEventFilter(g);
            return g;
        }();
        return *gate;
    }

    // A new run of the program: no holds, nothing held, not ending.
    void reset() {
        depth_.clear();
        held_.clear();
        ending_ = false;
    }

    void hold(QWidget* window) { ++depth_[window]; }

    void release(QWidget* window) {
        if (--depth_[window] > 0)
            return;
        depth_.remove(window);
        std::vector<Held> still;
        for (Held& h : held_) {
            if (h.window == window) {
                if (h.receiver && !ending_)
                    QCoreApplication::postEvent(h.receiver, h.event.release());
            } else {
                still.push_back(std::move(h));
            }
        }
        held_ = std::move(still);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Hide && isClosedMainForm(receiver))
            end();
        if (!isInput(event->type()) || !receiver->isWidgetType())
            return false;
        if (ending_)
            return true;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        // Input that the window system delivers is already kept from windows under a modal one; input that
        // was held back and handed on afterwards is checked here, so it cannot reach past a dialog.
        if (blockedByModal(window))
            return true;
        if (!depth_.contains(window))
            return false;
        // A player who keeps clicking during a pause is not asking for every click to be answered later:
        // each control keeps a few, and the rest are dropped.
        if (heldFor(receiver) >= MaxHeldPerReceiver)
            return true;
        held_.push_back({window, receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    static constexpr int MaxHeldPerReceiver = 8; // four clicks, or two double clicks

    static bool isClosedMainForm(QObject* receiver) {
        // The main form is hidden only by closing it; a minimised one stays visible to Qt.
        const QWidget* main = Application != nullptr ? Application->MainForm() : nullptr;
        return main != nullptr && receiver == main && main->isHidden();
    }

    void end() {
        ending_ = true;
        held_.clear();
        // Ends the message loop once the running handlers have returned, also where a dialog of the ending
        // program would keep Qt from seeing that the last window was closed.
        QCoreApplication::exit(0);
    }

    int heldFor(const QObject* receiver) const {
        int n = 0;
        for (const Held& h : held_)
            n += h.receiver == receiver;
        return n;
    }

    struct Held {
        QWidget* window;
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QHash<QWidget*, int> depth_;
    std::vector<Held> held_;
    bool ending_ = false;
};

// The window's icon: MAINICON and the desktop's sizes, and the finer MAINICON on screens of a higher density.
// Each size is read from the program's pictures when the window system asks for it, as it does once for each
// window it creates; none is kept, since the window system keeps its own copy (the seven sizes are 360 KiB).
class ProgramIconEngine final : public QIconEngine {
public:
    ProgramIconEngine() {
        const QString mainIcon = QStringLiteral(":/pictures/mainicon.png");
        drawings_.push_back({mainIcon, QSize(32, 32), false});
        if (qApp->devicePixelRatio() > 1.0)
            drawings_.push_back({mainIcon, QSize(64, 64), true});
        for (int size : {16, 22, 24, 48, 64, 128, 256})
            drawings_.push_back(
                {QStringLiteral(":/pictures/icon%1.png").arg(size), QSize(size, size), false});
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Drawing& d : drawings_)
            sizes.push_back(d.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return nearest(size).size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Drawing& d = nearest(size);
        QImage image = d.fine ? readFineDrawing(d.name, d.size / 2) : readPicture(d.name);
        image.setDevicePixelRatio(1.0); // the window system takes it pixel for pixel
        // Made smaller where a smaller size is asked for, never larger: a drawing is not improved by that.
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    struct Drawing {
        QString name;
        QSize size;
        bool fine; // the @2x drawing of name
    };

    // The drawing of exactly this size where there is one, else the smallest larger one, else the largest.
    const Drawing& nearest(QSize size) const {
        const Drawing* best = &drawings_.front();
        for (const Drawing& d : drawings_) {
            if (d.size == size)
                return d;
            const bool fits = d.size.width() >= size.width();
            const bool bestFits = best->size.width() >= size.width();
            if ((fits && (!bestFits || d.size.width() < best->size.width())) ||
                (!fits && !bestFits && d.size.width() > best->size.width()))
                best = &d;
        }
        return *best;
    }

    std::vector<Drawing> drawings_;
};

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace

TApplication::TApplication(QApplication& qt) {
    ApplyClassicLook(qt);
    QApplication::setWindowIcon(programIcon());
    // Desktops match the window to its menu entry, and take the entry's icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pirkolo.Pirkolo"));
    Application = this;
    InputGate::instance().reset();
}

TApplication::~TApplication() {
    while (!forms_.empty())
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::HelpContext(int context) const {
    // The viewer opens beside the main window, where it covers none of the game.
    const QWidget* main = MainForm();
    helpViewer().showContext(HelpFile, context, main != nullptr ? main->frameGeometry() : QRect());
}

int TApplication::Run() {
    if (QWidget* main = MainForm()) {
        // The title names the program where the desktop lists its windows (the icon name on X11).
        main->setWindowIconText(Title);
        CentreOnScreen(main);
        main->show();
        main->activateWindow();
    }
    return QApplication::exec();
}

void TApplication::ApplyClassicLook(QApplication& app) {
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    // The windows were laid out for these fonts; Liberation Sans is the nearest face installed with the game.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QPalette palette;
    const QColor face(192, 192, 192);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    app.setPalette(palette);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

void ShowInformation(QWidget* owner, const QString& text) {
    installAccessibleControls();
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ReturnActivation(active);
}

void ReturnActivation(QWidget* window) {
    // A window manager gives the activation back to the window a dialog was opened from; without one, nothing
    // does, and a screen reader takes the next message for the one it has already read.
    if (window != nullptr && window->isVisible() && QApplication::activeWindow() != window)
        window->activateWindow();
}

QEvent::Type DeferredInputEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

InputHold::InputHold(QWidget* window) : window_(window) {
    InputGate::instance().hold(window_);
}

InputHold::~InputHold() {
    InputGate::instance().release(window_);
}
