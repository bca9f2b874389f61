// The battle record as the program reads it from its file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "battle/input/BattleInfoJsonSettings.h"
#include "records/modes/BattleInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
            text, "record.json");
    } catch (const std::exception&) {
        // Refused: what a bad record must get.
    }
    return 0;
}
