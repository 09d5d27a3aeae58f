// SPDX-License-Identifier: GPL-3.0-or-later
// bare_viewer FILE: a bare Qt window with a button and a text browser that shows the Markdown of FILE, the
// yardstick for the help viewer's start-up: what any Qt program spends to show such a page.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare viewer"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("&Back"), &window));
    auto* browser = new QTextBrowser(&window);
    browser->setMarkdown(QString::fromUtf8(file.readAll()));
    layout->addWidget(browser);
    window.resize(640, 540);
    window.show();
    return QApplication::exec();
}
