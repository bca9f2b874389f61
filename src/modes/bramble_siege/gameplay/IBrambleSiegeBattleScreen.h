#pragma once
// What the battle manager asks of the mode's battle screen, which lives in the screens folder
// above this one.

#include <cstdint>

namespace BrambleSiege::Gameplay::Data {
class Battlefield;
}

namespace BrambleSiege::Gameplay {

class IBrambleSiegeBattleScreen {
public:
    virtual ~IBrambleSiegeBattleScreen();
    virtual void SetContent(const Data::Battlefield* battlefield, int32_t level) = 0;
    virtual void Cleanup() = 0;
    // The fraction of the screen height the top and bottom bars take together, half each.
    virtual void EnableFiller(float fraction) = 0;
    virtual void DisableFiller() = 0;
};

}  // namespace BrambleSiege::Gameplay
