#pragma once
// The aura query: for every registry slot, the aura source that covers the unit. A unit inside
// several sources' circles goes to the nearest one, and at equal distance to the source with
// the larger registry index, so the answer does not depend on the order the sources run in.

#include <cstdint>
#include <mutex>
#include <vector>

#include "battle/kernel/Job.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class UnitSystem;

// One aura source.
struct UnitRadius {
    // Registry index of the source unit.
    int32_t sourceIndex = 0;
    FixMath::F64 sqrRadius;
    // Index of the covered group in the registry's allGroups.
    int32_t targetGroupIndex = 0;
};

// Reads the registry's lists and the owner's sources in place. It is the one job that writes
// shared per-unit entries: every compare-and-replace of them happens under one lock.
class GetUnitsInRadiusJob final : public Job {
public:
    struct RadiusInfo {
        int32_t sourceIndex = -1;
        // Squared horizontal distance to that source.
        FixMath::F64 distance = FixMath::F64::MaxValue;
    };

    GetUnitsInRadiusJob(UnitSystem& unitSystem, const std::vector<UnitRadius>& characterRadiuses,
                        IServiceLocator& locator);

    // count: the number of sources to process.
    void Start(int count) override;

    // Per registry slot: the registry index of the covering source, or -1.
    std::vector<int32_t> AppliedCharacterRadiusesHash;

protected:
    void Execute(int index) override;

private:
    UnitSystem* unitSystem_;
    const std::vector<UnitRadius>* characterRadiuses_;
    const std::vector<bool>* existingCharacters_ = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<int32_t>* characterGroups_ = nullptr;
    int32_t charactersCount_ = 0;
    std::vector<RadiusInfo> temp_;
    std::mutex tempLock_;
};

}  // namespace Battle
