/*
 * Drives a test battle in which configured enemies stand still and player heroes use one chosen
 * ability on demand. Showing the panel looks up the services, subscribes to the bus and spawns the
 * enemies; creation events then sort units into an enemy list and a hero list. A new hero rebuilds
 * the ability buttons, and a click on one walks the hero list, pairing heroes and enemies by their
 * index. Both lists hold raw unit pointers, so hiding the panel or resetting the army empties
 * them, and a kill removes the hero concerned.
 */
#include "tools/dev/TestBattleAbilityBench.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackState.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/CellManager.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/F64Convert.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/StatAliasConfig.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "records/RecordJson.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

using Battle::CharacterGroup;
using Client::F64Convert;
using Client::ServiceBus;

namespace {

// Without a current engine the text is dropped, so callers can warn at any time.
void Warn(const std::string& text) {
    if (auto engine = Platform::Engine::Current()) engine->LogWarning(text);
}

// The member pointer picks which alias is read, so one helper serves both the move and the attack
// ban. A unit without an alias config, or an alias without an id, gets no stat.
void AddAliasStat(Battle::StatService& stats, Battle::Unit& unit,
                  const std::optional<std::string>& (Model::Configs::StatAliasConfig::*alias)() const) {
    if (unit.StatAlias == nullptr) return;
    const std::optional<std::string>& id = (unit.StatAlias->*alias)();
    if (id) stats.AddStat(unit, &unit, *id, 1);
}

// The template's enemy list: squad records in their saved form.
void ReadSquadRecords(std::vector<Meta::Army::SquadData>& records, const boost::json::value& json) {
    // Parsing goes into a local list, so a reader that throws leaves the existing records
    // untouched.
    std::vector<Meta::Army::SquadData> read;
    ::Meta::Records::Json::FromJson(json, read, "_enemiesCreate");
    records = std::move(read);
}

}  // namespace

UICheatsTestAbilitiesBattle::UICheatsTestAbilitiesBattle() = default;

UICheatsTestAbilitiesBattle::~UICheatsTestAbilitiesBattle() {
    // HideStep clears the flag, so this runs only when the panel is destroyed while still
    // subscribed; otherwise the bus would keep handlers bound to a dead object.
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<Battle::EventWarManagerResetArmy>(this, &UICheatsTestAbilitiesBattle::OnResetArmy);
        bus.Unsubscribe<Battle::EventUnitKilled>(this, &UICheatsTestAbilitiesBattle::OnEventUnitKilled);
    }
}

// CreationStep builds the button pool from the template and parent stored here, so setting them
// later does not change an existing pool. The enemy records are read at each ShowStep.
void UICheatsTestAbilitiesBattle::SetBenchParts(const BenchParts& parts) {
    enemiesCreate_ = parts.enemiesCreate;
    abilityButtonTemplate_ = parts.abilityButtonTemplate;
    abilityButtonParent_ = parts.abilityButtonParent;
}

void UICheatsTestAbilitiesBattle::CreationStep() {
    UICheatsTestBattle::CreationStep();
    cellManager_ = DevPanelKit::FindService<Gameplay::Army::CellManager>();
    statService_ = DevPanelKit::FindService<Battle::StatService>();
    configManager_ = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    targetingSystem_ = DevPanelKit::FindService<Battle::TargetingSystem>();
    abilityManager_ = DevPanelKit::FindService<Battle::AbilityManager>();
    viewService_ = DevPanelKit::FindService<Client::ViewService>();
    poolAbilityButtons_ = MakeButtonPool(abilityButtonTemplate_, abilityButtonParent_);
}

void UICheatsTestAbilitiesBattle::ShowStep() {
    UICheatsTestBattle::ShowStep();
    // Services that were not found during creation are looked up again here. This must precede the
    // spawn loop below, because SpawnEnemy uses the config and cell managers directly.
    if (!cellManager_) cellManager_ = DevPanelKit::Service<Gameplay::Army::CellManager>();
    if (!statService_) statService_ = DevPanelKit::Service<Battle::StatService>();
    if (!configManager_) configManager_ = DevPanelKit::Service<Model::Configs::IConfigManager>();
    if (!targetingSystem_) targetingSystem_ = DevPanelKit::Service<Battle::TargetingSystem>();
    if (!abilityManager_) abilityManager_ = DevPanelKit::Service<Battle::AbilityManager>();
    if (!viewService_) viewService_ = DevPanelKit::FindService<Client::ViewService>();
    // The flag keeps a repeated show from subscribing the handlers twice.
    if (!subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<Battle::EventWarManagerResetArmy>(this, &UICheatsTestAbilitiesBattle::OnResetArmy);
        bus.Subscribe<Battle::EventUnitKilled>(this, &UICheatsTestAbilitiesBattle::OnEventUnitKilled);
        subscribed_ = true;
    }
    // The records are spawned in list order. Their units join enemyUnits_ in OnUnitCreated, and
    // the order of arrival there decides which hero each one is paired with.
    for (const Meta::Army::SquadData& record : enemiesCreate_) SpawnEnemy(record);
}

void UICheatsTestAbilitiesBattle::HideStep() {
    UICheatsTestBattle::HideStep();
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<Battle::EventWarManagerResetArmy>(this, &UICheatsTestAbilitiesBattle::OnResetArmy);
        bus.Unsubscribe<Battle::EventUnitKilled>(this, &UICheatsTestAbilitiesBattle::OnEventUnitKilled);
        subscribed_ = false;
    }
    // The buttons and both unit lists belong to one showing; the next ShowStep spawns its enemies
    // again and pairing restarts at index 0.
    if (poolAbilityButtons_) poolAbilityButtons_->ReleaseAll();
    playerUnits_.clear();
    enemyUnits_.clear();
}

// Finds the unit config by name and its stats by level, then makes them the current draw unit.
// That selection must come before Spawn, which is given only a position and a group. The position
// is the centre of the record's cell on the enemy side.
void UICheatsTestAbilitiesBattle::SpawnEnemy(const Meta::Army::SquadData& squadData) {
    const Model::Configs::IUnit* config = configManager_->UnitTable()->Item(squadData.Name);
    const Model::Configs::IUnitStats* stats = config->LevelStats().Item(squadData.Level);
    TestBattle().SelectDrawUnit(config, stats);
    TestBattle().Spawn(F64Convert::ToEngine(cellManager_->GetCellCenterPosition(CharacterGroup::Enemy,
                                                                                squadData.FieldPosition)),
                       CharacterGroup::Enemy);
}

void UICheatsTestAbilitiesBattle::OnUnitCreated(const Battle::EventUnitCreated& event) {
    UICheatsTestBattle::OnUnitCreated(event);
    if (event.Unit == nullptr) return;
    // The base handler has already run; the bench's own changes apply only in the TestBattle mode,
    // so units of other battles keep their normal stats.
    auto battle = Client::FindService<Battle::IBattleService>(Client::ServiceLocator::Instance());
    if (!battle || battle->CurrentBattleMode() != Meta::Modes::BattleMode::TestBattle) return;
    Battle::Unit& unit = *event.Unit;
    AddIddqd(unit);
    // A unit can be created before ShowStep has filled this pointer, hence the lookup on demand.
    if (!statService_) statService_ = DevPanelKit::Service<Battle::StatService>();
    AddAliasStat(*statService_, unit, &Model::Configs::StatAliasConfig::CanNotMove);
    // Heroes keep the right to attack, since their abilities are what the buttons trigger.
    if (!unit.IsHero()) AddAliasStat(*statService_, unit, &Model::Configs::StatAliasConfig::CanNotAttack);
    if (unit.Group == CharacterGroup::Enemy) {
        enemyUnits_.push_back(&unit);
        return;
    }
    if (!unit.IsHero()) return;
    // At most two heroes stay on the bench. With A and B listed, the arrival of C erases B, then
    // A, and clears the list, so C becomes hero 0 and faces enemy 0. C is not yet listed here and
    // so is not erased.
    if (playerUnits_.size() >= 2) {
        for (auto it = playerUnits_.rbegin(); it != playerUnits_.rend(); ++it) {
            TestBattle().Erase(F64Convert::ToEngine((*it)->Position));
        }
        playerUnits_.clear();
    }
    SelectedUnit(unit);
}

std::vector<std::shared_ptr<Client::UIButtonText>> UICheatsTestAbilitiesBattle::AbilityButtons() const {
    return ShownButtons(poolAbilityButtons_.get());
}

void UICheatsTestAbilitiesBattle::SelectedUnit(Battle::Unit& unit) {
    // A hero already listed is ignored, which keeps its index and the current buttons.
    if (std::find(playerUnits_.begin(), playerUnits_.end(), &unit) != playerUnits_.end()) return;
    playerUnits_.push_back(&unit);
    // The buttons describe the newest hero alone, although a click acts on every listed hero.
    if (poolAbilityButtons_) poolAbilityButtons_->DestroyAll();
    if (unit.DefaultAttackState) {
        AddButton(poolAbilityButtons_.get(), "Default Ability", [this] { OnDefaultAbilityClick(); });
        unit.DefaultAttackState->ShouldAttack = false;
    }
    // Labels count from 1 in the container's order, while the click carries the key. The key is
    // copied into the lambda because the loop's entry does not outlive the iteration.
    int32_t number = 1;
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        const std::string key = entry.first;
        AddButton(poolAbilityButtons_.get(), Ember::Format("Special Ability {0}", number),
                  [this, key] { OnSpecialAbilityClick(key); });
        ++number;
    }
    AddButton(poolAbilityButtons_.get(), "Death", [this] { OnDeathClick(); });
}

// The index must be valid in playerUnits_, since the warning reads that hero's config. With two
// heroes and one enemy, index 0 returns the enemy and index 1 warns and returns null.
Battle::Unit* UICheatsTestAbilitiesBattle::PairedEnemy(size_t index) const {
    if (index < enemyUnits_.size()) return enemyUnits_[index];
    Warn("No bench enemy is paired with " + playerUnits_[index]->Config->Key() + ": it is skipped.");
    return nullptr;
}

void UICheatsTestAbilitiesBattle::OnDefaultAbilityClick() {
    auto machine = DevPanelKit::Service<Battle::DefaultAttackStateMachine>();
    for (size_t i = 0; i < playerUnits_.size(); ++i) {
        Battle::Unit& hero = *playerUnits_[i];
        Battle::Unit* enemy = PairedEnemy(i);
        if (enemy == nullptr || !hero.DefaultAttackState) continue;
        // The reset comes before the target and the state change, so both are applied to a state
        // that has just been reset.
        ResetUnit(hero);
        SetTarget(*hero.DefaultAttackState, enemy);
        machine->ChangeState(*hero.DefaultAttackState, Battle::AttackState::HasTarget);
    }
}

void UICheatsTestAbilitiesBattle::OnSpecialAbilityClick(const std::string& specialAbilityKey) {
    for (size_t i = 0; i < playerUnits_.size(); ++i) {
        Battle::Unit& hero = *playerUnits_[i];
        Battle::Unit* enemy = PairedEnemy(i);
        if (enemy == nullptr) continue;
        // The key comes from the newest hero's buttons, so an earlier hero may lack it. Both a
        // missing entry and an empty one are skipped with a warning.
        const auto* state = hero.SpecialAttackStateMachines.ValueOrNull(specialAbilityKey);
        if (state == nullptr || !*state) {
            Warn(hero.Config->Key() + " has no special ability " + specialAbilityKey + ": it is skipped.");
            continue;
        }
        ResetUnit(hero);
        (*state)->ShouldAttack = true;
        // A zero initial cooldown is set after the reset.
        abilityManager_->SetInitialCooldown(**state, FixMath::F64::Zero, false);
        SetTarget(**state, enemy);
        hero.SetOverriddenMoveTarget(enemy->Position);
    }
}

void UICheatsTestAbilitiesBattle::OnDeathClick() { KillAllPlayerUnits(); }

// Attack states are reset in any case; the animation is reset only if the unit has a view with an
// animator.
void UICheatsTestAbilitiesBattle::ResetUnit(Battle::Unit& unit) {
    unit.ResetAttackStates();
    if (!viewService_) return;
    Client::UnitView* view = nullptr;
    if (!viewService_->TryGetView(unit, view) || view == nullptr) return;
    if (auto animator = view->Animator()) animator->ForceResetAnimation();
}

// The targeting system and the state each take the target, so both must be told to stay in
// agreement.
void UICheatsTestAbilitiesBattle::SetTarget(Battle::AttackMachineState& state, Battle::Unit* target) {
    targetingSystem_->SetNextTargetForState(state, target);
    state.SetTarget(target);
}

void UICheatsTestAbilitiesBattle::KillAllPlayerUnits() {
    auto health = DevPanelKit::Service<Battle::HealthService>();
    // Each kill takes the hero off the list.
    const std::vector<Battle::Unit*> heroes = playerUnits_;
    // Walking the copy matters: OnEventUnitKilled erases from playerUnits_, which would invalidate
    // iterators into it. The protection added in OnUnitCreated is removed before the kill.
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it) {
        RemoveIddqd(**it);
        health->KillHimself(**it);
    }
}

// Any kill releases the buttons, but only a listed hero changes the list. Erasing closes the gap:
// if hero 0 of two dies, the other becomes hero 0.
void UICheatsTestAbilitiesBattle::OnEventUnitKilled(const Battle::EventUnitKilled& event) {
    if (poolAbilityButtons_) poolAbilityButtons_->ReleaseAll();
    const auto found = std::find(playerUnits_.begin(), playerUnits_.end(), event.Unit);
    if (found != playerUnits_.end()) playerUnits_.erase(found);
}

void UICheatsTestAbilitiesBattle::OnResetArmy(const Battle::EventWarManagerResetArmy&) {
    playerUnits_.clear();
    enemyUnits_.clear();
}

const Platform::SerializedMembers<UICheatsTestAbilitiesBattle>& UICheatsTestAbilitiesBattle::Serialized() {
    using T = UICheatsTestAbilitiesBattle;
    using M = Platform::SerializedMembers<T>;
    // The enemy records need their own JSON reader; the other two members use the standard one.
    static const auto members = MembersOf<T>(M::Custom<&T::enemiesCreate_, &ReadSquadRecords>("_enemiesCreate"),
                                             M::Member<&T::abilityButtonTemplate_>("_abilityButtonTemplate"),
                                             M::Member<&T::abilityButtonParent_>("_abilityButtonParent"));
    return members;
}

}  // namespace DevTools
