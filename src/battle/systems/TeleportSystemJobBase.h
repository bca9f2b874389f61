#pragma once
// The destination search of a teleport system: one item per unit of the batch. At the start
// it takes the batch's unit ids and the registry's previous-step positions and existence
// flags; items read only those.

#include <cstdint>
#include <vector>

#include "battle/kernel/Job.h"
#include "math/F64Vec3.h"

namespace Battle {

class Unit;
class UnitSystem;

class TeleportSystemJobBase : public Job {
public:
    // The batch stays the system's; the job reads it at the start only.
    TeleportSystemJobBase(const std::vector<Unit*>& assassins, UnitSystem& unitSystem, IServiceLocator& locator);

    void Start(int count) override;

protected:
    UnitSystem* unitSystem_;
    const std::vector<Unit*>* assassins_;
    // Unit ids of the batch, index-aligned with it.
    std::vector<int32_t> assassinIndeces_;
    const std::vector<FixMath::F64Vec3>* characterPositions_ = nullptr;
    const std::vector<bool>* existingCharacters_ = nullptr;
    int32_t charactersCount_ = 0;
};

}  // namespace Battle
