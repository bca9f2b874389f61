/*
 * Picks the localization key for a leaderboard title by type and length; Room and Region share one
 * pair of keys, Global has its own.
 */
#include "client/features/arena/PvpRegionManager.h"

namespace Client::Arena {

PvpRegionManager::PvpRegionManager() = default;
PvpRegionManager::~PvpRegionManager() = default;

std::string PvpRegionManager::GetRegionLocalizationKey(LeaderboardType type, bool isShort) {
    switch (type) {
        case LeaderboardType::Room:
        case LeaderboardType::Region:
            return isShort ? "leaderboardRegionTitleShort" : "leaderboardRegionTitle";
        case LeaderboardType::Global:
            return isShort ? "leaderboardGlobalTitleShort" : "leaderboardGlobalTitle";
    }
    // Reached only by a number outside 0 to 2 cast to the enum.
    return "region_name";
}

}  // namespace Client::Arena
