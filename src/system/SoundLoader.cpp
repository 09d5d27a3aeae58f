// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/SoundLoader.h"

#include <QMetaObject>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <pthread.h>
#include <system_error>

namespace {

// The module beside the running executable: found from the program's own path, never from the working
// directory or the environment.
std::filesystem::path modulePath() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path() / SoundModuleFileName;
}

} // namespace

SoundLoader::SoundLoader() {
    // Loaded once the message loop runs, after the main window has been shown: the program loader's lock,
    // which loading the module holds for a while, is wanted by the start-up too (Qt loads its plugins with
    // it).
    QMetaObject::invokeMethod(
        &starter_, [this] { loader_ = std::thread([this] { load(); }); }, Qt::QueuedConnection);
}

SoundLoader::~SoundLoader() {
    if (loader_.joinable())
        loader_.join();
    // The sink's own thread ends before the module's code could go; the module itself stays loaded until
    // the program ends, as the client library expects of a process that has used it.
    sink_.reset();
}

void SoundLoader::load() {
    pthread_setname_np(pthread_self(), "pirkolo-load");
    const std::filesystem::path path = modulePath();
    void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = module ? reinterpret_cast<SoundModuleEntry>(dlsym(module, SoundModuleEntryName)) : nullptr;
    std::unique_ptr<SoundSink> sink(entry ? entry() : nullptr);
    if (!sink) {
        const char* why = dlerror();
        std::fprintf(stderr, "pirkolo: no sound: %s\n", why ? why : "the sound module could not be found");
    }
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
    loaded_ = true;
    if (!waiting_.isNull() && sink_)
        sink_->play(waiting_); // under the lock, so that a later cue of the window thread comes after it
    waiting_ = QString();
}

void SoundLoader::play(const QString& fileName) {
    std::lock_guard lock(mutex_);
    if (sink_)
        sink_->play(fileName);
    else if (!loaded_)
        waiting_ = QString(fileName.unicode(), fileName.size()); // taken over by the loading thread
}
