// A bare Qt window of the game's size, the yardstick for the game's start-up time and memory.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(553, 404);
    window.show();
    return QApplication::exec();
}
