// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cue files are looked up and read by a small process of their own, pirkolo-cuefiles, beside the game.
// A file system that stops answering (a network mount, a stalled FUSE file system) holds a process in the
// kernel until it answers again, beyond the reach of any signal, and a process ends only once all its threads
// have: with the files read elsewhere, such a wait holds up only that process, and the game ends on time
// whatever the file system does. The sound thread waits for the answer on its own wake-up descriptor as well,
// so that a quit never waits for the file system either.
#include "UniqueFd.h"

#include <QByteArray>
#include <functional>
#include <sys/types.h>
#include <vector>

class CueFiles {
public:
    CueFiles() = default;
    ~CueFiles(); // never waits for the reading process
    CueFiles(const CueFiles&) = delete;
    CueFiles& operator=(const CueFiles&) = delete;

    struct Found {
        QByteArray path;  // as the file system names it
        QByteArray bytes; // the whole file
    };
    enum class Outcome { Read, Missing, Interrupted };
    // The file of that name in dir, found without regard to case and read whole (at most maxBytes). Waits
    // for the answer, and also for wake to become readable: then interrupted() says whether to stop waiting.
    // A reader that has not answered within AnswerWithinMs (stopped, or held in a file system) is killed
    // and replaced, and the file is Missing; a reader just started may take StartWithinMs to be up first.
    Outcome read(const QByteArray& dir, const QByteArray& name, qint64 maxBytes, int wake,
                 const std::function<bool()>& interrupted, Found* found);

    // Starts the reading process ahead of the first cue, which then does not wait for it to start.
    void prepare() {
        if (!channel_)
            start();
    }

    static constexpr const char* ProgramName = "pirkolo-cuefiles";
    // A cue file is read in a few milliseconds, from a cold disk in tens; a second is far beyond that. A cue
    // that came later would no longer answer its action: it sounds then, if only as the default sound. The
    // game's pauses run on the window thread and do not wait for it.
    static constexpr int AnswerWithinMs = 1000;
    // A reader just started loads its libraries first, which a loaded machine or a sanitizer's build can
    // make take seconds; it is started ahead of the cue that needs it, so this is seldom waited for.
    static constexpr int StartWithinMs = 5000;
    // At most this many killed readers still held in a file system before no other is started.
    static constexpr size_t MaxLeftBehind = 4;

private:
    bool start();
    void letGo();

    UniqueFd channel_;
    pid_t process_ = -1;
    bool up_ = false;               // the running reader has said that it takes requests
    std::vector<pid_t> leftBehind_; // reading processes given up on, reaped once they have ended
};

// The reading process's side: answers requests on the descriptor until the other end closes it.
int serveCueFiles(int fd);
