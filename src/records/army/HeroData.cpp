/*
 * Translates hero progress between the names used in the file and the hero keys used by the rules.
 * Initialize turns the loaded map into the working one, the getters and setters then act on the
 * working map, and OnSerializing turns it back before encoding. Lookups go through Find, and the
 * two setters that may create a hero go through Entry.
 */
#include "records/army/HeroData.h"

#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Meta::Managers::SaveData::Heroes {

void HeroData::Initialize(const KeyMapping& squadInfoToHero, KeyMapping heroToSquadInfo) {
    ProgressMap working;
    for (const auto& [storedKey, progress] : StoredHeroesProgress) {
        const std::string heroKey = squadInfoToHero(storedKey);
        if (heroKey.empty()) {
            throw Ember::GameLogicMetaException(Ember::Format("Saved hero '{0}' names no hero", storedKey));
        }
        // Tested before Add so that two stored names of one hero are reported with both names in
        // the message.
        if (working.ContainsKey(heroKey)) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Saved hero '{0}' is a second entry of hero '{1}'", storedKey, heroKey));
        }
        // A null progress becomes a fresh object at level 0, which the next loop raises to 1.
        working.Add(heroKey, progress != nullptr ? progress : std::make_shared<HeroDataProgress>());
    }
    // Runs after the whole map has passed the checks, because the objects are shared with the
    // stored map: a failed load must not have changed any level.
    for (const auto& [key, progress] : working) {
        if (progress->Level < 1) {
            progress->Level = 1;
        }
    }
    HeroesProgress = std::move(working);
    // Has to be set before OnSerializing, which does nothing without the mapping.
    heroToSquadInfo_ = std::move(heroToSquadInfo);
    OnSerializing();
}

void HeroData::OnSerializing() const {
    // Until Initialize has run, the working map does not reflect the file, and rebuilding from it
    // would replace the loaded heroes with an empty map.
    if (!heroToSquadInfo_) {
        return;
    }
    ProgressMap stored;
    for (const auto& [key, progress] : HeroesProgress) {
        stored.Add(heroToSquadInfo_(key), progress);
    }
    StoredHeroesProgress = std::move(stored);
}

void HeroData::Serialize(IEncoder& encoder) const {
    OnSerializing();
    encoder.Encode("ActivePointIndex", ActivePointIndex);
    encoder.Encode("HeroId", HeroId);
    encoder.EncodeDictionary("HeroesProgress", StoredHeroesProgress);
}

HeroData::ProgressPtr HeroData::Find(const std::optional<std::string>& heroKey) const {
    ProgressPtr progress;
    // Null key, empty key and unknown hero all end as nullptr, so callers need a single test.
    if (!heroKey || heroKey->empty() || !HeroesProgress.TryGetValue(*heroKey, progress)) {
        return nullptr;
    }
    return progress;
}

HeroDataProgress& HeroData::Entry(const std::string& heroKey) {
    if (heroKey.empty()) {
        throw Ember::ArgumentException("A hero entry needs a key", "heroKey");
    }
    ProgressPtr progress = Find(heroKey);
    if (progress == nullptr) {
        progress = std::make_shared<HeroDataProgress>();
        HeroesProgress.Add(heroKey, progress);
    }
    // The reference points into an object held by shared pointer, so it stays valid when heroes
    // are added later.
    return *progress;
}

int32_t HeroData::GetHeroLevel(const std::optional<std::string>& heroKey) const {
    const auto progress = Find(heroKey);
    return progress ? progress->Level : 0;
}

int32_t HeroData::GetHeroLevelProgress(const std::optional<std::string>& heroKey) const {
    const auto progress = Find(heroKey);
    return progress ? progress->LevelProgress : 0;
}

bool HeroData::IsHeroFound(const std::optional<std::string>& heroKey) const {
    return Find(heroKey) != nullptr;
}

bool HeroData::IsNew(const std::optional<std::string>& heroKey) const {
    const auto progress = Find(heroKey);
    return progress && progress->IsNew;
}

void HeroData::SetLevel(const std::string& heroKey, int32_t level) {
    Entry(heroKey).Level = level;
}

void HeroData::SetLevelProgress(const std::string& heroKey, int32_t progress) {
    // For an unknown hero this creates an entry at level 0: IsHeroFound then answers true while
    // GetHeroLevel still gives 0.
    Entry(heroKey).LevelProgress = progress;
}

void HeroData::SetIsNew(const std::string& heroKey, bool isNew) {
    if (const auto progress = Find(heroKey)) {
        progress->IsNew = isNew;
    }
}

std::vector<std::string> HeroData::GetFoundHeroesConfigs() const {
    std::vector<std::string> keys;
    for (const auto& [key, progress] : HeroesProgress) {
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> HeroData::GetFoundHeroes() const {
    // Refreshes the stored map so that heroes added since the last write are listed too.
    OnSerializing();
    std::vector<std::string> keys;
    for (const auto& [key, progress] : StoredHeroesProgress) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace Meta::Managers::SaveData::Heroes
