/*
 * Turns one fetched race board into rows for a list and answers for the player's own row. The
 * constructor fixes the row order once, and later reads refresh points, place and user info inside
 * those rows without sorting them again. Names and avatars come from the user info cache, which
 * Prewarm asks to load ahead of scrolling, so a row can be read before its name is known.
 * GetPlayer reuses the player's row from the list, or a spare one when the board does not hold it.
 */
#include "client/ui/modes/race/RaceLeaderboardDataSource.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/logging/ILog.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/net/AuthInfoManager.h"
#include "meta/army/ProfileManager.h"

namespace Client::Race {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.Race.RaceLeaderboardDataSource");
    return logger;
}

// Missing, empty and whitespace-only text all count as blank. The unsigned char parameter matters
// because isspace is undefined for negative char values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

IRaceLeaderboardDataSource::~IRaceLeaderboardDataSource() = default;

RaceLeaderboardDataSource::RaceLeaderboardDataSource(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                                     Races::RaceLeaderboardPair& pair, bool isGlobal)
    : pair_(&pair),
      isGlobal_(isGlobal),
      userInfos_(locator.GetInstance<Boss::UserInfoManager>()),
      auth_(locator.GetInstance<Net::AuthInfoManager>()),
      profile_(locator.GetInstance<Meta::Managers::ProfileManager>()) {
    const std::string& playerId = PlayerId();
    const auto entries = pair.GetLeaderboardEntries(isGlobal);
    const auto serverPlayer = pair.GetPlayerEntry(playerId, isGlobal);
    std::optional<RaceLeaderboardCombinedData> heldAside;
    rows_.reserve(entries.size());
    for (const auto& entry : entries) {
        RaceLeaderboardCombinedData row;
        row.UserId = entry.UserId.value_or("");
        row.Dto.Points = pair.GetPlayerPoints(row.UserId);
        row.Dto.IsPlayer = row.UserId == playerId;
        FillUserInfo(row);
        // Only a player whose points differ from the fetched entry is held aside; with equal
        // points the row keeps the server's place, ties included.
        if (row.Dto.IsPlayer && row.Dto.Points != serverPlayer.Points) {
            heldAside = std::move(row);
        } else {
            rows_.push_back(std::move(row));
        }
    }
    if (heldAside) {
        // Below every row with at least as many points, scanning from the top.
        size_t at = 0;
        while (at < rows_.size() && rows_[at].Dto.Points >= heldAside->Dto.Points) ++at;
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(*heldAside));
    }
}

RaceLeaderboardDataSource::~RaceLeaderboardDataSource() = default;

const std::string& RaceLeaderboardDataSource::PlayerId() const {
    // A static empty string lets the method return a reference even without an auth manager.
    static const std::string none;
    return auth_ ? auth_->UserId() : none;
}

// Leaves the row as it was when the info is not loaded, so a name filled earlier survives. A
// loaded user "42" with a blank nickname becomes "Player42".
void RaceLeaderboardDataSource::FillUserInfo(RaceLeaderboardCombinedData& row) {
    if (!userInfos_) return;
    Boss::UserInfoManager::UserInfo info;
    if (!userInfos_->GetLoadedInfo(row.UserId, info)) return;
    row.Dto.AvatarId = IsBlank(info.Avatar) ? std::string(DefaultAvatar) : *info.Avatar;
    row.Dto.Name = IsBlank(info.Nickname) ? DefaultNamePrefix + row.UserId : *info.Nickname;
}

const RaceLeaderboardItemDto& RaceLeaderboardDataSource::GetItem(int32_t rowIndex) {
    // A negative index turns into a huge size_t, so at() throws out_of_range for it just as for
    // one past the end.
    auto& row = rows_.at(static_cast<size_t>(rowIndex));
    row.Dto.Points = pair_->GetPlayerPoints(row.UserId);
    row.Dto.Place = rowIndex + 1;
    FillUserInfo(row);
    return row.Dto;
}

void RaceLeaderboardDataSource::Prewarm(int32_t startIndex, int32_t count) {
    // The empty check must come before the clamp, whose upper bound would otherwise be -1, below
    // its lower bound.
    if (!userInfos_ || userInfos_->IsServerBusy() || rows_.empty()) return;
    const auto last = static_cast<int32_t>(rows_.size()) - 1;
    const int32_t start = std::clamp(startIndex, 0, last);
    std::vector<std::string> ids;
    Boss::UserInfoManager::UserInfo info;
    // The count limits missing users, not rows scanned: from row 10 with count 3, if 10 and 12 are
    // loaded, the request holds rows 11, 13 and 14.
    for (int32_t i = start; i <= last && static_cast<int32_t>(ids.size()) < count; ++i) {
        const auto& userId = rows_[static_cast<size_t>(i)].UserId;
        if (!userInfos_->GetLoadedInfo(userId, info)) ids.push_back(userId);
    }
    if (!ids.empty()) userInfos_->MakeUsersRequest(std::move(ids));
}

int32_t RaceLeaderboardDataSource::TotalCount() const { return pair_->GetCount(isGlobal_); }

std::shared_ptr<RaceLeaderboardItem> RaceLeaderboardDataSource::GetPlayer() {
    const std::string& playerId = PlayerId();
    auto found = std::find_if(rows_.begin(), rows_.end(),
                              [&playerId](const RaceLeaderboardCombinedData& row) { return row.UserId == playerId; });
    RaceLeaderboardCombinedData* row = nullptr;
    if (found != rows_.end()) {
        row = &*found;
    } else {
        Logger()->Warning(Ember::Format("Player user is not found in rating (global: {0}), using direct",
                                        isGlobal_ ? "True" : "False"));
        // Rebuilt at each such call, so nothing from an earlier one lingers.
        direct_ = RaceLeaderboardCombinedData{playerId, {}};
        row = &direct_;
    }
    // The player's own profile overrides the cached public info, and here an absent avatar or
    // nickname becomes empty text, not a default.
    if (profile_) {
        row->Dto.AvatarId = profile_->AvatarId().value_or("");
        row->Dto.Name = profile_->Nickname().value_or("");
    }
    row->Dto.IsPlayer = true;
    row->Dto.Points = pair_->GetPlayerPoints(playerId);
    // This place comes from the pair and is written into the shared row; GetItem later replaces it
    // with the row's position.
    row->Dto.Place = pair_->CalculatePlayerPlace(playerId, isGlobal_);
    auto item = std::make_shared<RaceLeaderboardItem>();
    item->SetItem(row->Dto);
    return item;
}

}  // namespace Client::Race
