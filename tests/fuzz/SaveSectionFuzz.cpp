// Save sections from their file text: formations, and offers with their maps and variants.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "records/army/FormationSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/economy/OfferServiceSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)SaveDataFile::Read<Meta::Managers::SaveData::Formations::FormationSaveData>(text);
    } catch (const std::exception&) {
    }
    // Both readers get the same bytes. The separate try block keeps a refusal by the first from
    // hiding the second, which would otherwise see only inputs that also pass as formations.
    try {
        (void)SaveDataFile::Read<Meta::Managers::SaveData::OfferServiceSaveData>(text);
    } catch (const std::exception&) {
    }
    return 0;
}
