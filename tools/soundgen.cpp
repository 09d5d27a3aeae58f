// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's sound cues as 16-bit PCM mono WAV files: soundgen CUEDIR DEFAULTDIR
// (the ten cues go to CUEDIR, the sound built into the program for a missing cue to DEFAULTDIR)
//
// Every cue is built from sine sweeps, noise bursts and envelopes with a fixed-seed generator, so the output
// is the same on every run and every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Samples per second; count() turns seconds into sample counts with it, and writeWav stores it in
// the header.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A linear congruential generator, so a given seed always yields the same sequence and therefore
// the same cue.
struct Noise {
    uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state become a fraction in [0, 1), which is then mapped to [-1,
        // 1).
        return (state >> 8) / double(1u << 24) * 2 - 1;
    }
};

int count(double seconds) {
    // Truncates the count, so 0.025 s gives 551.25, stored as 551 samples.
    return int(seconds * Rate);
}

// A tone whose frequency glides from f0 to f1, with an attack and an exponential decay.
void tone(Samples& out, double start, double length, double f0, double f1, double gain, double decay = 6,
          double harmonics = 0) {
    const int first = count(start);
    const int n = count(length);
    // Grows the buffer with silence so that later calls add onto earlier ones, which is how
    // overlapping parts mix.
    if (int(out.size()) < first + n)
        out.resize(size_t(first + n), 0.0);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 to just under 1 across the tone and drives both the linear glide and the
        // decay.
        const double t = double(i) / n;
        const double f = f0 + (f1 - f0) * t;
        // The phase is accumulated step by step rather than computed from f times time, so the
        // wave stays continuous while the frequency changes.
        phase += 2 * Pi * f / Rate;
        // Rises linearly over 88.2 samples (4 ms), then decays; at the end it is scaled by
        // exp(-decay), e.g. about 0.0025 for decay 6.
        const double env = std::min(1.0, i / (0.004 * Rate)) * std::exp(-decay * t);
        const double wave =
            std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.5 * std::sin(3 * phase);
        out[size_t(first + i)] += gain * env * wave;
    }
}

void noise(Samples& out, double start, double length, double gain, double decay, uint32_t seed,
           double smoothing = 0) {
    const int first = count(start);
    const int n = count(length);
    if (int(out.size()) < first + n)
        out.resize(size_t(first + n), 0.0);
    Noise rng{seed};
    double low = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        // A one-pole low-pass: smoothing 0 passes raw noise, and values near 1 give a duller
        // rumble.
        low = low * smoothing + rng.next() * (1 - smoothing);
        out[size_t(first + i)] += gain * std::exp(-decay * t) * low;
    }
}

Samples hotclik() {
    Samples s;
    noise(s, 0, 0.025, 0.8, 9, 11);
    tone(s, 0, 0.04, 2400, 1800, 0.4, 12);
    return s;
}

Samples camera1() {
    Samples s;
    noise(s, 0, 0.05, 0.9, 10, 21); // the shutter opening
    tone(s, 0.0, 0.05, 900, 500, 0.3, 8);
    noise(s, 0.09, 0.12, 0.7, 7, 22, 0.3); // the film advance
    noise(s, 0.25, 0.06, 0.8, 10, 23);     // and the shutter closing
    return s;
}

Samples info() {
    Samples s;
    tone(s, 0, 0.5, 1318.5, 1318.5, 0.45, 5, 0.2);
    tone(s, 0.12, 0.6, 1760, 1760, 0.4, 5, 0.2);
    return s;
}

Samples exitTune() {
    Samples s;
    const double notes[] = {784, 659.3, 523.3, 392};
    // Each note starts 0.22 s after the last but lasts 0.3 s, so neighbours overlap by 0.08 s.
    for (int i = 0; i < 4; ++i)
        tone(s, i * 0.22, 0.3, notes[i], notes[i], 0.45, 3, 0.3);
    return s;
}

Samples nextBlip() {
    Samples s;
    tone(s, 0, 0.08, 880, 1320, 0.5, 3, 0.1);
    return s;
}

Samples errorBuzz() {
    Samples s;
    tone(s, 0, 0.3, 140, 130, 0.35, 1.5, 0.9);
    tone(s, 0, 0.3, 147, 137, 0.25, 1.5, 0.9);
    return s;
}

Samples squeak() {
    Samples s;
    tone(s, 0, 0.09, 2800, 3600, 0.45, 2);
    tone(s, 0.12, 0.12, 3000, 4200, 0.45, 2);
    return s;
}

Samples laser() {
    Samples s;
    tone(s, 0, 0.35, 3200, 250, 0.55, 4, 0.4);
    return s;
}

Samples boo() {
    Samples s;
    tone(s, 0, 0.9, 220, 150, 0.4, 1.2, 0.6);
    tone(s, 0.05, 0.85, 233, 155, 0.3, 1.2, 0.6);
    noise(s, 0, 0.9, 0.05, 1.5, 31, 0.9);
    return s;
}

Samples fanfare() {
    Samples s;
    const double notes[] = {523.3, 659.3, 784, 1046.5};
    const double lengths[] = {0.15, 0.15, 0.15, 0.6};
    double at = 0;
    for (int i = 0; i < 4; ++i) {
        // Each note runs 0.05 s past the next note's start, so consecutive notes overlap.
        tone(s, at, lengths[i] + 0.05, notes[i], notes[i], 0.35, 2.5, 0.5);
        // A quieter copy at 1.5 times the frequency sounds a fifth above each note.
        tone(s, at, lengths[i] + 0.05, notes[i] * 1.5, notes[i] * 1.5, 0.12, 2.5);
        at += lengths[i];
    }
    return s;
}

// What plays when a cue's own file is missing or cannot be played.
Samples defaultDing() {
    Samples s;
    tone(s, 0, 0.35, 987.8, 987.8, 0.5, 6, 0.25);
    return s;
}

void put16(std::string& b, uint32_t v) {
    // WAV fields are little-endian, low byte first.
    b += char(v & 0xff);
    b += char((v >> 8) & 0xff);
}

void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

bool writeWav(const std::string& path, const Samples& s) {
    std::string pcm;
    for (double v : s)
        put16(pcm, uint16_t(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32000))));
    std::string b = "RIFF";
    // Counts everything after this field: "WAVE" (4) plus the fmt chunk (24) plus the data header
    // (8), hence 36 plus the sample bytes.
    put32(b, uint32_t(36 + pcm.size()));
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // plain PCM
    put16(b, 1); // mono
    put32(b, Rate);
    // Bytes per second are Rate times 2 bytes per 16-bit mono sample, and each sample frame is 2
    // bytes.
    put32(b, Rate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, uint32_t(pcm.size()));
    b += pcm;
    std::ofstream f(path, std::ios::binary);
    f.write(b.data(), std::streamsize(b.size()));
    // Checked after the write, so this catches both a file that could not be opened and a failed
    // write.
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen CUEDIR DEFAULTDIR\n");
        return 2;
    }
    const std::string cueDir = argv[1];
    const std::string defaultDir = argv[2];
    const std::pair<const char*, std::function<Samples()>> cues[] = {
        {"hotclik.wav", hotclik}, {"camera1.wav", camera1}, {"info.wav", info},   {"exit.wav", exitTune},
        {"next.wav", nextBlip},   {"error.wav", errorBuzz}, {"maus.wav", squeak}, {"laser.wav", laser},
        {"boo.wav", boo},         {"hiscore.wav", fanfare},
    };
    bool ok = true;
    for (const auto& [name, make] : cues)
        ok &= writeWav(cueDir + "/" + name, make());
    ok &= writeWav(defaultDir + "/default.wav", defaultDing());
    // Exit status is 0 on success, 1 if any file failed and 2 for wrong usage.
    return ok ? 0 : 1;
}
