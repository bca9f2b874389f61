#pragma once
// What the puddle target chooser reads of a puddle ability's state.

#include <cstdint>

namespace Battle {

class IPuddlesMachineState {
public:
    virtual ~IPuddlesMachineState() = default;
    // Radius of the target search around the caster, world units.
    virtual int32_t TargetsFindingRadius() const = 0;
    // Puddles per cast, also the number of targets wanted.
    virtual int32_t NumPuddles() const = 0;
};

}  // namespace Battle
