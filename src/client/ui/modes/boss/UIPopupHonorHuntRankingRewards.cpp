/*
 * Fills and drives the boss season's reward popup. SwitchPage in the popup shows one of two tabs,
 * and showing the qualifying tab also refreshes it. A load requests the "bossLeague" config,
 * copies its entries into entries_, sets isLoaded_ and refreshes again; the scroll list then pairs
 * entries with a fixed set of row views through the enable and disable callbacks. Activate has to
 * run before a load can start, and TearDown cancels what Activate created. A failed load goes
 * through errorCallback_ to the popup, which raises an error popup and hands it an action that
 * closes this one.
 */
#include "client/ui/modes/boss/UIPopupHonorHuntRankingRewards.h"

#include <utility>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BossEvents.h"
#include "client/core/errors/ExceptionExtensionHandle.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/ui/modes/boss/BossScreenErrors.h"
#include "client/util/UniqueTaskProcessor.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace Client::Boss {

// ---- a place range

UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement::UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement() =
    default;
UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement::~UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement() =
    default;

// The pool is built on first use because the constructor leaves cellTemplate_ and cellRoot_ unset.
// SetContent checks the template before coming here, and any new caller has to do the same.
ComponentObjectPoolSceneNode<UICurrencyReward>& UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement::Cells() {
    if (cells_ == nullptr) {
        cells_ = std::make_unique<ComponentObjectPoolSceneNode<UICurrencyReward>>(cellTemplate_, cellRoot_.Get());
    }
    return *cells_;
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement::SetContent(const BossLeagueConfigEntry& entry) {
    // A range of one place prints a single number: 1 to 1 gives "1", while 4 to 10 gives "4-10".
    const std::string place = entry.PlaceMinIn == entry.PlaceMaxIn
                                  ? Ember::Format("{0}", entry.PlaceMaxIn)
                                  : Ember::Format("{0}-{1}", entry.PlaceMinIn, entry.PlaceMaxIn);
    if (auto caption = captionPlace_.lock()) {
        caption->SetText(place);
        // The worst place of the range decides the colour: 51-100 still takes the top-100 colour,
        // but 51-150 takes the other one.
        caption->SetColor(entry.PlaceMaxIn > 100 ? colorOther_ : colorTop100_);
    }
    // Cleared before the template check, so a row that can't build cells reports no currencies
    // instead of those of its previous entry.
    shown_.clear();
    if (cellTemplate_ == nullptr) return;
    auto& cells = Cells();
    // Rows are reused while the list scrolls, so the previous entry's cells go back to the pool
    // first; otherwise they would stay beside the new ones.
    cells.ReleaseAll(true);
    for (const auto& reward : entry.SeasonRewards) {
        auto cell = cells.Get();
        // A reward without a cell is left out of shown_ as well, which keeps that list in step
        // with the cells on screen.
        if (cell == nullptr) continue;
        if (auto* node = cell->Node(); node != nullptr && node->Parent() != nullptr) {
            // A reused cell may sit anywhere among its siblings. Moving it to the last index, 3
            // for a parent with 4 children, makes the visual order follow SeasonRewards.
            Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(node->Parent()->Children().size()) - 1);
        }
        cell->SetContent(reward.first, reward.second);
        shown_.push_back(reward.first);
    }
}

const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement>&
UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement::Serialized() {
    using T = UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement;
    using M = Platform::SerializedMembers<T>;
    // A function-local static, so the table is built once, on the first call, and later calls
    // return the same object.
    static const M members{M::Member<&T::captionPlace_>("_captionPlace"), M::Member<&T::colorTop100_>("_colorTop100"),
                           M::Member<&T::colorOther_>("_colorOther"), M::Member<&T::cellTemplate_>("_cellTemplate"),
                           M::Member<&T::cellRoot_>("_cellRoot")};
    return members;
}

// ---- the qualifying rewards tab

UIPopupHonorHuntRankingRewardsTabQualifyingRewards::UIPopupHonorHuntRankingRewardsTabQualifyingRewards() = default;
UIPopupHonorHuntRankingRewardsTabQualifyingRewards::~UIPopupHonorHuntRankingRewardsTabQualifyingRewards() {
    // Covers destruction without a prior TearDown; the bus was given a raw this and must not keep
    // it past this point.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventBossSeasonConfigExpired>(
            this, &UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnConfigExpired);
    }
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::Activate() {
    // Each activation gets a fresh token source and processor, since TearDown disposes both.
    cancellation_.emplace();
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
    // The flag stops a repeated Activate from subscribing the handler twice.
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<EventBossSeasonConfigExpired>(
            this, &UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnConfigExpired);
    }
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::TearDown() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<EventBossSeasonConfigExpired>(
            this, &UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnConfigExpired);
    }
    // Cancelling comes before disposing so that a running load sees its token cancelled. The reset
    // then makes CallAsyncLoadContent refuse new loads until the next Activate.
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
    if (taskProcessor_) taskProcessor_->Dispose();
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnConfigExpired(const EventBossSeasonConfigExpired&) {
    // The flag has to drop before the refresh, because IsLoaded answers from it and would
    // otherwise still vouch for the expired entries.
    isLoaded_ = false;
    RefreshContent();
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::CallAsyncLoadContent() {
    // Without an Activate, or after TearDown, there is no token to bind a load to, so the request
    // is dropped silently.
    if (!taskProcessor_ || !cancellation_) return;
    // The returned task can be discarded because AsyncLoadContent catches its own exceptions and
    // reports them itself.
    static_cast<void>(taskProcessor_->Process([this](Tasks::CancellationToken token) { return AsyncLoadContent(token); },
                                              {cancellation_->Token()}));
}

Tasks::Task<void> UIPopupHonorHuntRankingRewardsTabQualifyingRewards::AsyncLoadContent(Tasks::CancellationToken token) {
    // Taken before the first suspension: after the await the tab may be destroyed, and only this
    // local can tell.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // While the request is pending, Content() is empty and a SetContent call would give the list
    // zero entries.
    entries_.clear();
    std::exception_ptr failure;
    try {
        auto configs = ServiceLocator::Instance().GetInstance<BossSeasonConfigManager>();
        std::string configName = "bossLeague";
        const auto config = co_await configs->RequestConfig(std::move(configName));
        // Tested before any member is written, so a cancelled load adds no entries to those of a
        // newer one.
        token.ThrowIfCancellationRequested();
        // Being cancelled and being destroyed are separate cases; from here on the code uses
        // members, so the tab has to be alive.
        if (!Platform::IsAlive(self.lock().get())) co_return;
        // Only the mapped values are kept, copied in the iteration order of Config. The list's
        // data indexes are positions in this vector.
        for (const auto& entry : config.Config) entries_.push_back(entry.second);
        // Set before RefreshContent so that the refresh finds IsLoaded true and has no reason to
        // ask for another load.
        isLoaded_ = true;
        RefreshContent();
    } catch (...) {
        // RefreshContent runs inside the try too, so an error while showing the entries is handled
        // like a failed request.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Worked out once and used for all the steps below, each of which may touch members only if
    // the tab still exists.
    const bool alive = Platform::IsAlive(self.lock().get());
    if (alive) isLoaded_ = false;
    // A cancelled load belongs to a hidden tab or a newer load: its looks stay as they are.
    if (alive && !IsCancellation(failure) && !token.IsCancellationRequested()) {
        SetErrorMode("Error Loading Content", ExceptionExtensionHandle::GetExceptionCodes(failure));
    }
    // A destroyed tab can't lend its errorCallback_, so an empty callback goes along and the
    // exception still reaches the common handler.
    HandleBossException(failure, alive ? errorCallback_ : BossErrorCallback());
}

void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::SetContent() {
    auto list = list_.lock();
    if (list == nullptr) return;
    std::vector<std::shared_ptr<Platform::Component>> views;
    // Rows that no longer exist are passed as null instead of being skipped, so that a view's
    // index stays equal to its index in rows_.
    for (const auto& row : rows_) views.push_back(row.lock());
    list->SetContent(
        views, static_cast<int32_t>(entries_.size()), 0,
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

// Here index names a row view and dataIndex an entry: index 2 with dataIndex 10 shows entries_[10]
// in rows_[2]. Either one out of range is ignored, which covers a callback that arrives after
// entries_ was cleared.
void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnElementEnabled(int32_t index, int32_t dataIndex) {
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= entries_.size()) return;
    if (auto row = rows_[static_cast<size_t>(index)].lock()) {
        // Filled before it is made visible, so the row doesn't appear with its former entry.
        row->SetContent(entries_[static_cast<size_t>(dataIndex)]);
        row->SetVisibility(true);
    }
}

// Hides the row but leaves its cells as they are; the next SetContent on that row releases them.
void UIPopupHonorHuntRankingRewardsTabQualifyingRewards::OnElementDisabled(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
    if (auto row = rows_[static_cast<size_t>(index)].lock()) row->SetVisibility(false);
}

const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsTabQualifyingRewards>&
UIPopupHonorHuntRankingRewardsTabQualifyingRewards::Serialized() {
    using T = UIPopupHonorHuntRankingRewardsTabQualifyingRewards;
    using M = Platform::SerializedMembers<T>;
    // The macro supplies the members shared by reward tabs, and the two fields declared by this
    // class follow.
    static const M members{EMBER_REWARDS_TAB_MEMBERS(T), M::Member<&T::list_>("_list"), M::Member<&T::rows_>("_rows")};
    return members;
}

// ---- the rules tab and the popup

UIPopupHonorHuntRankingRewardsRules::UIPopupHonorHuntRankingRewardsRules() = default;
UIPopupHonorHuntRankingRewardsRules::~UIPopupHonorHuntRankingRewardsRules() = default;

const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsRules>& UIPopupHonorHuntRankingRewardsRules::Serialized() {
    // The rules tab declares no fields, so its table is empty.
    static const Platform::SerializedMembers<UIPopupHonorHuntRankingRewardsRules> members{};
    return members;
}

UISetupWindowHonorHuntRankingRewards::UISetupWindowHonorHuntRankingRewards(UIPopupHonorHuntRankingRewards::Tab targetTab)
    : TargetTab(targetTab) {}
UISetupWindowHonorHuntRankingRewards::~UISetupWindowHonorHuntRankingRewards() = default;

UIPopupHonorHuntRankingRewards::UIPopupHonorHuntRankingRewards() = default;
UIPopupHonorHuntRankingRewards::~UIPopupHonorHuntRankingRewards() = default;

void UIPopupHonorHuntRankingRewards::Initialize() {
    UIPopupBase<UISetupWindowHonorHuntRankingRewards>::Initialize();
    // The tab keeps this handler in a member, so it holds the popup weakly and doesn't prolong its
    // life.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    if (auto tab = qualifyingTab_.lock()) {
        tab->SetErrorHandler([self](const std::exception_ptr& e, const std::string& description,
                                    const std::vector<std::string>& codes) {
            if (auto popup = std::dynamic_pointer_cast<UIPopupHonorHuntRankingRewards>(self.lock())) {
                popup->ShowErrorPopup(e, description, codes);
            }
        });
    }
    if (auto button = buttonQualifying_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIPopupHonorHuntRankingRewards::SwitchPageQualifyingRewards);
    }
    if (auto button = buttonRules_.lock()) {
        ViewHelpers::CallWhileAlive(button->OnClick, *this, &UIPopupHonorHuntRankingRewards::SwitchPageRules);
    }
}

bool UIPopupHonorHuntRankingRewards::SetContent(UISetupWindowHonorHuntRankingRewards& setup) {
    SwitchPage(setup.TargetTab);
    return true;
}

// The single place where toggles and tabs change, so the highlighted button and the visible tab
// agree. Each widget is optional, and a missing one is skipped.
void UIPopupHonorHuntRankingRewards::SwitchPage(Tab tab) {
    if (auto toggle = toggleQualifying_.lock()) toggle->SetState(tab == Tab::QualifyingRewards);
    if (auto toggle = toggleRules_.lock()) toggle->SetState(tab == Tab::Rules);
    if (auto qualifying = qualifyingTab_.lock()) {
        qualifying->SetVisibility(tab == Tab::QualifyingRewards);
        // Refreshing is tied to showing the tab, so opening the popup on the rules page starts no
        // load from here.
        if (tab == Tab::QualifyingRewards) qualifying->RefreshContent();
    }
    if (auto rules = rulesTab_.lock()) rules->SetVisibility(tab == Tab::Rules);
}

void UIPopupHonorHuntRankingRewards::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                                    const std::vector<std::string>& codes) {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // BossErrorPopup wraps the closing action in a callable that takes the error's details, and
    // that callable is invoked at once. The action checks the popup again because it may be gone
    // by the time it runs.
    BossErrorPopup([self] {
        if (auto popup = std::dynamic_pointer_cast<UIPopupHonorHuntRankingRewards>(self.lock());
            Platform::IsAlive(popup.get())) {
            popup->Close();
        }
    })(exception, description, codes);
}

const Platform::SerializedMembers<UIPopupHonorHuntRankingRewards>& UIPopupHonorHuntRankingRewards::Serialized() {
    using T = UIPopupHonorHuntRankingRewards;
    using M = Platform::SerializedMembers<T>;
    // The close button and target transform aren't declared in this class but inherited, and they
    // are listed here with its own fields.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonQualifying_>("_buttonQualifying"),
                           M::Member<&T::buttonRules_>("_buttonRules"),
                           M::Member<&T::toggleQualifying_>("_toggleQualifying"),
                           M::Member<&T::toggleRules_>("_toggleRules"),
                           M::Member<&T::qualifyingTab_>("_qualifyingTab"),
                           M::Member<&T::rulesTab_>("_rulesTab")};
    return members;
}

}  // namespace Client::Boss
