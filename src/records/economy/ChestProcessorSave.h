#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Economy {

// The rolled cards of a pick-a-card chest as saved: how many the last open rolled and the
// level row keys still on the table, in roll order.
struct ChestProcessorSave : ET::Shared::Logic::Utils::Serialization::IEncodable {
    int32_t TotalNumber = 0;
    std::vector<std::string> TroopsLevels;

    ChestProcessorSave() = default;
    ChestProcessorSave(int32_t totalNumber, std::vector<std::string> troopsLevels)
        : TotalNumber(totalNumber), TroopsLevels(std::move(troopsLevels)) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("TotalNumber", TotalNumber);
        encoder.EncodeList("TroopsLevels", TroopsLevels);
    }

    friend bool operator==(const ChestProcessorSave& a, const ChestProcessorSave& b) {
        return a.TotalNumber == b.TotalNumber && a.TroopsLevels == b.TroopsLevels;
    }
    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("TotalNumber", &ChestProcessorSave::TotalNumber),
                               Field("TroopsLevels", &ChestProcessorSave::TroopsLevels));
    }
};

}  // namespace Meta::Economy
