/*
 * Lays out displayed troops and the listed heroes in a grid on the battlefield and adds two
 * buttons that switch their animation. Creation looks up services and builds the button pool,
 * showing spawns the units and adds the buttons, and hiding returns the buttons. Spawning goes
 * through the test battle service's current selection, the same one the gallery's cards set.
 * Navigation is switched off on each spawned unit so that it does not steer away from its place.
 */
#include "tools/dev/TestBattleParade.h"

#include "battle/setup/CellManager.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "platform/ui/InputField.h"
#include "client/util/F64Convert.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

using Battle::CharacterGroup;
using Client::F64Convert;

namespace {

void StopSteering(Battle::Unit& unit) {
    // Units without a navigation agent are left as they are.
    if (unit.NavigationAgent) unit.NavigationAgent->SetEnabled(false);
}

}  // namespace

UICheatsTestAllUnitsBattle::UICheatsTestAllUnitsBattle() = default;
UICheatsTestAllUnitsBattle::~UICheatsTestAllUnitsBattle() = default;

// Call this before CreationStep, which builds the button pool from the template and parent given
// here. An animation service passed in is kept, since the later lookups run just when the pointer
// is empty.
void UICheatsTestAllUnitsBattle::SetParadeParts(const ParadeParts& parts) {
    numUnitsInRow_ = parts.numUnitsInRow;
    unitsOffset_ = parts.unitsOffset;
    heroesByRows_ = parts.heroesByRows;
    heroesOffset_ = parts.heroesOffset;
    buttonsParent_ = parts.buttonsParent;
    buttonTemplate_ = parts.buttonTemplate;
    animationServiceClient_ = parts.animationService;
}

void UICheatsTestAllUnitsBattle::CreationStep() {
    UICheatsTestBattle::CreationStep();
    configManager_ = DevPanelKit::FindService<Model::Configs::IConfigManager>();
    cellManager_ = DevPanelKit::FindService<Gameplay::Army::CellManager>();
    healthBarManager_ = DevPanelKit::FindService<Client::HealthBarManager>();
    if (!animationServiceClient_) animationServiceClient_ = DevPanelKit::FindService<Battle::IAnimationService>();
    poolButtons_ = MakeButtonPool(buttonTemplate_, buttonsParent_);
}

void UICheatsTestAllUnitsBattle::ShowStep() {
    UICheatsTestBattle::ShowStep();
    // Looks again for whatever was not yet available at creation. The config and cell managers are
    // dereferenced while spawning, whereas the health bar manager is optional and checked at its
    // use.
    if (!configManager_) configManager_ = DevPanelKit::Service<Model::Configs::IConfigManager>();
    if (!cellManager_) cellManager_ = DevPanelKit::Service<Gameplay::Army::CellManager>();
    if (!healthBarManager_) healthBarManager_ = DevPanelKit::FindService<Client::HealthBarManager>();
    // Runs on each show, so every showing spawns the parade anew.
    SpawnTroops();
    SpawnHeroes();
    AddButton(poolButtons_.get(), "All units run", [this] { AllUnitsRun(); });
    AddButton(poolButtons_.get(), "All units idle", [this] { AllUnitsIdle(); });
}

void UICheatsTestAllUnitsBattle::HideStep() {
    UICheatsTestBattle::HideStep();
    // The pool is null until CreationStep has run, so hiding before that is harmless here.
    if (poolButtons_) poolButtons_->DestroyAll();
}

std::vector<std::shared_ptr<Client::UIButtonText>> UICheatsTestAllUnitsBattle::Buttons() const {
    return ShownButtons(poolButtons_.get());
}

void UICheatsTestAllUnitsBattle::SpawnTroops() {
    const Platform::Vector3 origin = F64Convert::ToEngine(cellManager_->GetCellCenterPosition(CharacterGroup::Player, 0));
    Platform::Vector3 offset;
    int32_t inRow = 0;
    for (auto&& [key, troop] : *configManager_->TroopsTable()) {
        // Skipped before the offset moves, so a troop that is not displayed leaves no gap in its
        // row.
        if (!troop->IsDisplayed()) continue;
        SpawnUnit(*troop, 10, origin + offset, CharacterGroup::Player);
        ++inRow;
        // With 3 per row and offsets of 2 in x and 4 in z, the first troops stand at x 0, 2 and 4;
        // the third brings the count to 3, so the fourth starts at x 0, z -4. A row size of 1 or
        // less puts each troop in a row of its own.
        if (inRow < numUnitsInRow_) {
            offset.x += unitsOffset_.x;
        } else {
            inRow = 0;
            offset.x = 0.0f;
            offset.z -= unitsOffset_.z;
        }
    }
}

void UICheatsTestAllUnitsBattle::SpawnHeroes() {
    const Platform::Vector3 origin = F64Convert::ToEngine(cellManager_->GetCellCenterPosition(CharacterGroup::Enemy, 6));
    Platform::Vector3 offset;
    // The column key has no part in the placement: columns keyed 1 and 5 still stand one offset
    // apart when they follow each other.
    for (const auto& [column, keys] : heroesByRows_) {
        for (const std::string& key : keys) {
            auto* const* hero = configManager_->HeroTable()->ValueOrNull(key);
            // Covers a key absent from the table, an entry holding null and a hero that is not
            // displayed. None of them moves the offset, so the next hero closes up.
            if (hero == nullptr || *hero == nullptr || !(*hero)->IsDisplayed()) continue;
            SpawnUnit(**hero, 10, origin + offset, CharacterGroup::Enemy);
            offset.z += heroesOffset_.z;
        }
        offset.z = 0.0f;
        // Advances even when the whole column was skipped, which leaves an empty strip of that
        // width.
        offset.x += heroesOffset_.x;
    }
    // Comes last because ShowStep spawns the troops before the heroes, so both groups are on the
    // field by now.
    if (healthBarManager_) healthBarManager_->SetVisibility(false);
}

void UICheatsTestAllUnitsBattle::SpawnUnit(const Model::Configs::IUnit& unitConfig, int32_t level,
                                           Platform::Vector3 position, CharacterGroup characterGroup) {
    const Model::Configs::IUnitStats* stats = unitConfig.LevelStats().Item(level);
    // Must precede the spawn calls, which take a place and a side but no unit: the selection tells
    // them what to create. It stays on the last parade unit afterwards.
    TestBattle().SelectDrawUnit(&unitConfig, stats);
    // A hero is spawned as a single unit, any other type as a squad whose members are stopped one
    // by one. A spawn that returns nothing is passed over.
    if (unitConfig.SquadType() == Meta::Army::SquadType::HERO) {
        if (Battle::Unit* unit = TestBattle().Spawn(position, characterGroup)) StopSteering(*unit);
        return;
    }
    if (auto squad = TestBattle().SpawnSquad(position, characterGroup)) {
        for (Battle::Unit* unit : *squad) StopSteering(*unit);
    }
}

void UICheatsTestAllUnitsBattle::AllUnitsRun() { SetAnimationForAllUnits(Model::Configs::CharacterAnimationType::Run); }

void UICheatsTestAllUnitsBattle::AllUnitsIdle() { SetAnimationForAllUnits(Model::Configs::CharacterAnimationType::Idle); }

void UICheatsTestAllUnitsBattle::SetAnimationForAllUnits(Model::Configs::CharacterAnimationType type) {
    // Covers whatever the service lists as spawned on both sides, so units placed by hand change
    // animation along with the parade.
    for (auto&& [group, units] : TestBattle().Spawned()) {
        for (Battle::Unit* unit : units) SetAnimationForUnit(*unit, type);
    }
}

void UICheatsTestAllUnitsBattle::SetAnimationForUnit(Battle::Unit& unit, Model::Configs::CharacterAnimationType type) {
    if (!animationServiceClient_) animationServiceClient_ = DevPanelKit::Service<Battle::IAnimationService>();
    auto& animations = *animationServiceClient_;
    // The flag is raised for this one change and lowered right after, so keep the three calls
    // together and in this order. The duration is asked for the same unit and type that is being
    // set.
    animations.ForceSetAnimationFlag(unit, true);
    animations.SetAnimation(unit, type, animations.GetAnimationDuration(unit, type));
    animations.ForceSetAnimationFlag(unit, false);
}

const Platform::SerializedMembers<UICheatsTestAllUnitsBattle>& UICheatsTestAllUnitsBattle::Serialized() {
    using T = UICheatsTestAllUnitsBattle;
    using M = Platform::SerializedMembers<T>;
    // The animation service is absent from this table because it comes from SetParadeParts or the
    // service lookup, not from serialized data.
    static const auto members = MembersOf<T>(
        M::Member<&T::numUnitsInRow_>("_numUnitsInRow"), M::Member<&T::unitsOffset_>("_unitsOffset"),
        M::Member<&T::heroesByRows_>("_heroesByRows"), M::Member<&T::heroesOffset_>("_heroesOffset"),
        M::Member<&T::buttonsParent_>("_buttonsParent"), M::Member<&T::buttonTemplate_>("_buttonTemplate"));
    return members;
}

}  // namespace DevTools
