/*
 * Reads and raises named counters in one map, where a missing key reads as -1 but adds as 0.
 */
#include "records/core/CounterServiceSaveData.h"

namespace Meta::Managers::SaveData {

int32_t CounterServiceSaveData::GetValue(const std::string& key) const {
    int32_t value = 0;
    return counters_.TryGetValue(key, value) ? value : -1;
}

void CounterServiceSaveData::AddValue(const std::string& key, int32_t add) {
    int32_t value = 0;
    // The sum is taken unsigned because signed overflow is undefined: 2147483647 plus 1 gives
    // -2147483648.
    const int32_t next = counters_.TryGetValue(key, value)
                             ? static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(add))
                             : add;
    counters_.SetItem(key, next);
}

}  // namespace Meta::Managers::SaveData
