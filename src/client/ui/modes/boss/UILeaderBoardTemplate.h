#pragma once
// A ranked list over a data source: a fixed set of row views that the recycling list binds as
// rows scroll in, a button to the player's row and one to the top, and the missing data of the
// rows in view fetched a window at a time. The members are defined in UILeaderBoardTemplateImpl.h
// and instantiated once per concrete list.

#include <cstdint>
#include <memory>
#include <vector>

#include "client/ui/framework/LeaderBoardScroll.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/modes/boss/BossLeaderBoardDataSource.h"

namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace Client::Boss {

template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
class UILeaderBoardTemplate : public UIBase {
public:
    static constexpr int32_t DataSourceDefaultCount = 30;

    struct Entry {
        std::weak_ptr<TView> UIElement;
        int32_t RowIndex = -1;
        bool IsDisplayed = false;
    };

    ~UILeaderBoardTemplate() override;

    // Refills the list from row 0; the source stays the caller's and must outlive the list's use.
    void SetContent(IBossLeaderBoardDatasource<TItem>* datasource);
    void ScrollToTop();
    void ButtonPlayerElementClicked();
    void ElementEnabled(int32_t index, int32_t dataIndex);
    void ElementDisabled(int32_t index);

    const std::vector<Entry>& Entries() const { return entries_; }
    std::shared_ptr<InfinityScrollRect> List() const { return list_.lock(); }

protected:
    UILeaderBoardTemplate();
    void Initialize() override;
    void Update() override;

    // Set in the layout; the concrete list declares them.
    std::vector<std::weak_ptr<TView>> elements_;
    std::weak_ptr<InfinityScrollRect> list_;
    std::weak_ptr<UIButton> buttonMoveToPlayer_;
    std::weak_ptr<UIButton> buttonMoveToTop_;
    float scrollSpeed_ = 7500.0f;
    float scrollTime_ = 1.0f;
    int32_t differenceForTime_ = 50;

private:
    void PrepareEntries();
    void Reach(const LeaderBoardScrollPlan& plan);

    std::vector<Entry> entries_;
    bool entriesPrepared_ = false;
    IBossLeaderBoardDatasource<TItem>* datasource_ = nullptr;
};

}  // namespace Client::Boss
