/*
 * Turns a set of owned squads into one squad of the next rarity. FuseSquads collects the squads by
 * id, adds up their price, gathers the possible troops, works out the two levels, pays, draws,
 * deletes the inputs, grants the result and sends the events, and that order matters. The price
 * and chance methods can be called alone, since they change no squad. Initialize has to run before
 * anything except Clamp, because the collaborators are fetched through the stored locator on first
 * use.
 */
#include "meta/army/SquadsFuseManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/EventTempleFuse.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/TroopsAcquireData.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/RandomManager.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/ILogger.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

namespace {

using Model::Configs::RarityType;

// The rarity's own name; a value past the last rarity has none and reads as its number.
std::string RarityName(int32_t rarity) {
    // The position in the array is the rarity's number, so the order must follow RarityType: 0
    // reads as common, while 4 is past the end and reads as "4".
    static constexpr const char* names[] = {"common", "rare", "epic", "legendary"};
    if (rarity >= 0 && rarity < static_cast<int32_t>(std::size(names))) {
        return names[rarity];
    }
    return std::to_string(rarity);
}

bool Contains(const SquadsFuseManager::SquadList& squads, const Army::SquadData& squad) {
    return std::any_of(squads.begin(), squads.end(), [&squad](const auto& other) { return *other == squad; });
}

bool Listed(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Throws instead of wrapping round: 2147483647 passes, 2147483648 does not. The second argument
// only names the value in the message.
int32_t ToInt32(int64_t value, const char* what) {
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
        throw Ember::OverflowException(Ember::Format("The fuse {0} is out of range: {1}", what, value));
    }
    return static_cast<int32_t>(value);
}

}  // namespace

void SquadsFuseManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

// Fetches the collaborators once; later calls return at the flag. It needs the locator kept by
// Initialize, which must still be alive at the first use.
void SquadsFuseManager::Resolve() {
    if (resolved_) {
        return;
    }
    auto& locator = *serviceLocator_;
    squadsManager_ = Detail::Require<SquadsManager>(locator).get();
    playerSquadsManager_ = Detail::Require<PlayerSquadsManager>(locator).get();
    cardsHelper_ = Detail::Require<CardsHelper>(locator).get();
    wallet_ = Detail::Require<IPlayerWalletManager>(locator);
    random_ = Detail::Require<RandomManager>(locator);
    logger_ = Detail::Require<ILogger>(locator);
    analytics_ = Detail::Require<IAnalyticsManager>(locator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(locator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(locator);
    race_ = Detail::Require<RaceService>(locator);
    commandTime_ = Detail::Require<ICommandTimeManager>(locator);
    acquireTroops_ = Detail::Require<EventManyCriteriaProcessor<CriteriaAcquireTroops>>(locator).get();
    useTempleFuse_ = Detail::Require<EventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>>(locator).get();
    // Set last, so an exception part-way leaves the flag false and the next call fetches
    // everything again.
    resolved_ = true;
}

// Resolves first, which lets the price, level and chance methods work before any fuse has been
// made. A name without a unit throws, so callers get a reference and need no null test.
const Model::Configs::IUnit& SquadsFuseManager::UnitOf(const Army::SquadData& squad) {
    Resolve();
    const Model::Configs::IUnit* unit = cardsHelper_->GetUnitConfig(squad.Name);
    if (unit == nullptr) {
        throw Ember::GameLogicMetaException(Ember::Format("A squad names no unit: {0}", squad.Name));
    }
    return *unit;
}

// Both bounds are allowed results: Clamp(11, 1, 10) gives 10 and Clamp(0, 1, 10) gives 1.
int32_t SquadsFuseManager::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int32_t SquadsFuseManager::MaxLevel(const Army::SquadData& squad) {
    return UnitOf(squad).MaxLevel();
}

FusePrice SquadsFuseManager::GetFusePriceForSquad(const Army::SquadData& squad) {
    const Model::Configs::IUnit& unit = UnitOf(squad);
    const Model::Configs::RarityConfig* rarity = unit.RarityIdRef();
    if (rarity == nullptr) {
        throw Ember::GameDesignException(Ember::Format("The unit {0} has no rarity row", unit.Key()));
    }
    if (rarity->FusePriceCurrenyRef() == nullptr) {
        throw Ember::GameDesignException(Ember::Format("The rarity {0} has no fuse price currency", rarity->Key()));
    }
    // Below the first level the doubling has no meaning, and far above it the amount leaves
    // the wallet's range.
    if (squad.Level < 1 || squad.Level > 32) {
        throw Ember::GameLogicMetaException(
            Ember::Format("A squad's level cannot be fused: {0} level {1}", squad.Name, squad.Level));
    }
    // The shift is the doubling: a rarity price of 50 at level 4 costs 50 * 8 = 400. Working in 64
    // bits lets ToInt32 see an amount that is too large: a price of 1 at level 32 gives 2147483648
    // and throws.
    const int64_t amount = static_cast<int64_t>(rarity->FusePrice()) * (int64_t{1} << (squad.Level - 1));
    return FusePrice{rarity->FusePriceCurrenyRef(), ToInt32(amount, "price")};
}

FusePrice SquadsFuseManager::GetFusePriceTotal(const SquadList& squads) {
    FusePrice total;
    // Summed in 64 bits and narrowed once at the end, so prices that fit one by one but not
    // together throw.
    int64_t amount = 0;
    for (const auto& squad : squads) {
        const FusePrice price = GetFusePriceForSquad(*squad);
        // A null currency means that no squad has been counted yet; GetFusePriceForSquad throws
        // rather than return one, so the test is true for the first squad only.
        if (total.Currency == nullptr) {
            total.Currency = price.Currency;
        } else if (price.Currency != total.Currency) {
            throw Ember::GameDesignException("All cards with the same rarity must have the same currency for the price");
        }
        amount += price.Amount;
    }
    total.Amount = ToInt32(amount, "price");
    return total;
}

TempleFuseChances SquadsFuseManager::GetLevelsChances(const SquadList& squads) {
    if (squads.empty()) {
        throw Ember::GameLogicMetaException("No squads to fuse");
    }
    // Single precision except the powers and the logarithm; each step stays a separate
    // rounding, as the device computes it.
    float s = 0.0f;
    // Each squad weighs 2^(level - 1), so one squad counts as much as two of the level below.
    // Levels 3, 2 and 2 give 4 + 2 + 2 = 8.
    for (const auto& squad : squads) {
        s += static_cast<float>(std::pow(2.0, static_cast<double>(squad->Level) - 1.0));
    }
    const float m = s / 3.0f;
    // Finds the power of two at or below a third of the weight: 8 / 3 is about 2.67, whose
    // logarithm rounds down to 1.
    const double log = std::floor(std::log2(static_cast<double>(m)));
    // A sum of zero or infinity has no finite logarithm, and converting that to an integer would
    // be undefined. The margin of 2 leaves room for k + 1 and k + 2 below.
    if (!std::isfinite(log) || log < std::numeric_limits<int32_t>::min() + 2.0 ||
        log > std::numeric_limits<int32_t>::max() - 2.0) {
        throw Ember::OverflowException(Ember::Format("The fuse levels are out of range: {0}", s));
    }
    const auto k = static_cast<int32_t>(log);
    const auto p = static_cast<float>(std::pow(2.0, static_cast<double>(k)));
    // How far m lies between p and 2p, as a share of p. With m about 2.67 and p = 2 it is about
    // 0.33, so u becomes 33: level 2 at 67 percent and level 3 at 33.
    const float ratio = (m - p) / p;
    const float percent = ratio * 100.0f;
    const auto u = static_cast<int32_t>(std::floor(percent));

    TempleFuseChances chances;
    chances.LowerLevel = k + 1;
    // The limit is the top level of the first squad given, not that of the troop drawn. With a top
    // level of 10, three level 10 squads give k = 9, so both levels are 10.
    chances.UpperLevel = Clamp(k + 2, 1, MaxLevel(*squads.front()));
    // Taken as the remainder, so the rounding down of u favours the lower level and the two still
    // add up to 100.
    chances.LowerChance = 100 - u;
    chances.UpperChance = u;
    return chances;
}

void SquadsFuseManager::FuseSquads(const std::vector<int32_t>& squadIds) {
    Resolve();

    // The inventory squads in inventory order, then the battlefield ones; each squad once.
    SquadList squads;
    // The same squads split by where they stand, because each place has its own delete call later.
    SquadList inInventory;
    SquadList onBattlefield;
    for (const auto& squad : playerSquadsManager_->InventorySquads()) {
        // The loop runs over the squads and not over the ids, which is why unknown or repeated ids
        // have no effect.
        if (Listed(squadIds, squad->Id) && !Contains(squads, *squad)) {
            squads.push_back(squad);
            inInventory.push_back(squad);
        }
    }
    for (const auto& squad : playerSquadsManager_->BattlefieldSquads()) {
        if (Listed(squadIds, squad->Id) && !Contains(squads, *squad)) {
            squads.push_back(squad);
            onBattlefield.push_back(squad);
        }
    }
    if (squads.empty()) {
        throw Ember::GameLogicMetaException("No squads to fuse");
    }

    // Every check comes before the price is spent.
    const FusePrice price = GetFusePriceTotal(squads);
    // The first squad sets the target rarity. Its rarity row is known to exist, since the price
    // calculation above throws without one.
    const auto nextRarity =
        static_cast<int32_t>(Model::Configs::RarityConfigExtension::GetRarityType(UnitOf(*squads.front()).RarityIdRef())) +
        1;
    const std::string nextRarityName = RarityName(nextRarity);

    std::vector<Model::Configs::TroopsConfig*> candidates;
    // Squads that are already legendary leave the candidates empty and end at the check below.
    if (nextRarity <= static_cast<int32_t>(RarityType::legendary)) {
        std::unordered_set<std::string> banned;
        const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
        if (constants != nullptr && constants->UnitSetBannedFromFuseIdRef() != nullptr) {
            for (const std::string& key : constants->UnitSetBannedFromFuseIdRef()->UnitIds()) {
                banned.insert(key);
            }
        }
        // The found list only grows, so computing it first draws what it would draw later.
        candidates = cardsHelper_->GetFoundTroopsWithRarity(static_cast<RarityType>(nextRarity), &banned);
    }
    if (candidates.empty()) {
        throw Ember::GameLogicMetaException(Ember::Format("No troops of rarity {0} to fuse into", nextRarityName));
    }

    const TempleFuseChances chances = GetLevelsChances(squads);
    // Whichever troop and level are drawn, their level row must exist.
    for (const Model::Configs::TroopsConfig* troop : candidates) {
        for (const int32_t level : {chances.LowerLevel, chances.UpperLevel}) {
            try {
                (void)Extensions::TroopsConfigExtensions::GetLevel(*troop, *configManager_, level);
            } catch (const Ember::Exception&) {
                // Replaces the lookup's own exception with one that names the troop and the level.
                throw Ember::GameDesignException(
                    Ember::Format("The troop {0} has no level {1} to fuse into", troop->Key(), level));
            }
        }
    }
    const int64_t timestamp = commandTime_->Timestamp();

    const Economy::CurrencyChangeInfo changeInfo(std::string("units_fuse"), nextRarityName);
    // The first change to the player's state; a false result ends the fuse with the squads still
    // in place.
    if (!wallet_->Spend(*price.Currency, price.Amount, &changeInfo)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Not enough currency, type: {0}, amount: {1}", price.Currency->Key(), price.Amount));
    }

    // The level roll is drawn before the troop. Swapping the two draws would give other results
    // from the same generator state.
    const int32_t roll = random_->Range(0, 100);

    // The arguments are local lists of shared pointers, so removing entries from the manager's
    // lists leaves them whole, and the squads stay alive for the event below.
    playerSquadsManager_->DeleteFromInventory(inInventory);
    playerSquadsManager_->DeleteFromBattlefield(onBattlefield);

    // The index stays inside the list only because Range leaves out its upper bound; for the same
    // reason the roll runs from 0 to 99.
    Model::Configs::TroopsConfig& troop =
        *candidates[static_cast<size_t>(random_->Range(0, static_cast<int32_t>(candidates.size())))];
    // With a lower chance of 67, rolls 0 to 66 take the lower level and 67 to 99 the upper.
    const int32_t level = roll < chances.LowerChance ? chances.LowerLevel : chances.UpperLevel;

    logger_->Log(Ember::Format("[Fuse] Given troop = {0} level = {1}", troop.Key(), level));
    analytics_->AddPayloadField(IAnalyticsManager::OwnerOf(troop), PayloadProperty::source,
                                std::any(std::string("units_fuse")));
    cardsHelper_->AddSquad(troop, level, 1, -1);
    // This level row was already looked up in the check before the payment, for every candidate
    // and both levels.
    race_->Add(Progression::TroopsAcquireData(
                   Extensions::TroopsConfigExtensions::GetLevel(troop, *configManager_, level), 1,
                   Progression::TroopsAcquireSource::TempleFuse),
               timestamp);

    // Published before the criteria see it, unlike the other grants.
    const EventTempleFuse fused(squads, &troop);
    // One event object serves the bus and both criteria processors, so all three see the same
    // squads and troop.
    bus_->Publish(fused);
    acquireTroops_->ProcessEvent(fused);
    useTempleFuse_->ProcessEvent(fused);
}

}  // namespace Meta::Managers
