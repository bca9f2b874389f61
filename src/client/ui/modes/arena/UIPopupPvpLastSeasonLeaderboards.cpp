/*
 * Shows last season's boards in a global and a regional tab, and fades the edges of a scrolled
 * list. The popup gives each tab its region and caption, then switches to the tab its setup asks
 * for, which refreshes that tab alone. A tab loads its board in a coroutine, stores it and
 * refreshes again, and its rows are then filled by the list through callbacks as they scroll into
 * use. The title is loaded separately, so neither request holds up the other. The gradient
 * component stands apart and reads the scroll view on every update.
 */
#include "client/ui/modes/arena/UIPopupPvpLastSeasonLeaderboards.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/arena/PvpServerLeaderboards.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPageArenaUserElement.h"
#include "client/util/Localization.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Arena {

// ---- tab

UIPopupPvpLastSeasonLeaderboardsTab::UIPopupPvpLastSeasonLeaderboardsTab() = default;
UIPopupPvpLastSeasonLeaderboardsTab::~UIPopupPvpLastSeasonLeaderboardsTab() = default;

// The task is dropped on purpose: Load catches a failed request itself and shows it in the tab, so
// no caller has to wait for it.
void UIPopupPvpLastSeasonLeaderboardsTab::CallAsyncLoadContent() { static_cast<void>(Load()); }

Tasks::Task<void> UIPopupPvpLastSeasonLeaderboardsTab::Load() {
    // Taken before the wait, while the tab surely exists; afterwards it is the only way to tell
    // whether this may still be used.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto manager = ServiceLocator::Instance().GetInstance<PvpLastSeasonLeaderboardManager>();
    std::shared_ptr<ILeaderboard> board;
    std::exception_ptr failure;
    try {
        // Thrown inside the try so that a missing manager takes the same path to the error look as
        // a failed request.
        if (manager == nullptr) throw Ember::InvalidOperationException("No last-season leaderboard manager");
        board = co_await manager->GetLeaderboardAsync(region_);
    } catch (...) {
        failure = std::current_exception();
    }
    // The strong pointer is held to the end of the coroutine, so the tab cannot be freed while the
    // handler or the refresh below runs. IsAlive is asked as well, since a component can be
    // destroyed while its memory is still held.
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get())) co_return;
    if (failure != nullptr) {
        // Not loaded: the next switch to the tab asks again.
        StandardExceptionHandler handler(
            [this](const std::exception_ptr&, const std::string& description, const std::vector<std::string>& codes) {
                SetErrorMode(description, codes);
            },
            true);
        ExceptionExtensionHandle::Handle(failure, handler);
        co_return;
    }
    // Stored before the refresh, because SetContent takes the row count and the rows from it.
    leaderboard_ = std::move(board);
    RefreshContent();
}

void UIPopupPvpLastSeasonLeaderboardsTab::SetContent() {
    // No board yet and a board without entries look the same here: a count of 0, which shows the
    // no-content node.
    const int32_t count = leaderboard_ != nullptr ? leaderboard_->TotalCount() : 0;
    NodeActivation::SetActive(noContent_, count == 0);
    auto list = list_.lock();
    if (list == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    views.reserve(rows_.size());
    // Expired rows go in as null instead of being left out, so that a view index means the same
    // position in views and in rows_.
    for (const auto& row : rows_) views.push_back(row.lock());
    // The list reuses a few views for many rows: viewIndex picks the widget and row the entry of
    // the board. View 2 may show row 2 first and row 12 after scrolling.
    list->SetContent(
        views, count, 0,
        [this](int32_t viewIndex, int32_t row) {
            // The index is tested for being negative before the cast, as -1 would turn into a huge
            // size_t. The board is tested because the callback runs later than this method.
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size() || leaderboard_ == nullptr) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) {
                // ShowRow fits here because last season's entries no longer change, so there is
                // nothing to subscribe to.
                view->ShowRow(leaderboard_->GetItem(row));
                view->SetVisibility(true);
            }
        },
        [this](int32_t viewIndex) {
            // Called with a view that has no row to show; hiding it keeps an old entry from
            // staying on screen.
            if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rows_.size()) return;
            if (auto view = rows_[static_cast<size_t>(viewIndex)].lock()) view->SetVisibility(false);
        });
}

const Platform::SerializedMembers<UIPopupPvpLastSeasonLeaderboardsTab>& UIPopupPvpLastSeasonLeaderboardsTab::Serialized() {
    using T = UIPopupPvpLastSeasonLeaderboardsTab;
    using M = Platform::SerializedMembers<T>;
    // The macro puts in the members shared by such tabs, and the list adds only what this tab
    // declares itself.
    static const M members{EMBER_REWARDS_TAB_MEMBERS(T), M::Member<&T::list_>("_list"), M::Member<&T::rows_>("_rows"),
                           M::Member<&T::noContent_>("_noContent")};
    return members;
}

// ---- popup

UISetupPopupPvpLastSeasonLeaderboards::UISetupPopupPvpLastSeasonLeaderboards(Tab targetTab) : TargetTab(targetTab) {}
UISetupPopupPvpLastSeasonLeaderboards::~UISetupPopupPvpLastSeasonLeaderboards() = default;

UIPopupPvpLastSeasonLeaderboards::UIPopupPvpLastSeasonLeaderboards() = default;
UIPopupPvpLastSeasonLeaderboards::~UIPopupPvpLastSeasonLeaderboards() = default;

void UIPopupPvpLastSeasonLeaderboards::Initialize() {
    UIPopupBase::Initialize();
    // Captured weakly by the click handlers, so that the buttons neither keep the popup alive nor
    // call into a destroyed one.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    for (const Tab tab : {Tab::Global, Tab::Region}) {
        if (auto button = Parts(tab).Button.lock()) {
            button->OnClick.Subscribe([self, tab] {
                if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                    // The weak pointer is to the base component, and the cast back is sound
                    // because it was made from this popup.
                    static_cast<UIPopupPvpLastSeasonLeaderboards&>(*alive).SwitchTab(tab);
                }
            });
        }
    }
}

bool UIPopupPvpLastSeasonLeaderboards::SetContent(UISetupPopupPvpLastSeasonLeaderboards& setup) {
    // Started without waiting for it; the title arrives when the season is known, and the tabs
    // below do not depend on it.
    static_cast<void>(SetTitle());
    const auto regions = ServiceLocator::Instance().GetInstance<PvpRegionManager>();
    // Without a region manager the region is empty, and the regional tab is still set up with
    // that.
    const std::string region = regions != nullptr ? regions->GetRegion() : std::string();
    // Both views need their region before SwitchTab at the end refreshes one of them, because Load
    // requests the board for the region the view holds.
    if (auto view = global_.View.lock()) view->SetRegion(PvpRegionManager::GlobalRegion);
    if (auto view = region_.View.lock()) view->SetRegion(region);
    const std::string globalCaption =
        Localization::Get(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Global, true));
    std::string regionCaption = Localization::Get(PvpRegionManager::GetRegionLocalizationKey(LeaderboardType::Region, true));
    // An unknown region (a handshake without one) gets no empty brackets.
    if (!region.empty()) regionCaption += " (" + region + ")";
    // A tab can have several caption labels, and all of them get the same text.
    for (const auto& caption : global_.Captions) {
        if (auto label = caption.lock()) label->SetText(globalCaption);
    }
    for (const auto& caption : region_.Captions) {
        if (auto label = caption.lock()) label->SetText(regionCaption);
    }
    SwitchTab(setup.TargetTab);
    return true;
}

Tasks::Task<void> UIPopupPvpLastSeasonLeaderboards::SetTitle() {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto seasons = ServiceLocator::Instance().GetInstance<PvpSeasonManager>();
    if (seasons == nullptr) co_return;
    int32_t number = 0;
    try {
        // The result is reduced to its number inside the try, so nothing of the request is needed
        // after it.
        const Net::NetGetSeasonInfoResult season = co_await seasons->GetSeasonAsync();
        number = season.SeasonNumber;
    } catch (...) {
        // The caption stays as it was.
        co_return;
    }
    const auto alive = self.lock();
    if (!Platform::IsAlive(alive.get())) co_return;
    if (auto caption = captionWindow_.lock()) {
        // The service gives the running season, and the popup shows the one before: season 12
        // gives 11 in the title.
        caption->SetText(Ember::Format(Localization::Get("lastSeasonTopTitle"), number - 1));
    }
}

// Sets the toggle and visibility of both tabs, so it needs no memory of the tab shown before and
// can be called again for the same one.
void UIPopupPvpLastSeasonLeaderboards::SwitchTab(Tab tab) {
    for (const Tab each : {Tab::Global, Tab::Region}) {
        auto& parts = Parts(each);
        if (auto toggle = parts.Toggle.lock()) toggle->SetState(each == tab);
        if (auto view = parts.View.lock()) view->SetVisibility(each == tab);
    }
    // Comes after the loop so that the view is already visible. The other tab is not refreshed,
    // and its board is not asked for from here until it is chosen.
    if (auto view = Parts(tab).View.lock()) view->RefreshContent();
}

// Any value other than Global gives the regional view; the result is null if the view is not bound
// or has gone.
std::shared_ptr<UIPopupPvpLastSeasonLeaderboardsTab> UIPopupPvpLastSeasonLeaderboards::TabView(Tab tab) const {
    return (tab == Tab::Global ? global_ : region_).View.lock();
}

const Platform::SerializedMembers<UIPopupPvpLastSeasonLeaderboards::TabParts>&
UIPopupPvpLastSeasonLeaderboards::TabParts::Serialized() {
    using T = TabParts;
    using M = Platform::SerializedMembers<T>;
    // These names have no leading underscore, unlike those of the components, and have to stay
    // that way to match what is stored.
    static const M members{M::Member<&T::Button>("button"), M::Member<&T::Toggle>("toggle"),
                           M::Member<&T::Captions>("captions"), M::Member<&T::View>("view")};
    return members;
}

const Platform::SerializedMembers<UIPopupPvpLastSeasonLeaderboards>& UIPopupPvpLastSeasonLeaderboards::Serialized() {
    using T = UIPopupPvpLastSeasonLeaderboards;
    using M = Platform::SerializedMembers<T>;
    // The two tab entries are nested structures, bound through the TabParts list above.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::captionWindow_>("_captionWindow"),
                           M::Member<&T::global_>("_global"), M::Member<&T::region_>("_region")};
    return members;
}

// ---- gradient edges

ScrollViewGragientsCustom::ScrollViewGragientsCustom() : Platform::Component(Platform::ComponentUpdates::Update) {}
ScrollViewGragientsCustom::~ScrollViewGragientsCustom() = default;

// Turns both gradients on or off with the scroll view. Update changes only their colours, so this
// is what hides them when the view is missing or disabled.
void ScrollViewGragientsCustom::Setup() {
    const auto view = scrollView_.lock();
    const bool enabled = view != nullptr && view->IsActiveAndEnabled();
    NodeActivation::SetActive(topGradient_, enabled);
    NodeActivation::SetActive(bottomGradient_, enabled);
}

// Computes how opaque each edge is, given a position of 1 at the top and 0 at the bottom. An edge
// fades out as the list nears that end.
std::pair<float, float> ScrollViewGragientsCustom::Alphas(float contentHeight, float verticalPosition) {
    // The share of the scroll range over which an edge fades; the taller the content, the smaller
    // it is. Empty content gives 0 and returns below, which also avoids dividing by zero.
    const float f = contentHeight > 0.0f ? std::clamp(MaxGradientOpacity / contentHeight, 0.0f, 1.0f) : 0.0f;
    if (f <= 0.0f) return {0.0f, 0.0f};
    // With f = 0.1 and a position of 0.95, bottom is 9.5 clamped to 1 and top is 0.05 / 0.1 = 0.5.
    // At position 1 the top is 0. Clamping also covers positions beyond 0 and 1 when the list is
    // pulled past its end.
    const float bottom = std::clamp(verticalPosition / f, 0.0f, 1.0f);
    const float top = std::clamp((1.0f - verticalPosition) / f, 0.0f, 1.0f);
    return {top, bottom};
}

void ScrollViewGragientsCustom::Update() {
    const auto view = scrollView_.lock();
    if (view == nullptr || !view->IsActiveAndEnabled()) return;
    const auto content = view->Content();
    // Missing content counts as height 0, so both edges become fully transparent instead of
    // keeping their last look.
    const float height = content != nullptr ? content->GetRect().height : 0.0f;
    const auto [top, bottom] = Alphas(height, view->VerticalNormalizedPosition());
    // Only the alpha varies; white leaves the image's own colours unchanged.
    if (auto image = topGradient_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, top});
    if (auto image = bottomGradient_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, bottom});
}

const Platform::SerializedMembers<ScrollViewGragientsCustom>& ScrollViewGragientsCustom::Serialized() {
    using T = ScrollViewGragientsCustom;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::scrollView_>("_scrollView"), M::Member<&T::topGradient_>("_topGradient"),
                           M::Member<&T::bottomGradient_>("_bottomGradient")};
    return members;
}

// Has to run before any of these is created by type name. The popup is registered twice, as a
// component and as an overlay, and its setup separately; the tab and the gradients exist only as
// components.
void RegisterLastSeasonLeaderboardsTypes() {
    Platform::ResourceTypes::Register<UIPopupPvpLastSeasonLeaderboardsTab>();
    Platform::ResourceTypes::Register<UIPopupPvpLastSeasonLeaderboards>();
    Platform::ResourceTypes::Register<ScrollViewGragientsCustom>();
    UIManager::RegisterOverlayClass<UIPopupPvpLastSeasonLeaderboards>();
    UIManager::RegisterSetupClass<UISetupPopupPvpLastSeasonLeaderboards>();
}

}  // namespace Client::Arena
