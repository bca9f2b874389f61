/*
 * Resolves a battle mode to a location key, fetches that entry from the shared registry and hands
 * its bounds and circle obstacles to the navigation system. The loaded entry then serves the
 * geometry queries: army-frame offsets, the bounds rectangle and random points of named sphere
 * groups. Initialize() has to run before a load, which goes through the services it looks up.
 * Position and bounds queries throw when no location is loaded, while IsPointInSomeArea() answers
 * false.
 */
#include "battle/navigation/LocationWrap.h"

#include <array>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "battle/navigation/ILocationSkinService.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IBossManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "math/F64Quat.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;

namespace {

// The mode's number indexes the table, so the names must stay in the order of the enum's values. A
// number outside the table is printed as it is: 15 gives "15".
std::string ModeName(BattleMode mode) {
    static constexpr std::array<std::string_view, 15> names = {
        "None",   "Campaign", "Missions",     "Arena",   "HonorHunt",    "EditorSimulation", "Replay",       "TestBattle",
        "BrambleSiege", "AutoTest", "AutoTestBoss", "Library", "MissionsHard", "TournamentPvE", "TournamentPvP"};
    const auto raw = static_cast<int32_t>(mode);
    return raw >= 0 && static_cast<size_t>(raw) < names.size() ? std::string(names[static_cast<size_t>(raw)])
                                                               : std::to_string(raw);
}

const ::Model::Configs::ResourceBundleTemplateConfig& Required(const ::Model::Configs::ResourceBundleTemplateConfig* row,
                                                               BattleMode mode) {
    if (row == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("No location row for battle type {0}", ModeName(mode)));
    }
    return *row;
}

}  // namespace

void LocationWrap::Initialize(IServiceLocator& locator) {
    bossManager_ = std::make_unique<Meta::Core::ServiceLocation::LazyService<IBossManager>>(locator);
    // Only the raw pointer is kept, so something else must keep the battle service alive for as
    // long as this object uses it.
    battleService_ = locator.GetInstance<IBattleService>().get();
    locationSkinService_ = std::make_unique<Meta::Core::ServiceLocation::LazyService<ILocationSkinService>>(locator);
    locationSharedDataRegistry_ = locator.GetInstance<LocationSharedDataRegistry>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    navigationSystem_ = locator.GetInstance<NavigationSystem>();
}

// The lookup comes before any call to the navigation system, so an unknown key leaves the crowd
// with the bounds and obstacles it had.
void LocationWrap::LoadLocationData(const std::string& locationKey) {
    const LocationSharedData* data = locationSharedDataRegistry_->Get(locationKey);
    if (data == nullptr) {
        locationKey_.clear();
        locationData_.reset();
        throw Ember::KeyNotFoundException(
            Ember::Format("Location '{0}' is not in the \"locations\" document", locationKey));
    }
    // The pointer set next has an empty owner: resetting or replacing it never deletes the
    // registry's entry, yet the same member can also own data given to SetCurrentSharedData().
    locationKey_ = locationKey;
    // The registry owns its entries for the whole battle.
    locationData_ = std::shared_ptr<const LocationSharedData>(std::shared_ptr<const LocationSharedData>(), data);
    if (const NavigationSharedData* navigation = data->GetNavigation(NavMeshType::Normal)) {
        navigationSystem_->setAreaBounds(navigation->Width, navigation->Height, navigation->Offset.X(),
                                         navigation->Offset.Y());
    } else {
        navigationSystem_->removeAreaBounds();
    }
    // addObstacle() appends, so the circles of the previous location have to go first.
    navigationSystem_->removeObstacles();
    // The ground plane is X and Z: a position of (3, 0, 5) becomes the 2D centre (3, 5). Only the
    // X part of Size is used.
    for (const NavigationObstacleSharedData& obstacle : data->NavigationObstacles) {
        navigationSystem_->addObstacle(
            ObstacleRef::Circle(F64Vec2(obstacle.Position.X(), obstacle.Position.Z()), obstacle.Size.X()));
    }
}

// The key is resolved first, so a mode without a usable skin throws while the current location is
// still in place.
void LocationWrap::LoadLocationData(BattleMode mode) { LoadLocationData(LocationKeyOf(mode)); }

std::string LocationWrap::LocationKeyOf(BattleMode mode) const {
    switch (mode) {
        case BattleMode::Campaign:
        case BattleMode::EditorSimulation:
        case BattleMode::Replay:
        case BattleMode::TestBattle:
        case BattleMode::AutoTest: {
            const auto* skin = locationSkinService_->Instance()->GetSelectedCampaignSkin();
            if (skin == nullptr || !skin->LocationTemplateId()) {
                throw Ember::InvalidOperationException(
                    Ember::Format("No campaign location skin for battle type {0}", ModeName(mode)));
            }
            return *skin->LocationTemplateId();
        }
        case BattleMode::Missions:
            return Required(locationSkinService_->Instance()->GetMissionsSkin(), mode).Key();
        case BattleMode::MissionsHard:
            return Required(locationSkinService_->Instance()->GetMissionsSkinHard(), mode).Key();
        case BattleMode::Arena:
            return Required(locationSkinService_->Instance()->GetArenaSkin(), mode).Key();
        case BattleMode::HonorHunt:
        case BattleMode::AutoTestBoss:
            // The row depends on the current boss, so the boss manager must already know the boss
            // when such a mode is loaded.
            return Required(locationSkinService_->Instance()->GetHonorHuntSkin(bossManager_->Instance()->BossId()), mode)
                .Key();
        case BattleMode::Library:
            return Required(locationSkinService_->Instance()->GetLibrarySkin(), mode).Key();
        default:
            // Names the battle's own mode, whatever was asked.
            throw Ember::NotImplementedException(
                Ember::Format("Battle type {0} is unsupported", ModeName(battleService_->CurrentBattleMode())));
    }
}

// Leaves the navigation system alone, so the crowd keeps its bounds and obstacles. Null data
// counts as no location.
void LocationWrap::SetCurrentSharedData(std::string locationKey, std::shared_ptr<const LocationSharedData> data) {
    locationKey_ = std::move(locationKey);
    locationData_ = std::move(data);
}

const LocationSharedData& LocationWrap::Current() const {
    if (!locationData_) {
        throw Ember::InvalidOperationException("No location is loaded");
    }
    return *locationData_;
}

const CharacterGroupSharedData& LocationWrap::Side(CharacterGroup group) const {
    const CharacterGroupSharedData* side = Current().GetCharacterGroup(group);
    if (side == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Location {0} has no army frame for side {1}", locationKey_, EnumName(group)));
    }
    return *side;
}

// Rotates first, then moves. With the side at (10, 0, 0) turned by 180 degrees about Y, the offset
// (2, 0, 0) becomes (-2, 0, 0) and ends at (8, 0, 0).
F64Vec3 LocationWrap::GetWorldPosition(CharacterGroup group, F64Vec3 offset) const {
    const CharacterGroupSharedData& side = Side(group);
    return side.Rotation * offset + side.Position;
}

// Undoes GetWorldPosition() in reverse order: (8, 0, 0) less (10, 0, 0) is (-2, 0, 0), which turns
// back to (2, 0, 0). Fixed-point rounding can leave a tiny difference.
F64Vec3 LocationWrap::GetOffset(CharacterGroup group, F64Vec3 worldPosition) const {
    const CharacterGroupSharedData& side = Side(group);
    return F64Quat::Inverse(side.Rotation) * (worldPosition - side.Position);
}

// Height runs along Z and the point's Y is ignored. The edges count as inside: a centre of 5 and a
// width of 10 accept X from 0 to 10.
bool LocationWrap::IsPointWithinBounds(F64Vec3 point) const {
    const LocationBoundsSharedData& bounds = Current().Bounds;
    const F64 halfW = bounds.Width / F64(2);
    const F64 halfH = bounds.Height / F64(2);
    return bounds.Center.X() - halfW <= point.X() && point.X() <= bounds.Center.X() + halfW &&
           bounds.Center.Z() - halfH <= point.Z() && point.Z() <= bounds.Center.Z() + halfH;
}

// Uses the limits of IsPointWithinBounds(), so the result passes that test. Around a centre of (0,
// 0, 0) with width 10 and height 6, (7, 1, -4) becomes (5, 1, -3).
F64Vec3 LocationWrap::GetClosestPointToFlagBounds(F64Vec3 point) const {
    const LocationBoundsSharedData& bounds = Current().Bounds;
    const F64 halfW = bounds.Width / F64(2);
    const F64 halfH = bounds.Height / F64(2);
    const F64 x = F64::Clamp(point.X(), bounds.Center.X() - halfW, bounds.Center.X() + halfW);
    const F64 z = F64::Clamp(point.Z(), bounds.Center.Z() - halfH, bounds.Center.Z() + halfH);
    return F64Vec3(x, point.Y(), z);
}

const BossUnitsSphereAreaSharedDataGroup& LocationWrap::GetNonEmptySphereGroup(const std::string& name) const {
    // No location, an unknown group and an empty group all end in the same error, so callers may
    // index the areas without a further check.
    const BossUnitsSphereAreaSharedDataGroup* group =
        locationData_ ? locationData_->GetSphereGroup(name) : nullptr;
    if (group == nullptr || group->Areas.empty()) {
        throw NoAreasError(name);
    }
    return *group;
}

Ember::GameDesignException LocationWrap::NoAreasError(const std::string& groupName) const {
    return Ember::GameDesignException(Ember::Format("Location {0} has no areas in group '{1}'", locationKey_, groupName));
}

// The group is known to have areas, so the remainder never divides by zero: a draw of 17 over 5
// areas picks index 2. The same random source then serves the point, so added or reordered draws
// change later results.
F64Vec3 LocationWrap::GetRandomPositionInGroup(const std::string& name) {
    const auto& areas = GetNonEmptySphereGroup(name).Areas;
    // One draw even for a single area.
    auto index = static_cast<size_t>(battleRandom_->Next() % static_cast<int32_t>(areas.size()));
    return BossUnitsSphereAreaMath::GetRandomPointOnCircle(areas[index], *battleRandom_);
}

F64Vec3 LocationWrap::GetRandomPositionMoveTo(const std::string& attackType, F64 /*aoeRadius*/) {
    return GetRandomPositionInGroup(attackType);
}

F64Vec3 LocationWrap::GetRandomPositionAwayMoveTo() {
    return GetRandomPositionInGroup(std::string(BossUnitsSphereAreaSharedDataGroup::Away));
}

// One matching area is enough. An unknown or empty group gives false here, where the random draws
// throw.
bool LocationWrap::IsPointInSomeArea(F64Vec3 point, const std::string& attackType) const {
    const BossUnitsSphereAreaSharedDataGroup* group =
        locationData_ ? locationData_->GetSphereGroup(attackType) : nullptr;
    if (group == nullptr) {
        return false;
    }
    for (const auto& area : group->Areas) {
        if (BossUnitsSphereAreaMath::IsPointInArea(area, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace Battle
