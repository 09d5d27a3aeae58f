// The real sound sink on SDL's dummy device: which file a cue finds, what stands in for a file that is
// missing or cannot be played, and that one cue sounds at a time.
#include "TestFiles.h"
#include "system/FileLookup.h"
#include "system/SdlSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// Splits v into two little-endian bytes, low byte first; for example 0x1234 gives 0x34 then 0x12.
QByteArray le16(int v) {
    return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff);
}
// Low 16 bits go first, so le32(36 + 8820) yields the four bytes of 8856 in little-endian order,
// as the RIFF header needs.
QByteArray le32(int v) {
    return le16(v & 0xffff) + le16((v >> 16) & 0xffff);
}

// A short WAV file in 32-bit float samples (format tag 3), which plain-PCM-only readers refuse.
QByteArray floatWav() {
    // 2205 samples at 22050 Hz last 0.1 s; each sample is 4 bytes, so data ends up 8820 bytes
    // long.
    QByteArray data;
    for (int i = 0; i < 2205; ++i) {
        // Sample index modulo 50 gives 25 samples at +0.3 then 25 at -0.3, a square wave of 22050
        // / 50 = 441 Hz.
        const float v = (i % 50 < 25) ? 0.3f : -0.3f;
        data.append(reinterpret_cast<const char*>(&v), 4);
    }
    // 36 counts "WAVE", the 8-byte fmt header, its 16-byte body and the 8-byte data header; byte
    // rate is 22050 × 4, block align 4 for one 32-bit channel.
    return "RIFF" + le32(36 + int(data.size())) + "WAVEfmt " + le32(16) + le16(3) + le16(1) + le32(22050) +
           le32(22050 * 4) + le16(4) + le16(32) + "data" + le32(int(data.size())) + data;
}

} // namespace

class SdlSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { QDir::setCurrent(previous_); }
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
    void cueFindsItsFileInAnyCase();
    void missingOrUnplayableFilePlaysTheBuiltInSound_data();
    void missingOrUnplayableFilePlaysTheBuiltInSound();
    void floatWavPlays();
    void newCueCutsOffThePlayingOne();
    void withoutADeviceEverythingIsSilent();

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Every test resolves cue names relative to the current directory, so the fixture files go into
// the temporary directory and it becomes current; cleanupTestCase restores previous_. If
// PIRKOLO_SOURCE_DIR is unset, the copies fail and the whole case stops here.
void SdlSoundTest::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString source = qEnvironmentVariable("PIRKOLO_SOURCE_DIR");
    // Stored under an upper-case name so lookups in lower or mixed case must match it regardless
    // of case.
    QVERIFY(QFile::copy(source + "/data/maus.wav", dir_.filePath("MAUS.WAV")));
    QVERIFY(QFile::copy(source + "/data/laser.wav", dir_.filePath("laser.wav")));
    writeFile(dir_.filePath("error.wav"), "RIFF, but not really a wave file");
    writeFile(dir_.filePath("float.wav"), floatWav());
    QDir(dir_.path()).mkdir("boo.wav"); // a directory is no sound file
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

void SdlSoundTest::lookupIgnoresCase_data() {
    QTest::addColumn<QString>("name");
    // An empty found marks a row where no file may be returned.
    QTest::addColumn<QString>("found");
    QTest::newRow("lower") << "maus.wav"
                           << "MAUS.WAV";
    QTest::newRow("capital") << "Maus.wav"
                             << "MAUS.WAV";
    QTest::newRow("exact") << "laser.wav"
                           << "laser.wav";
    QTest::newRow("upper finds lower") << "LASER.WAV"
                                       << "laser.wav";
    QTest::newRow("missing") << "hiscore.wav"
                             << "";
    QTest::newRow("directory") << "boo.wav"
                               << "";
    // A name with a directory part is not followed outside the directory, even though it ends in
    // an existing name.
    QTest::newRow("path part") << "../maus.wav"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void SdlSoundTest::lookupIgnoresCase() {
    QFETCH(QString, name);
    QFETCH(QString, found);
    const auto path = findFileIgnoringCase(QDir::current(), name);
    // A result must exist exactly when a file is expected, and then carry the on-disk spelling.
    QCOMPARE(path.has_value(), !found.isEmpty());
    if (path)
        QCOMPARE(QFileInfo(*path).fileName(), found);
}

void SdlSoundTest::cueFindsItsFileInAnyCase() {
    SdlSound s;
    QVERIFY(s.hasDevice());
    s.play("maus.wav");
    QVERIFY2(s.lastStarted().endsWith("/MAUS.WAV"), qPrintable(s.lastStarted()));
    s.play("Maus.wav");
    QVERIFY2(s.lastStarted().endsWith("/MAUS.WAV"), qPrintable(s.lastStarted()));
}

void SdlSoundTest::missingOrUnplayableFilePlaysTheBuiltInSound_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "hiscore.wav";
    QTest::newRow("not a wave file") << "error.wav";
    QTest::newRow("a directory") << "boo.wav";
    QTest::newRow("cut name") << QString(255, QLatin1Char('x'));
}

void SdlSoundTest::missingOrUnplayableFilePlaysTheBuiltInSound() {
    QFETCH(QString, name);
    SdlSound s;
    s.play(name);
    // Each unusable name falls back to the same built-in sound instead of staying silent.
    QCOMPARE(s.lastStarted(), SdlSound::DefaultSound);
    // Channel 0 is really playing, so the fallback reaches the mixer.
    QCOMPARE(Mix_Playing(0), 1);
}

void SdlSoundTest::floatWavPlays() {
    SdlSound s;
    s.play("float.wav");
    QVERIFY2(s.lastStarted().endsWith("/float.wav"), qPrintable(s.lastStarted()));
}

void SdlSoundTest::newCueCutsOffThePlayingOne() {
    SdlSound s;
    s.play("laser.wav");
    // With laser.wav still playing, the next cue has to replace it.
    QCOMPARE(Mix_Playing(-1), 1);
    s.play("maus.wav");
    // One channel only, now playing the second cue: the first has been cut off, not mixed or queued.
    QCOMPARE(Mix_AllocateChannels(-1), 1);
    QCOMPARE(Mix_Playing(-1), 1);
    QVERIFY(s.lastStarted().endsWith("/MAUS.WAV"));
}

void SdlSoundTest::withoutADeviceEverythingIsSilent() {
    // An unknown driver makes opening the device fail; the dummy driver is set back afterwards for
    // later cases.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSound s;
    QVERIFY(!s.hasDevice());
    s.play("maus.wav");
    s.play("hiscore.wav");
    // Without a device not even the built-in sound starts, so lastStarted stays empty for found
    // and missing names alike.
    QVERIFY(s.lastStarted().isEmpty());
    qputenv("SDL_AUDIODRIVER", "dummy");
}

QTEST_APPLESS_MAIN(SdlSoundTest)
#include "tst_sdlsound.moc"
