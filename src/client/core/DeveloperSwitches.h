#pragma once
// Switches the developer menu flips for client code below it. They change nothing unless the
// developer gate (the handshake's developer flag) is open; they are never saved.

namespace Client {

class BattlePassCheatSwitches {
public:
    // While on, the arena pass unlock skips the rating check.
    static bool IsRatingCheckDisabled();
    static void SetRatingCheckDisabled(bool value);
};

// The test-battle panel's gallery mode; while on, taps on the hero points do nothing.
class TestBattleGallerySwitch {
public:
    static bool IsGalleryModeOn();
    static void SetGalleryModeOn(bool value);
};

}  // namespace Client
