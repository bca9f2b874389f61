#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData::Heroes {

// One found hero: its level and the shards gathered toward the next one.
struct HeroDataProgress : ET::Shared::Logic::Utils::Serialization::IEncodable {
    int32_t Level = 0;
    int32_t LevelProgress = 0;
    bool IsNew = false;

    HeroDataProgress() = default;
    HeroDataProgress(int32_t level, int32_t levelProgress, bool isNew)
        : Level(level), LevelProgress(levelProgress), IsNew(isNew) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("Level", Level);
        encoder.Encode("LevelProgress", LevelProgress);
        encoder.Encode("IsNew", IsNew);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("Level", &HeroDataProgress::Level),
                               Field("LevelProgress", &HeroDataProgress::LevelProgress),
                               Field("IsNew", &HeroDataProgress::IsNew));
    }
};

// Save section "hero". The file keeps each hero under its squad-info name; the rules read and
// write the working map under hero keys. Both maps share the progress objects, and the stored
// one is rebuilt from the working one before every write and every hash.
class HeroData : public AbstractSaveData {
public:
    using ProgressPtr = std::shared_ptr<HeroDataProgress>;
    using ProgressMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, ProgressPtr>;
    using KeyMapping = std::function<std::string(const std::string&)>;

    static constexpr std::string_view SavableName = "hero";
    static constexpr std::string_view DefaultSavablePath = "SaveData/hero";
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t ActivePointIndex = 0;
    // Null and empty differ: only a null one lets a newly found hero become active.
    std::optional<std::string> HeroId;
    // Stored form, keyed by squad-info name; only the file and the hash read it.
    mutable ProgressMap StoredHeroesProgress;

    // Builds the working map through squadInfoToHero and raises every level to at least 1.
    // A stored key that names no hero (an empty answer) or two stored keys of one hero fail
    // with GameLogicMetaException, and the working map is left as it was.
    void Initialize(const KeyMapping& squadInfoToHero, KeyMapping heroToSquadInfo);
    // The stored map from the working one, once the key mapping is known.
    void OnSerializing() const;

    void Serialize(IEncoder& encoder) const override;

    // 0 or false for a null or empty key or a hero without entry.
    int32_t GetHeroLevel(const std::optional<std::string>& heroKey) const;
    int32_t GetHeroLevelProgress(const std::optional<std::string>& heroKey) const;
    bool IsHeroFound(const std::optional<std::string>& heroKey) const;
    bool IsNew(const std::optional<std::string>& heroKey) const;
    // Create the entry when missing, with the other fields zero or false.
    void SetLevel(const std::string& heroKey, int32_t level);
    void SetLevelProgress(const std::string& heroKey, int32_t progress);
    // Only for an existing entry.
    void SetIsNew(const std::string& heroKey, bool isNew);
    bool IsAnyHeroFound() const { return HeroesProgress.Count() > 0; }
    std::vector<std::string> GetFoundHeroesConfigs() const;
    // The keys of the stored map, by squad-info name.
    std::vector<std::string> GetFoundHeroes() const;
    // The working map, in insertion order.
    const ProgressMap& EnumerateProgress() const { return HeroesProgress; }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("ActivePointIndex", &HeroData::ActivePointIndex),
                               Field("HeroId", &HeroData::HeroId),
                               Field("HeroesProgress", &HeroData::StoredHeroesProgress));
    }

private:
    ProgressPtr Find(const std::optional<std::string>& heroKey) const;
    HeroDataProgress& Entry(const std::string& heroKey);

    ProgressMap HeroesProgress;
    KeyMapping heroToSquadInfo_;
};

}  // namespace Meta::Managers::SaveData::Heroes

EMBER_TYPE_NAME(Meta::Managers::SaveData::Heroes::HeroData, "Meta.Managers.SaveData.Heroes.HeroData")
