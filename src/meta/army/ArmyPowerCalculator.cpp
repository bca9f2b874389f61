/*
 * Sums unit powers from the config tables, reading squads and heroes from their managers at each
 * call. The placed army takes squad power from GetStats, which throws on an unknown unit, while
 * the other two ratings use TroopLevelPower, which gives 0 for a missing row, so the same squad
 * can count differently. Heroes go through HeroLevelPower in all three. Initialize must run before
 * any rating.
 */
#include "meta/army/ArmyPowerCalculator.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

namespace {

// Gives callers a service they can dereference unchecked: an unset handle, as before Initialize,
// and a null instance end in the same exception.
template <class T>
std::shared_ptr<T> Resolve(const std::optional<Core::ServiceLocation::LazyService<T>>& lazy) {
    std::shared_ptr<T> service = lazy ? lazy->Instance() : nullptr;
    if (service == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no " + Ember::TypeName<T>() + ".");
    }
    return service;
}

// Ratings wrap as 32-bit sums do.
int32_t Add(int32_t a, int32_t b) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// An absent stored name matches nothing, so such a row is found by its key alone.
bool Names(const std::string& key, const std::optional<std::string>& storedName, const std::string& name) {
    return key == name || (storedName.has_value() && *storedName == name);
}

}  // namespace

void ArmyPowerCalculator::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    // The two managers are only wrapped here, and Resolve asks for the instance when a rating
    // runs; the config manager is fetched at once.
    squadsManager_.emplace(serviceLocator);
    heroesManager_.emplace(serviceLocator);
}

int32_t ArmyPowerCalculator::CalculatePlayerRating() {
    int32_t sum = 0;
    for (const auto& squad : Resolve(squadsManager_)->BattlefieldSquads()) {
        sum = Add(sum, GetStats(*squad).Power());
    }
    const auto heroes = Resolve(heroesManager_);
    const auto& hero = heroes->ActiveHeroKey();
    // With no active hero, or an empty key, the rating is the squads' sum alone.
    if (hero.has_value() && !hero->empty()) {
        sum = Add(sum, HeroLevelPower(*hero, heroes->GetLevel(hero), false));
    }
    return sum;
}

int32_t ArmyPowerCalculator::CalculatePlayerRatingTotal() {
    const auto squads = Resolve(squadsManager_);
    int32_t sum = 0;
    for (const auto& squad : squads->BattlefieldSquads()) {
        sum = Add(sum, TroopLevelPower(*squad));
    }
    for (const auto& squad : squads->InventorySquads()) {
        sum = Add(sum, TroopLevelPower(*squad));
    }
    const auto heroes = Resolve(heroesManager_);
    for (const auto& hero : heroes->GetFoundHeroesConfigs()) {
        sum = Add(sum, HeroLevelPower(hero, heroes->GetLevel(hero), false));
    }
    return sum;
}

int32_t ArmyPowerCalculator::CalculateRating(const Modes::PvpFormationSquad& record) {
    int32_t sum = 0;
    if (record.Hero.has_value()) {
        // A record's hero name is tried as a key and as a stored name, while the player's own
        // heroes are matched by key alone.
        sum = HeroLevelPower(record.Hero->Name, record.Hero->Level, true);
    }
    for (const auto& squad : record.Squads) {
        sum = Add(sum, TroopLevelPower(squad));
    }
    return sum;
}

const Model::Configs::IUnitStats& ArmyPowerCalculator::GetStats(const Army::SquadData& squad) {
    const Model::Configs::IUnitStats* stats = nullptr;
    Model::Configs::TroopsConfig* troop = nullptr;
    Model::Configs::HeroConfig* hero = nullptr;
    // A troop match settles the choice: if its level has no stats, the hero table is not tried and
    // the null check below throws. A null table or row counts as no match.
    if (const auto* troops = configManager_->TroopsTable(); troops != nullptr && troops->TryGetValue(squad.Name, troop) &&
                                                            troop != nullptr) {
        stats = troop->LevelStats().Item(squad.Level);
    } else if (const auto* table = configManager_->HeroTable();
               table != nullptr && table->TryGetValue(squad.Name, hero) && hero != nullptr) {
        stats = hero->LevelStats().Item(squad.Level);
    } else {
        throw Ember::ArgumentOutOfRangeException(
            "squad", squad.ToString(), Ember::Format("Could not determine stats of squad [{0}]", squad.ToString()));
    }
    if (stats == nullptr) {
        throw Ember::KeyNotFoundException(
            Ember::Format("The squad's level {0} has no stats: {1}", squad.Level, squad.Name));
    }
    return *stats;
}

int32_t ArmyPowerCalculator::TroopLevelPower(const Army::SquadData& squad) const {
    const auto* table = configManager_->TroopsLevelTable();
    if (table == nullptr) return 0;
    // The first row in table order with both the level and the name wins; later duplicates are
    // ignored.
    for (const auto& [key, row] : *table) {
        if (row == nullptr || row->Level() != squad.Level) continue;
        const auto* troop = row->TroopIdRef();
        if (troop != nullptr && Names(troop->Key(), troop->SquadInfoName(), squad.Name)) {
            return row->Power();
        }
    }
    return 0;
}

int32_t ArmyPowerCalculator::HeroLevelPower(const std::string& hero, int32_t level, bool byStoredName) const {
    const auto* table = configManager_->HeroLevelTable();
    if (table == nullptr) return 0;
    for (const auto& [key, row] : *table) {
        if (row == nullptr || row->Level() != level) continue;
        // Both tests run on each row in a single pass, so with byStoredName an earlier row
        // matching by stored name wins over a later one matching by key.
        if (row->HeroId().has_value() && *row->HeroId() == hero) return row->Power();
        if (byStoredName) {
            const auto* heroRow = row->HeroIdRef();
            if (heroRow != nullptr && heroRow->SquadInfoName().has_value() && *heroRow->SquadInfoName() == hero) {
                return row->Power();
            }
        }
    }
    return 0;
}

}  // namespace Meta::Managers
