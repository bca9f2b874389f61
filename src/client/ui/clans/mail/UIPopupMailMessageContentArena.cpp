/*
 * Runs the claim of an arena letter, in one step or two. The content panel draws the letter and,
 * on a claim, asks IsNotMailSnowflake: a letter without points goes through the inherited claim,
 * any other is handed with both reward records to the snowflake panel. There the first press of
 * the continue button swaps the league rewards for the points rewards, and the second sends the
 * gather command, requests the currency flights and closes the popup through a callback. Both
 * stages draw from one view pool, so the views of one are released before the next is filled.
 */
#include "client/ui/clans/mail/UIPopupMailMessageContentArena.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/logging/ILog.h"
#include "client/ui/clans/mail/MailShareUIHelper.h"
#include "client/ui/clans/mail/MailTables.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "meta/modes/PvpRewardManager.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "records/modes/ModesCommands.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupMailMessageSnowflakeArena");
    return logger;
}

std::shared_ptr<Meta::Managers::PvpRewardManager> PvpRewards() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::PvpRewardManager>();
}

std::string Spaced(int64_t value) { return NumFormatExtensions::ToStringLeadingSpaces(value); }

// A pooled view may come back under the root of the other stage, so its parent is corrected first.
// The huge sibling index then asks for the last place among the children: views placed in the
// order A, B, C are shown in that order even if the pool returned them from other positions.
void PlaceUnder(UIRewardCheck& view, const Platform::NodeHandle& root) {
    auto* node = view.Node();
    auto engine = Platform::Engine::Current();
    if (node == nullptr || root.Get() == nullptr || engine == nullptr) return;
    if (node->Parent() != root.Get()) engine->SetParent(*node, root.Get(), false);
    engine->SetSiblingIndex(*node, INT32_MAX);
}

}  // namespace

// ---- the two-stage claim of a snowflake letter

UIPopupMailMessageSnowflakeArena::UIPopupMailMessageSnowflakeArena() = default;
UIPopupMailMessageSnowflakeArena::~UIPopupMailMessageSnowflakeArena() = default;

void UIPopupMailMessageSnowflakeArena::Initialize() {
    // Sharing from this stage leaves the popup open.
    shareHelper_ = std::make_unique<MailShareUIHelper>(ServiceLocator::Instance(), nullptr);
    if (auto button = buttonShare_.lock()) {
        button->OnClick.Subscribe([this] { static_cast<void>(shareHelper_->ButtonShareClicked()); });
    }
    if (auto button = buttonContinue_.lock()) button->OnClick.Subscribe([this] { ButtonContinueClicked(); });
    captionNext_ = Localization::Get(NextKey);
    captionClaim_ = Localization::Get(AbstractUIPopupMailMessageContent::ClaimKey);
    if (rewardTemplate_ != nullptr) {
        pool_ = std::make_unique<UIRewardCheckPool>(rewardTemplate_, leagueRewardsRoot_.Get());
    }
}

void UIPopupMailMessageSnowflakeArena::TearDown() { sequence_.Kill(false); }

std::shared_ptr<UIButtonText> UIPopupMailMessageSnowflakeArena::ButtonContinue() const {
    return buttonContinue_.lock();
}

// Everything is copied because the gather command is built later, on the second press, when the
// caller's references may be gone. RefreshContent comes last since it draws from these copies.
void UIPopupMailMessageSnowflakeArena::SetContent(const Meta::Modes::MailArena& mailArena,
                                                  const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                                                  const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy,
                                                  std::function<void()> close) {
    mailArena_ = mailArena;
    mailRewardsMeta_ = mailRewardsMeta;
    mailRewardsMetaLegacy_ = mailRewardsMetaLegacy;
    close_ = std::move(close);
    if (shareHelper_ != nullptr) shareHelper_->SetMailData(std::make_shared<Meta::Modes::MailArena>(mailArena));
    RefreshContent();
}

void UIPopupMailMessageSnowflakeArena::RefreshContent() {
    if (isSpecialStage_) {
        SetSpecialRewardsMode();
    } else {
        SetRewardsMode();
    }
}

// The list is cleared together with the release. Otherwise views_ would still name views that the
// pool may hand out again, and the indexes used by the count would no longer fit.
void UIPopupMailMessageSnowflakeArena::ReleaseViews() {
    if (pool_ != nullptr) pool_->ReleaseAll();
    views_.clear();
}

// Panels and button are set before the letter is checked, so the player can move on even when no
// letter or no league is found. The rewards come from the letter's rank reward; a null one leaves
// just the league badge.
void UIPopupMailMessageSnowflakeArena::SetRewardsMode() {
    NodeActivation::SetActive(rewardsPanel_, true);
    NodeActivation::SetActive(specialPanel_, false);
    if (auto button = buttonContinue_.lock()) {
        button->SetVisibility(true);
        button->SetContent(captionNext_);
    }
    if (!mailArena_.has_value()) return;
    const auto configs = MailTables::Configs();
    const auto* league = MailTables::Find<Model::Configs::PvpLeagueConfig>(
        configs ? configs->PvpLeagueTable() : nullptr, mailArena_->LeagueId());
    ReleaseViews();
    if (league == nullptr) {
        // No badge and no rewards, and nothing left from an earlier letter.
        if (auto placement = leaguePlacement_.lock()) placement->HideInstance();
        return;
    }
    if (auto placement = leaguePlacement_.lock()) placement->SetContent(*league);
    const auto& rank = mailArena_->RankReward();
    if (rank == nullptr || pool_ == nullptr) return;
    for (const auto& [key, amount] : *rank) {
        const auto* currency =
            MailTables::Find<Model::Configs::CurrencyConfig>(configs ? configs->CurrencyTable() : nullptr, key);
        if (currency == nullptr) {
            Logger()->Error("Unknown reward currency: " + key);
            continue;
        }
        auto view = UIPopupMailMessageRewardsHelper::Take(*pool_);
        if (auto reward = view->Reward()) reward->SetContentCurrency(currency, amount);
        view->SetCheck(false);
        PlaceUnder(*view, leagueRewardsRoot_);
        views_.push_back(view);
    }
}

// Shows the points rewards and decides whether to count. With 4200 points and a threshold of 4000
// the cups caption runs from 4200 down to 4000 while a reward of 20 runs from 0 up to 20, and the
// button returns at the end. With 3900 points there is no count: the amounts stand as set and the
// button returns at once. Equal values still count the rewards.
void UIPopupMailMessageSnowflakeArena::SetSpecialRewardsMode() {
    NodeActivation::SetActive(rewardsPanel_, false);
    NodeActivation::SetActive(specialPanel_, true);
    auto button = buttonContinue_.lock();
    if (button != nullptr) {
        // Hidden until the amounts are final, so a press cannot gather in the middle of the count.
        button->SetVisibility(false);
        button->SetContent(captionClaim_);
    }
    const int32_t maxPoints = mailRewardsMetaLegacy_.MaxPoints;
    const int32_t threshold = mailRewardsMetaLegacy_.RewardPointsThreshold;
    if (auto caption = captionCups_.lock()) caption->SetText(Spaced(maxPoints));
    if (auto caption = captionSpecialDescription_.lock()) {
        caption->SetText(Ember::Format(Localization::Get(SpecialRewardKey), Spaced(threshold)));
    }
    ReleaseViews();
    std::vector<std::pair<std::string, int32_t>> points;
    if (mailArena_.has_value() && mailArena_->PointsReward() != nullptr) {
        for (const auto& [key, amount] : *mailArena_->PointsReward()) points.emplace_back(key, amount);
    }
    // Sorting by key gives the views a fixed order that does not depend on how the letter stores
    // its rewards.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto configs = MailTables::Configs();
    // Grows in step with views_: a skipped key adds to neither, so views_[i] and amounts[i] belong
    // to the same reward in the count below.
    std::vector<int32_t> amounts;
    for (const auto& [key, amount] : points) {
        const auto* currency =
            MailTables::Find<Model::Configs::CurrencyConfig>(configs ? configs->CurrencyTable() : nullptr, key);
        if (currency == nullptr || pool_ == nullptr) {
            if (currency == nullptr) Logger()->Error("Unknown reward currency: " + key);
            continue;
        }
        auto view = UIPopupMailMessageRewardsHelper::Take(*pool_);
        if (auto reward = view->Reward()) reward->SetContentCurrency(currency, amount);
        view->SetCheck(false);
        PlaceUnder(*view, pointsRewardsRoot_);
        views_.push_back(view);
        amounts.push_back(amount);
    }
    if (maxPoints < threshold) {
        if (button != nullptr) button->SetVisibility(true);
        return;
    }
    // An earlier count must end before its handle is overwritten; otherwise two sequences could
    // write to the same captions.
    sequence_.Kill(false);
    sequence_ = Platform::Tween::Sequence();
    sequence_.AppendInterval(CountDelay);
    // The running value lives in a shared float because both callbacks need it after this function
    // has returned. The caption is held weakly, so the count neither prolongs its life nor writes
    // to a destroyed one.
    const auto cups = std::make_shared<float>(static_cast<float>(maxPoints));
    std::weak_ptr<Platform::Label> cupsCaption = captionCups_;
    // The counts are inserted at CountDelay instead of appended, so they run side by side: start
    // at 1.0, end at 2.0, whatever the number of rewards.
    sequence_.Insert(CountDelay, Platform::Tween::To(
                                     [cups] { return *cups; },
                                     [cups, cupsCaption](float value) {
                                         *cups = value;
                                         if (auto caption = cupsCaption.lock()) {
                                             caption->SetText(Spaced(static_cast<int64_t>(std::trunc(value))));
                                         }
                                     },
                                     static_cast<float>(threshold), CountDuration));
    for (size_t i = 0; i < views_.size() && i < amounts.size(); ++i) {
        // A fresh counter for each view; sharing one would let rewards with different amounts
        // overwrite each other's progress.
        const auto counted = std::make_shared<float>(0.0f);
        std::weak_ptr<UIRewardCheck> weakView = views_[i];
        sequence_.Insert(CountDelay, Platform::Tween::To(
                                         [counted] { return *counted; },
                                         [counted, weakView](float value) {
                                             *counted = value;
                                             if (auto view = weakView.lock()) {
                                                 view->SetAmount(static_cast<int64_t>(std::trunc(value)));
                                             }
                                         },
                                         static_cast<float>(amounts[i]), CountDuration));
    }
    std::weak_ptr<UIButtonText> weakButton = buttonContinue_;
    sequence_.OnComplete([weakButton] {
        if (auto shown = weakButton.lock()) shown->SetVisibility(true);
    });
    if (auto* node = Node()) sequence_.SetLink(*node);
}

// Does nothing without a fly-in service or a token, and then writes no trace either. The trace
// line says that a flight was requested, not that it played. The layout's emit source is
// preferred; if it is gone, a local one at (0, 0) stands in.
void UIPopupMailMessageSnowflakeArena::FlyFrom(const Meta::Core::PlacementTokenPtr& placement, const char* name) {
    const auto flyIn = ICurrencyFlyIn::Current();
    if (flyIn == nullptr || placement == nullptr) return;
    Platform::Trace::Write("ui", std::string("fly-out ") + name);
    if (auto source = emitSource_.lock()) {
        flyIn->TryPlayAnimationEvent(placement, *source);
        return;
    }
    ClickDelayedRewardEmitSource center({0.0f, 0.0f});
    flyIn->TryPlayAnimationEvent(placement, center);
}

// One button serves both stages. The first press only moves on to the points rewards and sends
// nothing; the second sends the command with both reward records.
void UIPopupMailMessageSnowflakeArena::ButtonContinueClicked() {
    if (!isSpecialStage_) {
        isSpecialStage_ = true;
        RefreshContent();
        return;
    }
    if (!mailArena_.has_value()) return;
    ServiceLocatorExtensions::ProcessCommand(
        ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommand(
            mailArena_->MailId(), Meta::Modes::MailDataType::Arena, mailRewardsMeta_, mailRewardsMetaLegacy_));
    // Read after the command has been handed over, so tokens set while it is processed are the
    // ones that fly.
    if (const auto rewards = PvpRewards()) {
        FlyFrom(rewards->SeasonEndPlacementLeague, "league");
        FlyFrom(rewards->SeasonEndPlacementPoints, "points");
    }
    // Closing comes last because the flights use this panel's emit source. The test is needed
    // since calling an empty std::function throws.
    if (close_) close_();
}

const Platform::SerializedMembers<UIPopupMailMessageSnowflakeArena>& UIPopupMailMessageSnowflakeArena::Serialized() {
    using T = UIPopupMailMessageSnowflakeArena;
    using M = Platform::SerializedMembers<T>;
    // Built once, on first use. The strings are the names the layout data goes by, so a C++ member
    // can be renamed freely, while changing a string breaks its link to the layout.
    static const M members{M::Member<&T::buttonContinue_>("_buttonContinue"),
                           M::Member<&T::buttonShare_>("_buttonShare"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::rewardsPanel_>("_rewardsPanel"),
                           M::Member<&T::specialPanel_>("_specialPanel"),
                           M::Member<&T::rewardTemplate_>("_rewardTemplate"),
                           M::Member<&T::leagueRewardsRoot_>("_leagueRewardsRoot"),
                           M::Member<&T::pointsRewardsRoot_>("_pointsRewardsRoot"),
                           M::Member<&T::leaguePlacement_>("_leaguePlacement"),
                           M::Member<&T::captionCups_>("_captionCups"),
                           M::Member<&T::captionSpecialDescription_>("_captionSpecialDescription")};
    return members;
}

// ---- the arena letter's panel

UIPopupMailMessageContentArena::UIPopupMailMessageContentArena() = default;
UIPopupMailMessageContentArena::~UIPopupMailMessageContentArena() = default;

// True for anything that needs just one stage: no letter, another letter type, no points reward,
// an empty one, or one with zeros only. Points of {a: 0, b: 5} make it false at b; {a: 0} leaves
// it true.
bool UIPopupMailMessageContentArena::IsNotMailSnowflake() const {
    const auto* arena = dynamic_cast<const Meta::Modes::MailArena*>(mailData_.get());
    if (arena == nullptr || arena->PointsReward() == nullptr || arena->PointsReward()->Count() == 0) return true;
    for (const auto& [key, amount] : *arena->PointsReward()) {
        if (amount != 0) return false;
    }
    return true;
}

void UIPopupMailMessageContentArena::RefreshContent() {
    SetText();
    SetRewards();
    SetButtons();
    NodeActivation::SetActive(defaultPanel_, true);
    NodeActivation::SetActive(snowflakePanel_, false);
}

void UIPopupMailMessageContentArena::SetButtons() {
    if (auto button = buttonClaim_.lock()) {
        button->SetVisibility(!IsRewardGathered());
        // The caption tells whether the press claims at once or leads to a further stage, by the
        // same test that ClaimProcess uses to branch.
        button->SetContent(Localization::Get(IsNotMailSnowflake() ? ClaimKey : UIPopupMailMessageSnowflakeArena::NextKey));
    }
}

void UIPopupMailMessageContentArena::ClaimProcess(const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                                                  const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy) {
    if (IsNotMailSnowflake()) {
        UIPopupMailMessageContentDefault::ClaimProcess(mailRewardsMeta, mailRewardsMetaLegacy);
        return;
    }
    NodeActivation::SetActive(defaultPanel_, false);
    NodeActivation::SetActive(snowflakePanel_, true);
    // mailData_ can be dereferenced and cast here because IsNotMailSnowflake has returned false,
    // which requires a non-null MailArena.
    const auto arena = Meta::Modes::MailDataExtensions::Cast<Meta::Modes::MailArena>(*mailData_);
    // The callback stores a weak popup pointer: a strong one would sit in the snowflake panel's
    // close_ and keep the popup alive from there.
    std::weak_ptr<UIPopupMailMessage> popup = popupMailMessage_;
    if (auto snowflake = snowflake_.lock()) {
        snowflake->SetContent(arena, mailRewardsMeta, mailRewardsMetaLegacy, [popup] {
            if (auto shown = popup.lock()) shown->Close();
        });
    }
}

// Adds the two season tokens to the inherited animation. FlyFrom is the base panel's version here,
// not the one of the snowflake class.
void UIPopupMailMessageContentArena::TryPlayAnimation() {
    UIPopupMailMessageContentDefault::TryPlayAnimation();
    if (const auto rewards = PvpRewards()) {
        FlyFrom(rewards->SeasonEndPlacementLeague, "league");
        FlyFrom(rewards->SeasonEndPlacementPoints, "points");
    }
}

const Platform::SerializedMembers<UIPopupMailMessageContentArena>& UIPopupMailMessageContentArena::Serialized() {
    using T = UIPopupMailMessageContentArena;
    using M = Platform::SerializedMembers<T>;
    // The macro's entries name the protected base members through T, as C++ requires: a derived
    // class must form a pointer to a protected member through its own name, not the base's.
    static const M members{EMBER_MAIL_CONTENT_MEMBERS(T),
                           M::Member<&T::captionText_>("_captionText"),
                           M::Member<&T::rewardRoot_>("_rewardRoot"),
                           M::Member<&T::rewardTemplate_>("_rewardTemplate"),
                           M::Member<&T::claimedOverlay_>("_claimedOverlay"),
                           M::Member<&T::defaultPanel_>("_defaultPanel"),
                           M::Member<&T::snowflakePanel_>("_snowflakePanel"),
                           M::Member<&T::snowflake_>("_snowflake")};
    return members;
}

}  // namespace Client
