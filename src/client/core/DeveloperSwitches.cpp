#include "client/core/DeveloperSwitches.h"

#include <atomic>

namespace Client {

namespace {
std::atomic<bool> ratingCheckDisabled{false};
}

bool BattlePassCheatSwitches::IsRatingCheckDisabled() { return ratingCheckDisabled.load(); }
void BattlePassCheatSwitches::SetRatingCheckDisabled(bool value) { ratingCheckDisabled.store(value); }

}  // namespace Client
