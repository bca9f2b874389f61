#pragma once
// The boss damage ranking as rows: one server answer, each row's place its position in the
// list, the players' names and avatars taken from the user-info cache once they arrive.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/features/boss/BossLeaderBoardData.h"
#include "client/net/responses/BossResponses.h"
#include "meta/army/HeroDataSerializer.h"

namespace Client::Net {
class AuthInfoManager;
class GameServerRequestManager;
}  // namespace Client::Net

namespace Client::Boss {

class UserInfoManager;

template <class TItem>
class IBossLeaderBoardDatasource {
public:
    virtual ~IBossLeaderBoardDatasource() = default;
    virtual int32_t TotalCount() const = 0;
    virtual TItem GetItem(int32_t rowIndex) = 0;
    // Starts loading the missing data of rows startIndex to startIndex + count - 1.
    virtual void Prewarm(int32_t startIndex, int32_t count) = 0;
    // The player's own row, or -1.
    virtual int32_t GetPlayerIndex() const = 0;
};

template <class TItem>
class IBossLeaderBoardView {
public:
    virtual ~IBossLeaderBoardView() = default;
    virtual void Reset() = 0;
    virtual void SetContent(const TItem& item) = 0;
    // The row still lacks data.
    virtual bool IsNeedRequestData() const = 0;
    virtual void SetVisibility(bool visible) = 0;
};

class BossLeaderBoardDataSource;

// One row of a data source; the source outlives the rows that show it.
class BossLeaderBoardItemDataSource {
public:
    BossLeaderBoardItemDataSource() = default;
    BossLeaderBoardItemDataSource(BossLeaderBoardDataSource* dataSource, int32_t rowIndex)
        : dataSource_(dataSource), rowIndex_(rowIndex) {}

    BossLeaderBoardData GetItem() const;
    bool HasFullInformation() const;
    int32_t RowIndex() const { return rowIndex_; }
    bool IsSet() const { return dataSource_ != nullptr; }

private:
    BossLeaderBoardDataSource* dataSource_ = nullptr;
    int32_t rowIndex_ = -1;
};

class BossLeaderBoardDataSource final : public IBossLeaderBoardDatasource<BossLeaderBoardItemDataSource> {
public:
    using LeaderBoard = Net::NetGetBossLeaderBoardResult;

    // Services from the program's locator.
    explicit BossLeaderBoardDataSource(LeaderBoard leaderBoard);
    ~BossLeaderBoardDataSource() override;

    int32_t TotalCount() const override;
    BossLeaderBoardItemDataSource GetItem(int32_t row) override;
    BossLeaderBoardData GetDataItem(int32_t row) const;
    bool HasFullData(int32_t row) const;
    int32_t GetPlayerIndex() const override;
    // Nothing while a game request is in flight; else one user-info request for the users of
    // the window whose info is missing, not awaited.
    void Prewarm(int32_t startIndex, int32_t count) override;

    const LeaderBoard& Answer() const { return leaderBoard_; }
    const Meta::Managers::SerializedHeroData& HeroAt(int32_t row) const;

private:
    const LeaderBoard::BossLeaderBoardEntry& Entry(int32_t row) const;

    LeaderBoard leaderBoard_;
    std::vector<Meta::Managers::SerializedHeroData> heroes_;
    std::shared_ptr<UserInfoManager> users_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::shared_ptr<Net::GameServerRequestManager> requests_;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossLeaderBoardDataSource, "Client.Boss.BossLeaderBoardDataSource")
