// Both goldens files: the battle goldens through their reader, the meta goldens and the meta
// journal through the program's.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "tools/meta_host/MetaJournalFiles.h"
#include "battle/regression/BattleGoldens.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Battle::ParseBattleGoldens(text);
    } catch (const std::exception&) {
    }
    try {
        (void)Ember::ParseMetaGoldens(text);
    } catch (const std::exception&) {
    }
    return 0;
}
