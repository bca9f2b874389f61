// A meta journal file as the program reads it before any replay.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "tools/meta_host/MetaJournalFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Ember::ParseMetaJournal(text);
    } catch (const std::exception&) {
        // Refused: what a damaged journal must get.
    }
    return 0;
}
