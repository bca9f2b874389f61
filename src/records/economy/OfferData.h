#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "math/OrderedDictionary.h"

namespace Meta::Managers::SaveData {

// The saved state of one offer. A registered offer and the "offers" section share one record,
// so an offer kind that writes its Data writes the save.
struct OfferData {
    // The four kinds a value may have; each keeps its kind until it is overwritten.
    using Value = std::variant<int32_t, int64_t, std::string, bool>;

    OfferData() = default;
    OfferData(std::string configKey, int64_t currentTs) : ConfigKey(std::move(configKey)), RegisteredAt(currentTs) {}

    std::string ConfigKey;
    // The command time at which the record was made, Unix seconds.
    int64_t RegisteredAt = 0;
    ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Value> Data;
};

}  // namespace Meta::Managers::SaveData
