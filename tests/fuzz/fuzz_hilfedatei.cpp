// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a help file: the reader either gives pages or a message, never both, never neither;
// every page has a context and a title and is the one found by its context; the cost check answers for every
// page.
#include "HilfeDatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const auto file = parseHilfeDatei(bytes, &error);
    if (!file && error.isEmpty())
        std::abort(); // a refusal always says why
    if (!file)
        return 0;
    if (file->pages().empty())
        std::abort();
    for (const HilfeSeite& page : file->pages()) {
        if (page.title.isEmpty() || page.context < 0 || file->page(page.context) != &page)
            std::abort();
        (void)seiteZuAufwendig(page.markdown);
    }
    return 0;
}
