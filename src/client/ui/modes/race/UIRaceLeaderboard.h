#pragma once
// The race board as a recycling list of rows: rows bind as they scroll in, rows still without a
// name ask again every frame and have the source fetch user infos 30 at a time, and two buttons
// move to the player's row or to the top.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/modes/race/RaceLeaderboardDataSource.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace Client::Race {

class UIWindowRaceUserElement;

class UIRaceLeaderboard : public UIBase {
public:
    static constexpr int32_t DataSourceDefaultCount = 30;

    struct Entry {
        std::weak_ptr<UIWindowRaceUserElement> Element;
        std::shared_ptr<RaceLeaderboardItem> Item = std::make_shared<RaceLeaderboardItem>();
        int32_t RowIndex = -1;
        bool IsDisplayed = false;
    };

    UIRaceLeaderboard();
    ~UIRaceLeaderboard() override;

    // Keeps the source and its player's item while it shows them.
    void SetContent(std::shared_ptr<IRaceLeaderboardDataSource> dataSource);
    void ScrollToTop();
    void MoveToPlayer();

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::shared_ptr<RaceLeaderboardItem>& PlayerItem() const { return player_; }
    std::shared_ptr<InfinityScrollRect> List() const { return list_.lock(); }

    static const Platform::SerializedMembers<UIRaceLeaderboard>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    void EnsureEntries();
    void Bind(int32_t elementIndex, int32_t rowIndex);
    void Unbind(int32_t elementIndex);
    void Reach(int32_t target, bool forTime);

    std::weak_ptr<InfinityScrollRect> list_;
    std::vector<std::weak_ptr<UIWindowRaceUserElement>> elements_;
    std::weak_ptr<UIButton> buttonMoveToPlayer_;
    std::weak_ptr<UIButton> buttonMoveToTop_;
    float scrollSpeed_ = 7500.0f;
    float scrollTime_ = 1.0f;
    int32_t differenceForTime_ = 50;

    std::vector<Entry> entries_;
    bool entriesMade_ = false;
    std::shared_ptr<IRaceLeaderboardDataSource> dataSource_;
    std::shared_ptr<RaceLeaderboardItem> player_;
};

}  // namespace Client::Race

EMBER_TYPE_NAME(Client::Race::UIRaceLeaderboard, "Client.Race.UIRaceLeaderboard")
