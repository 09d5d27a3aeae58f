// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of the program's pictures: the thread that decodes them at start leaves the main thread Qt's
// main thread, and the pictures come out as Qt's own reader gives them.
#include "toolkit/Drawings.h"

#include <QApplication>
#include <QDirIterator>
#include <QMap>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

QStringList allPictures() {
    QStringList names;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files);
    while (it.hasNext())
        names << it.next();
    names.sort();
    return names;
}

QStringList warnings;

// What the program's start-up reader gave for each plain picture.
QMap<QString, QImage> readAtStart;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

class BildleserTest : public QObject {
    Q_OBJECT
private slots:
    void picturesComeOutAsQtReadsThem_data();
    void picturesComeOutAsQtReadsThem();
    void finerDrawingsAreFoundBesideThePlainOnes();
};

void BildleserTest::picturesComeOutAsQtReadsThem_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : allPictures())
        QTest::newRow(qPrintable(name)) << name;
}

void BildleserTest::picturesComeOutAsQtReadsThem() {
    QFETCH(QString, name);
    QImage qt(name);
    QVERIFY(!qt.isNull());
    qt.setDevicePixelRatio(1.0); // Qt takes "@2x" in a name for twice the density; readFineDrawing() says so
    const bool transparent = qt.hasAlphaChannel();
    qt = qt.convertToFormat(QImage::Format_ARGB32);
    // Read here, and by the reader at start, which reads all plain pictures at once.
    std::vector<QImage> reads{readPicture(name)};
    if (!name.endsWith(QStringLiteral("@2x.png")))
        reads.push_back(readAtStart.value(name));
    for (const QImage& read : reads) {
        QCOMPARE(read.size(), qt.size());
        QCOMPARE(read.hasAlphaChannel(), transparent);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), qt);
    }
}

void BildleserTest::finerDrawingsAreFoundBesideThePlainOnes() {
    const QImage marble = readFineDrawing(QStringLiteral(":/pictures/marmor.png"), QSize(553, 161));
    QCOMPARE(marble.size(), QSize(1106, 322));
    QCOMPARE(marble.devicePixelRatio(), 2.0);
    // None for a picture without one, and none where the finer one is not exactly twice the size given.
    QVERIFY(readFineDrawing(QStringLiteral(":/pictures/board.png"), QSize(249, 229)).isNull());
    QVERIFY(readFineDrawing(QStringLiteral(":/pictures/marmor.png"), QSize(640, 480)).isNull());
    QVERIFY(readPicture(QStringLiteral(":/pictures/no-such-picture.png")).isNull());
}

// As the program does: the pictures are read on their thread before the application object exists. Every
// one is taken before the application is made, so that the thread has done all its work by then.
int main(int argc, char** argv) {
    qInstallMessageHandler(keepWarnings);
    {
        PictureReader reader;
        for (const QString& name : allPictures()) {
            if (name.endsWith(QStringLiteral("@2x.png")))
                continue;
            if (std::optional<QImage> picture = reader.take(name))
                readAtStart[name] = *picture;
            else
                warnings << QStringLiteral("the reader did not read %1").arg(name);
        }
    }
    QStringList problems = warnings;
    warnings.clear();
    QApplication app(argc, argv);
    const bool mainThread = QThread::currentThread() == app.thread();
    qInstallMessageHandler(nullptr);
    problems << warnings.filter(QStringLiteral("thread")); // Qt says so where another thread took its place
    if (!mainThread || !problems.isEmpty()) {
        std::fprintf(stderr, "FAIL: reading the pictures first took Qt's main thread away from main(): %s\n",
                     qPrintable(problems.join(QStringLiteral(" | "))));
        return 1;
    }
    BildleserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bildleser.moc"
