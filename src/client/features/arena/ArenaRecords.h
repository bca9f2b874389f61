#pragma once
// Plain arena records the screens fill and show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/DateTime.h"
#include "client/net/responses/ArenaResponses.h"

namespace Platform {
class Sprite;
}

namespace Client::Arena {

struct PvpSeasonDto {
    int32_t SeasonNumber = 0;
    DateTime SeasonStartDate{};
    DateTime SeasonTillDate{};
    std::shared_ptr<const Platform::Sprite> Background;
};

struct PvpLeagueDto {
    std::string Key;
    std::shared_ptr<const Platform::Sprite> Icon;
    int32_t RequiredPoints = 0;
    std::vector<Net::RewardEntry> Reward;
};

struct PvpLockData {
    PvpLockData(bool isLocked, int32_t campaignLockLevel) : IsLocked(isLocked), CampaignLockLevel(campaignLockLevel) {}

    bool IsLocked;
    int32_t CampaignLockLevel;
};

enum class PvpHistoryItemStatus : int32_t { ToBeClaimed = 0, Claimed = 1, NoReward = 2 };

// One past arena round.
class PvpHistoryItem {
public:
    PvpHistoryItem(int32_t roundNumber, DateTime startDate, DateTime endDate, std::string qualifyingLeague,
                   int32_t rank, PvpHistoryItemStatus status);
    // The same round with another status.
    PvpHistoryItem(const PvpHistoryItem& source, PvpHistoryItemStatus status);
    PvpHistoryItem(const PvpHistoryItem&) = default;
    PvpHistoryItem& operator=(const PvpHistoryItem&) = default;

    // "RoundNumber: ..., StartDate: ..." over the six fields; dates as UTC "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

    int32_t RoundNumber;
    DateTime StartDate;
    DateTime EndDate;
    std::string QualifyingLeague;
    int32_t Rank;
    PvpHistoryItemStatus Status;
};

}  // namespace Client::Arena
