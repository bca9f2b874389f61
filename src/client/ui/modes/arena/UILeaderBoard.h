#pragma once
// The arena board as a recycling list of rating rows: rows bind as they scroll in, rows still
// without data ask again every frame and have the board fetch them in batches, and two buttons
// move to the player's row or to the top.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/ui/framework/LeaderBoardScroll.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/modes/arena/CombinedLeaderboard.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace Client::Arena {

class UIPageArenaUserElement;

class UILeaderBoard : public UIBase {
public:
    static constexpr int32_t DataSourceDefaultCount = 30;

    struct Entry {
        std::weak_ptr<UIPageArenaUserElement> View;
        PvpLeaderBoardItem Data;
        int32_t RowIndex = -1;
        bool IsDisplayed = false;
    };
    // Where a jump goes and whether it takes the fixed time (else the fixed speed).
    using ScrollPlan = LeaderBoardScrollPlan;

    UILeaderBoard();
    ~UILeaderBoard() override;

    // Keeps the data source alive while it shows it.
    void SetContent(CombinedDatasourcePtr datasource);
    // Rows and a player's row that their owner keeps alive while shown.
    void SetContent(ILeaderboardDatasource& rows, IPvpLeaderBoardItem& player);
    void ScrollToTop();
    void MoveToPlayer();

    static ScrollPlan PlanScrollToTop(int32_t firstShownIndex, int32_t differenceForTime);
    // half = ceil(viewport / element) / 2; past the player's row from above, the target lies below it.
    static ScrollPlan PlanMoveToPlayer(float viewportHeight, float elementSize, int32_t playerPlace,
                                       int32_t firstShownIndex, int32_t differenceForTime);

    const std::vector<std::unique_ptr<Entry>>& Entries() const { return entries_; }
    std::shared_ptr<InfinityScrollRect> List() const { return list_.lock(); }

    static const Platform::SerializedMembers<UILeaderBoard>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    void Bind(int32_t viewIndex, int32_t dataIndex);
    void Unbind(int32_t viewIndex);
    void Reach(const ScrollPlan& plan);

    std::vector<std::weak_ptr<UIPageArenaUserElement>> rows_;
    std::weak_ptr<InfinityScrollRect> list_;
    std::weak_ptr<UIButton> buttonMoveToPlayer_;
    std::weak_ptr<UIButton> buttonMoveToTop_;
    float scrollSpeed_ = 7500.0f;
    float scrollTime_ = 1.0f;
    int32_t differenceForTime_ = 50;

    std::vector<std::unique_ptr<Entry>> entries_;
    CombinedDatasourcePtr datasource_;
    ILeaderboardDatasource* source_ = nullptr;
    IPvpLeaderBoardItem* player_ = nullptr;
};

void RegisterLeaderBoardTypes();

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::UILeaderBoard, "Client.Arena.UILeaderBoard")
