/*
 * Keeps the saved hero section and a cached list of found keys in step, and announces changes on
 * the bus. Shards come in through AddHeroCard, which sends a hero's first card through FindHero to
 * list the hero, activate it when nobody is active and open its talents. Shards go out through
 * UpgradeLevel, which checks, pays from the wallet and hands over to SetLevel. Initialize has to
 * run first, because the other methods use the pointers it fills. The section is written before
 * the matching event is published, so a handler that reads it finds the new values.
 */
#include "meta/army/HeroesManager.h"

#include <algorithm>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

using Model::Configs::CurrencyPrice;
using Model::Configs::HeroConfig;
using Model::Configs::HeroLevelConfig;

void HeroesManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                 ->GetRequired<SaveData::Heroes::HeroData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    // These five are only given the locator here; the service behind each is reached through
    // Instance() at the moment of use.
    playerManager_.emplace(serviceLocator);
    wallet_.emplace(serviceLocator);
    currencyAlias_.emplace(serviceLocator);
    gloryRoad_.emplace(serviceLocator);
    formations_.emplace(serviceLocator);

    const auto& heroes = *configManager_->HeroTable();
    // Reverse lookup by a linear scan: the first hero in table order with this squad info name
    // wins, and an empty string means that no hero has it.
    const auto squadInfoToHero = [&heroes](const std::string& squadInfoName) -> std::string {
        for (const auto& [key, hero] : heroes) {
            if (hero->SquadInfoName() == squadInfoName) {
                return hero->Key();
            }
        }
        return {};
    };
    // The second callback captures its own shared pointer by value, while the first borrows the
    // table by reference and so must not outlive it.
    auto config = configManager_;
    const auto heroToSquadInfo = [config](const std::string& heroKey) -> std::string {
        HeroConfig* hero = nullptr;
        if (!config->HeroTable()->TryGetValue(heroKey, hero) || hero == nullptr) {
            throw Ember::GameDesignException(Ember::Format("Saved hero '{0}' has no row", heroKey));
        }
        return hero->SquadInfoName().value_or(std::string());
    };
    // Has to come before the scan below, which asks the section about heroes by their hero keys.
    data_->Initialize(squadInfoToHero, heroToSquadInfo);

    // Cleared first so that a repeated Initialize can't list a hero twice. After loading, the list
    // follows the order of the hero table; heroes found later are appended by FindHero.
    foundHeroes_.clear();
    for (const auto& [key, hero] : heroes) {
        if (data_->IsHeroFound(hero->Key())) {
            foundHeroes_.push_back(hero->Key());
        }
    }

    // Both reach this manager back only lazily, so resolving them here forms no cycle.
    talents_ = Detail::Require<HeroTalentService>(serviceLocator);
    collections_ = Detail::Require<HeroCollectionService>(serviceLocator);
    acquireHero_ =
        Detail::Require<EventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>>(serviceLocator);
}

void HeroesManager::InitializeSystem() {
    if (IsHeroSet()) {
        // Passes the saved key back to itself, so only the found-list check can have an effect: a
        // saved hero that is not found throws, any other returns at the equality test.
        SetActiveHero(data_->HeroId);
    }
}

void HeroesManager::AddHeroCard(const std::string& heroKey, int32_t shards) {
    const HeroConfig* hero = GetHeroConfig(heroKey);
    if (hero == nullptr) {
        throw Ember::GameLogicMetaException("Can't find hero: key " + heroKey);
    }
    AddHeroCard(*hero, shards);
}

// Level 0 stands for a hero not yet found and selects the branch. Both branches leave progress and
// level at their new values for the events below.
void HeroesManager::AddHeroCard(const HeroConfig& hero, int32_t shards) {
    const std::string& key = hero.Key();
    int32_t level = GetLevel(hero);
    const int32_t previous = GetLevelProgress(key);
    int32_t progress = shards;
    if (level != 0) {
        // Added in 64 bits so that the range can be tested before narrowing: 2147483600 + 100
        // gives 2147483700, above the 32-bit limit of 2147483647, and throws with nothing written.
        const int64_t sum = static_cast<int64_t>(previous) + shards;
        if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min()) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Hero '{0}' shards overflow: {1} + {2}", key, previous, shards));
        }
        progress = static_cast<int32_t>(sum);
        data_->SetLevelProgress(key, progress);
    } else {
        // Level and shards are stored before FindHero, because it publishes events and may
        // activate the hero, which refreshes the formation and the glory road.
        data_->SetLevel(key, 1);
        data_->SetLevelProgress(key, progress);
        FindHero(hero);
        level = 1;
    }
    // The two events carry different numbers: with 30 shards held and 20 added, this one reports
    // 30 to 50, while the next one reports the gain of 20 and the level.
    bus_->Publish(EventHeroProgressChanged(previous, progress, &hero));
    const EventHeroProgressAdded added(&hero, shards, level);
    // The acquire criteria handle the event before bus subscribers receive it, and collection
    // progress is updated last.
    acquireHero_->ProcessEvent(added);
    bus_->Publish(added);
    collections_->UpdateHeroCollectionTaskProgress();
}

void HeroesManager::FindHero(const HeroConfig& hero) {
    const std::string& key = hero.Key();
    // The key must be listed before SetActiveHero below, which throws for a hero missing from this
    // list.
    foundHeroes_.push_back(key);
    data_->SetIsNew(key, true);
    bus_->Publish(EventHeroFound(&hero));
    bus_->Publish(EventHeroNewStatusChanged(&hero, true));
    // Only the first hero found while no key is stored becomes active by itself; later ones leave
    // the player's choice alone.
    if (!data_->HeroId.has_value()) {
        SetActiveHero(key);
    }
    talents_->UpdateUnlockedTalentsForHero(key, 1);
}

void HeroesManager::UpgradeLevel(const std::string& heroKey) {
    const HeroConfig* hero = GetHeroConfig(heroKey);
    if (hero == nullptr) {
        throw Ember::GameLogicMetaException("Hero is not found: " + heroKey);
    }
    // Checked before paying: a refused upgrade must cost nothing.
    if (!CanBeUpgrade(*hero)) {
        throw Ember::GameLogicMetaException("Hero can't be upgraded: " + heroKey);
    }
    CurrencyPrice price = GetUpgradePrice(*hero);
    // A price with neither currency nor amount means a free level. It is replaced by zero of the
    // soft currency, because Spend needs a currency to dereference; an amount without a currency
    // is a data error and throws below.
    if (price.Currency == nullptr && price.Amount == 0) {
        price = FreeUpgradePrice();
    }
    if (price.Currency == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Hero '{0}' level {1} has no upgrade currency", heroKey, GetLevel(*hero)));
    }
    const Economy::CurrencyChangeInfo info(std::string("hero_upgrade"), heroKey);
    // Payment is the last step that can refuse. When Spend returns false, the level, the shards
    // and the first-upgrade flag are still untouched.
    if (!wallet_->Instance()->Spend(*price.Currency, price.Amount, &info)) {
        throw Ember::GameLogicMetaException(Ember::Format("Currency is not enough: type {0}, amount: {1}",
                                                          price.Currency->Key(), price.Amount));
    }
    playerManager_->Instance()->SetFirstUpgrade(true);
    // The current level is read again here and is still the old one, so SetLevel takes the shards
    // of the level just paid for.
    SetLevel(*hero, GetLevel(*hero) + 1, true);
}

void HeroesManager::SetLevel(const std::string& heroKey, int32_t level, bool spendShards) {
    if (const HeroConfig* hero = GetHeroConfig(heroKey)) {
        SetLevel(*hero, level, spendShards);
    }
}

void HeroesManager::SetLevel(const HeroConfig& hero, int32_t level, bool spendShards) {
    const std::string& key = hero.Key();
    const int32_t current = GetLevel(hero);
    if (level < current) {
        throw Ember::GameLogicMetaException(Ember::Format(
            "Lowering hero '{0}' level is forbidden, target: {1}, current: {2}", key, level, current));
    }
    // A hero at level 0 has no level to leave, so nothing is spent and BoundsForLevel, which
    // throws without a matching row, is not called.
    const int32_t spent = current > 0 && spendShards ? BoundsForLevel(hero, current) : 0;
    const int32_t previous = GetLevelProgress(key);
    // The floor at zero matters for callers that skip the shard check: leaving a level that
    // requires 50 with 70 held keeps 20, with 30 held it keeps 0 instead of -20.
    const int32_t progress = std::max(0, previous - spent);
    data_->SetLevelProgress(key, progress);
    data_->SetLevel(key, level);
    talents_->UpdateUnlockedTalentsForHero(key, level);
    // Setting the level the hero already has is allowed: it brings no upgrade event and no glory
    // road update, but the progress event is still published.
    if (level > current) {
        gloryRoad_->Instance()->UpdateExperience();
        bus_->Publish(EventHeroUpgraded(&hero, current, level));
    }
    bus_->Publish(EventHeroProgressChanged(previous, progress, &hero));
}

void HeroesManager::SetActiveHero(const HeroKey& heroKey) {
    // A null or empty key skips the found check, since neither names a hero.
    if (heroKey && !heroKey->empty() && !InFoundHeroes(*heroKey)) {
        throw Ember::GameLogicMetaException("Can't set active hero " + *heroKey +
                                            ", it is not in found list");
    }
    if (heroKey == data_->HeroId) {
        return;
    }
    // Copied before the overwrite, as the deactivation event still needs the old key. By the time
    // either event goes out, the section already holds the new hero.
    const HeroKey previous = data_->HeroId;
    data_->HeroId = heroKey;
    if (previous) {
        bus_->Publish(EventHeroDeactivated(GetHeroConfig(previous)));
    }
    if (heroKey) {
        bus_->Publish(EventHeroActivated(GetHeroConfig(heroKey)));
    }
    // Formation and glory road are refreshed after both events, and not at all when the key did
    // not change.
    formations_->Instance()->UpdateCurrentFormation();
    gloryRoad_->Instance()->UpdateExperience();
}

void HeroesManager::SetActivePoint(int32_t pointIndex) {
    data_->ActivePointIndex = pointIndex;
    // The formation is brought up to date first, so handlers of the position event meet the
    // rebuilt one.
    formations_->Instance()->UpdateCurrentFormation();
    bus_->Publish(EventHeroPositionChanged(pointIndex));
}

void HeroesManager::SetHeroNewView(const std::string& heroKey) {
    const HeroConfig* hero = GetHeroConfig(heroKey);
    if (hero == nullptr) {
        throw Ember::GameLogicMetaException("Hero is not found: " + heroKey);
    }
    data_->SetIsNew(heroKey, false);
    bus_->Publish(EventHeroNewStatusChanged(hero, false));
}

CurrencyPrice HeroesManager::GetUpgradePrice(const HeroConfig& hero) const {
    HeroLevelConfig* row = nullptr;
    // Looks the row up by table key, with the current level as the key, since a price belongs to
    // the level being left. Without such a row the upgrade is free.
    if (hero.Levels().TryGetValue(GetLevel(hero), row) && row != nullptr) {
        return row->HeroUpgradePrice();
    }
    return FreeUpgradePrice();
}

CurrencyPrice HeroesManager::FreeUpgradePrice() const {
    return CurrencyPrice{currencyAlias_->Instance()->Soft(), 0};
}

int32_t HeroesManager::BoundsForLevel(const HeroConfig& hero, int32_t level) {
    // Matches on the row's own Level rather than on the table key, skipping null rows.
    for (const auto& [rowLevel, row] : hero.Levels()) {
        if (row != nullptr && row->Level() == level) {
            return row->ShardsRequired();
        }
    }
    throw Ember::Exception(Ember::Format("No level ({0}), hero {1}", level, hero.Key()));
}

bool HeroesManager::CanBeUpgrade(const HeroConfig& hero) const {
    if (!InFoundHeroes(hero.Key())) {
        return false;
    }
    const int32_t level = GetLevel(hero);
    // The order of the tests matters: at MaxLevel the first one already fails, so the last level
    // needs no row with a shard count. Below it, a level that requires 50 passes with exactly 50
    // shards and fails with 49.
    return level < hero.MaxLevel() && GetLevelProgress(hero.Key()) >= BoundsForLevel(hero, level);
}

bool HeroesManager::IsMaxLevel(const HeroConfig& hero) {
    return GetLevel(hero) >= hero.MaxLevel();
}

bool HeroesManager::IsProgressEnoughForMaxLevel(const std::string& heroKey) {
    const HeroConfig* hero = GetHeroConfig(heroKey);
    if (hero == nullptr || !data_->IsHeroFound(heroKey)) {
        return false;
    }
    // Sums the cost of each level still to be left, in 64 bits so that a long table can't
    // overflow. From level 3 to a MaxLevel of 5, with 50 and 80 required, 130 shards are needed;
    // at MaxLevel the sum is 0.
    int64_t needed = 0;
    for (int32_t level = GetLevel(*hero); level < hero->MaxLevel(); ++level) {
        needed += BoundsForLevel(*hero, level);
    }
    return GetLevelProgress(heroKey) >= needed;
}

int32_t HeroesManager::GetLevel(const HeroKey& heroKey) const {
    return data_->GetHeroLevel(heroKey);
}

int32_t HeroesManager::GetLevel(const HeroConfig& hero) const {
    return data_->GetHeroLevel(hero.Key());
}

int32_t HeroesManager::GetLevelProgress(const HeroKey& heroKey) const {
    return data_->GetHeroLevelProgress(heroKey);
}

bool HeroesManager::IsHeroFound(const std::string& heroKey) {
    return data_->IsHeroFound(heroKey);
}

bool HeroesManager::IsNew(const HeroKey& heroKey) const {
    return data_->IsNew(heroKey);
}

bool HeroesManager::IsAnyHeroFound() const {
    return data_->IsAnyHeroFound();
}

HeroConfig* HeroesManager::GetHeroConfig(const HeroKey& heroKey) const {
    HeroConfig* hero = nullptr;
    if (!heroKey || !configManager_->HeroTable()->TryGetValue(*heroKey, hero)) {
        return nullptr;
    }
    return hero;
}

HeroConfig* HeroesManager::GetActiveHeroConfig() const {
    return GetHeroConfig(data_->HeroId);
}

HeroLevelConfig* HeroesManager::GetActiveHeroLevelConfig() const {
    const HeroConfig* hero = GetActiveHeroConfig();
    // No active hero is a normal state and gives null, whereas an active hero without a row for
    // its level throws.
    if (hero == nullptr) {
        return nullptr;
    }
    const int32_t level = GetLevel(*hero);
    HeroLevelConfig* row = nullptr;
    if (!hero->Levels().TryGetValue(level, row) || row == nullptr) {
        throw Ember::KeyNotFoundException(Ember::Format(
            "The given key '{0}' was not present in the levels of hero '{1}'", level, hero->Key()));
    }
    return row;
}

std::vector<std::string> HeroesManager::GetFoundHeroesConfigs() const {
    return data_->GetFoundHeroesConfigs();
}

const HeroesManager::HeroKey& HeroesManager::ActiveHeroKey() const {
    // This refers to the live saved key, so a caller that needs the old value across SetActiveHero
    // must copy it.
    return data_->HeroId;
}

int32_t HeroesManager::ActivePointIndex() const {
    return data_->ActivePointIndex;
}

bool HeroesManager::IsHeroSet() const {
    // An empty stored key counts as no hero here, although ActiveHeroKey returns it as it is.
    return data_->HeroId.has_value() && !data_->HeroId->empty();
}

bool HeroesManager::InFoundHeroes(const std::string& heroKey) const {
    return std::find(foundHeroes_.begin(), foundHeroes_.end(), heroKey) != foundHeroes_.end();
}

}  // namespace Meta::Managers
