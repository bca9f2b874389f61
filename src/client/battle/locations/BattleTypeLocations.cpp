/*
 * Shows and hides the terrains of a location template around a battle. Init hides the battle
 * terrains, activation shows what fits the current state, and deactivation hides it again. The
 * missions kind takes that state from the missions client, which Init must resolve before
 * activation or lookup, while the boss kind keeps its own flag that chooses between battle terrain
 * and lobby.
 */
#include "client/battle/locations/BattleTypeLocations.h"

#include <mutex>

#include "battle/world/IBattleService.h"
#include "client/battle/locations/DragonLocPlatform.h"
#include "client/battle/locations/KrakenController.h"
#include "client/battle/locations/NaviComponents.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

ConstantLocation::~ConstantLocation() = default;
MissionsLocation::~MissionsLocation() = default;
BossLocation::~BossLocation() = default;

void ConstantLocation::Init() {
    location_.SetTerrainActive(false);
}
void ConstantLocation::ActivateBattleLocation() {
    location_.SetTerrainActive(true);
}
void ConstantLocation::DeactivateBattleLocation() {
    location_.SetTerrainActive(false);
}

const Platform::SerializedMembers<ConstantLocation>& ConstantLocation::Serialized() {
    using M = Platform::SerializedMembers<ConstantLocation>;
    static const M members{
        M::Member<&ConstantLocation::objectRegistry_>("_objectRegistry"),
        M::Member<&ConstantLocation::vfxNewSquad_>("_vfxNewSquad"),
        M::Member<&ConstantLocation::location_>("_location"),
    };
    return members;
}

void MissionsLocation::Init() {
    missionsManager2_ = ServiceLocator::Instance().GetInstance<IMissionsManager2Client>();
    normal_.SetTerrainActive(false);
    hard_.SetTerrainActive(false);
}

bool MissionsLocation::IsNormal() const {
    return missionsManager2_->CurrentDifficultyMode() == Meta::Modes::MissionsDifficultyMode::Normal;
}

void MissionsLocation::ActivateBattleLocation() {
    // One read decides both terrains, so they cannot disagree. Setting both also clears the
    // earlier choice: activated under Normal and again under Hard, normal_ goes off and hard_
    // comes on.
    const auto mode = missionsManager2_->CurrentDifficultyMode();
    normal_.SetTerrainActive(mode == Meta::Modes::MissionsDifficultyMode::Normal);
    hard_.SetTerrainActive(mode == Meta::Modes::MissionsDifficultyMode::Hard);
}

void MissionsLocation::DeactivateBattleLocation() {
    normal_.SetTerrainActive(false);
    hard_.SetTerrainActive(false);
}

// Follows the selected difficulty, not what is on screen: after a change the result differs at
// once, while the visible terrain waits for the next activation. A mode other than Normal yields
// hard_.
const BattleLocation& MissionsLocation::GetBattleLocation() const {
    return IsNormal() ? normal_ : hard_;
}

const Platform::SerializedMembers<MissionsLocation>& MissionsLocation::Serialized() {
    using M = Platform::SerializedMembers<MissionsLocation>;
    static const M members{
        M::Member<&MissionsLocation::objectRegistry_>("_objectRegistry"),
        M::Member<&MissionsLocation::vfxNewSquad_>("_vfxNewSquad"),
        M::Member<&MissionsLocation::normal_>("_normal"),
        M::Member<&MissionsLocation::hard_>("_hard"),
    };
    return members;
}

void BossLocation::Init() {
    dragonBoss_.SetTerrainActive(false);
}

// The two nodes get opposite states: with isBattle_ true the terrain is on and the lobby off. A
// missing lobby is skipped.
void BossLocation::ShowForm() const {
    dragonBoss_.SetTerrainActive(isBattle_);
    if (auto* lobby = lobbyLocation_.Get())
        Platform::Engine::Current()->SetActive(*lobby, !isBattle_);
}

void BossLocation::ActivateBattleLocation() {
    const auto mode = ServiceLocator::Instance().GetInstance<Battle::IBattleService>()->CurrentBattleMode();
    // The flag is sticky: once true it survives activations in other modes until
    // SwitchType(false). An AutoTestBoss battle sets it without a SwitchType call.
    isBattle_ = isBattle_ || mode == Meta::Modes::BattleMode::AutoTestBoss;
    ShowForm();
}

void BossLocation::DeactivateBattleLocation() {
    dragonBoss_.SetTerrainActive(false);
    if (auto* lobby = lobbyLocation_.Get())
        Platform::Engine::Current()->SetActive(*lobby, false);
}

void BossLocation::SwitchType(bool isBattle) {
    // Asking for the form already set touches no node, so after a deactivation it brings nothing
    // back; a change of form or an activation does.
    if (isBattle == isBattle_)
        return;
    isBattle_ = isBattle;
    ShowForm();
}

const Platform::SerializedMembers<BossLocation>& BossLocation::Serialized() {
    using M = Platform::SerializedMembers<BossLocation>;
    // isBattle_ is run-time state and stays out of the table, so a new object starts in the lobby
    // form.
    static const M members{
        M::Member<&BossLocation::objectRegistry_>("_objectRegistry"),
        M::Member<&BossLocation::vfxNewSquad_>("_vfxNewSquad"),
        M::Member<&BossLocation::dragonBoss_>("_dragonBoss"),
        M::Member<&BossLocation::areas_>("_areas"),
        M::Member<&BossLocation::awayArea_>("_awayArea"),
        M::Member<&BossLocation::pullAreas_>("_pullAreas"),
        M::Member<&BossLocation::puddlePositions_>("_puddlePositions"),
        M::Member<&BossLocation::lobbyLocation_>("_lobbyLocation"),
    };
    return members;
}

void RegisterLocationTypes() {
    static std::once_flag once;
    // Callers arriving together wait until the first has finished, and if it throws, the next call
    // tries again. The flag covers this block alone.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<NaviLocationSurface>();
        ResourceTypes::Register<BossUnitsSphereArea>();
        ResourceTypes::Register<ConstantLocation>();
        ResourceTypes::Register<MissionsLocation>();
        ResourceTypes::Register<BossLocation>();
        ResourceTypes::Register<DragonLocPlatform>();
    });
    RegisterKrakenSceneTypes();
    RegisterNaviComponentTypes();
}

}  // namespace Client
