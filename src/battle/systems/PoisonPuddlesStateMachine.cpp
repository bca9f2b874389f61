/*
 * On the swing's hit, throws projectiles at fixed spots read from the location's shared data, or a
 * single one at the state's target position when there are no spots to use. PerformAttack picks
 * the spots and records them in the state, and ShootProjectile turns each into a flight of
 * constant duration. The range attack service receives the state along with each shot.
 */
#include "battle/systems/PoisonPuddlesStateMachine.h"

#include <algorithm>
#include <string>

#include "battle/combat/RangeAttackService.h"
#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "battle/content/LocationSharedData.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void PoisonPuddlesStateMachine::Initialize(IServiceLocator& locator) {
    rangeAttackService_ = locator.GetInstance<RangeAttackService>();
    locationWrap_ = locator.GetInstance<LocationWrap>();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void PoisonPuddlesStateMachine::PerformAttack(PoisonPuddlesMachineState& state) {
    const LocationSharedData* location = locationWrap_ ? locationWrap_->GetCurrentSharedData() : nullptr;
    const BossUnitsSphereAreaSharedDataGroup* group =
        location != nullptr ? location->GetSphereGroup(std::string(BossUnitsSphereAreaSharedDataGroup::Puddle))
                            : nullptr;
    // A location without the group counts as one with no spots: one shot at the target position.
    const int32_t areas = group != nullptr ? static_cast<int32_t>(group->Areas.size()) : 0;
    // The smaller number wins: 5 configured shots on a location with 3 areas give 3, taken in the
    // group's order.
    const int32_t shots = std::min(state.Config().NumShots(), areas);
    // Replaces the positions of the previous attack. The clamp matters because a negative shot
    // count cast to size_t would ask for a huge list.
    state.TargetPositions.assign(static_cast<size_t>(std::max(shots, 0)), F64Vec3::Zero());
    if (shots < 1) {
        ShootProjectile(state.TargetPosition(), state);
        return;
    }
    for (int32_t i = 0; i < shots; ++i) {
        const F64Vec3 position = group->Areas[static_cast<size_t>(i)].Position;
        state.TargetPositions[static_cast<size_t>(i)] = position;
        ShootProjectile(position, state);
    }
}

// The projectile takes time per unit of distance, so that is derived from the fixed flight time:
// for a distance of 12, 12 / 0.6 is 20 and 1 / 20 is 0.05, which over 12 gives 0.6 again.
void PoisonPuddlesStateMachine::ShootProjectile(F64Vec3 targetPos, PoisonPuddlesMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    const F64 distance = F64Vec3::Length(targetPos - unit.Position);
    // A spot under the caster lands at the projectile's next update instead of dividing by 0.
    const F64 durPerMeter = distance > F64::Zero ? F64::One / (distance / FlightTime) : F64::Zero;
    const auto* info = config.AbilityInfoIdRef();
    const F64 attack = F64::FromInt(config.Attack());
    rangeAttackService_->ShootProjectile(std::string(RangePivotKey), unit, nullptr, attack,
                                         F64::FromInt(config.AoeRadius()), 360, F64::Zero, config.AttackType(),
                                         info != nullptr ? info->SourceEffectIdRef() : nullptr,
                                         info != nullptr ? info->TargetEffectIdRef() : nullptr, false, &state, attack,
                                         targetPos, durPerMeter, false, std::nullopt);
}

}  // namespace Battle
