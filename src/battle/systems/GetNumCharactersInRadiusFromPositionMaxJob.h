#pragma once
// The capped radius query: per circle, up to maxApply targetable units of the circle's groups
// inside it, taken in the targeting system's list order (not nearest first).

#include <cstdint>
#include <vector>

#include "battle/combat/AoeInfo.h"
#include "battle/kernel/Job.h"
#include "math/F64Vec3.h"

namespace Battle {

class TargetingSystem;
class UnitSystem;

// Reads the registry's and the targeting system's lists in place; writes only its circle's list.
class GetNumCharactersInRadiusFromPositionMaxJob final : public Job {
public:
    GetNumCharactersInRadiusFromPositionMaxJob(IServiceLocator& locator, UnitSystem& unitSystem,
                                               TargetingSystem& targetingSystem);

    // count: the number of circles of PositionRadiuses to process.
    void Start(int count) override;

    // Filled by the owner before each start.
    std::vector<GameWorld::Characters::AoeInfo> PositionRadiuses;
    // Per circle: the registry indices found.
    std::vector<std::vector<int32_t>> targets;

protected:
    void Execute(int index) override;

private:
    const std::vector<bool>* existingCharacters = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions = nullptr;
    UnitSystem* unitSystem_;
    TargetingSystem* targetingSystem_;
};

}  // namespace Battle
