// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object, on Qt.
#include <QApplication>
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
        adopt(std::move(created));
    }
    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    int Run();

private:
    void adopt(std::unique_ptr<QWidget> form);

    std::vector<std::unique_ptr<QWidget>> forms_; // destroyed last created first
};

extern TApplication* Application;
