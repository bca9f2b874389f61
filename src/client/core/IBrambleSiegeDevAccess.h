#pragma once
// What the developer tools may do to a running tower-capture battle. The mode stands above the
// client and the tools beside it, so the mode installs its implementation here; the battle's
// internals stay closed to everyone else.

#include <cstdint>
#include <memory>
#include <vector>

namespace Client {

class IBrambleSiegeDevAccess {
public:
    // The sides as the mode numbers them.
    enum class Side : int32_t { Self = 0, Neutral = 1, Enemy = 2 };
    // The battle model's states the tools may switch to.
    enum class State : int32_t { Lose = 1, Win = 2 };

    struct TowerState {
        int32_t Id = 0;
        int32_t Level = 0;
        float UnitsCount = 0.0f;
        Side Faction = Side::Neutral;
    };

    virtual ~IBrambleSiegeDevAccess();

    // The towers of the running battle in the battle's order. Without a battle model each of
    // these fails with an InvalidOperationException and changes nothing.
    virtual std::vector<TowerState> Towers() = 0;
    // The model's own state switch, which publishes the change the battle end follows.
    virtual void SwitchState(State state) = 0;
    // The level, the config and abilities read again, the tower's placement refreshed and the
    // change published. False, with nothing changed, when no active placement shows the tower;
    // a level without a row for the tower's type fails with an ArgumentOutOfRangeException.
    virtual bool SetLevel(int32_t towerId, int32_t level) = 0;
    virtual void SetUnitsCount(int32_t towerId, int32_t count) = 0;

    // None until the mode installs one.
    static std::shared_ptr<IBrambleSiegeDevAccess> Current();
    // Returns the previous one.
    static std::shared_ptr<IBrambleSiegeDevAccess> Install(std::shared_ptr<IBrambleSiegeDevAccess> next);
};

}  // namespace Client
