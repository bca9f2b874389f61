/*
 * Holds talent levels and new marks in one list, with the key as identity. Every lookup runs
 * through Find, and the setters reach the same entry through FindMutable. Setting a level is the
 * one method here that adds an entry; changing the mark of an unknown talent does nothing. The
 * list is public as well, so code that edits it directly must keep the keys unique itself.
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

namespace Meta::Managers::SaveData::HeroTalent {

// One talent that ever got a level; level 0 reads as locked.
struct TalentSaveData : ET::Shared::Logic::Utils::Serialization::IEncodable {
    std::string Key;
    int32_t Level = 0;
    bool IsNew = false;

    TalentSaveData() = default;
    TalentSaveData(std::string key, int32_t level, bool isNew) : Key(std::move(key)), Level(level), IsNew(isNew) {}

    // Compares the three data members, so entries with equal key and level still differ when just
    // one is marked new.
    bool operator==(const TalentSaveData& other) const {
        return Key == other.Key && Level == other.Level && IsNew == other.IsNew;
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("Key", Key);
        encoder.Encode("Level", Level);
        encoder.Encode("IsNew", IsNew);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Key", &TalentSaveData::Key), Field("Level", &TalentSaveData::Level),
                               Field("IsNew", &TalentSaveData::IsNew));
    }
};

// Save section "heroTalent": the talents' levels and new marks, in the order of first save.
class HeroTalentSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "heroTalent";
    static constexpr std::string_view DefaultSavablePath = "SaveData/heroTalent";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    std::vector<TalentSaveData> Talents;

    // 0 without entry.
    int32_t GetTalentLevel(const std::string& key) const {
        const TalentSaveData* entry = Find(key);
        // A missing entry and one at level 0 give the same answer; use Find where the difference
        // matters.
        return entry != nullptr ? entry->Level : 0;
    }
    // Updates the entry, or appends a new one that is new.
    void SetTalentLevel(const std::string& key, int32_t level) {
        if (TalentSaveData* entry = FindMutable(key)) {
            // The new mark stays as it was. A first call with level 1 appends an entry marked new;
            // after SetTalentNew clears the mark, a call with level 2 leaves it cleared.
            entry->Level = level;
        } else {
            // The entry is marked new whatever the level, even 0. Appending may move the storage
            // and invalidate pointers that Find returned earlier.
            Talents.emplace_back(key, level, true);
        }
    }
    // False without entry.
    bool IsTalentNew(const std::string& key) const {
        const TalentSaveData* entry = Find(key);
        return entry != nullptr && entry->IsNew;
    }
    // Only for an existing entry.
    void SetTalentNew(const std::string& key, bool isNew) {
        if (TalentSaveData* entry = FindMutable(key)) {
            entry->IsNew = isNew;
        }
    }
    // The pointer leads into the list and is owned by it, so do not keep it across a change to
    // Talents. With a duplicate key the first entry is returned.
    const TalentSaveData* Find(const std::string& key) const {
        const auto it = std::find_if(Talents.begin(), Talents.end(),
                                     [&](const TalentSaveData& t) { return t.Key == key; });
        return it == Talents.end() ? nullptr : &*it;
    }
    const std::vector<TalentSaveData>& EnumerateTalents() const { return Talents; }

    void Serialize(IEncoder& encoder) const override { encoder.EncodeList("Talents", Talents); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Talents", &HeroTalentSaveData::Talents));
    }

private:
    TalentSaveData* FindMutable(const std::string& key) {
        // Reuses the const search instead of repeating it. Casting the const away is allowed
        // because this method runs on a non-const object.
        return const_cast<TalentSaveData*>(static_cast<const HeroTalentSaveData*>(this)->Find(key));
    }
};

}  // namespace Meta::Managers::SaveData::HeroTalent

EMBER_TYPE_NAME(Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData,
                "Meta.Managers.SaveData.HeroTalent.HeroTalentSaveData")
