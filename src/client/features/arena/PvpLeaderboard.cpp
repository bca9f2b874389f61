/*
 * Keeps the player's own row current and shows it among a table's rows. A change of the arena
 * profile makes PvpClientPlayer rebuild its row and raise Changed; a subscribed PvpRoomPlayer then
 * adds its table's place and copies the result into an observable item. PvpLeaderboardDatasource
 * reads that item's place on each call and shifts the table's rows around it. These objects hold
 * plain references, so a client player must outlive its room players.
 */
#include "client/features/arena/PvpLeaderboard.h"

#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceLocator.h"
#include "meta/army/ProfileManager.h"

namespace Client::Arena {

IPvpLeaderBoardItem::~IPvpLeaderBoardItem() = default;
ILeaderboard::~ILeaderboard() = default;
ILeaderboardDatasource::~ILeaderboardDatasource() = default;

// ---- the observable row

PvpLeaderBoardItem::PvpLeaderBoardItem() = default;
PvpLeaderBoardItem::~PvpLeaderBoardItem() = default;

// The row counts as set even when nothing differs. Changed is raised once, after the last field,
// so listeners see a complete row.
bool PvpLeaderBoardItem::SetItem(const PvpLeaderBoardItemDto& row) {
    isDataSet_ = true;
    bool changed = false;
    const auto copy = [&changed](auto& into, const auto& from) {
        if (into != from) {
            into = from;
            changed = true;
        }
    };
    copy(item_.Name, row.Name);
    copy(item_.AvatarId, row.AvatarId);
    copy(item_.Place, row.Place);
    copy(item_.Points, row.Points);
    copy(item_.Power, row.Power);
    copy(item_.IsPlayer, row.IsPlayer);
    if (changed) changed_.Raise();
    return changed;
}

// Raises no Changed, so listeners hear nothing until a SetItem that differs.
void PvpLeaderBoardItem::Reset() {
    isDataSet_ = false;
    item_.AvatarId.reset();
    item_.Name.reset();
    item_.Place = 0;
    item_.Power = 0;
    item_.Points = 0;
}

// ---- the player's own row

PvpClientPlayer::PvpClientPlayer(PlayerInfoHolder holder) : holder_(std::move(holder)) {
    changeToken_ = holder_->Change().Subscribe([this](const Net::NetGetPlayerInfoResult&) { Refresh(); });
}

PvpClientPlayer::~PvpClientPlayer() { Dispose(); }

// Place is left alone because it depends on the table. Changed is raised without comparing;
// SetItem filters out repeats further down.
void PvpClientPlayer::Refresh() {
    auto& locator = ServiceLocator::Instance();
    const auto profile = locator.GetInstance<Meta::Managers::ProfileManager>();
    dto_.AvatarId = profile->AvatarId();
    dto_.Name = profile->Nickname();
    dto_.Power = locator.GetInstance<IArmyPowerCache>()->GetCachedPower();
    dto_.Points = holder_->Data().Points;
    dto_.IsPlayer = true;
    changed_.Raise();
}

void PvpClientPlayer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    holder_->Change().Unsubscribe(changeToken_);
}

// ---- the player's row in one table

PvpRoomPlayer::PvpRoomPlayer(PvpClientPlayer& clientPlayer, ILeaderboard& leaderboard)
    : clientPlayer_(clientPlayer), leaderboard_(leaderboard) {
    // Subscribing first lets the Refresh below come back through Changed and fill this row at
    // once, so the leaderboard must already be able to answer GetPlaceForRating.
    token_ = clientPlayer_.Changed().Subscribe([this] { Refresh(); });
    clientPlayer_.Refresh();
}

PvpRoomPlayer::~PvpRoomPlayer() { Dispose(); }

void PvpRoomPlayer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    clientPlayer_.Changed().Unsubscribe(token_);
}

void PvpRoomPlayer::Refresh() {
    // This row is shared between tables, so Place is written and copied out in one go, before
    // another table's handler overwrites it.
    auto& row = clientPlayer_.Dto();
    row.Place = leaderboard_.GetPlaceForRating(clientPlayer_.Holder()->Data().Points);
    leaderboardItem_.SetItem(row);
}

// ---- the table with the player's row merged in

PvpLeaderboardDatasource::PvpLeaderboardDatasource(IPvpLeaderBoardItem& player, ILeaderboard& leaderboard)
    : player_(player), leaderboard_(leaderboard) {}

PvpLeaderboardDatasource::~PvpLeaderboardDatasource() = default;

int32_t PvpLeaderboardDatasource::TotalCount() {
    const int32_t count = leaderboard_.TotalCount();
    return player_.Item().Place >= 1 ? count + 1 : count;
}

// With the player at place 3, index 1 gives table row 1, index 2 the player, and index 3 table row
// 2, relabelled as place 4. The 64-bit sum keeps the largest index from overflowing.
PvpLeaderBoardItemDto& PvpLeaderboardDatasource::GetItem(int32_t rowIndex) {
    const int32_t place = player_.Item().Place;
    if (int64_t{rowIndex} + 1 == place) {
        // A copy, so a reader's edits never reach the observable item; the next request for this
        // row overwrites it.
        playerRow_ = player_.Item();
        return playerRow_;
    }
    int32_t row = rowIndex;
    if (place >= 0 && int64_t{rowIndex} + 1 >= place) --row;
    auto& item = leaderboard_.GetItem(row);
    item.IsPlayer = false;
    item.Place = rowIndex + 1;
    return item;
}

void PvpLeaderboardDatasource::Prewarm(int32_t startIndex, int32_t count) {
    const int32_t place = player_.Item().Place;
    int32_t start = startIndex;
    if (place >= 0 && int64_t{startIndex} + 1 >= place) --start;
    leaderboard_.Prewarm(start, count);
}

}  // namespace Client::Arena
