#pragma once
// The query of the projectile-borne areas: per area, the units of its target group it passed
// since the last refresh and has not hit yet, in registry order.

#include <cstdint>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/systems/AreaEffectPiercing.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "math/F64Vec3.h"

namespace Battle {

class UnitSystem;

// Reads the registry's lists, the active list and the hit list in place; nothing writes them
// while it runs. Writes only the result list of its own area index.
class GetUnitsInRadiusPiercingJob final : public Job {
public:
    using AffectedCharacter = GetUnitsInRadiusFromPositionJob::AffectedCharacter;
    using AffectedCharacterInRadiusWithPos = GetUnitsInRadiusFromPositionJob::AffectedCharacterInRadiusWithPos;

    GetUnitsInRadiusPiercingJob(UnitSystem& unitSystem, const std::vector<AffectedCharacter>& affectedCharactersBefore,
                                const std::vector<AreaEffectPiercing>& positionRadiuses, IServiceLocator& locator);

    void Start(int count) override;
    void Complete() override;

    // The merged results of the last run, area index ascending.
    std::vector<AffectedCharacterInRadiusWithPos> AppliedCharacterRadiusesWithPos;

protected:
    void Execute(int index) override;

private:
    static bool IsHitAt(const AreaEffectPiercing& area, FixMath::F64Vec3 center, FixMath::F64Vec3 unitPosition);

    UnitSystem* unitSystem_;
    const std::vector<AreaEffectPiercing>* positionRadiuses_;
    const std::vector<AffectedCharacter>* affectedCharactersBefore_;
    const std::vector<bool>* existingCharacters = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions = nullptr;
    const std::vector<int32_t>* characterGroups = nullptr;
    PerIndexResults<AffectedCharacterInRadiusWithPos> tempResults_;
};

}  // namespace Battle
