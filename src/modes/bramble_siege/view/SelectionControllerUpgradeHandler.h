#pragma once
// Recognises a double tap on one of the player's towers and asks the tower to upgrade.
// Unscaled time, so a paused game still counts.

namespace BrambleSiege {

class TowerPlacement;

class SelectionControllerUpgradeHandler {
public:
    static constexpr float SecondPressWithin = 1.0f;
    static constexpr float SecondReleaseWithin = 2.0f;

    // A press that begins on one of the player's towers.
    void ProcessTapStart(TowerPlacement* placement);
    // A release over a tower.
    void ProcessTapFinished(TowerPlacement* placement);

    TowerPlacement* Placement() const { return placement_; }
    bool SecondTap() const { return secondTap_; }

private:
    float firstPress_ = 0.0f;
    float secondPress_ = 0.0f;
    bool secondTap_ = false;
    TowerPlacement* placement_ = nullptr;
};

}  // namespace BrambleSiege
