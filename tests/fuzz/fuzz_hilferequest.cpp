// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary lines as requests on the help channel: a line is either dropped or decodes to a request that
// survives its own encoding unchanged.
#include "HelpChannel.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray line = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto request = decodeHelpRequest(line);
    if (!request)
        return 0;
    if (request->file.isEmpty() || !QDir::isAbsolutePath(request->dir) || request->context < 0)
        std::abort();
    const QByteArray again = encodeHelpRequest(*request);
    if (again.count('\n') != 1 || !again.endsWith('\n') || decodeHelpRequest(again) != request)
        std::abort();
    return 0;
}
