/*
 * Fills the panel of a letter with text, rewards and a claim button, and carries out the claim. A
 * claim sends the gather command, redraws the panel and then takes one of two ways: currency flies
 * to the wallet at once and the popup closes, while units or chests wait for the gacha scene to be
 * gone. A timer entry watches that scene, started by the delayed-currency event. claimWaiting_
 * links these paths, so the fly-out still owed is played by the gacha check or, if the panel is
 * torn down earlier, by TearDown.
 */
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/util/Localization.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/MailEvents.h"
#include "meta/modes/MailService.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/modes/ModesCommands.h"

namespace Client {
namespace {

// A missing map and an empty one both mean there is nothing to draw.
bool Holds(const std::optional<Meta::Modes::MailRewardMap>& map) { return map.has_value() && map->Count() > 0; }

}  // namespace

// ---- the common base

AbstractUIPopupMailMessageContent::AbstractUIPopupMailMessageContent() = default;
AbstractUIPopupMailMessageContent::~AbstractUIPopupMailMessageContent() = default;

void AbstractUIPopupMailMessageContent::Initialize() {
    // ButtonClaimClicked is left to the concrete panel, which prepares the rewards and then calls
    // ClaimProcess.
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ButtonClaimClicked(); });
}

std::shared_ptr<UIButtonText> AbstractUIPopupMailMessageContent::ButtonClaim() const { return buttonClaim_.lock(); }

// Looks up the service again when the weakly held one is gone, and throws if there is none, so
// callers need no null check.
std::shared_ptr<MailServiceClient> AbstractUIPopupMailMessageContent::MailClient() {
    auto client = mailClient_.lock();
    if (client == nullptr) client = ServiceLocator::Instance().GetInstance<MailServiceClient>();
    if (client == nullptr) throw Ember::InvalidOperationException("No mail service client");
    mailClient_ = client;
    return client;
}

std::shared_ptr<MailClientWrapperService> AbstractUIPopupMailMessageContent::Wrappers() {
    auto wrappers = wrappers_.lock();
    if (wrappers == nullptr) wrappers = ServiceLocator::Instance().GetInstance<MailClientWrapperService>();
    if (wrappers == nullptr) throw Ember::InvalidOperationException("No mail wrapper service");
    wrappers_ = wrappers;
    return wrappers;
}

// Without a letter the answer is false, and the client is not looked up.
bool AbstractUIPopupMailMessageContent::IsRewardGathered() {
    return mailData_ != nullptr && MailClient()->IsRewardGathered(mailData_->DataMailId());
}

void AbstractUIPopupMailMessageContent::SetContent(std::shared_ptr<const Meta::Modes::IMailData> mailData,
                                                   UIPopupMailMessage& popupMailMessage) {
    // Letter and popup must be set before RefreshContent, which reads mailData_ unchecked. The
    // popup is stored through shared_from_this, so it must already be owned by a shared pointer.
    mailData_ = std::move(mailData);
    popupMailMessage_ = std::static_pointer_cast<UIPopupMailMessage>(popupMailMessage.shared_from_this());
    RefreshContent();
    // Not awaited: the layout settles in later frames, and the token lets the coroutine stop if
    // the panel is destroyed first.
    static_cast<void>(RefreshLayout(alive_));
}

// Two ends of frame around the rebuild, so the texts and cells have their sizes first.
Tasks::Task<void> AbstractUIPopupMailMessageContent::RefreshLayout(std::weak_ptr<char> alive) {
    co_await Tasks::EndOfFrame();
    // Must follow each wait before a member is read, as the panel may have been destroyed in
    // between.
    if (alive.expired()) co_return;
    auto scroll = scroll_.lock();
    if (auto content = scroll ? scroll->Content() : nullptr) Platform::LayoutRebuilder::RebuildNow(*content);
    co_await Tasks::EndOfFrame();
    if (alive.expired()) co_return;
    scroll = scroll_.lock();
    if (scroll != nullptr) {
        const auto content = scroll->Content();
        const auto viewport = scroll->Viewport();
        // Scrolling is enabled only when the text does not fit: content 900 high in a viewport of
        // 700 scrolls, 700 in 700 does not. A missing content or viewport also turns it off.
        const bool taller =
            content != nullptr && viewport != nullptr && content->GetRect().height > viewport->GetRect().height;
        scroll->SetEnabled(taller);
    }
    if (auto shadows = scrollShadows_.lock()) shadows->RefreshContent();
}

// Requires a letter, as mailData_ is dereferenced here; ButtonClaimClicked checks that first. Both
// forms come from the same wrapper, picked by the letter, and travel together in the gather
// command.
std::pair<Meta::Modes::MailRewardsMeta, Meta::Modes::MailRewardsMetaLegacy>
AbstractUIPopupMailMessageContent::CreateMeta() {
    auto& wrapper = Wrappers()->GetWrapper(*mailData_);
    return {wrapper.CreateRewards(*mailData_), wrapper.CreateRewardsLegacy(*mailData_)};
}

void AbstractUIPopupMailMessageContent::ClaimProcess(const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                                                     const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy) {
    if (mailData_ == nullptr) return;
    // An own share of the letter keeps it alive through the command, even if something the command
    // triggers replaces mailData_.
    const auto mail = mailData_;
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(), Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommand(
                                        mail->DataMailId(), mail->DataType(), mailRewardsMeta, mailRewardsMetaLegacy));
    // Granted: from here the claim owes its fly-out, whichever way it ends.
    claimWaiting_ = true;
    // After the command, so the redraw asks for the gathered state anew.
    RefreshContent();
    auto popup = popupMailMessage_.lock();
    // Set before the branch below, so a letter with units or chests cannot be closed by a tap
    // outside while the scene runs. For currency letters the call does nothing.
    if (popup) popup->SetMailMissclick(true);
    if (Holds(mailRewardsMeta.RewardChest) || Holds(mailRewardsMeta.RewardHero) ||
        Holds(mailRewardsMeta.RewardSquad)) {
        // The card-draw scene shows the units; the gacha check ends the claim.
        return;
    }
    // Cleared before the fly-out and the close, so a TearDown that follows does not play it a
    // second time.
    claimWaiting_ = false;
    TryPlayAnimation();
    if (popup) popup->Close();
}

// Does nothing without a fly-in service or a placement; the trace line comes after that test, so
// it marks an attempt that was really made. The coins start at emitSource_ if it is bound,
// otherwise at position (0, 0).
void AbstractUIPopupMailMessageContent::FlyFrom(const Meta::Core::PlacementTokenPtr& placement, const char* name) {
    const auto flyIn = ICurrencyFlyIn::Current();
    auto source = emitSource_.lock();
    if (flyIn == nullptr || placement == nullptr) return;
    Platform::Trace::Write("ui", std::string("fly-out ") + name);
    if (source != nullptr) {
        flyIn->TryPlayAnimationEvent(placement, *source);
        return;
    }
    ClickDelayedRewardEmitSource center({0.0f, 0.0f});
    flyIn->TryPlayAnimationEvent(placement, center);
}

void AbstractUIPopupMailMessageContent::TryPlayAnimation() {
    if (auto mail = ServiceLocator::Instance().GetInstance<Meta::Managers::MailService>()) FlyFrom(mail->Placement, "mail");
}

void AbstractUIPopupMailMessageContent::ClosePopup() {
    if (auto popup = popupMailMessage_.lock()) popup->Close();
}

// The flag keeps repeated calls to one bus registration, matched by one removal in Unsubscribe.
void AbstractUIPopupMailMessageContent::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventMailRewardCurrencyDelayed>(
        this, &AbstractUIPopupMailMessageContent::OnMailRewardCurrencyDelayed);
}

void AbstractUIPopupMailMessageContent::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventMailRewardCurrencyDelayed>(
        this, &AbstractUIPopupMailMessageContent::OnMailRewardCurrencyDelayed);
}

void AbstractUIPopupMailMessageContent::TearDown() {
    // A claim still waiting has granted its rewards: fly them now, or the wallet shown keeps
    // holding them back.
    if (claimWaiting_) {
        // Reset first, so the owed fly-out is played once.
        claimWaiting_ = false;
        TryPlayAnimation();
    }
    // Needed even without a waiting claim: the timer's callback captures this and must not outlive
    // the panel's use.
    KillGachaCheck();
}

void AbstractUIPopupMailMessageContent::OnMailRewardCurrencyDelayed(
    const Meta::BusEvents::EventMailRewardCurrencyDelayed&) {
    // The service refuses a second entry under the id while one is alive.
    CentralizedTimerService::Instance()->RegisterEntry(
        CheckGachaSceneInterval, [this] { CheckGachaSceneIsClosed(); }, -1, CheckGachaSceneIsClosedKey, false);
}

// Runs from the timer entry. While the gacha scene is visible it returns and leaves the entry
// registered; a missing scene counts as closed. Then it settles the claim, plays the fly-out and
// removes the entry. This happens even if the popup is gone, and only the closing is skipped.
void AbstractUIPopupMailMessageContent::CheckGachaSceneIsClosed() {
    const auto& gacha = BackKeyTargets::Current().Gacha;
    if (gacha != nullptr && gacha->IsVisible()) return;
    claimWaiting_ = false;
    TryPlayAnimation();
    KillGachaCheck();
    auto popup = popupMailMessage_.lock();
    if (popup == nullptr) return;
    // Undoes the block ClaimProcess set, before closing, so the popup does not keep it for its
    // next letter.
    popup->SetMailMissclick(false);
    popup->Close();
}

void AbstractUIPopupMailMessageContent::KillGachaCheck() {
    // HasInstance is asked first so that a teardown without a timer service does not reach for
    // one. TearDown calls this whether or not an entry was registered.
    if (CentralizedTimerService::HasInstance()) {
        CentralizedTimerService::Instance()->Kill(CheckGachaSceneIsClosedKey, false);
    }
}

// ---- the default panel

UIPopupMailMessageContentDefault::UIPopupMailMessageContentDefault() = default;
UIPopupMailMessageContentDefault::~UIPopupMailMessageContentDefault() = default;

void UIPopupMailMessageContentDefault::Initialize() {
    AbstractUIPopupMailMessageContent::Initialize();
    // Without a template there is no pool, and SetRewards then switches the reward root but fills
    // no cells.
    if (rewardTemplate_ != nullptr) pool_ = std::make_unique<UIRewardCheckPool>(rewardTemplate_, rewardRoot_.Get());
}

// Reads the letter and the gathered state afresh, so it serves both a new letter and the redraw
// after a claim.
void UIPopupMailMessageContentDefault::RefreshContent() {
    SetText();
    SetRewards();
    SetButtons();
}

void UIPopupMailMessageContentDefault::SetText() {
    const auto lines = MailClient()->GetMailText(*mailData_);
    // Shows the first line of the text; with no lines the caption is cleared, so the previous
    // letter's text does not stay.
    if (auto caption = captionText_.lock()) caption->SetText(lines.empty() ? std::string() : lines.front());
}

void UIPopupMailMessageContentDefault::SetRewards() {
    const bool claimed = IsRewardGathered();
    // Before the early return, so the cells of an earlier letter go back to the pool even when
    // this one has no rewards.
    if (pool_ != nullptr) pool_->ReleaseAll();
    if (!Meta::Modes::MailDataExtensions::AnyRewards(*mailData_)) {
        NodeActivation::SetActive(rewardRoot_, false);
        return;
    }
    NodeActivation::SetActive(rewardRoot_, true);
    if (pool_ != nullptr) {
        // The four reward maps are passed as plain pointers, lent for the call; null stands for a
        // kind of reward this letter lacks.
        UIPopupMailMessageRewardsHelper::SetRewardsOnRoot(
            *pool_, claimed, mailData_->DataRewardCurrency().get(), mailData_->DataRewardSquad().get(),
            mailData_->DataRewardHero().get(), mailData_->DataRewardChest().get());
    }
    NodeActivation::SetActive(claimedOverlay_, claimed);
}

void UIPopupMailMessageContentDefault::SetButtons() {
    if (auto button = buttonClaim_.lock()) {
        // Depends on the gathered state alone, so a letter without rewards shows the button too
        // until it counts as gathered.
        button->SetVisibility(!IsRewardGathered());
        button->SetContent(Localization::Get(ClaimKey));
    }
}

void UIPopupMailMessageContentDefault::ButtonClaimClicked() {
    // Has to come before CreateMeta, which dereferences the letter.
    if (mailData_ == nullptr) return;
    const auto [meta, legacy] = CreateMeta();
    ClaimProcess(meta, legacy);
}

// Shared by the default and the boss panel so their bindings stay equal. It expects an alias M for
// the member table in the scope where it is used.
#define EMBER_MAIL_DEFAULT_MEMBERS(T)                                                                    \
    EMBER_MAIL_CONTENT_MEMBERS(T), M::Member<&T::captionText_>("_captionText"),                          \
        M::Member<&T::rewardRoot_>("_rewardRoot"), M::Member<&T::rewardTemplate_>("_rewardTemplate"),    \
        M::Member<&T::claimedOverlay_>("_claimedOverlay")

const Platform::SerializedMembers<UIPopupMailMessageContentDefault>& UIPopupMailMessageContentDefault::Serialized() {
    using T = UIPopupMailMessageContentDefault;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_MAIL_DEFAULT_MEMBERS(T)};
    return members;
}

// ---- the boss panel

UIPopupMailMessageContentBoss::UIPopupMailMessageContentBoss() = default;
UIPopupMailMessageContentBoss::~UIPopupMailMessageContentBoss() = default;

// Flies from the boss season's reward placement instead of the mail service's. Without a boss
// rewards manager nothing is played.
void UIPopupMailMessageContentBoss::TryPlayAnimation() {
    if (auto boss = ServiceLocator::Instance().GetInstance<Meta::Managers::BossRewardsManager>()) {
        FlyFrom(boss->SeasonRewardPlacement, "boss");
    }
}

const Platform::SerializedMembers<UIPopupMailMessageContentBoss>& UIPopupMailMessageContentBoss::Serialized() {
    using T = UIPopupMailMessageContentBoss;
    using M = Platform::SerializedMembers<T>;
    // A table of its own, since the member pointers are bound to this panel's type although the
    // names match the default panel's.
    static const M members{EMBER_MAIL_DEFAULT_MEMBERS(T)};
    return members;
}

}  // namespace Client
