// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PulseSound.h"

#include "system/CueDecoder.h"
#include "system/CueFiles.h"

#include "FileLookup.h"
#include "UniqueFd.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

struct Request {
    uint64_t id = 0;
    QString fileName;
    QByteArray directory; // the working directory when the cue was asked for, as the file system names it
};

// A string of its own, sharing no buffer with s. Qt shares string buffers with reference counts; a count that
// two threads change is correct, but no string crosses between the window thread and the sound thread
// sharing one, so that each buffer is freed by the thread that made it or took it over whole.
QString unshared(const QString& s) {
    return s.isNull() ? QString() : QString(s.unicode(), s.size());
}

struct FreeProplist {
    void operator()(pa_proplist* p) const { pa_proplist_free(p); }
};
using Proplist = std::unique_ptr<pa_proplist, FreeProplist>;

} // namespace

// Everything below runs on the sound thread, except play(), requested() and waitFor(), which only touch what
// the mutex guards and the wake-up descriptor.
struct PulseSound::Engine {
    explicit Engine(int connectTimeoutMs);
    ~Engine();

    // --- shared with the window thread, under mutex ---
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Request pending;
    uint64_t asked = 0;
    bool quit = false;
    State state;

    UniqueFd wakeFd; // written by the window thread to hand over a request or the request to quit
    const int connectTimeoutMs;
    pa_mainloop* loop = nullptr;
    std::thread thread;

    // --- the sound thread's own ---
    pa_mainloop_api* api = nullptr;
    pa_io_event* wakeEvent = nullptr;
    pa_context* context = nullptr;
    bool contextDead = false;
    pa_time_event* deadline = nullptr;
    std::optional<Request> waiting; // asked for while the connection is being made
    uint64_t taken = 0;
    bool quitting = false;
    CueFiles files;
    bool wokenMeanwhile = false; // the wake-up was taken while a file was read: it is given again after

    pa_stream* stream = nullptr;
    pa_operation* draining = nullptr;
    std::shared_ptr<const DecodedSound> playing;
    size_t writtenBytes = 0;
    std::shared_ptr<const DecodedSound> fallback;
    bool fallbackTried = false;

    void run();
    void takeRequests();
    void handle(const Request& r);
    void startCue(const Request& r);
    std::shared_ptr<const DecodedSound> defaultSound();

    void connect();
    void contextStateChanged();
    void giveUpConnecting();
    void dropContext();

    void openStream(std::shared_ptr<const DecodedSound> sound);
    void writeMore(size_t nbytes);
    void drained();
    void closeStream();
    static void letGoWhenCreated(pa_stream* s, void*);

    template <class Change> void report(Change change) {
        {
            std::lock_guard lock(mutex);
            change(state);
        }
        changed.notify_all();
    }
    void finish(uint64_t id, const QString& started) {
        report([&](State& s) {
            s.handled = std::max(s.handled, id);
            s.started = started;
        });
    }
};

PulseSound::Engine::Engine(int timeoutMs) : connectTimeoutMs(timeoutMs) {
    wakeFd.reset(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    loop = wakeFd ? pa_mainloop_new() : nullptr;
    if (loop != nullptr)
        thread = std::thread([this] { run(); });
}

PulseSound::Engine::~Engine() {
    {
        std::lock_guard lock(mutex);
        quit = true;
    }
    if (thread.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wakeFd.get(), &one, sizeof one);
        thread.join();
    }
    if (loop != nullptr)
        pa_mainloop_free(loop);
}

void PulseSound::Engine::run() {
    pthread_setname_np(pthread_self(), "pirkolo-sound");
    api = pa_mainloop_get_api(loop);
    wakeEvent = api->io_new(
        api, wakeFd.get(), PA_IO_EVENT_INPUT,
        [](pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
            uint64_t count;
            [[maybe_unused]] const auto n = ::read(fd, &count, sizeof count);
            static_cast<Engine*>(self)->takeRequests();
        },
        this);
    connect();       // at once, so that the first cue finds the connection made
    files.prepare(); // and the process that reads its file running
    while (!quitting) {
        if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
            break;
        if (contextDead)
            dropContext();
    }
    closeStream();
    if (context != nullptr) {
        pa_context_disconnect(context);
        dropContext();
    }
    api->io_free(wakeEvent);
}

void PulseSound::Engine::takeRequests() {
    Request r;
    {
        std::lock_guard lock(mutex);
        if (quit) {
            quitting = true;
            return;
        }
        if (pending.id == taken)
            return;
        r = std::move(pending); // the strings go over to this thread whole
        taken = r.id;
    }
    handle(r);
    if (std::exchange(wokenMeanwhile, false)) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wakeFd.get(), &one, sizeof one);
    }
}

void PulseSound::Engine::handle(const Request& r) {
    closeStream(); // a new cue cuts off the one still sounding
    if (contextDead)
        dropContext();
    if (context != nullptr && pa_context_get_state(context) == PA_CONTEXT_READY) {
        startCue(r);
        return;
    }
    waiting = r;
    if (context == nullptr)
        connect(); // the server may have come back since the last attempt
}

void PulseSound::Engine::startCue(const Request& r) {
    std::shared_ptr<const DecodedSound> sound;
    QString started = DefaultSound;
    // While the file is read, a quit ends the wait; a new cue waits its turn.
    const auto interrupted = [this] {
        uint64_t count;
        [[maybe_unused]] const auto n = ::read(wakeFd.get(), &count, sizeof count);
        wokenMeanwhile = true;
        std::lock_guard lock(mutex);
        quitting = quit;
        return quit;
    };
    CueFiles::Found file;
    switch (files.read(r.directory, QFile::encodeName(r.fileName), CueLimits::MaxFileBytes, wakeFd.get(),
                       interrupted, &file)) {
    case CueFiles::Outcome::Interrupted:
        finish(r.id, QString());
        return;
    case CueFiles::Outcome::Read:
        if (auto decoded = decodeSound(file.bytes)) {
            sound = std::make_shared<const DecodedSound>(std::move(*decoded));
            started = QFile::decodeName(file.path);
        }
        break;
    case CueFiles::Outcome::Missing:
        break;
    }
    if (!sound)
        sound = defaultSound();
    if (!sound) {
        finish(r.id, QString());
        return;
    }
    openStream(std::move(sound));
    finish(r.id, stream != nullptr ? started : QString());
}

std::shared_ptr<const DecodedSound> PulseSound::Engine::defaultSound() {
    if (!fallbackTried) {
        fallbackTried = true;
        QFile builtIn(QStringLiteral(":/sounds/default.wav"));
        if (builtIn.open(QIODevice::ReadOnly))
            if (auto decoded = decodeSound(builtIn.readAll()))
                fallback = std::make_shared<const DecodedSound>(std::move(*decoded));
    }
    return fallback;
}

// --- the connection ---------------------------------------------------------------------------------------

void PulseSound::Engine::connect() {
    Proplist props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, "Pirkolo");
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "pirkolo");
    // The mixer shows the icon of this name: the installed icon is named by the desktop id, as the menu's is.
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ICON_NAME, "io.github.pirkolo.Pirkolo");
    context = pa_context_new_with_proplist(api, "Pirkolo", props.get());
    if (context == nullptr) {
        giveUpConnecting();
        return;
    }
    contextDead = false;
    pa_context_set_state_callback(
        context, [](pa_context*, void* self) { static_cast<Engine*>(self)->contextStateChanged(); }, this);
    // Never start a server of our own: a game that finds none stays silent.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        giveUpConnecting();
        return;
    }
    timeval at{};
    pa_timeval_add(pa_gettimeofday(&at), pa_usec_t(connectTimeoutMs) * PA_USEC_PER_MSEC);
    deadline = api->time_new(
        api, &at,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
            auto* e = static_cast<Engine*>(self);
            e->api->time_free(e->deadline);
            e->deadline = nullptr;
            e->giveUpConnecting(); // a server that accepts the connection and never answers
        },
        this);
}

void PulseSound::Engine::contextStateChanged() {
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (deadline != nullptr) {
            api->time_free(deadline);
            deadline = nullptr;
        }
        report([](State& s) { s.connected = true; });
        if (waiting) {
            const Request r = *waiting;
            waiting.reset();
            startCue(r);
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        giveUpConnecting();
        break;
    default:
        break;
    }
}

// The connection failed, timed out or broke: the cue waiting for it stays silent, and so does the one
// playing. The context is let go after the callback that got here has returned.
void PulseSound::Engine::giveUpConnecting() {
    if (deadline != nullptr) {
        api->time_free(deadline);
        deadline = nullptr;
    }
    closeStream();
    if (context != nullptr && !contextDead) {
        contextDead = true;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
    }
    report([](State& s) { s.connected = false; });
    if (waiting) {
        finish(waiting->id, QString());
        waiting.reset();
    }
}

void PulseSound::Engine::dropContext() {
    pa_context_unref(context);
    context = nullptr;
    contextDead = false;
}

// --- one cue's stream --------------------------------------------------------------------------------------

void PulseSound::Engine::openStream(std::shared_ptr<const DecodedSound> sound) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, uint32_t(sound->rate), uint8_t(sound->channels)};
    pa_channel_map map;
    pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_WAVEEX);
    Proplist props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_MEDIA_ROLE, "event");
    stream = pa_stream_new_with_proplist(context, "Pirkolo", &spec, &map, props.get());
    if (stream == nullptr)
        return;
    playing = std::move(sound);
    writtenBytes = 0;
    pa_stream_set_state_callback(
        stream,
        [](pa_stream* s, void* self) {
            const auto state = pa_stream_get_state(s);
            if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
                static_cast<Engine*>(self)->closeStream();
        },
        this);
    pa_stream_set_write_callback(
        stream, [](pa_stream*, size_t nbytes, void* self) { static_cast<Engine*>(self)->writeMore(nbytes); },
        this);
    // The whole cue in the server's buffer at once where it fits (two seconds), so that this thread has
    // nothing to do while it sounds; playback starts as soon as the first buffer is there.
    const size_t total = playing->samples.size() * sizeof(float);
    const size_t twoSeconds = size_t(2) * size_t(pa_bytes_per_second(&spec));
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(std::min(total, twoSeconds));
    attr.prebuf = attr.tlength;
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        closeStream();
        return;
    }
    report([](State& s) {
        s.streams = 1;
        s.written = false;
    });
}

void PulseSound::Engine::writeMore(size_t nbytes) {
    if (stream == nullptr || playing == nullptr)
        return;
    const size_t total = playing->samples.size() * sizeof(float);
    const size_t n = std::min(nbytes, total - writtenBytes);
    if (n > 0) {
        const auto* bytes = reinterpret_cast<const char*>(playing->samples.data());
        pa_stream_write(stream, bytes + writtenBytes, n, nullptr, 0, PA_SEEK_RELATIVE);
        writtenBytes += n;
    }
    if (writtenBytes < total || draining != nullptr)
        return;
    report([](State& s) { s.written = true; });
    // Drained, the stream goes: nothing of the cue is left to wake this thread.
    draining = pa_stream_drain(
        stream, [](pa_stream*, int, void* self) { static_cast<Engine*>(self)->drained(); }, this);
}

void PulseSound::Engine::drained() {
    pa_operation_unref(draining);
    draining = nullptr;
    closeStream();
}

void PulseSound::Engine::letGoWhenCreated(pa_stream* s, void*) {
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY:
        pa_stream_disconnect(s); // ends in TERMINATED, below
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
        break;
    default:
        break;
    }
}

void PulseSound::Engine::closeStream() {
    if (draining != nullptr) {
        pa_operation_cancel(draining);
        pa_operation_unref(draining);
        draining = nullptr;
    }
    if (stream != nullptr) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
            // The server has not answered the stream's creation yet, and a stream can only be disconnected
            // once it is there: it is let go as soon as it is, silent, since nothing is written to it.
            pa_stream_set_state_callback(stream, letGoWhenCreated, nullptr);
        } else {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        stream = nullptr;
        report([](State& s) {
            s.streams = 0;
            s.written = false;
        });
    }
    playing.reset();
}

// --- the window thread's side ------------------------------------------------------------------------------

PulseSound::PulseSound(int connectTimeoutMs) : engine_(std::make_unique<Engine>(connectTimeoutMs)) {}

PulseSound::~PulseSound() = default;

void PulseSound::play(const QString& fileName) {
    uint64_t id;
    {
        std::lock_guard lock(engine_->mutex);
        id = ++engine_->asked;
        engine_->pending = Request{id, unshared(fileName), currentDirectoryBytes()};
    }
    if (!engine_->thread.joinable()) {
        engine_->finish(id, QString()); // no sound thread could be made: silence
        return;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(engine_->wakeFd.get(), &one, sizeof one);
}

uint64_t PulseSound::requested() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->asked;
}

PulseSound::State PulseSound::waitFor(const std::function<bool(const State&)>& done, int timeoutMs) const {
    std::unique_lock lock(engine_->mutex);
    engine_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return done(engine_->state); });
    const State& s = engine_->state;
    return State{s.handled, unshared(s.started), s.connected, s.streams, s.written};
}

PulseSound::State PulseSound::settle(int timeoutMs) const {
    const uint64_t last = requested();
    return waitFor([last](const State& s) { return s.handled >= last; }, timeoutMs);
}
