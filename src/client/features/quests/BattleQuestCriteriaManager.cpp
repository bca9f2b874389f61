/*
 * Gathers battle events from the service bus into per-battle totals and sends them as one command.
 * A war start clears the totals and opens collection, the kill and heal handlers add to them, and
 * the war end records the closing frame and the result for the next late update to send. The delay
 * leaves room for kills published after the end event in the same frame. The criteria processors
 * decide what is worth counting, and a missing processor leaves its total empty.
 */
#include "client/features/quests/BattleQuestCriteriaManager.h"

#include <limits>
#include <optional>
#include <utility>

#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "platform/time/Time.h"
#include "records/progression/ProgressionCommands.h"

namespace Client {
namespace {

using HealedEvent = BusEvents::Units::HealthAbilities::EventUnitHealed;

// A key not yet in the map starts from 0, so its first kill stores 1 and its second stores 2.
void Increment(BattleQuestCriteriaManager::Counts& counts, const std::string& key) {
    int32_t count = 0;
    counts.TryGetValue(key, count);
    counts.SetItem(key, count + 1);
}

}  // namespace

BattleQuestCriteriaManager::BattleQuestCriteriaManager() = default;

// The subscriptions name this object, so they must be gone before it is. If TearDown already ran,
// the flag turns this call into a no-op.
BattleQuestCriteriaManager::~BattleQuestCriteriaManager() { TearDown(); }

void BattleQuestCriteriaManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    useHero_ = locator.GetInstance<Meta::Managers::UseHeroCriteriaProcessor>();
    killTroops_ = locator.GetInstance<Meta::Managers::KillTroopsCriteriaProcessor>();
    killHero_ = locator.GetInstance<Meta::Managers::KillHeroCriteriaProcessor>();
    healTroops_ = locator.GetInstance<Meta::Managers::HealTroopsCriteriaProcessor>();
    // A repeated Initialize renews the processors above but must not add a second set of
    // subscriptions.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventUnitKilled>(this, &BattleQuestCriteriaManager::OnUnitKilled);
    bus.Subscribe<HealedEvent>(this, &BattleQuestCriteriaManager::OnUnitHealed);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &BattleQuestCriteriaManager::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &BattleQuestCriteriaManager::OnWarEnded);
}

void BattleQuestCriteriaManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventUnitKilled>(this, &BattleQuestCriteriaManager::OnUnitKilled);
    bus.Unsubscribe<HealedEvent>(this, &BattleQuestCriteriaManager::OnUnitHealed);
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &BattleQuestCriteriaManager::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &BattleQuestCriteriaManager::OnWarEnded);
}

void BattleQuestCriteriaManager::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    // The largest frame number keeps the test in OnUnitKilled open until OnWarEnded stores the
    // real last frame.
    collectionEndFrame_ = std::numeric_limits<int32_t>::max();
    killedTroops_ = Counts();
    killedHeroes_ = Counts();
    healedUnitsCount_ = 0;
}

void BattleQuestCriteriaManager::OnUnitKilled(const Battle::EventUnitKilled& event) {
    // If the war ends in frame 500, a kill later in frame 500 still counts and one in frame 501
    // does not.
    if (Platform::Time::FrameCount() > collectionEndFrame_) return;
    const Battle::Unit* unit = event.Unit;
    // The event comes before the flag is set: a set flag means an earlier death.
    if (unit == nullptr || unit->IsDiedOnce || unit->Group != Battle::CharacterGroup::Enemy || !unit->Config) return;
    const std::string& key = unit->Config->Key();
    if (killTroops_ != nullptr && killTroops_->NeedUnitInfo(key)) Increment(killedTroops_, key);
    // An enemy hero can be counted in both maps, since each processor is asked about the key
    // separately.
    if (unit->IsHero() && killHero_ != nullptr && killHero_->NeedUnitInfo(key)) Increment(killedHeroes_, key);
}

void BattleQuestCriteriaManager::OnUnitHealed(const HealedEvent& event) {
    // The healer's side decides, not that of the healed unit, and each event adds one whatever the
    // amount healed.
    const Battle::Unit* source = event.Heal != nullptr ? event.Heal->Source : nullptr;
    if (source == nullptr || source->Group != Battle::CharacterGroup::Player) return;
    if (healTroops_ != nullptr && healTroops_->NeedHeal()) ++healedUnitsCount_;
}

void BattleQuestCriteriaManager::OnWarEnded(const Battle::EventWarManagerWarEnded& event) {
    collectionEndFrame_ = Platform::Time::FrameCount();
    // Kept as a member because Send needs the result after this event has been handled.
    lastResult_ = event.BattleResult;
    pending_ = true;
}

void BattleQuestCriteriaManager::LateUpdateService() {
    if (!pending_) return;
    // Cleared before anything else, so a cancelled battle or a failing command is not tried again
    // in the next frame.
    pending_ = false;
    if (lastResult_.IsCancelled) return;
    Send();
}

void BattleQuestCriteriaManager::Send() {
    std::optional<std::string> usedHero;
    // The active hero is looked up now, after the battle, and not remembered from its start.
    auto heroes = locator_->GetInstance<Meta::Managers::HeroesManager>();
    const auto* hero = heroes != nullptr ? heroes->GetHeroConfig(heroes->ActiveHeroKey()) : nullptr;
    if (hero != nullptr && lastResult_.BattleMode != Meta::Modes::BattleMode::None && useHero_ != nullptr &&
        useHero_->NeedHeroInfo(*hero)) {
        usedHero = hero->Key();
    }
    // With no progress of any kind no command is sent, even for a won battle.
    if (!usedHero && killedTroops_.Count() == 0 && killedHeroes_.Count() == 0 && healedUnitsCount_ == 0) return;
    // The journal carries null, not an empty map, for a kind of kill that did not happen.
    const auto orNull = [](const Counts& counts) -> std::optional<Counts> {
        return counts.Count() > 0 ? counts : std::optional<Counts>();
    };
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Criteria::SetBattleCriteriaProgressCommand(
                       orNull(killedTroops_), orNull(killedHeroes_), std::move(usedHero), healedUnitsCount_,
                       lastResult_.IsPlayerWin));
}

}  // namespace Client
