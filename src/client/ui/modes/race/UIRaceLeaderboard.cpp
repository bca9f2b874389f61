/*
 * Binds a long race board to a small set of reusable row elements. SetContent takes a data source
 * and gives the list two callbacks; the list calls Bind when a row scrolls in and Unbind when it
 * leaves. Each element has an entry with its own item holder, which the element draws from. Update
 * keeps asking for displayed rows that still have no name and prompts the source to fetch them,
 * while the two buttons only scroll the list.
 */
#include "client/ui/modes/race/UIRaceLeaderboard.h"

#include <utility>

#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/race/UIWindowRaceUserElement.h"
#include "platform/ui/RectTransform.h"

namespace Client::Race {

// Asks the framework for a call to Update each frame, which the refresh of unnamed rows depends
// on.
UIRaceLeaderboard::UIRaceLeaderboard() : UIBase(Platform::ComponentUpdates::Update) {}

// Elements may outlive the board, so each one is told to let go of the item holder it was given.
UIRaceLeaderboard::~UIRaceLeaderboard() {
    for (const auto& entry : entries_) {
        if (auto element = entry.Element.lock()) element->SetContent(nullptr);
    }
}

// Makes one entry per element, once. Both Initialize and SetContent call it, since either may come
// first; the flag keeps a second call from adding the entries twice.
void UIRaceLeaderboard::EnsureEntries() {
    if (entriesMade_) return;
    entriesMade_ = true;
    entries_.reserve(elements_.size());
    for (const auto& element : elements_) {
        Entry entry;
        entry.Element = element;
        entries_.push_back(std::move(entry));
    }
}

void UIRaceLeaderboard::Initialize() {
    EnsureEntries();
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // Wraps a method so that a click arriving after the board is gone does nothing. The weak
    // pointer is locked for the length of the call, which keeps the board in memory while the
    // method runs.
    const auto whileAlive = [self](void (UIRaceLeaderboard::*method)()) {
        return [self, method] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                (static_cast<UIRaceLeaderboard&>(*alive).*method)();
            }
        };
    };
    if (auto button = buttonMoveToPlayer_.lock()) {
        button->OnClick.Subscribe(whileAlive(&UIRaceLeaderboard::MoveToPlayer));
    }
    if (auto button = buttonMoveToTop_.lock()) button->OnClick.Subscribe(whileAlive(&UIRaceLeaderboard::ScrollToTop));
}

// A null source clears the board: source and player are dropped, and from then on Bind and Update
// return early. The list itself isn't emptied in that case.
void UIRaceLeaderboard::SetContent(std::shared_ptr<IRaceLeaderboardDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    player_ = dataSource_ ? dataSource_->GetPlayer() : nullptr;
    EnsureEntries();
    auto list = list_.lock();
    if (list == nullptr || dataSource_ == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(entries_.size());
    // Null views are kept, so the list's element index is also the index into entries_.
    for (const auto& entry : entries_) views.push_back(entry.Element.lock());
    list->SetContent(
        views, dataSource_->TotalCount(), 0, [this](int32_t element, int32_t row) { Bind(element, row); },
        [this](int32_t element) { Unbind(element); });
}

// Shows row rowIndex in a reusable element. The holder is filled before the element gets it, so
// the element starts with the new row and not with the one it showed before.
void UIRaceLeaderboard::Bind(int32_t elementIndex, int32_t rowIndex) {
    if (elementIndex < 0 || static_cast<size_t>(elementIndex) >= entries_.size() || dataSource_ == nullptr) return;
    Entry& entry = entries_[static_cast<size_t>(elementIndex)];
    entry.RowIndex = rowIndex;
    entry.Item->SetItem(dataSource_->GetItem(rowIndex));
    if (auto element = entry.Element.lock()) {
        element->SetContent(entry.Item);
        element->SetVisibility(true);
    }
    entry.IsDisplayed = true;
}

// Row index and holder are reset along with the visibility, so Update skips the entry. It works
// without a data source, which matters after SetContent(nullptr).
void UIRaceLeaderboard::Unbind(int32_t elementIndex) {
    if (elementIndex < 0 || static_cast<size_t>(elementIndex) >= entries_.size()) return;
    Entry& entry = entries_[static_cast<size_t>(elementIndex)];
    entry.RowIndex = -1;
    entry.Item->Reset();
    entry.IsDisplayed = false;
    if (auto element = entry.Element.lock()) element->SetVisibility(false);
}

// Only displayed rows without data or with an empty name are asked for again. If rows 40, 41 and
// 43 lack names, one Prewarm(40, 30) covers them all; once every name is there, the loop does
// nothing more.
void UIRaceLeaderboard::Update() {
    if (dataSource_ == nullptr) return;
    int32_t lowest = -1;
    for (auto& entry : entries_) {
        if (!entry.IsDisplayed || entry.RowIndex < 0) continue;
        if (entry.Item->IsDataSet() && !entry.Item->Item().Name.empty()) continue;
        // A changed holder redraws its element through Changed.
        entry.Item->SetItem(dataSource_->GetItem(entry.RowIndex));
        if (lowest < 0 || entry.RowIndex < lowest) lowest = entry.RowIndex;
    }
    if (lowest >= 0) dataSource_->Prewarm(lowest, DataSourceDefaultCount);
}

void UIRaceLeaderboard::Reach(int32_t target, bool forTime) {
    auto list = list_.lock();
    if (list == nullptr) return;
    if (forTime) {
        list->ReachForTime(target, scrollTime_, EaseType::Linear);
    } else {
        list->ReachWithSpeed(target, scrollSpeed_, EaseType::Linear);
    }
}

// The planner picks the target and decides, from the current start index and differenceForTime_,
// whether to scroll by fixed time or by speed.
void UIRaceLeaderboard::ScrollToTop() {
    auto list = list_.lock();
    if (list == nullptr) return;
    const auto plan = Arena::UILeaderBoard::PlanScrollToTop(list->StartIndex(), differenceForTime_);
    Reach(plan.Target, plan.ForTime);
}

// Does nothing without a player item. The planner also needs the visible height and the element
// size; a missing viewport counts as height 0.
void UIRaceLeaderboard::MoveToPlayer() {
    auto list = list_.lock();
    if (list == nullptr || player_ == nullptr) return;
    const auto viewport = list->Viewport();
    const float height = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    const auto plan = Arena::UILeaderBoard::PlanMoveToPlayer(height, list->GetElementSize(), player_->Item().Place,
                                                             list->StartIndex(), differenceForTime_);
    Reach(plan.Target, plan.ForTime);
}

const Platform::SerializedMembers<UIRaceLeaderboard>& UIRaceLeaderboard::Serialized() {
    using T = UIRaceLeaderboard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::list_>("_list"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::buttonMoveToPlayer_>("_buttonMoveToPlayer"),
                           M::Member<&T::buttonMoveToTop_>("_buttonMoveToTop"),
                           M::Member<&T::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&T::scrollTime_>("_scrollTime"),
                           M::Member<&T::differenceForTime_>("_differenceForTime")};
    return members;
}

}  // namespace Client::Race
