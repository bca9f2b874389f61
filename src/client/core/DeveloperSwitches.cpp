/*
 * Holds two process-wide flags, both off at start, behind static accessors. They are atomic, so
 * reading and writing one from different threads is no data race.
 */
#include "client/core/DeveloperSwitches.h"

#include <atomic>

namespace Client {

namespace {
std::atomic<bool> ratingCheckDisabled{false};
std::atomic<bool> galleryModeOn{false};
}

bool BattlePassCheatSwitches::IsRatingCheckDisabled() { return ratingCheckDisabled.load(); }
void BattlePassCheatSwitches::SetRatingCheckDisabled(bool value) { ratingCheckDisabled.store(value); }

bool TestBattleGallerySwitch::IsGalleryModeOn() { return galleryModeOn.load(); }
void TestBattleGallerySwitch::SetGalleryModeOn(bool value) { galleryModeOn.store(value); }

}  // namespace Client
