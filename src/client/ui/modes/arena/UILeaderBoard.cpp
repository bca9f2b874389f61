/*
 * Spreads a long rating over a fixed set of row views, with one entry per view. Initialize builds
 * the entries, SetContent hands their views to the scrolling list, and the list then calls Bind
 * and Unbind as data rows enter and leave. Update revisits displayed rows that still lack a name
 * and requests their data. All of these read the rating through source_, a raw pointer kept valid
 * by datasource_ in one SetContent overload and by the caller in the other.
 */
#include "client/ui/modes/arena/UILeaderBoard.h"

#include <utility>

#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/LeaderBoardScroll.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/modes/arena/UIPageArenaUserElement.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/RectTransform.h"

namespace Client::Arena {

// Asks for the per-frame Update call, without which rows bound before their data arrived would
// stay in loading mode.
UILeaderBoard::UILeaderBoard() : UIBase(Platform::ComponentUpdates::Update) {}
UILeaderBoard::~UILeaderBoard() {
    // The rows may outlive the entries they are bound to.
    for (const auto& entry : entries_) {
        if (auto view = entry->View.lock()) view->SetContent(nullptr);
    }
}

void UILeaderBoard::Initialize() {
    // The check keeps a repeated call from adding the rows twice. Entries follow the order of
    // rows_, so a view index from the list is also an index into entries_.
    if (entries_.empty()) {
        for (const auto& row : rows_) {
            auto entry = std::make_unique<Entry>();
            entry->View = row;
            entries_.push_back(std::move(entry));
        }
    }
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // Wraps a method so that a click does nothing once the board is gone. The handler holds only a
    // weak pointer, so the subscription doesn't keep the board alive.
    const auto whileAlive = [self](void (UILeaderBoard::*method)()) {
        return [self, method] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<UILeaderBoard&>(*alive).*method)();
        };
    };
    if (auto button = buttonMoveToPlayer_.lock()) button->OnClick.Subscribe(whileAlive(&UILeaderBoard::MoveToPlayer));
    if (auto button = buttonMoveToTop_.lock()) button->OnClick.Subscribe(whileAlive(&UILeaderBoard::ScrollToTop));
}

void UILeaderBoard::SetContent(CombinedDatasourcePtr datasource) {
    datasource_ = std::move(datasource);
    // Null stops Update, new binds and the jump to the player. The list itself isn't touched, so
    // rows already on screen keep what they last drew.
    if (datasource_ == nullptr) {
        source_ = nullptr;
        player_ = nullptr;
        return;
    }
    SetContent(datasource_->LeaderboardDatasource(), datasource_->Player());
}

void UILeaderBoard::SetContent(ILeaderboardDatasource& rows, IPvpLeaderBoardItem& player) {
    // Both pointers are set before the list gets its content, so a bind made during that call
    // already finds the new rows.
    source_ = &rows;
    player_ = &player;
    auto list = list_.lock();
    if (list == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(entries_.size());
    // A row that no longer exists goes in as null instead of being skipped; skipping it would
    // shift every later view index away from its entry.
    for (const auto& entry : entries_) views.push_back(entry->View.lock());
    list->SetContent(
        views, rows.TotalCount(), 0, [this](int32_t viewIndex, int32_t dataIndex) { Bind(viewIndex, dataIndex); },
        [this](int32_t viewIndex) { Unbind(viewIndex); });
}

void UILeaderBoard::Bind(int32_t viewIndex, int32_t dataIndex) {
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= entries_.size() || source_ == nullptr) return;
    Entry& entry = *entries_[static_cast<size_t>(viewIndex)];
    entry.RowIndex = dataIndex;
    entry.Data.SetItem(source_->GetItem(dataIndex));
    if (auto view = entry.View.lock()) {
        // ShowContent draws once and subscribes to nothing. Data that arrives later reaches the
        // view through Update.
        view->ShowContent(entry.Data);
        view->SetVisibility(true);
    }
    entry.IsDisplayed = true;
}

void UILeaderBoard::Unbind(int32_t viewIndex) {
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= entries_.size()) return;
    Entry& entry = *entries_[static_cast<size_t>(viewIndex)];
    // Index -1 and the cleared flag take the entry out of Update's loop, so rows scrolled out of
    // sight request nothing.
    entry.RowIndex = -1;
    entry.Data.Reset();
    entry.IsDisplayed = false;
    if (auto view = entry.View.lock()) view->SetVisibility(false);
}

// Makes at most one request a frame, starting at the lowest row still without a name. If rows 40
// to 49 are shown and 43 and 46 lack names, lowest ends at 43 and Prewarm gets 43 and 30.
void UILeaderBoard::Update() {
    if (source_ == nullptr) return;
    auto& rows = *source_;
    int32_t lowest = -1;
    for (const auto& entry : entries_) {
        if (!entry->IsDisplayed || entry->RowIndex < 0) continue;
        const auto& name = entry->Data.Item().Name;
        if (entry->Data.IsDataSet() && name.has_value() && !name->empty()) continue;
        // The list redraws a row whose data came.
        if (entry->Data.SetItem(rows.GetItem(entry->RowIndex))) {
            if (auto view = entry->View.lock()) view->ShowContent(entry->Data);
        }
        // Read again because SetItem may just have brought the name; such a row needs no request.
        const auto& fetched = entry->Data.Item().Name;
        if (fetched.has_value() && !fetched->empty()) continue;
        if (lowest < 0 || entry->RowIndex < lowest) lowest = entry->RowIndex;
    }
    if (lowest >= 0) rows.Prewarm(lowest, DataSourceDefaultCount);
}

UILeaderBoard::ScrollPlan UILeaderBoard::PlanScrollToTop(int32_t firstShownIndex, int32_t differenceForTime) {
    return LeaderBoardScroll::ToTop(firstShownIndex, differenceForTime);
}

UILeaderBoard::ScrollPlan UILeaderBoard::PlanMoveToPlayer(float viewportHeight, float elementSize, int32_t playerPlace,
                                                         int32_t firstShownIndex, int32_t differenceForTime) {
    // Places count from 1 and list indices from 0, so place 1 becomes index 0.
    return LeaderBoardScroll::ToPlayer(viewportHeight, elementSize, playerPlace - 1, firstShownIndex, differenceForTime);
}

void UILeaderBoard::Reach(const ScrollPlan& plan) {
    auto list = list_.lock();
    if (list != nullptr) LeaderBoardScroll::Reach(*list, plan, scrollSpeed_, scrollTime_);
}

void UILeaderBoard::ScrollToTop() {
    auto list = list_.lock();
    if (list == nullptr) return;
    Reach(PlanScrollToTop(list->StartIndex(), differenceForTime_));
}

void UILeaderBoard::MoveToPlayer() {
    auto list = list_.lock();
    if (list == nullptr || player_ == nullptr) return;
    const auto viewport = list->Viewport();
    const float height = viewport != nullptr ? viewport->GetRect().height : 0.0f;
    // The place is read at the moment of the click, so the jump follows the player's current
    // position and not the one at binding time.
    Reach(PlanMoveToPlayer(height, list->GetElementSize(), player_->Item().Place, list->StartIndex(),
                           differenceForTime_));
}

const Platform::SerializedMembers<UILeaderBoard>& UILeaderBoard::Serialized() {
    using T = UILeaderBoard;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::rows_>("_rows"),
                           M::Member<&T::list_>("_list"),
                           M::Member<&T::buttonMoveToPlayer_>("_buttonMoveToPlayer"),
                           M::Member<&T::buttonMoveToTop_>("_buttonMoveToTop"),
                           M::Member<&T::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&T::scrollTime_>("_scrollTime"),
                           M::Member<&T::differenceForTime_>("_differenceForTime")};
    return members;
}

void RegisterLeaderBoardTypes() { Platform::ResourceTypes::Register<UILeaderBoard>(); }

}  // namespace Client::Arena
