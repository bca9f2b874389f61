#pragma once
// What every arena table shares: the observable row, the table and list-source interfaces,
// the player's own row built from the arena profile, and the source that shows that row at
// its place among a table's rows.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/persistence/sections/PvpLeaderBoardItemDto.h"
#include "client/ui/framework/UIEvent.h"

namespace Client::Arena {

using LeaderboardChangedEvent = UIEvent<>;

class IPvpLeaderBoardItem {
public:
    virtual ~IPvpLeaderBoardItem();
    virtual const PvpLeaderBoardItemDto& Item() const = 0;
    virtual LeaderboardChangedEvent& Changed() = 0;
};

class PvpLeaderBoardItem final : public IPvpLeaderBoardItem {
public:
    PvpLeaderBoardItem();
    ~PvpLeaderBoardItem() override;

    const PvpLeaderBoardItemDto& Item() const override { return item_; }
    LeaderboardChangedEvent& Changed() override { return changed_; }
    bool IsDataSet() const { return isDataSet_; }

    // Copies the fields that differ; Changed and true only when one did.
    bool SetItem(const PvpLeaderBoardItemDto& row);
    // Leaves IsPlayer as it is.
    void Reset();

private:
    PvpLeaderBoardItemDto item_;
    bool isDataSet_ = false;
    LeaderboardChangedEvent changed_;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard();
    // 1-based place the points would take among the rows.
    virtual int32_t GetPlaceForRating(int32_t points) = 0;
    virtual int32_t TotalCount() = 0;
    // Rows are handed out themselves and changed in place by their readers.
    virtual PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) = 0;
    // Prepares the rows about to be shown.
    virtual void Prewarm(int32_t startIndex, int32_t count) = 0;
};

class ILeaderboardDatasource {
public:
    virtual ~ILeaderboardDatasource();
    virtual int32_t TotalCount() = 0;
    virtual PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) = 0;
    virtual void Prewarm(int32_t startIndex, int32_t count) = 0;
};

// The player's own row, refreshed on every change of the arena profile.
class PvpClientPlayer {
public:
    explicit PvpClientPlayer(PlayerInfoHolder holder);
    ~PvpClientPlayer();
    PvpClientPlayer(const PvpClientPlayer&) = delete;
    PvpClientPlayer& operator=(const PvpClientPlayer&) = delete;

    PvpLeaderBoardItemDto& Dto() { return dto_; }
    LeaderboardChangedEvent& Changed() { return changed_; }
    const PlayerInfoHolder& Holder() const { return holder_; }

    void Refresh();
    void Dispose();

private:
    PlayerInfoHolder holder_;
    PvpLeaderBoardItemDto dto_;
    LeaderboardChangedEvent changed_;
    uint64_t changeToken_ = 0;
    bool disposed_ = false;
};

// The player's row with its place in one table.
class PvpRoomPlayer {
public:
    PvpRoomPlayer(PvpClientPlayer& clientPlayer, ILeaderboard& leaderboard);
    ~PvpRoomPlayer();
    PvpRoomPlayer(const PvpRoomPlayer&) = delete;
    PvpRoomPlayer& operator=(const PvpRoomPlayer&) = delete;

    PvpLeaderBoardItem& LeaderboardItem() { return leaderboardItem_; }
    void Dispose();

private:
    void Refresh();

    PvpClientPlayer& clientPlayer_;
    ILeaderboard& leaderboard_;
    PvpLeaderBoardItem leaderboardItem_;
    LeaderboardChangedEvent::Token token_ = 0;
    bool disposed_ = false;
};

// A table's rows with the player's row at its place: item i is the player when i + 1 equals
// the player's place; the rows from there on move down by one.
class PvpLeaderboardDatasource final : public ILeaderboardDatasource {
public:
    PvpLeaderboardDatasource(IPvpLeaderBoardItem& player, ILeaderboard& leaderboard);
    ~PvpLeaderboardDatasource() override;

    // One more than the table while the player is ranked, so every row stays reachable.
    int32_t TotalCount() override;
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override;
    void Prewarm(int32_t startIndex, int32_t count) override;
    void Dispose() {}

private:
    IPvpLeaderBoardItem& player_;
    ILeaderboard& leaderboard_;
    // The player's row as handed out; Item() itself stays read-only.
    PvpLeaderBoardItemDto playerRow_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpLeaderBoardItem, "Client.Arena.PvpLeaderBoardItem")
EMBER_TYPE_NAME(Client::Arena::ILeaderboard, "Client.Arena.ILeaderboard")
