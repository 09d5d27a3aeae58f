// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/CueDecoder.h"

#include "RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>
#include <span>

namespace {

// libsndfile reads from memory through these; the bytes stay with the caller.
struct MemoryFile {
    const QByteArray& bytes;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user) {
    return static_cast<MemoryFile*>(user)->bytes.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->bytes.size() : 0;
    f->pos = std::clamp<sf_count_t>(base + offset, 0, f->bytes.size());
    return f->pos;
}

sf_count_t memRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(f->bytes.size() - f->pos, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, f->bytes.constData() + f->pos, size_t(n));
    f->pos += n;
    return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t memTell(void* user) {
    return static_cast<MemoryFile*>(user)->pos;
}

bool looksLikeWave(const QByteArray& bytes) {
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

struct CloseSndFile {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

} // namespace

std::optional<DecodedSound> decodeSound(const QByteArray& wav) {
    // Only WAV files are cues: the decoder's other formats are never looked at.
    if (!looksLikeWave(wav))
        return std::nullopt;
    MemoryFile file{wav};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseSndFile> sf(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sf)
        return std::nullopt;
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || info.channels < 1 ||
        info.channels > CueLimits::MaxChannels || info.samplerate < CueLimits::MinRate ||
        info.samplerate > CueLimits::MaxRate)
        return std::nullopt;

    DecodedSound out;
    out.rate = info.samplerate;
    out.channels = info.channels;
    // The header's frame count is not trusted for the allocation: samples are read in blocks until the end of
    // the data or the time limit, whichever comes first.
    const int64_t maxFrames =
        std::min(int64_t(CueLimits::MaxSeconds) * info.samplerate, CueLimits::MaxSamples / info.channels);
    constexpr sf_count_t BlockFrames = 4096;
    std::vector<float> block(size_t(BlockFrames) * size_t(info.channels));
    int64_t frames = 0;
    while (frames < maxFrames) {
        const sf_count_t want = std::min<sf_count_t>(BlockFrames, maxFrames - frames);
        const sf_count_t n = sf_readf_float(sf.get(), block.data(), want);
        if (n <= 0)
            break;
        // A float file may hold any bit pattern: what is not a number, or lies beyond full scale, would reach
        // the speakers as a bang, so it is silenced or clipped here.
        for (float& sample : std::span(block).first(size_t(n * info.channels)))
            sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        out.samples.insert(out.samples.end(), block.begin(), block.begin() + n * info.channels);
        frames += n;
    }
    if (frames == 0)
        return std::nullopt;
    return out;
}

std::optional<DecodedSound> decodeSoundFile(const QString& path) {
    const FileContent file = readRegularFile(path, CueLimits::MaxFileBytes);
    if (file.problem != FileContent::Problem::None)
        return std::nullopt;
    return decodeSound(file.bytes);
}
