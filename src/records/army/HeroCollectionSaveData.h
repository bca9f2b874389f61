/*
 * Keeps one number per collection, the last claimed step, in a flat list searched by collection
 * key. Reads and writes go through the same search; a write changes the entry it finds or appends
 * one, so the list grows in the order of first claims. Serialize hands the entries to an encoder,
 * while Fields exposes the same members to the JSON code under the same names.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData::HeroCollection {

// How far one collection's ladder has been claimed; -1 is nothing.
struct HeroCollectionSaveDataEntry : ET::Shared::Logic::Utils::Serialization::IEncodable {
    std::string HeroCollectionId;
    // Starting at -1 keeps 0 free to be a real claimed id.
    int32_t LastClaimedId = -1;

    HeroCollectionSaveDataEntry() = default;
    HeroCollectionSaveDataEntry(std::string heroCollectionId, int32_t lastClaimedId)
        : HeroCollectionId(std::move(heroCollectionId)), LastClaimedId(lastClaimedId) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("HeroCollectionId", HeroCollectionId);
        encoder.Encode("LastClaimedId", LastClaimedId);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("HeroCollectionId", &HeroCollectionSaveDataEntry::HeroCollectionId),
                               Field("LastClaimedId", &HeroCollectionSaveDataEntry::LastClaimedId));
    }
};

// Save section "heroCollection": only the claims; all progress is computed from hero levels.
class HeroCollectionSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "heroCollection";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroCollection";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::vector<HeroCollectionSaveDataEntry> Progress;

    // -1 without entry.
    int32_t GetLastClaimedId(const std::string& collectionKey) const {
        const auto it = FindEntry(collectionKey);
        return it == Progress.end() ? -1 : it->LastClaimedId;
    }
    // Creates the entry when there is none.
    void SetLastClaimedId(const std::string& collectionKey, int32_t lastClaimedId) {
        // The new id is stored as given, without a comparison to the old one: after 5, a call with
        // 3 leaves 3. A caller that wants claims to move only forward has to check first.
        const auto it = FindEntry(collectionKey);
        if (it == Progress.end()) {
            // Appending may move the list's storage, so references to entries taken earlier must
            // not be used after this call.
            Progress.emplace_back(collectionKey, lastClaimedId);
        } else {
            // FindEntry yields a const iterator, which cannot be written through, so its distance
            // from the start becomes an index. For the third entry the distance is 2 and
            // Progress[2] is changed.
            Progress[static_cast<size_t>(it - Progress.begin())].LastClaimedId = lastClaimedId;
        }
    }

    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("Progress", Progress); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Progress", &HeroCollectionSaveData::Progress));
    }

private:
    // The first match wins. If a loaded list held a key twice, both reading and writing would use
    // the earlier entry.
    std::vector<HeroCollectionSaveDataEntry>::const_iterator FindEntry(const std::string& key) const {
        return std::find_if(Progress.begin(), Progress.end(),
                            [&](const HeroCollectionSaveDataEntry& e) { return e.HeroCollectionId == key; });
    }
};

}  // namespace Meta::Managers::SaveData::HeroCollection

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroCollection::HeroCollectionSaveData,
                "Meta.Managers.SaveData.HeroCollection.HeroCollectionSaveData")
