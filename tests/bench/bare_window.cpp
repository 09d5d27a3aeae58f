// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the game's size with nine buttons and a status bar, the yardstick for the game's
// start-up time and memory: what any Qt program with such a window spends, before anything of the game.
#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(553, 404);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(QStringLiteral("Button &%1").arg(i + 1), &window);
        button->setGeometry(16 + (i / 4) * 208, 240 + (i % 4) * 32, 100, 25);
    }
    auto* status = new QStatusBar(&window);
    status->setGeometry(0, 385, 553, 19);
    status->showMessage(QStringLiteral("Ready"));
    window.show();
    return QApplication::exec();
}
