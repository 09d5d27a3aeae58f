#include "toolkit/Application.h"

#include <QEvent>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>

#include "system/HelpRequest.h"
#include "toolkit/Accessible.h"

TApplication* Application = nullptr;

TApplication::TApplication(QApplication& qt) {
    ApplyClassicLook(qt);
    QIcon icon(QStringLiteral(":/pictures/mainicon.png"));
    for (int size : {16, 22, 24, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Desktops match the window to its menu entry, and take the entry's icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pirkolo.Pirkolo"));
    Application = this;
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
        return false;
    }
}

// Sees every event of the application and keeps back the input for held windows.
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

    void hold(QWidget* window) { ++depth_[window]; }

    void release(QWidget* window) {
        if (--depth_[window] > 0)
            return;
        depth_.remove(window);
        std::vector<Held> still;
        for (Held& h : held_) {
            if (h.window == window) {
                if (h.receiver)
                    QCoreApplication::postEvent(h.receiver, h.event.release());
            } else {
                still.push_back(std::move(h));
            }
        }
        held_ = std::move(still);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (depth_.isEmpty() || !isInput(event->type()) || !receiver->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        if (!depth_.contains(window))
            return false;
        held_.push_back({window, receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    struct Held {
        QWidget* window;
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QHash<QWidget*, int> depth_;
    std::vector<Held> held_;
};

} // namespace

InputHold::InputHold(QWidget* window) : window_(window) {
    InputGate::instance().hold(window_);
}

InputHold::~InputHold() {
    InputGate::instance().release(window_);
}
