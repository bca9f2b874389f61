#pragma once
// Picks, per query, one target whose ground distance from a point lies strictly between two
// radii: the candidate at (the query's drawn number mod the candidate count), in the order of
// the targeting's target list. The numbers are drawn before the start, so the pick does not
// depend on the workers.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/world/CharacterData.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleRandom;
class TargetingSystem;
class UnitSystem;

class GetUnitsInMinMaxRadiusJob : public Job {
public:
    struct ElementInfo {
        FixMath::F64Vec3 position;
        FixMath::F64 sqrRadiusMin;
        FixMath::F64 sqrRadiusMax;
        int32_t groupsMask = 0;
    };

    // The queries stay the caller's; the job reads them in place.
    GetUnitsInMinMaxRadiusJob(const std::vector<ElementInfo>& elementsInfos, UnitSystem& unitSystem,
                              TargetingSystem& targetingSystem, BattleRandom& random, IServiceLocator& locator);

    // On the simulation thread: clears the results and draws one number per query, in order.
    void Start(int count) override;

    // Registry index per query of the last start, -1 for none.
    const std::vector<int32_t>& Targets() const { return targets_; }

protected:
    void Execute(int index) override;

private:
    std::unique_ptr<std::vector<int32_t>> TakeList();
    void ReturnList(std::unique_ptr<std::vector<int32_t>> list);

    const std::vector<ElementInfo>* elementsInfos_;
    UnitSystem* unitSystem_;
    TargetingSystem* targetingSystem_;
    BattleRandom* random_;
    std::vector<int32_t> targets_;
    std::vector<int32_t> randoms_;
    std::mutex poolLock_;
    std::vector<std::unique_ptr<std::vector<int32_t>>> pool_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<CharacterData>* characterDatas_ = nullptr;
};

}  // namespace Battle
