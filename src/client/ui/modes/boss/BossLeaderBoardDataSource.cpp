/*
 * Turns one ranking answer into row data by joining three sources: the answer's entries, hero data
 * parsed from them up front, and cached user info. Rows are numbered from 0 and shown places from
 * 1. The heroes run parallel to the entries, so the answer must not change after construction. A
 * row can be shown before its user info has arrived; Prewarm asks for what is absent, and reading
 * the row again later picks it up.
 */
#include "client/ui/modes/boss/BossLeaderBoardDataSource.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"

namespace Client::Boss {

// Reads the source afresh on each call, so the same row can gain a nickname later. An unset row
// throws, whereas HasFullInformation just answers false.
BossLeaderBoardData BossLeaderBoardItemDataSource::GetItem() const {
    if (dataSource_ == nullptr) throw Ember::InvalidOperationException("The leaderboard row has no data source");
    return dataSource_->GetDataItem(rowIndex_);
}

bool BossLeaderBoardItemDataSource::HasFullInformation() const {
    return dataSource_ != nullptr && dataSource_->HasFullData(rowIndex_);
}

BossLeaderBoardDataSource::BossLeaderBoardDataSource(LeaderBoard leaderBoard) : leaderBoard_(std::move(leaderBoard)) {
    auto& locator = ServiceLocator::Instance();
    users_ = locator.GetInstance<UserInfoManager>();
    auth_ = locator.GetInstance<Net::AuthInfoManager>();
    requests_ = locator.GetInstance<Net::GameServerRequestManager>();
    const auto serializer = locator.GetInstance<Meta::Managers::HeroDataSerializer>();
    if (leaderBoard_.LeaderBoard) {
        heroes_.reserve(leaderBoard_.LeaderBoard->size());
        for (const auto& entry : *leaderBoard_.LeaderBoard) {
            // Pushes an empty hero when there is no serializer, since heroes_ must keep one
            // element per entry for the shared row index to hold.
            heroes_.push_back(serializer ? serializer->ParseHeroData(entry.HeroData) : Meta::Managers::SerializedHeroData{});
        }
    }
}

BossLeaderBoardDataSource::~BossLeaderBoardDataSource() = default;

int32_t BossLeaderBoardDataSource::TotalCount() const {
    return leaderBoard_.LeaderBoard ? static_cast<int32_t>(leaderBoard_.LeaderBoard->size()) : 0;
}

// The single range check for row access; it also covers an answer without a list, whose count is
// 0.
const BossLeaderBoardDataSource::LeaderBoard::BossLeaderBoardEntry& BossLeaderBoardDataSource::Entry(int32_t row) const {
    if (row < 0 || row >= TotalCount()) {
        throw Ember::ArgumentOutOfRangeException("row", std::to_string(row), "No such leaderboard row.");
    }
    return (*leaderBoard_.LeaderBoard)[static_cast<size_t>(row)];
}

const Meta::Managers::SerializedHeroData& BossLeaderBoardDataSource::HeroAt(int32_t row) const {
    // Called only for its range check; the entry itself is not needed.
    Entry(row);
    return heroes_[static_cast<size_t>(row)];
}

BossLeaderBoardItemDataSource BossLeaderBoardDataSource::GetItem(int32_t row) { return {this, row}; }

BossLeaderBoardData BossLeaderBoardDataSource::GetDataItem(int32_t row) const {
    const auto& entry = Entry(row);
    const auto& hero = heroes_[static_cast<size_t>(row)];
    const std::string userId = entry.UserId.value_or("");
    // Without the auth service no row is marked as the player's.
    const bool isPlayer = auth_ != nullptr && userId == auth_->UserId();
    UserInfoManager::UserInfo info;
    // With cached info the row gets the user's avatar and nickname; otherwise the shorter
    // constructor below builds it from hero data alone.
    if (users_ != nullptr && users_->GetLoadedInfo(userId, info)) {
        return BossLeaderBoardData(userId, row + 1, info.Avatar.value_or(""), info.Nickname.value_or(""),
                                   hero.HeroAvatar.value_or(""), hero.HeroLevel, entry.Points, isPlayer);
    }
    return BossLeaderBoardData(userId, row + 1, hero.HeroAvatar.value_or(""), hero.HeroLevel, entry.Points, isPlayer);
}

bool BossLeaderBoardDataSource::HasFullData(int32_t row) const {
    // The range is tested here so that a bad row answers false rather than throwing from Entry.
    if (users_ == nullptr || row < 0 || row >= TotalCount()) return false;
    UserInfoManager::UserInfo info;
    return users_->GetLoadedInfo(Entry(row).UserId.value_or(""), info);
}

int32_t BossLeaderBoardDataSource::GetPlayerIndex() const {
    if (auth_ == nullptr) return -1;
    for (int32_t row = 0; row < TotalCount(); ++row) {
        if (Entry(row).UserId.value_or("") == auth_->UserId()) return row;
    }
    return -1;
}

void BossLeaderBoardDataSource::Prewarm(int32_t startIndex, int32_t count) {
    // A call made while a request is running is dropped, not queued, so the caller has to ask
    // again.
    if (users_ == nullptr || (requests_ != nullptr && requests_->IsBusy())) return;
    const int32_t first = std::max(startIndex, 0);
    // Uses the unclamped start, so a window hanging over the top shrinks: start -5 with count 30
    // covers rows 0 to 24, not 0 to 29.
    const int32_t end = std::min(TotalCount(), startIndex + count);
    std::vector<std::string> missing;
    for (int32_t row = first; row < end; ++row) {
        if (!HasFullData(row)) missing.push_back(Entry(row).UserId.value_or(""));
    }
    if (missing.empty()) return;
    users_->MakeUsersRequest(std::move(missing));
}

}  // namespace Client::Boss
