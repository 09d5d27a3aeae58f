// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound sink against a real PulseAudio server with a null sink, and against a server that accepts
// the connection and never answers: which file a cue finds, that every common WAV flavour plays, that
// anything else gives the built-in sound without ever holding up the caller, that one cue sounds at a time,
// and that without a server everything is silent and quiet.
#include "FileLookup.h"
#include "Skips.h"
#include "TemporaryDir.h"
#include "TestFiles.h"
#include "UniqueFd.h"
#include "system/CueDecoder.h"
#include "system/CueFiles.h"
#include "system/PulseSound.h"
#include "system/SoundLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sndfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray le16(int v) {
    return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff);
}
QByteArray le32(uint32_t v) {
    return le16(int(v & 0xffff)) + le16(int(v >> 16));
}

// A WAV file put together by hand, so that its header can say what no writer would.
struct HandWav {
    int tag = 1;
    int channels = 1;
    uint32_t rate = 22050;
    int bits = 16;
    QByteArray data = QByteArray(4410, '\x10');
    std::optional<uint32_t> riffSize, dataSize;

    QByteArray bytes() const {
        const int block = std::max(1, channels * bits / 8);
        const QByteArray fmt =
            le16(tag) + le16(channels) + le32(rate) + le32(rate * uint32_t(block)) + le16(block) + le16(bits);
        const QByteArray body = "WAVEfmt " + le32(uint32_t(fmt.size())) + fmt + "data" +
                                le32(dataSize.value_or(uint32_t(data.size()))) + data;
        return "RIFF" + le32(riffSize.value_or(uint32_t(body.size()))) + body;
    }
};

// A file written by libsndfile in the given WAV flavour: a 440 Hz tone, a fifth of a second unless asked.
QByteArray writtenWav(int format, int channels, int rate, double seconds = 0.2) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("tone.wav"));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.constData(), SFM_WRITE, &info);
    if (f == nullptr)
        return {};
    const auto count = sf_count_t(rate * seconds);
    std::vector<float> frames(size_t(count) * size_t(channels));
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = 0.5f * float(std::sin(2 * M_PI * 440 * double(i / size_t(channels)) / rate));
    sf_writef_float(f, frames.data(), count);
    sf_close(f);
    QFile in(QString::fromLocal8Bit(path));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

int runQuiet(const QByteArray& command) {
    return std::system((command + " >/dev/null 2>&1").constData());
}

int countLines(const QByteArray& command) {
    FILE* p = popen(command.constData(), "r");
    if (p == nullptr)
        return -1;
    int lines = 0;
    for (int c; (c = std::fgetc(p)) != EOF;)
        lines += c == '\n';
    pclose(p);
    return lines;
}

QByteArray outputOf(const QByteArray& command) {
    QByteArray out;
    FILE* p = popen(command.constData(), "r");
    if (p == nullptr)
        return out;
    for (int c; (c = std::fgetc(p)) != EOF;)
        out += char(c);
    pclose(p);
    return out;
}

// A listener on a local socket that takes every connection and never says a word.
class MuteServer {
public:
    explicit MuteServer(const QString& path) {
        fd_.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        std::memcpy(addr.sun_path, p.constData(), size_t(std::min<qsizetype>(p.size(), 100)));
        ok_ = ::bind(fd_.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(fd_.get(), 8) == 0;
        thread_ = std::thread([this] {
            for (;;) {
                UniqueFd c(::accept(fd_.get(), nullptr, nullptr));
                if (!c)
                    return;
                ++accepted;
                held_.push_back(std::move(c));
            }
        });
    }
    ~MuteServer() {
        ::shutdown(fd_.get(), SHUT_RDWR);
        thread_.join();
    }
    bool ok() const { return ok_; }
    std::atomic<int> accepted{0};

private:
    UniqueFd fd_;
    bool ok_ = false;
    std::vector<UniqueFd> held_;
    std::thread thread_;
};

// A sound server of the test's own, with a null sink, listening on runtimeDir/native. Its home is there
// too: it writes its cookie and state under the home, and a build daemon's home does not exist.
pid_t startServer(const QString& runtimeDir) {
    const QByteArray runtime = QFile::encodeName(runtimeDir);
    const QByteArray socketArg = "--load=module-native-protocol-unix socket=" + runtime + "/native";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
        setenv("PULSE_RUNTIME_PATH", (runtime + "/pulse").constData(), 1);
        setenv("HOME", runtime.constData(), 1);
        for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            unsetenv(xdg);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
               "--load=module-null-sink sink_name=null norewinds=1", socketArg.constData(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void stopServer(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

// Stands in for the window thread's side of a cue: play() must come back at once whatever the file is.
qint64 msToPlay(SoundSink& s, const QString& name) {
    QElapsedTimer t;
    t.start();
    s.play(name);
    return t.elapsed();
}

constexpr qint64 PlayReturnsWithinMs = 20;

// While it lives, what the process writes to standard error goes to a file instead; said() reads it back.
class StandardErrorCatcher {
public:
    explicit StandardErrorCatcher(const QString& path) : path_(path) {
        std::fflush(stderr);
        saved_.reset(dup(2));
        const UniqueFd caught(
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        dup2(caught.get(), 2);
    }
    ~StandardErrorCatcher() { restore(); }
    QByteArray said() {
        restore();
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nothing caught)");
    }

private:
    void restore() {
        if (!saved_)
            return;
        std::fflush(stderr);
        dup2(saved_.get(), 2);
        saved_.reset();
    }
    QString path_;
    UniqueFd saved_;
};

// The cue readers this process has started that are running (or stopped), not those that have ended.
QSet<pid_t> runningCueReaders() {
    QSet<pid_t> found;
    // The kernel keeps the first 15 bytes of a process's name.
    const QByteArray listed = outputOf("pgrep -P " + QByteArray::number(::getpid()) + " -x " +
                                       QByteArray(CueFiles::ProgramName).left(15));
    for (const QByteArray& line : listed.split('\n'))
        if (!line.isEmpty()) {
            QFile stat("/proc/" + QString::fromLatin1(line) + "/stat");
            if (stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z "))
                found.insert(pid_t(line.toInt()));
        }
    return found;
}

} // namespace

class PulseSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookupIgnoresCase_data();
    void lookupIgnoresCase();
    void cueFindsItsFileInAnyCase();
    void cueFindsItsFileInADirectoryNamedInOtherBytes();
    void everyCommonWavFlavourPlays_data();
    void everyCommonWavFlavourPlays();
    void badCuesGiveTheBuiltInSoundWithoutHoldingUpTheCaller_data();
    void badCuesGiveTheBuiltInSoundWithoutHoldingUpTheCaller();
    void anUnreadableFileIsUnplayable();
    void decodedLengthIsBounded();
    void floatSamplesBeyondFullScaleAreTamed();
    void newCueCutsOffThePlayingOneAndADrainedCueLeavesNoStream();
    void theMixerShowsTheInstalledIcon();
    void withoutAServerEverythingIsSilentAndSaysNothing();
    void withoutItsModuleTheGameIsSilentAndSaysSoOnce();
    void aServerThatNeverAnswersIsGivenUpOnInStatedTime();
    void aServerThatComesBackIsFoundAgain();
    void aStoppedCueReaderIsReplacedAndTheCueStillSounds();

private:
    QString serverAddress() const { return "unix:" + runtime_.filePath("native"); }
    int sinkInputs() const {
        return countLines("PULSE_SERVER=" + serverAddress().toLocal8Bit() + " pactl list short sink-inputs");
    }

    TemporaryDir dir_;
    QTemporaryDir runtime_;
    QString previous_;
    pid_t server_ = -1;
};

void PulseSoundTest::initTestCase() {
    QVERIFY(dir_.isValid() && runtime_.isValid());
    server_ = startServer(runtime_.path());
    QVERIFY(server_ > 0);
    qputenv("PULSE_SERVER", serverAddress().toLocal8Bit());
    QTRY_VERIFY_WITH_TIMEOUT(runQuiet("pactl info") == 0, 15000);

    const QString source = qEnvironmentVariable("PIRKOLO_SOURCE_DIR");
    QVERIFY(QFile::copy(source + "/data/maus.wav", dir_.filePath("MAUS.WAV")));
    QVERIFY(QFile::copy(source + "/data/laser.wav", dir_.filePath("laser.wav")));
    QVERIFY(QFile::copy(source + "/data/hiscore.wav", dir_.filePath("hiscore.wav")));
    writeFile(dir_.filePath("error.wav"), "RIFF, but not really a wave file");
    QDir(dir_.path()).mkdir("boo.wav"); // a directory is no sound file
    // Cues long enough to be still sounding when the server is asked about them, on a busy machine too.
    writeFile(dir_.filePath("long1.wav"), writtenWav(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 4));
    writeFile(dir_.filePath("long2.wav"), writtenWav(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 4));
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

void PulseSoundTest::cleanupTestCase() {
    QDir::setCurrent(previous_);
    stopServer(server_);
}

void PulseSoundTest::lookupIgnoresCase_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("lower") << "maus.wav"
                           << "MAUS.WAV";
    QTest::newRow("capital") << "Maus.wav"
                             << "MAUS.WAV";
    QTest::newRow("exact") << "laser.wav"
                           << "laser.wav";
    QTest::newRow("upper finds lower") << "LASER.WAV"
                                       << "laser.wav";
    QTest::newRow("missing") << "camera1.wav"
                             << "";
    QTest::newRow("directory") << "boo.wav"
                               << "";
    QTest::newRow("path part") << "../maus.wav"
                               << "";
    QTest::newRow("empty") << ""
                           << "";
}

void PulseSoundTest::lookupIgnoresCase() {
    QFETCH(QString, name);
    QFETCH(QString, found);
    const auto path = findFileIgnoringCase(QDir::current(), name);
    QCOMPARE(path.has_value(), !found.isEmpty());
    if (path)
        QCOMPARE(QFileInfo(*path).fileName(), found);
}

void PulseSoundTest::cueFindsItsFileInAnyCase() {
    PulseSound s;
    s.play("maus.wav");
    const auto first = s.settle();
    QVERIFY(first.connected);
    QVERIFY2(first.started.endsWith("/MAUS.WAV"), qPrintable(first.started));
    s.play("Maus.wav");
    const auto second = s.settle();
    QVERIFY2(second.started.endsWith("/MAUS.WAV"), qPrintable(second.started));
}

void PulseSoundTest::cueFindsItsFileInADirectoryNamedInOtherBytes() {
    // A working directory whose name is not UTF-8 (Latin-1 "Mäuse"): its text would lose the byte.
    const QByteArray latin1 = QFile::encodeName(dir_.path()) + "/M\xe4use";
    QCOMPARE(::mkdir(latin1.constData(), 0700), 0);
    QCOMPARE(::link((QFile::encodeName(dir_.path()) + "/laser.wav").constData(),
                    (latin1 + "/laser.wav").constData()),
             0);
    QCOMPARE(::chdir(latin1.constData()), 0);
    PulseSound s;
    s.play("laser.wav");
    const auto played = s.settle();
    QDir::setCurrent(dir_.path());
    QVERIFY(played.connected);
    // Its own file, not the built-in sound (the path reported is text, in which the byte is lost).
    QVERIFY2(played.started != PulseSound::DefaultSound && played.started.endsWith("use/laser.wav"),
             qPrintable(played.started));
}

void PulseSoundTest::everyCommonWavFlavourPlays_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    const int wav = SF_FORMAT_WAV;
    QTest::newRow("8-bit") << writtenWav(wav | SF_FORMAT_PCM_U8, 1, 11025) << 1 << 11025;
    QTest::newRow("16-bit stereo") << writtenWav(wav | SF_FORMAT_PCM_16, 2, 44100) << 2 << 44100;
    QTest::newRow("24-bit") << writtenWav(wav | SF_FORMAT_PCM_24, 1, 48000) << 1 << 48000;
    QTest::newRow("32-bit") << writtenWav(wav | SF_FORMAT_PCM_32, 2, 96000) << 2 << 96000;
    QTest::newRow("32-bit float") << writtenWav(wav | SF_FORMAT_FLOAT, 1, 22050) << 1 << 22050;
    QTest::newRow("IMA ADPCM") << writtenWav(wav | SF_FORMAT_IMA_ADPCM, 1, 22050) << 1 << 22050;
    QTest::newRow("MS ADPCM") << writtenWav(wav | SF_FORMAT_MS_ADPCM, 2, 22050) << 2 << 22050;
    QTest::newRow("A-law") << writtenWav(wav | SF_FORMAT_ALAW, 1, 8000) << 1 << 8000;
    QTest::newRow("mu-law") << writtenWav(wav | SF_FORMAT_ULAW, 1, 8000) << 1 << 8000;
    QTest::newRow("extensible") << writtenWav(SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 2, 44100) << 2 << 44100;
    QTest::newRow("6 channels") << writtenWav(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 6, 48000) << 6 << 48000;
    QTest::newRow("odd rate") << writtenWav(wav | SF_FORMAT_PCM_16, 1, 12345) << 1 << 12345;
    HandWav huge; // chunk sizes of 4 GB in front of a small file: what is there plays
    huge.riffSize = 0xffffffffu;
    huge.dataSize = 0xffffffffu;
    QTest::newRow("4 GB chunk sizes") << huge.bytes() << 1 << 22050;
}

void PulseSoundTest::everyCommonWavFlavourPlays() {
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QVERIFY(!file.isEmpty());
    const QString path = dir_.filePath("flavour.wav");
    writeFile(path, file);

    const auto decoded = decodeSoundFile(path);
    QVERIFY(decoded);
    QCOMPARE(decoded->channels, channels);
    QCOMPARE(decoded->rate, rate);
    QVERIFY(decoded->frames() > 0);
    const float peak = *std::max_element(decoded->samples.begin(), decoded->samples.end());
    QVERIFY2(peak > 0.05f && peak <= 1.0f, qPrintable(QString::number(peak)));

    PulseSound s;
    s.play("flavour.wav");
    QCOMPARE(s.settle().started, path);
    const auto written = s.waitFor([](const PulseSound::State& st) { return st.written; }, 5000);
    QVERIFY(written.written);
}

void PulseSoundTest::badCuesGiveTheBuiltInSoundWithoutHoldingUpTheCaller_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("not a wave file") << "not wave";
    QTest::newRow("0 channels") << "0 channels";
    QTest::newRow("255 channels") << "255 channels";
    QTest::newRow("1 Hz") << "1 Hz";
    QTest::newRow("no samples") << "no samples";
    QTest::newRow("200 MB") << "200 MB";
    QTest::newRow("directory") << "directory";
    QTest::newRow("symlink loop") << "loop";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    QTest::newRow("missing") << "missing";
    QTest::newRow("cut name") << "cut name";
}

void PulseSoundTest::badCuesGiveTheBuiltInSoundWithoutHoldingUpTheCaller() {
    QFETCH(QString, kind);
    QTemporaryDir bad;
    // A cut name: ".wav" cut off a long cue name, which finds no file, not even the one with the whole name.
    const QString name = kind == "cut name" ? QString(255, QLatin1Char('x')) : QStringLiteral("cue.wav");
    const QString path =
        kind == "cut name" ? bad.filePath(QString(251, QLatin1Char('x')) + ".wav") : bad.filePath(name);
    const QByteArray p = QFile::encodeName(path);
    HandWav w;
    if (kind == "empty") {
        writeFile(path, {});
    } else if (kind == "truncated") {
        writeFile(path, w.bytes().left(30));
    } else if (kind == "random") {
        QByteArray noise(20000, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) ^ (i >> 3));
        writeFile(path, "RIFF" + le32(20000) + "WAVE" + noise);
    } else if (kind == "not wave") {
        writeFile(path, writtenWav(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 22050));
    } else if (kind == "0 channels" || kind == "255 channels") {
        w.channels = kind.startsWith("0") ? 0 : 255;
        writeFile(path, w.bytes());
    } else if (kind == "1 Hz") {
        w.rate = 1;
        writeFile(path, w.bytes());
    } else if (kind == "no samples") {
        w.data.clear();
        writeFile(path, w.bytes());
    } else if (kind == "200 MB") {
        // A real header in front of 200 MB, most of it a hole in the file.
        w.dataSize = 200u << 20;
        writeFile(path, w.bytes());
        QVERIFY(::truncate(p.constData(), off_t(200) << 20) == 0);
    } else if (kind == "directory") {
        QVERIFY(QDir(bad.path()).mkdir(name));
    } else if (kind == "loop") {
        QVERIFY(::symlink(p.constData(), p.constData()) == 0);
    } else if (kind == "fifo") {
        QVERIFY(::mkfifo(p.constData(), 0644) == 0);
    } else if (kind.startsWith("/dev/")) {
        QVERIFY(::symlink(kind.toLocal8Bit().constData(), p.constData()) == 0);
    } else if (kind == "cut name") {
        writeFile(path, w.bytes());
    }
    if (kind != "missing" && kind != "cut name" && kind != "directory" && kind != "loop")
        QVERIFY(!decodeSoundFile(path));

    const QString here = QDir::currentPath();
    QDir::setCurrent(bad.path());
    PulseSound s;
    QVERIFY(msToPlay(s, kind == "missing" ? "hotclik.wav" : name) < PlayReturnsWithinMs);
    QDir::setCurrent(here);
    QElapsedTimer t;
    t.start();
    QCOMPARE(s.settle().started, PulseSound::DefaultSound);
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
}

void PulseSoundTest::anUnreadableFileIsUnplayable() {
    // Root reads every file, so the sink's reading is tried by an ordinary user in a child process; that
    // user reads the same bytes in a readable file, so only the permission can make the difference.
    QTemporaryDir d;
    QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
    const QString locked = d.filePath("locked.wav");
    const QString open = d.filePath("open.wav");
    writeFile(locked, HandWav().bytes());
    writeFile(open, HandWav().bytes());
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 0644) == 0);
    if (geteuid() != 0 && QFileInfo(locked).isReadable())
        PIRKOLO_SKIP("this user can read a file without read permission");
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        _exit(decodeSoundFile(locked) ? 1 : !decodeSoundFile(open) ? 2 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // 1: the locked file was read; 2: not even the open one; 3: no user
}

void PulseSoundTest::decodedLengthIsBounded() {
    // 64 MB of 8-bit samples at 1000 Hz claim eighteen hours; a minute of them comes out.
    HandWav w;
    w.rate = CueLimits::MinRate;
    w.bits = 8;
    w.data = QByteArray(CueLimits::MaxSeconds * CueLimits::MinRate * 3, '\x90');
    const QString path = dir_.filePath("long.wav");
    writeFile(path, w.bytes());
    const auto decoded = decodeSoundFile(path);
    QVERIFY(decoded);
    QCOMPARE(decoded->frames(), int64_t(CueLimits::MaxSeconds) * CueLimits::MinRate);
}

void PulseSoundTest::floatSamplesBeyondFullScaleAreTamed() {
    // A float file holds whatever its bytes say: not-a-number, infinity and four times full scale must not
    // reach the speakers as such.
    const float values[] = {0.5f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            4.0f,
                            -4.0f};
    HandWav w;
    w.tag = 3;
    w.bits = 32;
    w.data = QByteArray(reinterpret_cast<const char*>(values), sizeof values);
    const auto decoded = decodeSound(w.bytes());
    QVERIFY(decoded);
    const std::vector<float> expected = {0.5f, 0.0f, 0.0f, 0.0f, 1.0f, -1.0f};
    QCOMPARE(decoded->samples, expected);
}

void PulseSoundTest::newCueCutsOffThePlayingOneAndADrainedCueLeavesNoStream() {
    PulseSound s;
    const auto written = [](const PulseSound::State& st) { return st.written; };
    s.play("long1.wav");
    QVERIFY(s.waitFor(written, 5000).written);
    QTRY_COMPARE(sinkInputs(), 1);
    s.play("long2.wav");
    QVERIFY(s.settle().started.endsWith("/long2.wav"));
    QVERIFY(s.waitFor(written, 5000).written);
    // One stream, now playing the second cue: the first has been cut off, not mixed or queued.
    QCOMPARE(sinkInputs(), 1);

    // Cues in quick succession, faster than streams are made: each cuts off the one before, whatever state
    // its stream is in, and one stream is left, playing the last.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 200; ++i) {
        s.play(i % 2 ? "long1.wav" : "laser.wav");
        if (i % 10 == 0)
            QTest::qSleep(1 + i % 3); // now and then give a stream time to reach the server, or part of it
    }
    QVERIFY2(t.elapsed() < 200 * PlayReturnsWithinMs / 4, qPrintable(QString::number(t.elapsed())));
    QVERIFY(s.settle().started.endsWith("/long1.wav"));
    QVERIFY(s.waitFor(written, 5000).written);
    QCOMPARE(sinkInputs(), 1);

    // Once a cue has sounded its stream goes, at the server too.
    s.play("laser.wav");
    QCOMPARE(s.waitFor([](const PulseSound::State& st) { return st.streams == 0; }, 10000).streams, 0);
    QTRY_COMPARE(sinkInputs(), 0);
}

void PulseSoundTest::withoutAServerEverythingIsSilentAndSaysNothing() {
    QTemporaryDir d;
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(d.filePath("nobody-listens")));
    // Whatever the sound library has to say would go to standard error: catch it in a file.
    StandardErrorCatcher caught(d.filePath("stderr"));
    QString started = "not asked";
    bool connected = true;
    qint64 playMs = 0;
    {
        PulseSound s;
        playMs = msToPlay(s, "maus.wav");
        const auto st = s.settle();
        started = st.started;
        connected = st.connected;
        s.play("hiscore.wav"); // tries the server again, and finds none again
        started += s.settle().started;
    }
    const QByteArray said = caught.said();
    qputenv("PULSE_SERVER", server);
    QVERIFY(started.isEmpty());
    QVERIFY(!connected);
    QVERIFY(playMs < PlayReturnsWithinMs);
    QCOMPARE(said, QByteArray());
}

void PulseSoundTest::withoutItsModuleTheGameIsSilentAndSaysSoOnce() {
    int argc = 1;
    char name[] = "tst_pulsesound";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // The sound module is looked for beside the running program, and the build puts one beside the tests:
    // the case runs in a copy of this program where there is none.
    if (QFile::exists(QCoreApplication::applicationDirPath() + "/" + SoundModuleFileName)) {
        QTemporaryDir alone;
        const QString copy = alone.filePath(name);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(copy, {QStringLiteral("withoutItsModuleTheGameIsSilentAndSaysSoOnce")});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        return;
    }
    QTemporaryDir d;
    StandardErrorCatcher caught(d.filePath("stderr"));
    qint64 playMs = 0;
    {
        SoundLoader gone; // ends before the loop runs: it never loads, and never speaks
        gone.play("maus.wav");
    }
    {
        SoundLoader s;
        playMs = msToPlay(s, "maus.wav");  // kept while the module is looked for
        QCoreApplication::processEvents(); // the loading begins with the message loop
        QTest::qWait(200);
        playMs = std::max(playMs, msToPlay(s, "laser.wav"));
    }
    const QByteArray said = caught.said();
    QVERIFY(playMs < PlayReturnsWithinMs);
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("pirkolo: no sound: ") && said.contains(SoundModuleFileName), said.constData());
}

void PulseSoundTest::aServerThatNeverAnswersIsGivenUpOnInStatedTime() {
    QTemporaryDir d;
    MuteServer mute(d.filePath("mute"));
    QVERIFY(mute.ok());
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(d.filePath("mute")));
    constexpr int TimeoutMs = 300;
    QElapsedTimer t;
    {
        PulseSound s(TimeoutMs);
        t.start();
        QVERIFY(msToPlay(s, "maus.wav") < PlayReturnsWithinMs);
        const auto st = s.settle(5000);
        QCOMPARE(st.started, QString());
        QVERIFY(!st.connected);
        QVERIFY2(t.elapsed() >= TimeoutMs - 50 && t.elapsed() < 3000,
                 qPrintable(QString::number(t.elapsed())));
        QVERIFY(mute.accepted >= 1);
        // The next cue tries again; the sink is dropped while it waits, and that takes no time either.
        QVERIFY(msToPlay(s, "laser.wav") < PlayReturnsWithinMs);
        QTRY_VERIFY(mute.accepted >= 2);
        t.restart();
    }
    QVERIFY2(t.elapsed() < 200, qPrintable(QString::number(t.elapsed())));
    qputenv("PULSE_SERVER", server);
}

void PulseSoundTest::aServerThatComesBackIsFoundAgain() {
    // The sound server ends while the game runs (a restart, an update) and comes back on the same socket.
    QTemporaryDir rt;
    const QByteArray server = qgetenv("PULSE_SERVER");
    const QByteArray address = "unix:" + QFile::encodeName(rt.filePath("native"));
    qputenv("PULSE_SERVER", address);
    pid_t pid = startServer(rt.path());
    QTRY_VERIFY_WITH_TIMEOUT(runQuiet("pactl info") == 0, 15000);
    {
        PulseSound s;
        s.play("maus.wav");
        QVERIFY(s.settle().started.endsWith("/MAUS.WAV"));
        stopServer(pid);
        const auto gone = s.waitFor([](const PulseSound::State& st) { return !st.connected; }, 5000);
        QVERIFY(!gone.connected);
        s.play("maus.wav");
        QCOMPARE(s.settle().started, QString()); // silence while there is none
        pid = startServer(rt.path());
        QTRY_VERIFY_WITH_TIMEOUT(runQuiet("pactl info") == 0, 15000);
        s.play("laser.wav"); // the next cue connects again
        const auto back = s.settle();
        QVERIFY(back.connected);
        QVERIFY2(back.started.endsWith("/laser.wav"), qPrintable(back.started));
    }
    stopServer(pid);
    qputenv("PULSE_SERVER", server);
}

void PulseSoundTest::aStoppedCueReaderIsReplacedAndTheCueStillSounds() {
    // The reader held still, as a stalled file system holds it (or SIGSTOP): the cue waits for it no longer
    // than its deadline and then sounds as the default sound; the next cue finds its file by a new reader.
    const QSet<pid_t> before = runningCueReaders();
    PulseSound s;
    s.play("maus.wav");
    QVERIFY(s.settle().started.endsWith("/MAUS.WAV"));
    const QSet<pid_t> readers = runningCueReaders() - before;
    QCOMPARE(readers.size(), 1);
    const pid_t stopped = *readers.begin();
    QCOMPARE(::kill(stopped, SIGSTOP), 0);
    QElapsedTimer t;
    t.start();
    QVERIFY(msToPlay(s, "laser.wav") < PlayReturnsWithinMs);
    const auto late = s.settle(10000);
    const qint64 lateMs = t.elapsed();
    ::kill(stopped, SIGCONT); // in case it was not killed: then it ends on its closed channel
    QCOMPARE(late.handled, s.requested());
    QCOMPARE(late.started, PulseSound::DefaultSound);
    QVERIFY2(lateMs >= CueFiles::AnswerWithinMs - 50 && lateMs < CueFiles::AnswerWithinMs + 1000,
             qPrintable(QString::number(lateMs)));
    QTRY_VERIFY(!runningCueReaders().contains(stopped));
    t.restart();
    s.play("laser.wav");
    const auto next = s.settle();
    const qint64 nextMs = t.elapsed();
    QVERIFY2(next.started.endsWith("/laser.wav"), qPrintable(next.started));
    std::printf(
        "stopped reader: the cue sounded as the default sound after %lld ms, the next cue found its file "
        "in %lld ms\n",
        static_cast<long long>(lateMs), static_cast<long long>(nextMs));
}

void PulseSoundTest::theMixerShowsTheInstalledIcon() {
    // A desktop's mixer lists the game's stream with the icon it names: the one the menu entry names too,
    // which is the one the package installs.
    QFile entry(qEnvironmentVariable("PIRKOLO_SOURCE_DIR") + "/dist/io.github.pirkolo.Pirkolo.desktop.in");
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QByteArray icon;
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("Icon="))
            icon = line.mid(5).trimmed();
    QVERIFY(!icon.isEmpty());
    PulseSound s;
    s.play("long1.wav");
    QVERIFY(s.waitFor([](const PulseSound::State& st) { return st.written; }, 5000).written);
    const QByteArray listed =
        outputOf("PULSE_SERVER=" + serverAddress().toLocal8Bit() + " pactl list sink-inputs");
    QVERIFY2(listed.contains("application.icon_name = \"" + icon + "\""), listed.constData());
}

QTEST_APPLESS_MAIN(PulseSoundTest)
#include "tst_pulsesound.moc"
