#pragma once
// Lists, per query, the targets whose ground distance from a point lies strictly between two
// radii, from the regular targeting's target list. Results are registry indices, in the
// order of that list.

#include <cstdint>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/world/CharacterData.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class TargetingSystem;
class UnitSystem;

class GetTargetInMinMaxRadiusJob : public Job {
public:
    struct ElementInfo {
        ElementInfo() = default;
        ElementInfo(FixMath::F64Vec3 position, FixMath::F64 sqrRadiusMin, FixMath::F64 sqrRadiusMax, int32_t groupsMask,
                    int32_t group, bool needsTarget)
            : position(position),
              sqrRadiusMin(sqrRadiusMin),
              sqrRadiusMax(sqrRadiusMax),
              groupsMask(groupsMask),
              group(group),
              needsTarget(needsTarget) {}

        FixMath::F64Vec3 position;
        FixMath::F64 sqrRadiusMin;
        FixMath::F64 sqrRadiusMax;
        // The groups that may be found.
        int32_t groupsMask = 0;
        // The querying unit's group; not read here.
        int32_t group = 0;
        // False skips the query.
        bool needsTarget = false;
    };

    // The queries stay the caller's; the job reads them in place.
    GetTargetInMinMaxRadiusJob(const std::vector<ElementInfo>& elementsInfos, UnitSystem& unitSystem,
                               TargetingSystem& targetingSystem, IServiceLocator& locator);

    void Start(int count) override;
    // The targets of query index of the last start; null beyond its count.
    const std::vector<int32_t>* GetTargets(int index) const;

protected:
    void Execute(int index) override;

private:
    const std::vector<ElementInfo>* elementsInfos_;
    UnitSystem* unitSystem_;
    TargetingSystem* targetingSystem_;
    std::vector<std::vector<int32_t>> targets_;
    int processedCount_ = 0;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<CharacterData>* characterDatas_ = nullptr;
};

}  // namespace Battle
