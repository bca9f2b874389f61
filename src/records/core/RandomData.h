#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData {

// The whole state of the meta random source: the seed of the next draw (0: none yet).
class RandomData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "random";
    static constexpr std::string_view DefaultSavablePath = "SaveData/random";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t RandomSeed = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Meta::Records::Json::Field("RandomSeed", &RandomData::RandomSeed));
    }

    void Serialize(IEncoder& encoder) const override { encoder.Encode("RandomSeed", RandomSeed); }
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::RandomData, "Meta.Managers.SaveData.RandomData")
