#pragma once
// The capped radius query of the hex areas: per circle, the lowest-slot units of one side
// inside it, at most maxApply, skipping units already affected.

#include <cstdint>
#include <vector>

#include "battle/combat/AoeInfo.h"
#include "battle/kernel/Job.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "math/F64Vec3.h"

namespace Battle {

class UnitSystem;

// Reads the registry's lists in place and the caller's circle and skip lists as they stand at
// Start: nothing may change them until Complete. Each circle writes only its own result list.
class GetCharactersInRadiusFromPositionMaxJob final : public Job {
public:
    using AoeInfo = GameWorld::Characters::AoeInfo;
    // {index: the circle's place in the circle list, affectedIndex: the unit's slot}.
    using AffectedCharacterInRadiusWithPos = GetUnitsInRadiusFromPositionJob::AffectedCharacterInRadiusWithPos;

    GetCharactersInRadiusFromPositionMaxJob(UnitSystem& unitSystem, const std::vector<AoeInfo>& positionRadiuses,
                                            const std::vector<int32_t>& affectedCharactersBefore,
                                            IServiceLocator& locator);

    // Runs the query for circles 0 .. count - 1.
    void Start(int count) override;
    // Waits, then merges the circles' lists, circle by circle and slot by slot.
    void Complete() override;

    // The results of the last run, read after Complete; reused between runs.
    std::vector<AffectedCharacterInRadiusWithPos> AppliedCharacterRadiusesWithPos;

protected:
    void Execute(int index) override;

private:
    bool IsSkipped(int32_t slot) const;

    UnitSystem* unitSystem_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<int32_t>* characterGroups_ = nullptr;
    int32_t charactersCount_ = 0;
    const std::vector<AoeInfo>* positionRadiuses_;
    const std::vector<int32_t>* affectedCharactersBefore_;
    int32_t affectedCharactersBeforeCount_ = 0;
    PerIndexResults<AffectedCharacterInRadiusWithPos> tempResults_;
};

}  // namespace Battle
