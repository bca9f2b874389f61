/*
 * Drives a battle through its context: SetupContext stores it and builds the armies, StartWar
 * marks it as running, kill events add gold while it runs, and a finish event, WinWar or CancelWar
 * ends it with a published result. Initialize has to come first, since it fetches the bus and the
 * services that the other methods dereference without a check. The context's State gates the kill,
 * finish and cancel paths, so a second finish signal for the same war is dropped. The mode's
 * controller is picked at the start and told of the end just before the result goes out.
 */
#include "battle/setup/BattleService.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/Formation.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using Meta::Modes::ArenaBattleType;
using Meta::Modes::BattleMode;

namespace {

// A context wired by hand may carry no record: it reads as an empty one.
const Meta::Modes::BattleInfo& RecordOf(const BattleContext& context) {
    // Static, so that the reference returned for a missing record stays valid after the call.
    static const Meta::Modes::BattleInfo none;
    return context.BattleInfo ? *context.BattleInfo : none;
}

}  // namespace

// The handlers are registered with this object's address, so they must leave the bus before it is
// destroyed. bus_ is null if Initialize never ran, and then there is nothing to undo.
BattleService::~BattleService() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &BattleService::OnUnitKilled);
        bus_->Unsubscribe<EventBattleFinished>(this, &BattleService::OnBattleFinished);
    }
}

void BattleService::Initialize(IServiceLocator& locator) {
    // The client keeps one instance for the process; each locator it joins initialises it
    // again, so the previous binding goes first.
    if (bus_) {
        // Has to use the old bus, before bus_ is replaced below; otherwise that bus would keep
        // calling into this object.
        bus_->Unsubscribe<EventUnitKilled>(this, &BattleService::OnUnitKilled);
        bus_->Unsubscribe<EventBattleFinished>(this, &BattleService::OnBattleFinished);
        bus_ = nullptr;
    }
    // The last locator's war and its mode controllers go with it.
    context_.reset();
    // A bare pointer to a controller that the map owns, so it is dropped together with the map's
    // entries and cannot dangle.
    currentController_ = nullptr;
    controllers_.Clear();
    // Modes without an entry here run without a controller; StartWar and the ending methods test
    // the pointer for null.
    controllers_.Add(BattleMode::Arena, std::make_shared<WarModeControllerPvp>(*this, locator));
    controllers_.Add(BattleMode::HonorHunt, std::make_shared<WarModeControllerBoss>(*this, locator));
    bus_ = locator.GetInstance<IBattleServiceBus>();
    // The war's end events get their names now, not in the step the war ends.
    static_cast<void>(Ember::TypeName<EventWarManagerPrepareBattleEnd>());
    static_cast<void>(Ember::TypeName<EventWarManagerWarEnded>());
    bus_->Subscribe<EventUnitKilled>(this, &BattleService::OnUnitKilled);
    bus_->Subscribe<EventBattleFinished>(this, &BattleService::OnBattleFinished);
    battlefieldService_ = locator.GetInstance<BattlefieldService>();
    locationWrap_ = locator.GetInstance<LocationWrap>();
    log_ = locator.GetInstance<ILogger>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    battleBossManager_ = locator.GetInstance<BattleBossManager>();
    clock_ = locator.GetInstance<IWallClock>();
}

// Null without a context and also for a context without a record. The context keeps the ownership,
// so don't hold the pointer past the next SetupContext.
const Meta::Modes::BattleInfo* BattleService::GetBattleInfo() const { return context_ ? context_->BattleInfo.get() : nullptr; }

BattleMode BattleService::CurrentBattleMode() const { return context_ ? context_->Mode : BattleMode::None; }

bool BattleService::IsWarRunning() const { return context_ && context_->State == BattleState::WarRunning; }

bool BattleService::IsReadyToStart() const { return context_ && context_->State == BattleState::ReadyToStart; }

ArenaBattleType BattleService::CurrentArenaBattleType() const {
    return context_ && context_->ArenaContext ? context_->ArenaContext->ArenaBattleType
                                              : ArenaBattleType::NotApplicable;
}

// The queries above fall back to a default without a context; this one throws.
int32_t BattleService::MoneyRewardFromBattle() const {
    if (!context_) {
        throw Ember::InvalidOperationException("No battle context");
    }
    return context_->MoneyRewardFromBattle;
}

// Reads the battlefield's own counters instead of walking its units. A group other than Enemy gets
// the player's count.
int32_t BattleService::GetUnitCount(CharacterGroup group) const {
    const Battlefield* battlefield = battlefieldService_ ? battlefieldService_->CurrentBattlefield() : nullptr;
    if (!context_ || battlefield == nullptr) {
        return 0;
    }
    return group == CharacterGroup::Enemy ? battlefield->ActiveEnemyCount : battlefield->ActivePlayerCount;
}

// With a null context the stored one is dropped and ResetArmy returns at its own guard, so nothing
// is seeded, loaded or created.
void BattleService::SetupContext(std::shared_ptr<BattleContext> context) {
    context_ = std::move(context);
    if (!context_) {
        ResetArmy(true);
        return;
    }
    // Every battle draws the sequence of seed 0 from its set-up on, whatever seed came before.
    battleRandom_->SetSeed(0);
    const Meta::Modes::BattleInfo& info = RecordOf(*context_);
    // Both loaders are called for every non-null context, even if the record lacks the id or key,
    // and before ResetArmy creates the armies.
    battleBossManager_->LoadBoss(info.BossId.value_or(std::string()));
    locationWrap_->LoadLocationData(info.LocationKey.value_or(std::string()));
    ResetArmy(context_->SwitchToBattleSettingsOnLoad);
}

// Frees the old battlefield's resources first, then announces the reset, then builds. The setup
// event comes last because it carries the battlefield that CreateArmies has just made.
void BattleService::ResetArmy(bool /*switchScreen*/) {
    if (!context_) {
        return;
    }
    battlefieldService_->FreeResources();
    bus_->Publish(EventWarManagerResetArmy{});
    CreateArmies();
    bus_->Publish(EventBattleSetup{battlefieldService_->CurrentBattlefield()});
}

// Dereferences context_ unchecked: ResetArmy tests it, and a direct caller must have set one.
void BattleService::CreateArmies() {
    // A copy, so that joining the two sides leaves the context's own lists unchanged. Two player
    // abilities and one enemy ability give a list of three with the enemy's last.
    BattlefieldAbilities abilities;
    if (context_->PlayerBattlefieldAbilities) {
        abilities = *context_->PlayerBattlefieldAbilities;
    }
    if (context_->EnemyBattlefieldAbilities && !context_->EnemyBattlefieldAbilities->empty()) {
        abilities.insert(abilities.end(), context_->EnemyBattlefieldAbilities->begin(),
                         context_->EnemyBattlefieldAbilities->end());
    }
    ArmiesCreationResult result = battlefieldService_->CreateArmies(
        RecordOf(*context_), context_->PlayerUnitArmyFactory, context_->EnemyUnitArmyFactory,
        context_->FinishCriteria, context_->StartCriteria, abilities);
    const Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    // The outcome is written back to the context, where later readers find it; an enemy without a
    // formation gets hero level 0.
    context_->PlayerTalents = battlefield ? battlefield->PlayerTalents : nullptr;
    context_->EnemyFormation = result.Enemy.FormationKey;
    context_->EnemyArmyPower = result.Enemy.TotalPower;
    context_->SetEnemyHeroLevel(result.Enemy.Formation ? result.Enemy.Formation->HeroLevel : 0);
    bus_->Publish(EventArmiesCreated{result});
}

void BattleService::StartWar() {
    if (context_) {
        context_->BattleSetupTime.SetStartTime(*clock_);
        context_->State = BattleState::WarRunning;
        // Starting the same context again does not carry over gold from an earlier war.
        context_->MoneyRewardFromBattle = 0;
        context_->BattleSetupTime.SetFinishTime(*clock_);
        context_->BattleTime.SetStartTime(*clock_);
    }
    // A mode with no controller gives null, which also replaces the controller of the previous
    // war.
    std::shared_ptr<AbstractWarModeController> controller;
    controllers_.TryGetValue(CurrentBattleMode(), controller);
    currentController_ = controller.get();
    if (currentController_ != nullptr) {
        // With a context, State is already WarRunning here, so IsWarRunning holds for the
        // controller, the battlefield's activation and the listeners of the start event.
        currentController_->HandleWarStarted();
    }
    battlefieldService_->Activate();
    bus_->Publish(EventWarManagerWarStarted{});
}

// A kill outside a running war is logged and earns nothing; the key is left out of the message
// when the event has no unit or the unit no config.
void BattleService::OnUnitKilled(const EventUnitKilled& event) {
    if (!IsWarRunning()) {
        const bool hasKey = event.Unit != nullptr && event.Unit->Config != nullptr;
        log_->LogError((hasKey ? event.Unit->Config->Key() : std::string()) + " was killed while war was not running");
        return;
    }
    if (event.Unit != nullptr && event.Unit->Group == CharacterGroup::Enemy) {
        context_->MoneyRewardFromBattle += GetGoldForUnit(*event.Unit);
    }
}

int32_t BattleService::GetGoldForUnit(const Unit& unit) const {
    if (!context_) {
        throw Ember::InvalidOperationException("No battle context");
    }
    // Rounds down for each unit, so fractions are not saved up: a reward of 5 with a multiplier of
    // 1.5 gives 7, and two such kills add 14, not 15.
    return F64::FloorToInt(unit.KillReward * context_->MoneyFromBattlefieldMultiplier);
}

void BattleService::OnBattleFinished(const EventBattleFinished& event) { Finish(event.Winner); }

void BattleService::WinWar(CharacterGroup winner) { Finish(winner); }

// State changes before EndWar publishes anything, so a listener that signals another finish during
// those events is turned away by the check.
void BattleService::Finish(CharacterGroup winner) {
    if (!IsWarRunning()) {
        return;
    }
    winnerGroup_ = winner;
    context_->State = BattleState::WarFinished;
    EndWar(winner);
}

// Neither checks nor changes State; Finish does both. Listeners of the prepare event run before
// the finish time is taken, and the controller runs before the ended event.
BattleResult BattleService::EndWar(CharacterGroup winner) {
    if (!context_) {
        throw Ember::InvalidOperationException("No battle context");
    }
    bus_->Publish(EventWarManagerPrepareBattleEnd{});
    context_->BattleTime.SetFinishTime(*clock_);
    BattleResult result;
    result.IsCancelled = false;
    // A boss battle counts as won whatever the winner.
    result.IsPlayerWin = winner == CharacterGroup::Player || context_->Mode == BattleMode::HonorHunt;
    result.BattleMode = context_->Mode;
    result.ArenaBattleType = CurrentArenaBattleType();
    if (currentController_ != nullptr) {
        currentController_->HandleWarEnded();
    }
    bus_->Publish(EventWarManagerWarEnded{result});
    return result;
}

BattleResult BattleService::CancelWar() {
    if (!IsWarRunning()) {
        // The exception is built only for its text and is not thrown: the caller gets a default
        // result and no event is published.
        log_->LogError(
            Ember::ExceptionText(std::make_exception_ptr(Ember::InvalidOperationException("War is not running"))));
        return {};
    }
    bus_->Publish(EventWarManagerPrepareBattleEnd{});
    context_->State = BattleState::WarFinished;
    if (currentController_ != nullptr) {
        currentController_->HandleWarEnded();
    }
    // A cancelled war is not a player win even in HonorHunt, where EndWar would report one.
    BattleResult result{true, false, context_->Mode, CurrentArenaBattleType()};
    bus_->Publish(EventWarManagerWarEnded{result});
    return result;
}

void BattleService::FreeResources() { battlefieldService_->FreeResources(); }

}  // namespace Battle
