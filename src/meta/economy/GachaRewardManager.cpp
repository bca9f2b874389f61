/*
 * Hands out heroes, hero skins, troops and chests, then announces what was given. Direct grants
 * change the roster and squads through AddHeroCard and GrantTroops, while chest grants pass a
 * Check method first and then roll into a fresh processor whose Troops and Heroes lists supply the
 * announcement. Announcements are a form-specific event and the EventGachaDrop that NotifyReward
 * publishes, and their order differs between forms. A hero entry is a snapshot, so it has to be
 * built before the card is added. Initialize must run before any grant, because it stores the
 * services and the processor factory they use.
 */
#include "meta/economy/GachaRewardManager.h"

#include <algorithm>
#include <any>

#include "base/Exceptions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/HeroChestConfig.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/OfferLobbyTroopsEntryConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"

namespace Meta::Managers {

namespace {

using Model::Configs::HeroConfig;
using Model::Configs::TroopsLevelConfig;
using Owner = IAnalyticsManager;

// The key of the chest or the reward is appended, hence the trailing space. The checks and the
// tests after the rolls share this text, so a refusal reads the same from either place.
const std::string kRewardChestMessage = "No rewards for RewardChestConfig ";

// Also serves as a check: callers that discard the result want the exception raised before they
// change anything.
const Model::Configs::TroopsConfig& TroopOf(const TroopsLevelConfig& level) {
    const auto* troop = level.TroopIdRef();
    if (troop == nullptr) throw Ember::GameDesignException("No troop for troop level " + level.Key());
    return *troop;
}

// Keeps order and duplicates, so a hero rolled twice is reported twice. It must read the entries
// before they are moved into an event.
std::vector<const HeroConfig*> HeroesOf(const std::vector<GachaHeroEntry>& entries) {
    std::vector<const HeroConfig*> heroes;
    heroes.reserve(entries.size());
    for (const auto& entry : entries) heroes.push_back(entry.HeroConfig);
    return heroes;
}

// Widened before the multiplication, since the product can leave the int32_t range: 100000 times
// 50000 is 5000000000. The loops that count up to it use int64_t for the same reason.
int64_t Rolls(int32_t multiplyCoeff, int32_t count) {
    return static_cast<int64_t>(multiplyCoeff) * count;
}

// Pair forms check every pair before the first grant, so a broken one changes nothing.
void CheckTroopPairs(const std::vector<TroopsLevelConfigCountPair>& troops) {
    for (const auto& pair : troops) {
        if (pair.TroopsLevelConfig == nullptr) throw Ember::ArgumentNullException("TroopsLevelConfig");
        (void)TroopOf(*pair.TroopsLevelConfig);
    }
}

// A hero needs no linked row to be granted, so null is the one thing refused here, unlike a troop
// level, which must also name its troop.
void CheckHeroPairs(const std::vector<HeroConfigCountPair>& heroes) {
    for (const auto& pair : heroes) {
        if (pair.HeroConfig == nullptr) throw Ember::ArgumentNullException("HeroConfig");
    }
}

}  // namespace

void GachaRewardManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    bus_ = serviceLocator.GetInstance<Core::Bus::IBusPublisher>();
    heroes_ = serviceLocator.GetInstance<HeroesManager>();
    analytics_ = serviceLocator.GetInstance<IAnalyticsManager>();
    skins_ = serviceLocator.GetInstance<HeroSkinManager>();
    cards_ = serviceLocator.GetInstance<CardsHelper>();
    boxes_ = serviceLocator.GetInstance<BoxesRewardController>();
    logger_ = serviceLocator.GetInstance<ILogger>();
    races_ = serviceLocator.GetInstance<RaceService>();
    time_ = serviceLocator.GetInstance<ICommandTimeManager>();
    // The locator owns this manager, so it outlives every call.
    boxConstructor_ = [locator = &serviceLocator](const void* owner, Source source) {
        // Each call makes a new processor, so the lists of one chest never mix with those of the
        // chest before. It is shared because the single-chest and offer events are handed it as
        // well.
        return std::make_shared<GachaBoxRewardProcessor>(*locator, owner, source);
    };
}

// Reads the roster as it stands at the call and changes nothing. Called after AddHeroCard, it
// could no longer tell what the player had before the grant.
GachaHeroEntry GachaRewardManager::CreateHeroEntry(const HeroConfig& heroConfig,
                                                   const Model::Configs::HeroSkinConfig* heroSkinConfig,
                                                   int32_t count) const {
    const int32_t shards = heroes_->GetLevelProgress(heroConfig.Key());
    const int32_t level = heroes_->GetLevel(heroConfig);
    // Level 0 means the hero is not owned yet. Such a hero is entered as level 1 with the last
    // argument true; a hero at level 7 stays 7 with false.
    return GachaHeroEntry(&heroConfig, heroSkinConfig, std::max(level, 1), shards, count, level == 0);
}

// TroopOf is evaluated before AddSquad is entered, so a level without a troop throws with neither
// the squads nor the races touched. Nothing is published here; the callers announce the grant,
// which lets a batch share one event.
void GachaRewardManager::GrantTroops(const TroopsLevelConfig& level, int32_t count, Source source) {
    cards_->AddSquad(TroopOf(level), level.Level(), count, -1);
    races_->Add(Progression::TroopsAcquireData(level, count, source), time_->Timestamp());
}

// Takes the lists by value and moves them on. A caller that still needs its list passes a copy,
// one that is done with it moves it in.
void GachaRewardManager::NotifyReward(const void* owner, const std::string& rewardId,
                                      std::vector<const TroopsLevelConfig*> troops,
                                      std::vector<const HeroConfig*> heroes) {
    bus_->Publish(EventGachaDrop(owner, rewardId, std::move(troops), std::move(heroes)));
}

// The single-row form has no reward id from outside, so the level row supplies both the analytics
// owner and the id.
void GachaRewardManager::AddTroops(const TroopsLevelConfig& troopsLevelConfig, int32_t count, Source source) {
    GrantTroops(troopsLevelConfig, count, source);
    bus_->Publish(GachaAddTroopsEvent(&troopsLevelConfig, count));
    NotifyReward(Owner::OwnerOf(troopsLevelConfig), troopsLevelConfig.Key(), {&troopsLevelConfig}, {});
}

void GachaRewardManager::AddHero(const HeroConfig& heroConfig, int32_t count, Source) {
    // Built before the card is added, so that a hero gained right now is still seen at level 0 and
    // flagged accordingly.
    auto entry = CreateHeroEntry(heroConfig, heroConfig.PrimarySkinIdRef(), count);
    heroes_->AddHeroCard(heroConfig, count);
    bus_->Publish(GachaAddHeroEvent(std::move(entry)));
    NotifyReward(Owner::OwnerOf(heroConfig), heroConfig.Key(), {}, {&heroConfig});
}

// The whole list is searched for null first, so a null in the last place does not leave the
// earlier heroes granted. The batch gets one event but a separate drop report for each hero, under
// that hero's own key.
void GachaRewardManager::AddHeroes(const std::vector<const HeroConfig*>& heroes, Source) {
    if (std::find(heroes.begin(), heroes.end(), nullptr) != heroes.end()) {
        throw Ember::ArgumentNullException("heroes");
    }
    std::vector<GachaHeroEntry> entries;
    for (const auto* hero : heroes) {
        // Built inside the loop, one hero at a time: when a hero is listed twice, its second entry
        // is read after the first card was added.
        entries.push_back(CreateHeroEntry(*hero, hero->PrimarySkinIdRef(), 1));
        heroes_->AddHeroCard(*hero, 1);
        NotifyReward(Owner::OwnerOf(*hero), hero->Key(), {}, {hero});
    }
    bus_->Publish(GachaAddHeroesEvent(std::move(entries)));
}

void GachaRewardManager::AddHeroSkin(const Model::Configs::HeroSkinConfig& heroSkinConfig, Source) {
    const auto* hero = heroSkinConfig.HeroIdRef();
    // Thrown before the skin is unlocked, so a skin row without a hero leaves the state as it was.
    if (hero == nullptr) throw Ember::GameDesignException("No hero for hero skin " + heroSkinConfig.Key());
    skins_->MarkSkinUnlocked(heroSkinConfig);
    // The count is 1 for a hero still at level 0 and 0 for one already owned. It has to be worked
    // out before AddHeroCard below, which may change that level.
    auto entry = CreateHeroEntry(*hero, &heroSkinConfig, heroes_->GetLevel(*hero) == 0 ? 1 : 0);
    // Attached under the same owner that NotifyReward passes below, and therefore set before the
    // report goes out.
    analytics_->AddPayloadField(Owner::OwnerOf(*hero), PayloadProperty::source, std::any(std::string("skin")));
    // An owned hero gains the shard too, though its entry shows none.
    heroes_->AddHeroCard(*hero, 1);
    bus_->Publish(GachaAddHeroSkinEvent(std::move(entry)));
    NotifyReward(Owner::OwnerOf(*hero), hero->Key(), {}, {hero});
}

// The discarded TroopOf call makes a level without a troop fail before the hero or the troops are
// granted. GrantTroops would throw as well, but this way the refusal does not depend on the order
// of the grants below.
void GachaRewardManager::AddUnits(const HeroConfig& heroConfig, int32_t heroesAmount,
                                  const TroopsLevelConfig& troopsLevelConfig, int32_t troopsAmount, Source source) {
    (void)TroopOf(troopsLevelConfig);
    auto entry = CreateHeroEntry(heroConfig, heroConfig.PrimarySkinIdRef(), heroesAmount);
    GrantTroops(troopsLevelConfig, troopsAmount, source);
    heroes_->AddHeroCard(heroConfig, heroesAmount);
    bus_->Publish(GachaAddUnitsEvent(std::move(entry), &troopsLevelConfig, troopsAmount));
    // The hero is not in the report.
    NotifyReward(Owner::OwnerOf(troopsLevelConfig), troopsLevelConfig.Key(), {&troopsLevelConfig}, {});
}

void GachaRewardManager::AddChest(const Model::Configs::RewardChestConfig& chestConfig, int32_t multiplyCoeff,
                                  Source source) {
    // Has to come before the first roll: once rewards have been drawn, a throw can no longer
    // promise that nothing changed.
    CheckChestGrant(chestConfig, multiplyCoeff);
    const auto processor = boxConstructor_(Owner::OwnerOf(chestConfig), source);
    // A coefficient of 2 on a row with Count 5 opens the chest 10 times, all into the same
    // processor.
    const int64_t rolls = Rolls(multiplyCoeff, chestConfig.Count());
    // The processor is passed twice because a roll can yield troops or heroes, and one object
    // collects both. No grant call follows in this method, which just reads the collected lists.
    for (int64_t i = 0; i < rolls; ++i) boxes_->GetRandomRewardForBox(chestConfig, *processor, *processor);
    // The check above looked at what could be rolled; this looks at what was rolled.
    if (processor->Heroes.empty() && processor->Troops.empty()) {
        throw Ember::GameDesignException(kRewardChestMessage + chestConfig.Key());
    }
    bus_->Publish(GachaAddChestEvent(&chestConfig, processor));
    // Troops is copied rather than moved, because the event published above shares the same
    // processor.
    NotifyReward(Owner::OwnerOf(chestConfig), chestConfig.Key(), processor->Troops, HeroesOf(processor->Heroes));
}

// Opens the troop chests of all entries into one processor, so the offer yields a single event and
// a single report. Entries that are null or name no chest are skipped, and one whose roll count is
// 0 simply adds nothing.
void GachaRewardManager::AddChestTroops(const Model::Configs::OfferLobbyTroopsConfig& owner,
                                        const std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*>& entries,
                                        int32_t multiplyCoeff, Source source) {
    CheckChestTroopsGrant(owner, entries, multiplyCoeff);
    logger_->Log("GachaManager open chest troops in offer " + owner.Key());
    const auto processor = boxConstructor_(Owner::OwnerOf(owner), source);
    for (const auto* entry : entries) {
        const auto* chest = entry != nullptr ? entry->TroopChestIdRef() : nullptr;
        if (chest == nullptr) continue;
        const int64_t rolls = Rolls(multiplyCoeff, entry->ChestAmount());
        for (int64_t i = 0; i < rolls; ++i) boxes_->GetRandomRewardTroops(*chest, *processor);
    }
    // Tested over the offer as a whole: a single entry that yields troops is enough.
    if (processor->Troops.empty()) {
        throw Ember::GameDesignException("No rewards for AddChestTroops in offer " + owner.Key());
    }
    bus_->Publish(GachaAddChestTroopsEvent(&owner, processor));
    NotifyReward(Owner::OwnerOf(owner), owner.Key(), processor->Troops, HeroesOf(processor->Heroes));
}

// Opens each troop chest its paired number of times and merges the troops into one announcement.
// The owner and the id of the drop report come from the caller, while each processor is built with
// its own chest as owner. An empty list passes the check and still publishes both messages, with
// no troops in them.
void GachaRewardManager::AddManyChests(
    const std::string& chestKey,
    const std::vector<std::pair<const Model::Configs::TroopChestConfig*, int32_t>>& chestPairs,
    const void* analyticsOwner, const std::string& analyticsRewardId, Source source) {
    CheckManyChestsGrant(chestPairs);
    logger_->Log("GachaManager open many chests");
    std::vector<const TroopsLevelConfig*> total;
    for (const auto& [chest, count] : chestPairs) {
        // One processor per pair, so the test for emptiness below judges this chest alone and is
        // not satisfied by troops from an earlier one.
        const auto processor = boxConstructor_(Owner::OwnerOf(*chest), source);
        for (int32_t i = 0; i < count; ++i) boxes_->GetRandomRewardTroops(*chest, *processor);
        if (processor->Troops.empty() && processor->Heroes.empty()) {
            throw Ember::GameDesignException(kRewardChestMessage + chest->Key());
        }
        total.insert(total.end(), processor->Troops.begin(), processor->Troops.end());
    }
    // The event gets a copy of total, which is moved into the report right after. Swapping the two
    // lines would publish an empty event.
    bus_->Publish(GachaAddManyChestsEvent(chestKey, total, {}));
    NotifyReward(analyticsOwner, analyticsRewardId, std::move(total), {});
}

// The counts travel in the event alone; the drop report names each pair's level once, whether its
// Count is 1 or 50.
void GachaRewardManager::AddTroops(const void* owner, const std::string& rewardId,
                                   const std::vector<TroopsLevelConfigCountPair>& troops, Source source) {
    CheckTroopPairs(troops);
    std::vector<const TroopsLevelConfig*> levels;
    for (const auto& pair : troops) {
        GrantTroops(*pair.TroopsLevelConfig, pair.Count, source);
        levels.push_back(pair.TroopsLevelConfig);
    }
    bus_->Publish(GachaAddManyTroopsEvent(troops));
    NotifyReward(owner, rewardId, std::move(levels), {});
}

void GachaRewardManager::AddHeroes(const void* owner, const std::string& rewardId,
                                   const std::vector<HeroConfigCountPair>& heroes, Source) {
    CheckHeroPairs(heroes);
    std::vector<GachaHeroEntry> entries;
    for (const auto& pair : heroes) {
        // Like the list form, reads each hero just before its own card is added, so a repeated
        // hero shows the effect of the earlier pair.
        entries.push_back(CreateHeroEntry(*pair.HeroConfig, pair.HeroConfig->PrimarySkinIdRef(), pair.Count));
        heroes_->AddHeroCard(*pair.HeroConfig, pair.Count);
    }
    // Here the report comes before the event.
    NotifyReward(owner, rewardId, {}, HeroesOf(entries));
    // Moving the entries empties them, so HeroesOf must have read them by now.
    bus_->Publish(GachaAddHeroesEvent(std::move(entries)));
}

// Both lists are checked before either is granted; otherwise a broken troop pair would surface
// after the heroes had been added.
void GachaRewardManager::AddUnits(const void* owner, const std::string& rewardId,
                                  const std::vector<HeroConfigCountPair>& heroes,
                                  const std::vector<TroopsLevelConfigCountPair>& troops, Source source) {
    CheckHeroPairs(heroes);
    CheckTroopPairs(troops);
    std::vector<GachaHeroEntry> entries;
    for (const auto& pair : heroes) {
        entries.push_back(CreateHeroEntry(*pair.HeroConfig, pair.HeroConfig->PrimarySkinIdRef(), pair.Count));
        heroes_->AddHeroCard(*pair.HeroConfig, pair.Count);
    }
    std::vector<const TroopsLevelConfig*> levels;
    for (const auto& pair : troops) {
        GrantTroops(*pair.TroopsLevelConfig, pair.Count, source);
        levels.push_back(pair.TroopsLevelConfig);
    }
    NotifyReward(owner, rewardId, std::move(levels), HeroesOf(entries));
    bus_->Publish(GachaAddManyUnitsEvent(std::move(entries), troops));
}

// Reward chests can yield heroes as well as troops, so both are totalled. Refusals name the reward
// id and not the chest, matching the text CheckManyChestsGrant uses.
void GachaRewardManager::AddManyChests(const void* owner, const std::string& chestKey, const std::string& rewardId,
                                       const std::vector<RewardChestConfigCountPair>& chests, Source source) {
    CheckManyChestsGrant(rewardId, chests);
    logger_->Log("GachaManager open many chests");
    std::vector<const TroopsLevelConfig*> totalTroops;
    std::vector<GachaHeroEntry> totalHeroes;
    for (const auto& pair : chests) {
        const auto processor = boxConstructor_(Owner::OwnerOf(*pair.ChestConfig), source);
        for (int32_t i = 0; i < pair.Count; ++i) {
            boxes_->GetRandomRewardForBox(*pair.ChestConfig, *processor, *processor);
        }
        if (processor->Troops.empty() && processor->Heroes.empty()) {
            throw Ember::GameDesignException(kRewardChestMessage + rewardId);
        }
        totalTroops.insert(totalTroops.end(), processor->Troops.begin(), processor->Troops.end());
        totalHeroes.insert(totalHeroes.end(), processor->Heroes.begin(), processor->Heroes.end());
    }
    // Taken before totalHeroes is moved into the event on the next line.
    auto heroes = HeroesOf(totalHeroes);
    bus_->Publish(GachaAddManyChestsEvent(chestKey, totalTroops, std::move(totalHeroes)));
    NotifyReward(owner, rewardId, std::move(totalTroops), std::move(heroes));
}

// Walks the whole tree even when its first item would prove the chest rollable, because
// LevelForStars is called for its exception: a single missing level row has to come out here and
// not in the middle of the rolls.
bool GachaRewardManager::CanRollTroops(const Model::Configs::TroopChestConfig& troopChestConfig) const {
    const auto tree = boxes_->Analyze(troopChestConfig);
    for (const auto& rarity : tree.Probabilities) {
        for (const auto& item : rarity.Probabilities) (void)LevelForStars(*item.TroopsConfig(), item.Stars());
    }
    return !tree.IsEmpty();
}

// Looks just at the sub-chests a roll can land on. With weights 3 and 0 the hero chest may be
// missing; with 3 and 2 both must have something to roll; with 0 and 0 the hero chest is required.
void GachaRewardManager::CheckRewardChest(const Model::Configs::RewardChestConfig& chestConfig,
                                          const std::string& message) const {
    const int32_t troopWeight = chestConfig.TroopChestWeight();
    const int32_t heroWeight = chestConfig.HeroChestWeight();
    if (troopWeight > 0) {
        const auto* troopChest = chestConfig.TroopChestIdRef();
        if (troopChest == nullptr || !CanRollTroops(*troopChest)) throw Ember::GameDesignException(message);
    }
    // With both weights 0 every roll takes the hero chest.
    if (heroWeight > 0 || (troopWeight == 0 && heroWeight == 0)) {
        const auto* heroChest = chestConfig.HeroChestIdRef();
        if (heroChest == nullptr || boxes_->Analyze(*heroChest).IsEmpty()) throw Ember::GameDesignException(message);
    }
}

void GachaRewardManager::CheckChestGrant(const Model::Configs::RewardChestConfig& chestConfig,
                                         int32_t multiplyCoeff) const {
    const std::string message = kRewardChestMessage + chestConfig.Key();
    // A Count of 0 with a coefficient of 5 gives 0 rolls, which would hand out nothing, so it is
    // refused like an empty chest.
    if (Rolls(multiplyCoeff, chestConfig.Count()) <= 0) throw Ember::GameDesignException(message);
    CheckRewardChest(chestConfig, message);
}

// More lenient than the other checks: entries that cannot yield anything are tolerated as long as
// one can.
void GachaRewardManager::CheckChestTroopsGrant(
    const Model::Configs::OfferLobbyTroopsConfig& owner,
    const std::vector<const Model::Configs::OfferLobbyTroopsEntryConfig*>& entries, int32_t multiplyCoeff) const {
    bool canRoll = false;
    for (const auto* entry : entries) {
        if (entry == nullptr || Rolls(multiplyCoeff, entry->ChestAmount()) <= 0) continue;
        const auto* chest = entry->TroopChestIdRef();
        // The loop does not stop at the first rollable chest, since CanRollTroops must still throw
        // for a missing level row in a later entry that will be opened too.
        if (chest != nullptr && CanRollTroops(*chest)) canRoll = true;
    }
    if (!canRoll) throw Ember::GameDesignException("No rewards for AddChestTroops in offer " + owner.Key());
}

// Each pair has to pass on its own, because AddManyChests refuses a chest that comes out empty
// even when others gave troops.
void GachaRewardManager::CheckManyChestsGrant(
    const std::vector<std::pair<const Model::Configs::TroopChestConfig*, int32_t>>& chestPairs) const {
    for (const auto& [chest, count] : chestPairs) {
        // There is no chest to take a key from, so the message stays without one.
        if (chest == nullptr) throw Ember::GameDesignException(kRewardChestMessage);
        if (count <= 0 || !CanRollTroops(*chest)) throw Ember::GameDesignException(kRewardChestMessage + chest->Key());
    }
}

// The counterpart for reward chests, where the hero side is checked too. The message is built once
// from the reward id, so it does not tell which pair failed.
void GachaRewardManager::CheckManyChestsGrant(const std::string& rewardId,
                                              const std::vector<RewardChestConfigCountPair>& chests) const {
    const std::string message = kRewardChestMessage + rewardId;
    for (const auto& pair : chests) {
        if (pair.ChestConfig == nullptr || pair.Count <= 0) throw Ember::GameDesignException(message);
        CheckRewardChest(*pair.ChestConfig, message);
    }
}

}  // namespace Meta::Managers
