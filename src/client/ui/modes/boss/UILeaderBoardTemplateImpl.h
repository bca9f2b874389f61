/*
 * Feeds a scrolling list of leaderboard rows from a datasource, using a fixed set of row views
 * over and over. SetContent hands the views and the row count to the scroll list, which then calls
 * ElementEnabled and ElementDisabled as rows enter and leave the visible part. Those two record in
 * entries_ which data row a view shows at the moment, and Update reads the same records to ask the
 * datasource for rows that still lack data. The two button handlers work out a scroll plan and
 * pass it to Reach. The datasource is held as a plain pointer, so its owner must keep it alive
 * while the list uses it.
 */
#pragma once
// The members of UILeaderBoardTemplate, for the one source file that instantiates a list.

#include <utility>

#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/modes/boss/UILeaderBoardTemplate.h"
#include "platform/ui/RectTransform.h"

namespace Client::Boss {

// Asks the base for per-frame updates, which the polling in Update() depends on.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
UILeaderBoardTemplate<TItem, TView>::UILeaderBoardTemplate() : UIBase(Platform::ComponentUpdates::Update) {}

template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
UILeaderBoardTemplate<TItem, TView>::~UILeaderBoardTemplate() = default;

// Runs its body once, whichever of Initialize and SetContent comes first. Entries keep the order
// of elements_, because the position in entries_ is the index that the scroll callbacks use. A row
// of -1 means that the view shows nothing yet.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::PrepareEntries() {
    if (entriesPrepared_) return;
    entriesPrepared_ = true;
    for (const auto& element : elements_) entries_.push_back(Entry{element, -1, false});
}

template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::Initialize() {
    PrepareEntries();
    // The click handlers hold only a weak reference, so a click that comes after this component
    // has gone does nothing instead of calling into a destroyed object.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto whileAlive = [self](void (UILeaderBoardTemplate::*method)()) {
        return [self, method] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                (static_cast<UILeaderBoardTemplate&>(*alive).*method)();
            }
        };
    };
    if (auto button = buttonMoveToPlayer_.lock()) {
        button->OnClick.Subscribe(whileAlive(&UILeaderBoardTemplate::ButtonPlayerElementClicked));
    }
    if (auto button = buttonMoveToTop_.lock()) button->OnClick.Subscribe(whileAlive(&UILeaderBoardTemplate::ScrollToTop));
}

// A null datasource returns before the list is touched, so the list keeps its former views;
// ElementEnabled and Update then do nothing, as both check the pointer.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::SetContent(IBossLeaderBoardDatasource<TItem>* datasource) {
    PrepareEntries();
    datasource_ = datasource;
    auto list = list_.lock();
    if (list == nullptr || datasource_ == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(entries_.size());
    // A view that has expired is pushed as null rather than left out, so positions in views stay
    // equal to positions in entries_.
    for (const auto& entry : entries_) views.push_back(entry.UIElement.lock());
    list->SetContent(
        views, datasource_->TotalCount(), 0,
        [this](int32_t index, int32_t dataIndex) { ElementEnabled(index, dataIndex); },
        [this](int32_t index) { ElementDisabled(index); });
}

// Here index picks the reused view and dataIndex the leaderboard row. With index 2 and dataIndex
// 57, entries_[2] gets RowIndex 57 and its view is filled with item 57.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::ElementEnabled(int32_t index, int32_t dataIndex) {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size() || datasource_ == nullptr) return;
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.RowIndex = dataIndex;
    entry.IsDisplayed = true;
    if (auto view = entry.UIElement.lock()) {
        view->SetVisibility(true);
        view->SetContent(datasource_->GetItem(dataIndex));
    }
}

// Needs no datasource check because it reads no data, so a view can still be hidden and cleared
// after the datasource was set to null.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::ElementDisabled(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return;
    Entry& entry = entries_[static_cast<size_t>(index)];
    entry.RowIndex = -1;
    entry.IsDisplayed = false;
    if (auto view = entry.UIElement.lock()) {
        view->SetVisibility(false);
        view->Reset();
    }
}

// Makes at most one request per frame, starting at the lowest displayed row whose view still needs
// data. If rows 12, 14 and 15 are displayed and 14 and 15 need data, Prewarm starts at 14. The
// request is repeated on later frames for as long as a view reports the need.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::Update() {
    if (datasource_ == nullptr) return;
    int32_t lowest = -1;
    for (const auto& entry : entries_) {
        if (!entry.IsDisplayed || entry.RowIndex < 0) continue;
        auto view = entry.UIElement.lock();
        if (view == nullptr || !view->IsNeedRequestData()) continue;
        if (lowest < 0 || entry.RowIndex < lowest) lowest = entry.RowIndex;
    }
    if (lowest >= 0) datasource_->Prewarm(lowest, DataSourceDefaultCount);
}

template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::Reach(const LeaderBoardScrollPlan& plan) {
    auto list = list_.lock();
    if (list != nullptr) LeaderBoardScroll::Reach(*list, plan, scrollSpeed_, scrollTime_);
}

template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::ScrollToTop() {
    if (auto list = list_.lock()) Reach(LeaderBoardScroll::ToTop(list->StartIndex(), differenceForTime_));
}

// A negative player index means there is no row to scroll to. Without a viewport the height is
// taken as 0, and the plan is still made from the element size and the two indexes.
template <class TItem, class TView>
    requires std::is_base_of_v<IBossLeaderBoardView<TItem>, TView>
void UILeaderBoardTemplate<TItem, TView>::ButtonPlayerElementClicked() {
    auto list = list_.lock();
    if (list == nullptr || datasource_ == nullptr) return;
    const int32_t player = datasource_->GetPlayerIndex();
    if (player < 0) return;
    const auto viewport = list->Viewport();
    const float height = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    Reach(LeaderBoardScroll::ToPlayer(height, list->GetElementSize(), player, list->StartIndex(), differenceForTime_));
}

}  // namespace Client::Boss
