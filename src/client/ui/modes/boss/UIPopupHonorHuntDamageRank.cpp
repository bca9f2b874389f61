/*
 * Loads and shows the damage ranking of the current boss season. Activate creates the cancellation
 * source and task processor, SetContent and the progress-expired event both go through StartLoad,
 * and CallForContent fetches the table, the season and the player's progress in turn. SetLook
 * switches between the loading, content and error looks as the load moves on. TearDown ends the
 * subscription and cancels what is still running. Because a load can outlast the popup, the
 * coroutine checks its token and a weak reference to the popup after waiting.
 */
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRank.h"

#include <ctime>
#include <utility>

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossLeaderBoardManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/ui/modes/boss/BossLeaderBoardDataSource.h"
#include "client/ui/modes/boss/BossScreenErrors.h"
#include "client/ui/modes/boss/UIBossLeaderBoard.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRankElement.h"
#include "client/util/Localization.h"
#include "client/util/UniqueTaskProcessor.h"
#include "meta/army/ProfileManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Boss {

UISetupPopupUIPopupHonorHuntDamageRank::UISetupPopupUIPopupHonorHuntDamageRank() = default;
UISetupPopupUIPopupHonorHuntDamageRank::~UISetupPopupUIPopupHonorHuntDamageRank() = default;

UIPopupHonorHuntDamageRank::UIPopupHonorHuntDamageRank() = default;
// Covers a popup destroyed without TearDown: the bus was given a plain pointer to this object,
// which must not stay registered after its end.
UIPopupHonorHuntDamageRank::~UIPopupHonorHuntDamageRank() {
    if (subscribed_) ServiceBus::Instance().Unsubscribe<EventBossSeasonProgressExpired>(this, &UIPopupHonorHuntDamageRank::OnProgressExpired);
}

void UIPopupHonorHuntDamageRank::Initialize() { UIPopupBase<UISetupPopupUIPopupHonorHuntDamageRank>::Initialize(); }

// Must run before SetContent, since StartLoad does nothing without these two objects. Both are
// made anew for each activation, because TearDown cancels the old source and disposes the old
// processor. The flag keeps a second activation from subscribing twice.
void UIPopupHonorHuntDamageRank::Activate() {
    cancellation_.emplace();
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<EventBossSeasonProgressExpired>(this, &UIPopupHonorHuntDamageRank::OnProgressExpired);
    }
}

// Unsubscribes first, so that no expiry event can start a load while the rest is taken down. The
// source is cancelled before it is disposed, which lets a waiting load see the cancellation when
// it resumes.
void UIPopupHonorHuntDamageRank::TearDown() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<EventBossSeasonProgressExpired>(this, &UIPopupHonorHuntDamageRank::OnProgressExpired);
    }
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
    if (taskProcessor_) taskProcessor_->Dispose();
}

bool UIPopupHonorHuntDamageRank::SetContent(UISetupPopupUIPopupHonorHuntDamageRank&) {
    StartLoad();
    return true;
}

void UIPopupHonorHuntDamageRank::OnProgressExpired(const EventBossSeasonProgressExpired&) { StartLoad(); }

// After TearDown the disposed processor is still held, so it is the empty cancellation_ that stops
// a late call here. The returned task is dropped on purpose: CallForContent catches its own
// loading failures and shows them.
void UIPopupHonorHuntDamageRank::StartLoad() {
    if (!taskProcessor_ || !cancellation_) return;
    static_cast<void>(taskProcessor_->Process([this](Tasks::CancellationToken token) { return CallForContent(token); },
                                              {cancellation_->Token()}));
}

// Sets all three parts on each call, so exactly one of them is meant to be visible whatever was
// shown before.
void UIPopupHonorHuntDamageRank::SetLook(Look look) {
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(look == Look::Loading);
        if (look == Look::Loading) animation->PlayAnimation();
    }
    NodeActivation::SetActive(content_, look == Look::Content);
    NodeActivation::SetActive(error_, look == Look::Error);
}

// The token is taken by value so that it lives in the coroutine's frame across the waits. The weak
// reference lets the code tell, after a wait, whether the popup may still be touched.
Tasks::Task<void> UIPopupHonorHuntDamageRank::CallForContent(Tasks::CancellationToken token) {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto alive = [&self] { return Platform::IsAlive(self.lock().get()); };
    SetLook(Look::Loading);
    std::exception_ptr failure;
    try {
        auto& locator = ServiceLocator::Instance();
        auto leaderBoards = locator.GetInstance<BossLeaderBoardManager>();
        auto seasons = locator.GetInstance<BossSeasonManager>();
        auto progresses = locator.GetInstance<BossSeasonProgressManager>();
        auto leaderBoard = co_await leaderBoards->RequestLeaderBoard();
        token.ThrowIfCancellationRequested();
        if (!alive()) co_return;
        // The list is given a plain pointer to an object that dataSource_ owns. It therefore gets
        // the new pointer right after the old object is replaced, with no wait in between. The
        // table is filled here already, but stays behind the loading look until the rest has
        // arrived.
        dataSource_ = std::make_unique<BossLeaderBoardDataSource>(std::move(leaderBoard));
        if (auto list = leaderBoard_.lock()) list->SetContent(dataSource_.get());

        const auto season = co_await seasons->RequestCurrentSeason();
        token.ThrowIfCancellationRequested();
        // Needs the season number from the request before it, so the two cannot run side by side.
        // Between them only locals are used, which is why the check that the popup is alive waits
        // until both are done.
        const auto progress = co_await progresses->RequestCurrentProgress(season.SeasonNumber);
        token.ThrowIfCancellationRequested();
        if (!alive()) co_return;

        const int32_t player = dataSource_->GetPlayerIndex();
        auto pinned = playerElement_.lock();
        // The index counts from 0, so below 1 means either not ranked (negative) or first (0). In
        // both cases the pinned row is hidden and the list takes the taller size; only the height
        // changes, the width is kept.
        if (player < 1) {
            if (auto area = scrollArea_.lock()) area->SetSizeDelta({area->SizeDelta().x, InfinityScrollExtendedState});
            if (pinned) pinned->SetVisibility(false);
        } else {
            const auto& entry = (*dataSource_->Answer().LeaderBoard)[static_cast<size_t>(player)];
            const auto& hero = dataSource_->HeroAt(player);
            // Name and avatar of the pinned row come from the local profile and the damage from
            // the progress just fetched, while user id and hero come from the table. A missing
            // profile gives empty strings.
            auto profile = locator.GetInstance<Meta::Managers::ProfileManager>();
            const std::string avatar = profile ? profile->AvatarId().value_or("") : std::string();
            const std::string nickname = profile ? profile->Nickname().value_or("") : std::string();
            if (pinned) {
                // The place is the index plus one: index 4 is shown as place 5.
                pinned->SetContentWithDto(BossLeaderBoardData(entry.UserId.value_or(""), player + 1, avatar, nickname,
                                                              hero.HeroAvatar.value_or(""), hero.HeroLevel,
                                                              progress.Damage, true));
                pinned->SetVisibility(true);
            }
            if (auto area = scrollArea_.lock()) area->SetSizeDelta({area->SizeDelta().x, InfinityScrollDefaultState});
        }
        ViewHelpers::SetText(captionCreatedAt_,
                             CreatedAtCaption(Localization::Get("boss_leaderboard_refresh"), dataSource_->Answer().CreatedAt));
        SetLook(Look::Content);
    } catch (...) {
        // The exception is kept and handled below, outside the catch block, where a null pointer
        // means that the load succeeded.
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // A cancelled load belongs to a hidden or superseded popup: its looks stay as they are.
    if (!IsCancellation(failure) && !token.IsCancellationRequested() && alive()) {
        SetLook(Look::Error);
        ViewHelpers::SetText(captionError_, "Error Loading Content");
        ViewHelpers::SetText(captionErrorCode_, "1");
    }
    // Reached for cancellations too, not just for real errors. The callback holds a weak
    // reference, so it does nothing if the popup has been destroyed by the time it is called.
    HandleBossException(failure, [self](const std::exception_ptr& e, const std::string& description,
                                        const std::vector<std::string>& codes) {
        if (auto popup = std::dynamic_pointer_cast<UIPopupHonorHuntDamageRank>(self.lock())) {
            popup->ShowErrorPopup(e, description, codes);
        }
    });
}

// The action handed to BossErrorPopup closes this popup, but only if it is still alive when the
// action runs, as the error popup may stay open longer.
void UIPopupHonorHuntDamageRank::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                                const std::vector<std::string>& codes) {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    BossErrorPopup([self] {
        if (auto popup = std::dynamic_pointer_cast<UIPopupHonorHuntDamageRank>(self.lock()); Platform::IsAlive(popup.get())) {
            popup->Close();
        }
    })(exception, description, codes);
}

// The tm fields need shifting: months count from 0 and years from 1900. For createdAt 0 on a
// device set to UTC, tm_mon 0 and tm_year 70 give "01/01/1970 00:00:00" on the line below the
// caption.
std::string UIPopupHonorHuntDamageRank::CreatedAtCaption(const std::string& caption, int64_t createdAt) {
    const auto seconds = static_cast<std::time_t>(createdAt);
    std::tm local{};
    localtime_r(&seconds, &local);
    return Ember::Format("{0}\n{1:d2}/{2:d2}/{3:d4} {4:d2}:{5:d2}:{6:d2}", caption, local.tm_mday, local.tm_mon + 1,
                         local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

const Platform::SerializedMembers<UIPopupHonorHuntDamageRank>& UIPopupHonorHuntDamageRank::Serialized() {
    using T = UIPopupHonorHuntDamageRank;
    using M = Platform::SerializedMembers<T>;
    // Lists the inherited buttonClose_ and targetTransform_ along with the popup's own scene
    // parts. State such as dataSource_ and subscribed_ is left out, as it is made at run time.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation"),
                           M::Member<&T::content_>("_content"),
                           M::Member<&T::error_>("_error"),
                           M::Member<&T::captionError_>("_captionError"),
                           M::Member<&T::captionErrorCode_>("_captionErrorCode"),
                           M::Member<&T::captionCreatedAt_>("_captionCreatedAt"),
                           M::Member<&T::leaderBoard_>("_leaderBoard"),
                           M::Member<&T::playerElement_>("_playerElement"),
                           M::Member<&T::scrollArea_>("_scrollArea")};
    return members;
}

}  // namespace Client::Boss
