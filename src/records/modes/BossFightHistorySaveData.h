/*
 * Keeps a growing list of boss fight results as one save section. The code that ends a fight
 * builds a BossFightInfo and appends it to the public list; nothing here trims the list or merges
 * fights of the same season. Serialize passes the list to an encoder, and each element then writes
 * its own four numbers.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::HonorHunt {

// Save section "bossFightHistory": every finished boss fight, in order.
class BossFightHistorySaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "bossFightHistory";
    static constexpr std::string_view DefaultSavablePath = "SaveData/bossFightHistory";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    struct BossFightInfo : IEncodable {
        int32_t SeasonNumber = 0;
        int32_t Damage = 0;
        int32_t Power = 0;
        int32_t Duration = 0;

        // Has to be declared, since the constructor below would otherwise remove the implicit
        // default one.
        BossFightInfo() = default;
        // Four int32_t arguments in a row: the compiler will not notice two of them swapped, so
        // keep to the order season, damage, power, duration.
        BossFightInfo(int32_t seasonNumber, int32_t damage, int32_t power, int32_t duration)
            : SeasonNumber(seasonNumber), Damage(damage), Power(power), Duration(duration) {}

        void Serialize(IEncoder& encoder) const override {
            encoder.Encode("SeasonNumber", SeasonNumber);
            encoder.Encode("Damage", Damage);
            encoder.Encode("Power", Power);
            encoder.Encode("Duration", Duration);
        }

        // Uses the same four names as Serialize. A new number has to be added to both, or one of
        // the two forms will lack it.
        static constexpr auto Fields() {
            using Meta::Records::Json::Field;
            return std::make_tuple(Field("SeasonNumber", &BossFightInfo::SeasonNumber),
                                   Field("Damage", &BossFightInfo::Damage), Field("Power", &BossFightInfo::Power),
                                   Field("Duration", &BossFightInfo::Duration));
        }
    };

    // Two fights in season 7 give two elements with SeasonNumber 7, so a per-season figure has to
    // be worked out by going through the list.
    std::vector<BossFightInfo> BossFightInfos;

    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("BossFightInfos", BossFightInfos); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("BossFightInfos", &BossFightHistorySaveData::BossFightInfos));
    }
};

}  // namespace Meta::Managers::SaveData::HonorHunt

EMBER_TYPE_NAME(Meta::Managers::SaveData::HonorHunt::BossFightHistorySaveData,
                "Meta.Managers.SaveData.HonorHunt.BossFightHistorySaveData")
