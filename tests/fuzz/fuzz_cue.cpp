// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a cue's sound file: the decoder either refuses them or hands back samples within the
// bounds it promises, whatever the header claims.
#include "system/CueDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray wav = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto sound = decodeSound(wav);
    if (!sound)
        return 0;
    if (sound->channels < 1 || sound->channels > CueLimits::MaxChannels || sound->rate < CueLimits::MinRate ||
        sound->rate > CueLimits::MaxRate || int64_t(sound->samples.size()) > CueLimits::MaxSamples ||
        sound->samples.size() % size_t(sound->channels) != 0 ||
        sound->frames() > int64_t(CueLimits::MaxSeconds) * sound->rate)
        std::abort();
    for (const float s : sound->samples)
        if (!std::isfinite(s) || std::abs(s) > 1.0f)
            std::abort();
    return 0;
}
