/*
 * Drives a battle from two directions: the step update, which walks a snapshot of the units, and
 * bus events, which change the battlefield as they arrive. Both look the battlefield up through
 * the owner each time and do nothing when there is none. Killed units wait in a list shared by the
 * kill handler, its delayed timer and FreeResources, and a unit is disposed by whichever of the
 * last two reaches it first. The order of calls is Initialize, CreateArmies, Activate, the steps,
 * then FreeResources.
 */
#include "battle/setup/BattlefieldService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"

namespace Battle {

std::string_view BattlefieldService::GetSystemTypeName() const { return Ember::TypeName<BattlefieldService>(); }

void BattlefieldService::Initialize(IServiceLocator& locator) {
    // First resolutions create and initialise the services, which fixes their bus order.
    timerService_ = locator.GetInstance<BattleTimerService>();
    moveService_ = locator.GetInstance<IMoveService>();
    locator.GetInstance<SystemsManager>();
    attackStateUpdater_ = locator.GetInstance<AttackStateUpdater>();
    specialAttackStateUpdater_ = locator.GetInstance<SpecialAttackStateUpdater>();
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
    animationService_ = locator.GetInstance<IAnimationService>();
    battleReportService_ = locator.GetInstance<IBattleReportService>();
    battlefieldAbilityUpdater_ = locator.GetInstance<BattlefieldAbilityUpdater>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    battleBossManager_ = locator.GetInstance<BattleBossManager>();
    deathSettings_ = locator.GetInstance<DeathSettingsSharedDataRegistry>();
    serviceLocator_ = &locator;
    // Subscribed last, when the services the handlers use have been resolved, so an event cannot
    // reach a half-filled object.
    serviceBus_->Subscribe<EventUnitKilled>(this, &BattlefieldService::OnUnitKilled);
    serviceBus_->Subscribe<EventUnitStatusMindControl>(this, &BattlefieldService::OnUnitMindControlled);
    serviceBus_->Subscribe<BusEvents::EventBattleTimePassed>(this, &BattlefieldService::OnBattleTimePassed);
    serviceBus_->Subscribe<EventStatChanged>(this, &BattlefieldService::OnStatChanged);
}

void BattlefieldService::TearDown() {
    // No bus means Initialize never got that far, so there is nothing to undo. Each subscription
    // made there needs its counterpart below.
    if (!serviceBus_) {
        return;
    }
    serviceBus_->Unsubscribe<EventUnitKilled>(this, &BattlefieldService::OnUnitKilled);
    serviceBus_->Unsubscribe<EventUnitStatusMindControl>(this, &BattlefieldService::OnUnitMindControlled);
    serviceBus_->Unsubscribe<BusEvents::EventBattleTimePassed>(this, &BattlefieldService::OnBattleTimePassed);
    serviceBus_->Unsubscribe<EventStatChanged>(this, &BattlefieldService::OnStatChanged);
}

// Before Initialize there is no owner, which reads the same as having no battlefield, so callers
// need a single null check.
Battlefield* BattlefieldService::CurrentBattlefield() const {
    return battlefieldOwner_ ? battlefieldOwner_->CurrentBattlefield() : nullptr;
}

std::shared_ptr<UnitArmy> BattlefieldService::CreateArmy(const std::shared_ptr<IArmyFactory>& factory,
                                                         const Meta::Modes::BattleInfo& battleInfo,
                                                         const char* name) {
    // The name is the caller's parameter name, so either exception tells which side's factory
    // failed.
    if (!factory) {
        throw Ember::ArgumentNullException(name);
    }
    auto army = factory->Create(battleInfo);
    if (!army) {
        throw Ember::InvalidOperationException(std::string("The army factory made no army: ") + name);
    }
    return army;
}

ArmiesCreationResult BattlefieldService::CreateArmies(
    const Meta::Modes::BattleInfo& battleInfo, const std::shared_ptr<IArmyFactory>& playerArmyFactory,
    const std::shared_ptr<IArmyFactory>& enemyArmyFactory,
    const std::shared_ptr<IFinishBattleCriteria>& finishCriteria,
    const std::shared_ptr<IStartBattleCriteria>& startCriteria,
    const BattlefieldAbilities& battlefieldAbilities) {
    auto battlefield = std::make_shared<Battlefield>(finishCriteria, startCriteria, battleReportService_,
                                                     battlefieldAbilities, *serviceLocator_);
    // The new battlefield becomes current before the factories run, so whatever they call that
    // asks the owner finds this one and not the previous battle's.
    battlefieldOwner_->SetCurrentBattlefield(battlefield);
    auto playerArmy = CreateArmy(playerArmyFactory, battleInfo, "playerArmyFactory");
    battlefield->PlayerTalents = playerArmy->Talents;
    auto enemyArmy = CreateArmy(enemyArmyFactory, battleInfo, "enemyArmyFactory");
    battlefield->EnemyTalents = enemyArmy->Talents;
    // Units join only now, when the talents of both sides are in place, so adding a unit never
    // meets a battlefield with one side's talents missing.
    for (Unit* unit : playerArmy->Units) {
        battlefield->AddUnit(*unit);
    }
    for (Unit* unit : enemyArmy->Units) {
        battlefield->AddUnit(*unit);
    }
    return {ArmyCreationResult(*playerArmy), ArmyCreationResult(*enemyArmy)};
}

void BattlefieldService::Activate() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException("Current battlefield is not set");
    }
    // Room for every unit's death and for the step's unit lists, so kills do not grow
    // them mid-battle.
    killed_.reserve(battlefield->Units.size());
    tempUnits_.reserve(battlefield->Units.size());
    tempRemove_.reserve(battlefield->Units.size());
    // A swing and a state switch running for every unit at once, a few more for each of its
    // abilities (casts, their hits and buffs), with room for the rest.
    size_t abilities = 0;
    for (const Unit* unit : battlefield->Units) {
        if (unit != nullptr) {
            abilities += static_cast<size_t>(unit->SpecialAttackStateMachines.Count());
        }
    }
    // With 10 units that have 6 special abilities between them this is 10 * 2 + 6 * 4 + 64 = 108
    // timers.
    timerService_->Reserve(battlefield->Units.size() * 2 + abilities * 4 + 64);
    battlefield->Activate();
}

bool BattlefieldService::IsCanStartBattle() const {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        return false;
    }
    // Missing start criteria mean the battle cannot start, whereas missing finish criteria only
    // switch the criteria checks off.
    return battlefield->StartBattleCriteria && battlefield->StartBattleCriteria->IsCanStart(*battlefield);
}

void BattlefieldService::FreeResources() {
    // These units are disposed early, without waiting for their delay. Clearing the list is what
    // makes a timer still pending from OnUnitKilled skip its unit instead of disposing it a second
    // time.
    for (Unit* unit : killed_) {
        unit->Dispose();
    }
    killed_.clear();
    if (Battlefield* battlefield = CurrentBattlefield()) {
        battlefield->Dispose();
    }
    if (battlefieldOwner_) {
        battlefieldOwner_->SetCurrentBattlefield(nullptr);
    }
}

void BattlefieldService::UpdateService() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->IsActive()) {
        return;
    }
    // Runs before the units, so whatever the battlefield abilities and the boss manager change in
    // this step already holds when the units act.
    battlefieldAbilityUpdater_->Update(*battlefield);
    battleBossManager_->Update();
    // A copy: units added during the step act from the next one. The lists grow by doubling,
    // so units joining one by one do not grow them at every one.
    const size_t units = battlefield->Units.size();
    // With room for 20 and 21 units the list grows to 40; with room for 4 and 30 units it grows
    // straight to 30.
    if (tempUnits_.capacity() < units) {
        tempUnits_.reserve(std::max(units, 2 * tempUnits_.capacity()));
    }
    tempUnits_.assign(battlefield->Units.begin(), battlefield->Units.end());
    tempRemove_.clear();
    for (Unit* unit : tempUnits_) {
        // Activity is read when the unit's turn comes, so one made inactive by a unit that acted
        // earlier in this step no longer acts. Removal waits until the walk is over.
        if (!unit->IsActive()) {
            tempRemove_.push_back(unit);
            continue;
        }
        // An initializing unit is left wholly alone, while one with its AI disabled is actively
        // stopped, since it may have been moving when that began.
        if (unit->IsBattleInitializing) {
            continue;
        }
        if (unit->IsAiDisabled()) {
            moveService_->Stop(*unit);
            continue;
        }
        bool setMovementAnimation = true;
        if (!unit->CanNotAttack()) {
            UnitActionResult result = UnitActionResult::Skipped;
            if (!unit->CanNotSpecialAttack()) {
                result = specialAttackStateUpdater_->SpecialAttack(*unit);
            }
            // The default attack is the fallback both for a unit barred from special attacks and
            // for one whose special attack was not performed.
            if (!result.IsPerformed) {
                result = attackStateUpdater_->Attack(*unit);
            }
            // An action that forbids movement ends the unit's turn here: it is stopped and its
            // idle animation is not updated.
            if (!result.IsMovementAllowed) {
                moveService_->Stop(*unit);
                continue;
            }
            // False in one case only: an attack was performed and did not ask for the movement
            // animation. The unit then still moves, but Move is told not to set that animation. A
            // unit that did nothing, or cannot attack at all, moves with it.
            setMovementAnimation = result.IsSetAnimation || !result.IsPerformed;
        }
        moveService_->Move(*unit, setMovementAnimation);
        animationService_->UpdateIdle(*unit);
    }
    // Looked up again by value, because the battlefield's list may have changed during the walk; a
    // unit already gone is skipped. Erasing keeps the order of the others, which is the order they
    // act in.
    for (Unit* unit : tempRemove_) {
        auto& units = battlefield->Units;
        if (auto it = std::find(units.begin(), units.end(), unit); it != units.end()) {
            units.erase(it);
        }
    }
    // Checked after the removals, so criteria that look at the battlefield's unit list no longer
    // find the units dropped in this step.
    if (battlefield->FinishBattleCriteria &&
        battlefield->FinishBattleCriteria->CheckStrategy() == FinishBattleCheckStrategy::Tick) {
        CheckFinish();
    }
}

void BattlefieldService::CheckFinish() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->FinishBattleCriteria) {
        return;
    }
    // The criteria overwrite this when they name a winner; the player is the result if they report
    // an end without writing it.
    CharacterGroup winner = CharacterGroup::Player;
    if (battlefield->FinishBattleCriteria->IsFinished(*battlefield, winner)) {
        Finish(winner);
    }
}

void BattlefieldService::Finish(CharacterGroup winner) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    // Deactivated before the event goes out, so its handlers see a battle that is already over and
    // the next step returns at once. The attack states are reset first too, so no swing is left
    // running at that point.
    battlefield->Deactivate();
    for (Unit* unit : battlefield->Units) {
        unit->ResetAttackStates();
    }
    serviceBus_->Publish(EventBattleFinished(battlefield, winner));
}

void BattlefieldService::OnUnitKilled(const EventUnitKilled& event) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || event.Unit == nullptr) {
        return;
    }
    Unit* unit = event.Unit;
    moveService_->Stop(*unit);
    battlefield->KillUnit(*unit);
    const FixMath::F64 death = animationService_->GetAnimationDuration(*unit, CharacterAnimationType::Death);
    killed_.push_back(unit);
    // The parts add up: a death animation of 1.5, a unit delay of 2 and an additional delay of 0.5
    // dispose the unit 4 after its death.
    const FixMath::F64 delay = death + unit->DisposeDelay + deathSettings_->GetAdditionalDisposeDelay(*unit);
    timerService_->RegisterDelayed(delay, [this, unit] {
        // The list decides whether the unit is still waiting; after FreeResources it is not found
        // and the timer does nothing.
        if (auto it = std::find(killed_.begin(), killed_.end(), unit); it != killed_.end()) {
            unit->Dispose();
            killed_.erase(it);
        }
    });
    // Only criteria with the kill strategy are asked here; those with the tick strategy are asked
    // at the end of the step.
    if (battlefield->FinishBattleCriteria &&
        battlefield->FinishBattleCriteria->CheckStrategy() == FinishBattleCheckStrategy::UnitKill) {
        CheckFinish();
    }
}

void BattlefieldService::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || event.Target == nullptr) {
        return;
    }
    if (event.IsActive) {
        battlefield->MindControlActivated(*event.Target);
    } else {
        battlefield->MindControlCancelled(*event.Target);
    }
    // Asked whatever the strategy, because a change of control can decide a battle without a kill.
    CheckFinish();
}

void BattlefieldService::OnBattleTimePassed(const BusEvents::EventBattleTimePassed& /*event*/) {
    // Running out of time counts as a loss for the player, and the finish criteria are not
    // consulted.
    Finish(CharacterGroup::Enemy);
}

void BattlefieldService::OnStatChanged(const EventStatChanged& event) {
    if (Battlefield* battlefield = CurrentBattlefield()) {
        battlefield->StatChanged(event.Unit, event.StatId, event.PrevValue, event.Value);
    }
}

}  // namespace Battle
