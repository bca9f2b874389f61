/*
 * Defines the values and bus events that describe what a grant gave. Hero entries and count pairs
 * are the building blocks: the single events hold one item, the many-item events hold vectors, and
 * two chest events share the processor that collected the roll. Constructors take strings, vectors
 * and entries by value and move them into public fields. Config rows are held as raw pointers, so
 * the rows must outlive every event that names them.
 */
#pragma once
// What a gacha grant tells the card-draw scene (one event per grant) and the drop report that
// the device's analytics turns into a chest report.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "config/battle/HeroConfig.h"

namespace Model::Configs {
class HeroSkinConfig;
class OfferLobbyTroopsConfig;
class RewardChestConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

// A declaration is enough here, since the events hold the processor only through a shared_ptr;
// code that reads its lists must include its header.
class GachaBoxRewardProcessor;

// A hero as granted: its state before the grant and the shards the grant shows.
class GachaHeroEntry {
public:
    GachaHeroEntry(const Model::Configs::HeroConfig* heroConfig, const Model::Configs::HeroSkinConfig* heroSkinConfig,
                   int32_t initialLevel, int32_t initialShards, int32_t addShards, bool isNew)
        : HeroConfig(heroConfig),
          HeroSkinConfig(heroSkinConfig),
          InitialLevel(initialLevel),
          InitialShards(initialShards),
          AddShards(addShards),
          IsNew(isNew) {}

    // Asks the config row each time and so needs a non-null HeroConfig; the constructor doesn't
    // check it.
    int32_t MaxLevel() const { return HeroConfig->MaxLevel(); }

    const Model::Configs::HeroConfig* HeroConfig;
    // The primary skin for hero grants, the granted skin for a skin grant, null when rolled.
    const Model::Configs::HeroSkinConfig* HeroSkinConfig;
    // For rolled heroes GachaBoxRewardProcessor raises level 0 to 1 here, so this field alone
    // can't tell a new hero from one at level 1; IsNew does.
    int32_t InitialLevel;
    // Progress within the level before the grant, without AddShards.
    int32_t InitialShards;
    // GachaBoxRewardProcessor passes 1 for each rolled hero, so a hero rolled three times gives
    // three entries of 1, not one of 3.
    int32_t AddShards;
    bool IsNew;
};

// Stands for Count cards of one troop at one level row, so that a large grant needs no repeated
// entries.
struct TroopsLevelConfigCountPair {
    TroopsLevelConfigCountPair(const Model::Configs::TroopsLevelConfig* troopsLevelConfig, int32_t count)
        : TroopsLevelConfig(troopsLevelConfig), Count(count) {}
    const Model::Configs::TroopsLevelConfig* TroopsLevelConfig;
    int32_t Count;
};

// Names a hero and an amount only; unlike GachaHeroEntry it knows nothing of the hero's state
// before the grant.
struct HeroConfigCountPair {
    HeroConfigCountPair(const Model::Configs::HeroConfig* heroConfig, int32_t count)
        : HeroConfig(heroConfig), Count(count) {}
    const Model::Configs::HeroConfig* HeroConfig;
    int32_t Count;
};

// Pairs a chest row with how many of it; the row pointer is not owned.
struct RewardChestConfigCountPair {
    RewardChestConfigCountPair(const Model::Configs::RewardChestConfig* chestConfig, int32_t count)
        : ChestConfig(chestConfig), Count(count) {}
    const Model::Configs::RewardChestConfig* ChestConfig;
    int32_t Count;
};

// One kind of troop, with the same two values as TroopsLevelConfigCountPair held directly in the
// event.
class GachaAddTroopsEvent final : public Ember::ClassEvent {
public:
    GachaAddTroopsEvent(const Model::Configs::TroopsLevelConfig* troopsLevelConfig, int32_t count)
        : TroopsLevelConfig(troopsLevelConfig), Count(count) {}
    const Model::Configs::TroopsLevelConfig* TroopsLevelConfig;
    int32_t Count;
};

// Several kinds of troops in one event, each with its own count.
class GachaAddManyTroopsEvent final : public Ember::ClassEvent {
public:
    explicit GachaAddManyTroopsEvent(std::vector<TroopsLevelConfigCountPair> troops) : Troops(std::move(troops)) {}
    std::vector<TroopsLevelConfigCountPair> Troops;
};

// One hero, with the state the scene needs to show its progress from before the grant.
class GachaAddHeroEvent final : public Ember::ClassEvent {
public:
    explicit GachaAddHeroEvent(GachaHeroEntry heroEntry) : HeroEntry(std::move(heroEntry)) {}
    GachaHeroEntry HeroEntry;
};

// Several heroes in one event; the vector keeps the order in which the sender listed them.
class GachaAddHeroesEvent final : public Ember::ClassEvent {
public:
    explicit GachaAddHeroesEvent(std::vector<GachaHeroEntry> heroesDrop) : HeroesDrop(std::move(heroesDrop)) {}
    std::vector<GachaHeroEntry> HeroesDrop;
};

// Has the same content as GachaAddHeroEvent but is a type of its own, so subscribers can tell a
// skin from a hero by the event type. The skin itself is in the entry's HeroSkinConfig.
class GachaAddHeroSkinEvent final : public Ember::ClassEvent {
public:
    explicit GachaAddHeroSkinEvent(GachaHeroEntry heroEntry) : HeroEntry(std::move(heroEntry)) {}
    GachaHeroEntry HeroEntry;
};

// A hero and one kind of troop granted together, told in a single event instead of two.
class GachaAddUnitsEvent final : public Ember::ClassEvent {
public:
    GachaAddUnitsEvent(GachaHeroEntry heroEntry, const Model::Configs::TroopsLevelConfig* troopsLevelConfig,
                       int32_t troopsAmount)
        : HeroEntry(std::move(heroEntry)), TroopsLevelConfig(troopsLevelConfig), TroopsAmount(troopsAmount) {}
    // Held by value, so the event keeps the state before the grant even after the hero has moved
    // on.
    GachaHeroEntry HeroEntry;
    const Model::Configs::TroopsLevelConfig* TroopsLevelConfig;
    int32_t TroopsAmount;
};

// The form of GachaAddUnitsEvent for any number of heroes and troop kinds; the two lists are
// independent and may differ in length.
class GachaAddManyUnitsEvent final : public Ember::ClassEvent {
public:
    GachaAddManyUnitsEvent(std::vector<GachaHeroEntry> heroes, std::vector<TroopsLevelConfigCountPair> troops)
        : Heroes(std::move(heroes)), Troops(std::move(troops)) {}
    std::vector<GachaHeroEntry> Heroes;
    std::vector<TroopsLevelConfigCountPair> Troops;
};

// One opened chest: the row says which chest it was, the processor what came out of it.
class GachaAddChestEvent final : public Ember::ClassEvent {
public:
    GachaAddChestEvent(const Model::Configs::RewardChestConfig* rewardChestConfig,
                       std::shared_ptr<GachaBoxRewardProcessor> processor)
        : RewardChestConfig(rewardChestConfig), Processor(std::move(processor)) {}
    const Model::Configs::RewardChestConfig* RewardChestConfig;
    // Shared, not copied: the rolled lists stay alive as long as any holder of the event keeps
    // this pointer, and all holders see the same lists.
    std::shared_ptr<GachaBoxRewardProcessor> Processor;
};

// The counterpart of GachaAddChestEvent for troops that come from a lobby offer, so the owner is
// an offer row instead of a chest row.
class GachaAddChestTroopsEvent final : public Ember::ClassEvent {
public:
    GachaAddChestTroopsEvent(const Model::Configs::OfferLobbyTroopsConfig* owner,
                             std::shared_ptr<GachaBoxRewardProcessor> processor)
        : Owner(owner), Processor(std::move(processor)) {}
    const Model::Configs::OfferLobbyTroopsConfig* Owner;
    std::shared_ptr<GachaBoxRewardProcessor> Processor;
};

// Sums up several chests. It names the chest by key and carries its own lists instead of a
// processor, as one processor collects only one grant.
class GachaAddManyChestsEvent final : public Ember::ClassEvent {
public:
    GachaAddManyChestsEvent(std::string chestKey, std::vector<const Model::Configs::TroopsLevelConfig*> totalTroops,
                            std::vector<GachaHeroEntry> totalHeroes)
        : ChestKey(std::move(chestKey)), TotalTroops(std::move(totalTroops)), TotalHeroes(std::move(totalHeroes)) {}
    std::string ChestKey;
    // Holds one pointer per troop without a count, so a troop won twice appears twice.
    std::vector<const Model::Configs::TroopsLevelConfig*> TotalTroops;
    std::vector<GachaHeroEntry> TotalHeroes;
};

// The drop report of every grant; Owner is the object whose analytics payload it carries.
class EventGachaDrop final : public Ember::ClassEvent {
public:
    // Heroes are given as bare config rows, without level or shards, unlike in the scene events.
    EventGachaDrop(const void* owner, std::string rewardId, std::vector<const Model::Configs::TroopsLevelConfig*> troops,
                   std::vector<const Model::Configs::HeroConfig*> heroes)
        : Owner(owner), RewardId(std::move(rewardId)), Troops(std::move(troops)), Heroes(std::move(heroes)) {}
    // An untyped address that serves as an identity; it is not owned and nothing here dereferences
    // it.
    const void* Owner;
    std::string RewardId;
    std::vector<const Model::Configs::TroopsLevelConfig*> Troops;
    std::vector<const Model::Configs::HeroConfig*> Heroes;
};

}  // namespace Meta::Managers

// The names are given outside the namespace with fully qualified types. Each event class above has
// its line; the entry and pair types have none.
EMBER_TYPE_NAME(Meta::Managers::GachaAddTroopsEvent, "Meta.Managers.GachaAddTroopsEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddManyTroopsEvent, "Meta.Managers.GachaAddManyTroopsEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddHeroEvent, "Meta.Managers.GachaAddHeroEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddHeroesEvent, "Meta.Managers.GachaAddHeroesEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddHeroSkinEvent, "Meta.Managers.GachaAddHeroSkinEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddUnitsEvent, "Meta.Managers.GachaAddUnitsEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddManyUnitsEvent, "Meta.Managers.GachaAddManyUnitsEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddChestEvent, "Meta.Managers.GachaAddChestEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddChestTroopsEvent, "Meta.Managers.GachaAddChestTroopsEvent")
EMBER_TYPE_NAME(Meta::Managers::GachaAddManyChestsEvent, "Meta.Managers.GachaAddManyChestsEvent")
EMBER_TYPE_NAME(Meta::Managers::EventGachaDrop, "Meta.Managers.EventGachaDrop")
