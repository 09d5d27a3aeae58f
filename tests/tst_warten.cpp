// SPDX-License-Identifier: GPL-3.0-or-later
// Paced waits and cue names: the length of a wait, what it handles meanwhile, wrap-around, nesting, and the
// file name each cue asks the sound sink for.
#include "About.h"
#include "RecordingSound.h"
#include "VirtualClock.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Counts the events of one custom type that reach it.
class Counter : public QObject {
public:
    int seen = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++seen;
            return true;
        }
        return QObject::event(e);
    }
};

// The real clock, counting how often a wait asks it to block.
class CountingClock final : public Clock {
public:
    SystemClock real;
    int blocks = 0;
    uint32_t ticks() override { return real.ticks(); }
    int32_t timeOfDayMs() override { return real.timeOfDayMs(); }
    void handleEventsFor(int32_t maxMs) override {
        ++blocks;
        real.handleEventsFor(maxMs);
    }
};

} // namespace

class WartenTest : public QObject {
    Q_OBJECT
private slots:
    void zeroOrLessReturnsAtOnceHandlingNothing_data();
    void zeroOrLessReturnsAtOnceHandlingNothing();
    void oneLastsUntilTheTickCountAdvances();
    void waitHandlesEventsForItsWholeLength();
    void waitAcrossTheTickWrapAroundLastsItsLength();
    void nestedHandlerThatOverrunsEndsTheOuterWait();
    void closeDuringAWaitEndsTheProgramAfterTheHandler();
    void realWaitSleepsOnTheEventQueueInsteadOfPolling();
    void cueNamesTheWavFileAndWaitsAfterStartingIt();
    void longCueNamesAreCutTo255Characters_data();
    void longCueNamesAreCutTo255Characters();

private:
    void install(VirtualClock& c) { installClock(c); }
};

void WartenTest::zeroOrLessReturnsAtOnceHandlingNothing_data() {
    QTest::addColumn<int>("ms");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("most negative") << int(INT32_MIN);
}

void WartenTest::zeroOrLessReturnsAtOnceHandlingNothing() {
    QFETCH(int, ms);
    VirtualClock c;
    install(c);
    Counter counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    Warten(ms);
    QCOMPARE(counter.seen, 0);
    QCOMPARE(c.elapsed(), 0);
    QCOMPARE(c.blockingWaits(), 0);
    QCoreApplication::sendPostedEvents(&counter);
    QCOMPARE(counter.seen, 1);
}

void WartenTest::oneLastsUntilTheTickCountAdvances() {
    VirtualClock c;
    install(c);
    Warten(1);
    QCOMPARE(c.elapsed(), 1);
}

void WartenTest::waitHandlesEventsForItsWholeLength() {
    VirtualClock c;
    install(c);
    Counter counter;
    int64_t handledAt = -1;
    c.after(700, [&] {
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        handledAt = c.elapsed();
    });
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    Warten(2000);
    QCOMPARE(counter.seen, 2); // the pending one at once, the later one when it came
    QCOMPARE(handledAt, 700);
    QCOMPARE(c.elapsed(), 2000);
}

void WartenTest::waitAcrossTheTickWrapAroundLastsItsLength() {
    VirtualClock c(0xFFFFFFFFu - 99u); // wraps to 0 after 100 ms
    install(c);
    Warten(1500);
    QCOMPARE(c.elapsed(), 1500);
    QVERIFY(c.ticks() < 1500u);
}

void WartenTest::nestedHandlerThatOverrunsEndsTheOuterWait() {
    VirtualClock c;
    install(c);
    int64_t nestedDone = -1;
    c.after(100, [&] {
        Warten(1000); // a handler run by the outer wait, pausing past its end
        nestedDone = c.elapsed();
    });
    Warten(500);
    QCOMPARE(nestedDone, 1100);
    QCOMPARE(c.elapsed(), 1100); // right after the nested handler, not a full length later
}

void WartenTest::closeDuringAWaitEndsTheProgramAfterTheHandler() {
    VirtualClock c;
    install(c);
    QWidget window;
    window.show();
    bool handlerFinished = false;
    int64_t loopEndedAt = -1;
    QTimer::singleShot(0, [&] {
        // A handler of the running program: it pauses, and the window is closed during the pause.
        c.after(100, [&] { window.close(); });
        Warten(800);
        handlerFinished = true;
    });
    const int result = QApplication::exec();
    loopEndedAt = c.elapsed();
    QCOMPARE(result, 0);
    QVERIFY(handlerFinished);
    QVERIFY(!window.isVisible());
    QCOMPARE(loopEndedAt, 800);
}

void WartenTest::realWaitSleepsOnTheEventQueueInsteadOfPolling() {
    CountingClock c;
    installClock(c);
    const uint32_t start = c.ticks();
    Warten(120);
    QVERIFY(uint32_t(c.ticks() - start) >= 120u);
    // A polling loop turns thousands of times in 120 ms; a wait that sleeps wakes for the deadline and for
    // the odd event of the platform.
    QVERIFY2(c.blocks < 30, qPrintable(QString::number(c.blocks)));
}

void WartenTest::cueNamesTheWavFileAndWaitsAfterStartingIt() {
    VirtualClock c;
    install(c);
    RecordingSound s(c);
    installSound(s);
    SpieleSound(QStringLiteral("hotclik"), 300);
    SpieleSound(QStringLiteral("Maus"), 0);
    QCOMPARE(s.files(), (QStringList{QStringLiteral("hotclik.wav"), QStringLiteral("Maus.wav")}));
    QCOMPARE(s.played[0].at, 0);
    QCOMPARE(s.played[1].at, 300);
    QCOMPARE(c.elapsed(), 300);
}

void WartenTest::longCueNamesAreCutTo255Characters_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("tail");
    QTest::newRow("251 keeps .wav") << 251 << QStringLiteral("x.wav");
    QTest::newRow("252 loses the v") << 252 << QStringLiteral("x.wa");
    QTest::newRow("255 loses .wav") << 255 << QStringLiteral("xx");
    QTest::newRow("400") << 400 << QStringLiteral("xx");
}

void WartenTest::longCueNamesAreCutTo255Characters() {
    QFETCH(int, length);
    QFETCH(QString, tail);
    VirtualClock c;
    install(c);
    RecordingSound s(c);
    installSound(s);
    SpieleSound(QString(length, QLatin1Char('x')), 0);
    QCOMPARE(s.played.size(), size_t(1));
    QCOMPARE(s.played[0].file.size(), std::min(length + 4, 255));
    QVERIFY(s.played[0].file.endsWith(tail));
}

QTEST_MAIN(WartenTest)
#include "tst_warten.moc"
