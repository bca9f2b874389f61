/*
 * Follows presses and releases on one tower until two taps close together call its Upgrade. The
 * tower, both press times and the flag for a finished first tap carry the state from call to call.
 */
#include "modes/bramble_siege/view/SelectionControllerUpgradeHandler.h"

#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/time/Time.h"

namespace BrambleSiege {

void SelectionControllerUpgradeHandler::ProcessTapStart(TowerPlacement* placement) {
    if (placement != placement_) {
        secondTap_ = false;
        placement_ = placement;
    }
    if (placement == nullptr) {
        return;
    }
    const float now = Platform::Time::UnscaledTime();
    if (!secondTap_) {
        firstPress_ = now;
    } else if (now - firstPress_ > SecondPressWithin) {
        // A second press at 1.2 s after the first is too late and counts as a new first press.
        secondTap_ = false;
        firstPress_ = now;
    } else {
        secondPress_ = now;
    }
}

void SelectionControllerUpgradeHandler::ProcessTapFinished(TowerPlacement* placement) {
    if (placement == nullptr || placement != placement_) {
        placement_ = nullptr;
        secondTap_ = false;
        return;
    }
    if (!secondTap_) {
        secondTap_ = true;
        return;
    }
    const float now = Platform::Time::UnscaledTime();
    // Measured from the first press. With presses at 0 and 0.8 s, a release at 1.9 s upgrades; at
    // 2.1 s the flag stays set and 0.8 becomes the first press, so another press up to 1.8 s would
    // have been in time.
    if (now - firstPress_ > SecondReleaseWithin) {
        // The second tap becomes the first.
        firstPress_ = secondPress_;
        return;
    }
    secondTap_ = false;
    placement_ = nullptr;
    if (Gameplay::Data::Tower* tower = placement->Tower()) {
        tower->Upgrade();
    }
}

}  // namespace BrambleSiege
