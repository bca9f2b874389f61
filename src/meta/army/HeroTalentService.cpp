/*
 * Keeps each talent's level and new mark in the save data. A talent at level 0 is raised to 1 once
 * its hero reaches the required level, and further levels are bought with currency.
 * InitializeSystem applies the unlocks to every hero with stored progress, while UpgradeHeroTalent
 * checks, charges, saves and then publishes. The queries join saved entries with config rows by
 * talent key. Initialize must run before everything else, since it sets the pointers and lazy
 * services the rest relies on.
 */
#include "meta/army/HeroTalentService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/HeroData.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

using Model::Configs::HeroConfig;
using Model::Configs::HeroTalentConfig;
using Model::Configs::HeroTalentLevelConfig;

void HeroTalentService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    // The wallet and the roster are only wrapped here and are fetched through Instance() where
    // they are used.
    wallet_.emplace(serviceLocator);
    heroes_.emplace(serviceLocator);
    auto provider = Detail::Require<SaveData::ISaveDataProvider>(serviceLocator);
    heroData_ = &provider->GetRequired<SaveData::Heroes::HeroData>();
    data_ = &provider->GetRequired<SaveData::HeroTalent::HeroTalentSaveData>();
}

void HeroTalentService::InitializeSystem() {
    // The roster builds the working map under hero keys when it starts.
    heroes_->Instance();
    // Copied first: unlocking publishes, and a listener may touch the roster.
    std::vector<std::pair<std::string, int32_t>> found;
    for (const auto& [heroKey, progress] : heroData_->EnumerateProgress()) {
        found.emplace_back(heroKey, progress->Level);
    }
    for (const auto& [heroKey, level] : found) {
        UpdateUnlockedTalentsForHero(heroKey, level);
    }
}

bool HeroTalentService::IsTalentOf(const std::string& heroKey, const HeroTalentConfig& talent) {
    return talent.HeroId().has_value() && *talent.HeroId() == heroKey;
}

// Can be repeated: talents already at level 1 or more are skipped, so bought levels and cleared
// new marks survive.
void HeroTalentService::UpdateUnlockedTalentsForHero(const std::string& heroKey, int32_t heroLevel) {
    for (HeroTalentConfig* talent : GetUnlockedTalentsForLevel(heroKey, heroLevel)) {
        if (data_->GetTalentLevel(talent->Key()) != 0) {
            continue;
        }
        // Saved before SetNew publishes, so a listener already finds the talent at level 1. This
        // first level sends the new-status event but no level-changed event.
        data_->SetTalentLevel(talent->Key(), 1);
        SetNew(talent->Key(), true);
    }
}

// Works from config and the given level alone, so talents already raised are included. The bound
// is inclusive: at hero level 5, talents requiring 1, 5 and 8 give the first two, in table order.
std::vector<HeroTalentConfig*> HeroTalentService::GetUnlockedTalentsForLevel(const std::string& heroKey,
                                                                             int32_t heroLevel) const {
    std::vector<HeroTalentConfig*> talents;
    for (const auto& [key, talent] : *configManager_->HeroTalentTable()) {
        if (talent != nullptr && IsTalentOf(heroKey, *talent) && talent->RequiredLevel() <= heroLevel) {
            talents.push_back(talent);
        }
    }
    return talents;
}

HeroTalentConfig* HeroTalentService::FindTalent(const std::string& talentKey) const {
    HeroTalentConfig* talent = nullptr;
    // Null stands for an empty key, an unknown key and a null row alike, so callers need a single
    // check.
    if (talentKey.empty() || !configManager_->HeroTalentTable()->TryGetValue(talentKey, talent)) {
        return nullptr;
    }
    return talent;
}

// Every check that can throw comes before the level is written, so a refused upgrade leaves the
// talent as it was.
void HeroTalentService::UpgradeHeroTalent(const std::string& talentKey) {
    const HeroTalentConfig* talent = FindTalent(talentKey);
    if (talent == nullptr) {
        throw Ember::GameLogicMetaException("Invalid talent id: " + talentKey);
    }
    const int32_t level = data_->GetTalentLevel(talentKey);
    // Takes the highest level number rather than the row count, so a gap in the numbering does not
    // lower the cap. A talent already at the cap returns quietly, without an error or an event.
    int32_t highest = 0;
    for (const auto& [rowLevel, row] : talent->Levels()) {
        highest = std::max(highest, rowLevel);
    }
    if (level >= highest) {
        return;
    }
    const std::string heroKey = talent->HeroId().value_or(std::string());
    const int32_t next = level + 1;
    // Priced from the hero's first talent, whichever talent is raised. A first talent without
    // that level gives no price row either, so it fails the same way instead of reading null.
    const HeroTalentLevelConfig* row = GetHeroTalentLevel(heroKey, next);
    if (row == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Invalid database: talent key {0} and level {1} is not presented", talentKey, next));
    }
    const int32_t heroLevel = heroes_->Instance()->GetLevel(heroKey);
    // Compares the current level, so a talent can reach its hero's level but not pass it: with a
    // hero at 5, going from 4 to 5 is allowed and from 5 to 6 throws.
    if (level >= heroLevel) {
        throw Ember::GameLogicMetaException(Ember::Format(
            "Can't upgrade talent, hero level is not enough, key: {0}, hero: {1}, requested level: {2}, hero level: {3}",
            talentKey, heroKey, next, heroLevel));
    }
    const Model::Configs::CurrencyConfig* currency = row->UpgradeCurrencyRef();
    if (currency == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Talent level '{0}' has no upgrade currency", row->Key()));
    }
    // The record names the row that set the price, which belongs to the hero's first talent and
    // not necessarily to the one being raised.
    const Economy::CurrencyChangeInfo info(std::string("hero_talent"), row->Key());
    if (!wallet_->Instance()->Spend(*currency, row->UpgradePrice(), &info)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Not enough currency, type: {0}, amount: {1}", currency->Key(), row->UpgradePrice()));
    }
    // Written only after the payment succeeded, and before publishing, so a listener that asks for
    // the level gets the new one.
    data_->SetTalentLevel(talentKey, next);
    bus_->Publish(EventHeroTalentLevelChanged(heroKey, talentKey, next));
}

// The config row is needed for the hero key in the event, so an unknown talent throws before
// anything is stored. The event goes out even if the mark already had this value.
void HeroTalentService::SetNew(const std::string& talentKey, bool isNew) {
    const HeroTalentConfig* talent = FindTalent(talentKey);
    if (talent == nullptr) {
        throw Ember::GameLogicMetaException("Invalid talent id: " + talentKey);
    }
    data_->SetTalentNew(talentKey, isNew);
    bus_->Publish(EventHeroTalentNewStatusChanged(talent->HeroId().value_or(std::string()), talentKey, isNew));
}

// A plain write to the save: no price, level check or event, unlike UpgradeHeroTalent.
void HeroTalentService::SetTalentLevel(const std::string& talentKey, int32_t level) {
    data_->SetTalentLevel(talentKey, level);
}

// Lists all talents in the hero's row, whether unlocked or not. The result is a reference, not a
// copy, and the lookup expects a known hero key.
const std::vector<HeroTalentConfig*>& HeroTalentService::GetHeroTalentsAvailable(const std::string& heroKey) const {
    return configManager_->HeroTable()->Item(heroKey)->Talents();
}

// Null covers an unknown hero, a hero without talents and a level that the first talent lacks.
HeroTalentLevelConfig* HeroTalentService::GetHeroTalentLevel(const std::string& heroKey, int32_t level) const {
    HeroConfig* hero = nullptr;
    if (!configManager_->HeroTable()->TryGetValue(heroKey, hero) || hero == nullptr || hero->Talents().empty()) {
        return nullptr;
    }
    HeroTalentLevelConfig* row = nullptr;
    hero->Talents().front()->Levels().TryGetValue(level, row);
    return row;
}

HeroTalentService::InfoStruct HeroTalentService::GetHeroTalentInfo(const std::string& talentKey) const {
    const SaveData::HeroTalent::TalentSaveData* entry = data_->Find(talentKey);
    return entry == nullptr ? InfoStruct::Empty() : InfoStruct{entry->Key, entry->Level, entry->IsNew};
}

// Walks the saved entries, so a talent without one is absent. Entries whose key has no config row
// are skipped.
std::vector<HeroTalentService::InfoStruct> HeroTalentService::GetHeroTalentInfoAll(const std::string& heroKey) const {
    std::vector<InfoStruct> infos;
    for (const auto& entry : data_->EnumerateTalents()) {
        const HeroTalentConfig* talent = FindTalent(entry.Key);
        if (talent != nullptr && IsTalentOf(heroKey, *talent)) {
            infos.push_back(InfoStruct{entry.Key, entry.Level, entry.IsNew});
        }
    }
    return infos;
}

bool HeroTalentService::IsTalentUpgradeAvailable(const std::string& talentKey) const {
    const SaveData::HeroTalent::TalentSaveData* entry = data_->Find(talentKey);
    const HeroTalentConfig* talent = FindTalent(talentKey);
    if (entry == nullptr || talent == nullptr) {
        return false;
    }
    // The same rule as in UpgradeHeroTalent, turned round: a talent at 3 needs a hero at 4 or
    // more. The player's balance is not considered here.
    return heroes_->Instance()->GetLevel(talent->HeroId()) >= entry->Level + 1;
}

// Starts from the config list, where a talent without a saved entry counts as not upgradable.
bool HeroTalentService::IsAnyHeroTalentUpgradeAvailable(const std::string& heroKey) const {
    const auto& talents = GetHeroTalentsAvailable(heroKey);
    return std::any_of(talents.begin(), talents.end(),
                       [&](const HeroTalentConfig* t) { return t != nullptr && IsTalentUpgradeAvailable(t->Key()); });
}

HeroTalentLevelConfig* HeroTalentService::GetTalentLevelConfig(const HeroTalentConfig& talent, int32_t level) {
    const auto& levels = talent.Levels();
    // Relies on levels being numbered from 1 without gaps: with 5 rows, level 6 gives null without
    // a lookup.
    if (level > levels.Count()) {
        return nullptr;
    }
    HeroTalentLevelConfig* row = nullptr;
    levels.TryGetValue(level, row);
    return row;
}

// Each row comes from the talent's own levels, unlike GetHeroTalentLevel, which reads the first
// talent's. The order is that of the saved entries.
std::vector<HeroTalentLevelConfig*> HeroTalentService::GetHeroTalentLevels(const std::string& heroKey) const {
    std::vector<HeroTalentLevelConfig*> rows;
    for (const auto& entry : data_->EnumerateTalents()) {
        const HeroTalentConfig* talent = FindTalent(entry.Key);
        if (talent != nullptr && IsTalentOf(heroKey, *talent)) {
            rows.push_back(talent->Levels().Item(entry.Level));
        }
    }
    return rows;
}

}  // namespace Meta::Managers
