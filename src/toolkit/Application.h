// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object, the standard message dialog and the holding back of input, on Qt.
#include <QApplication>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

// The program's application object over Qt's: the look of the old desktop (its style, colours and fonts), the
// program's title and help-file name, the forms it creates and the message loop. Run() shows the first form,
// the main form, and runs the loop until the main form is closed. There is one, reachable as Application.
class TApplication {
public:
    explicit TApplication(QApplication& qt);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    QString Title;    // what the desktop's task list is to call the program
    QString HelpFile; // the file the help viewer opens; see HelpContext()

    // Asks the help viewer for the page with this context number of HelpFile; returns at once.
    void HelpContext(int context) const;

    // Creates a form of class F, owned by the application. The first one created is the main form.
    template <class F> void CreateForm(F*& form) {
        auto created = std::make_unique<F>();
        form = created.get();
        forms_.push_back(std::move(created));
    }
    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    int Run();

    // The look every window of the program is drawn with; also used by the tests.
    static void ApplyClassicLook(QApplication& app);

private:
    std::vector<std::unique_ptr<QWidget>> forms_; // destroyed last created first
};

extern TApplication* Application;

// Places a top-level window centred on the screen it is on.
void CentreOnScreen(QWidget* window);

// The standard information message: the information symbol, the title "Information" and one "OK" button,
// shown modally over owner. Returns when the player has closed it.
void ShowInformation(QWidget* owner, const QString& text);

// Gives the activation back to the window that had it before a dialog opened.
void ReturnActivation(QWidget* window);

// The event type of input that a control posts to itself to act on after the window system's delivery has
// returned (Alt with a button's underlined character): holds and dialogs keep it back as they keep back the
// player's clicks and keys.
QEvent::Type DeferredInputEvent();

// While an InputHold for a window lives, mouse presses, key presses and shortcuts meant for that window and
// its controls wait; when the last hold of the window ends they are handed on in the order they came, except
// where a modal window has come up meanwhile (input does not reach past a dialog) or the main form has been
// closed (no input reaches an ending program). A control keeps only its first few held events.
// Painting, moving and closing the window go on meanwhile.
class InputHold {
public:
    explicit InputHold(QWidget* window);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    QWidget* window_;
};
