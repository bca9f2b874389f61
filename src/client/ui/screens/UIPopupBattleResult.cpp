/*
 * Shows how a battle ended, pays its rewards once and takes the player out of it. SetContent
 * copies the result and draws everything; after that the popup can end through Next or a hint,
 * through a rewarded ad, through the boss replay ad, or through TearDown. These paths share a few
 * flags: rewardTaken_ admits one exit at a time, isRewardGiven_ guards the payment, isMenuOpened_
 * the navigation and bossResultSent_ the boss result. Steps that belong to other systems go
 * through the optional callbacks in BattleResultDoors. Work that finishes later checks alive_
 * before it touches the popup.
 */
#include "client/ui/screens/UIPopupBattleResult.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "battle/setup/BattleBossManager.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/features/ads/AdWrapper.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/LibraryService.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "platform/Engine.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Selectable.h"
#include "records/army/ArmyCommands.h"
#include "records/modes/AnalyticsBattleTypes.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

using Meta::Modes::BattleMode;
using Meta::Modes::MatchRewardType;

// Callers test the result for null, so an absent service turns its feature off or shows 0 instead
// of stopping the popup.
template <class T>
std::shared_ptr<T> Find() {
    return FindService<T>(ServiceLocator::Instance());
}

// Modes outside this list get no badge switches and no coin ad. HonorHunt is one of them and has
// its own replay ad, and a newly added mode is excluded until it is listed here.
bool IsBoostable(BattleMode mode) {
    switch (mode) {
        case BattleMode::Campaign:
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
        case BattleMode::Arena:
        case BattleMode::Library:
            return true;
        default:
            return false;
    }
}

// True from one badge upwards. A missing wallet or a null currency counts as having none, which
// makes the switch appear blocked.
bool HasBadge(const Model::Configs::CurrencyConfig* currency) {
    auto wallet = Find<Meta::Managers::IPlayerWalletManager>();
    return wallet && currency != nullptr && wallet->Has(*currency, 1);
}

// HasInstance comes first because the next call goes straight through Instance().
bool IsAdReady() {
    return AdWrapper::HasInstance() && AdWrapper::Instance()->IsRewardedAdReady();
}

}  // namespace

// One shared set for the whole program, created on first use and returned by mutable reference so
// that other code can fill it in. A callback may be left empty, so test it before each call, as
// the code below does.
BattleResultDoors& BattleResultDoors::Current() {
    static BattleResultDoors doors;
    return doors;
}

// ---- coin badge switch

UIToggleCurrency::UIToggleCurrency() = default;
UIToggleCurrency::~UIToggleCurrency() = default;

// May be called again: the currency and the tick function are replaced, while the change listener
// is attached once and the first one stays. Without listening_, a second call would make one tap
// run the handler twice.
void UIToggleCurrency::SetContent(const Model::Configs::CurrencyConfig* currency, std::function<bool()> tickedFunc,
                                  std::function<void(bool)> onValueChanged) {
    currency_ = currency;
    tickedFunc_ = std::move(tickedFunc);
    auto toggle = toggle_.lock();
    if (toggle && onValueChanged && !listening_) {
        listening_ = true;
        toggle->AddOnValueChanged(std::move(onValueChanged));
    }
}

// Has three outcomes: hidden, shown but blocked, and usable. A hidden switch returns early and
// keeps its old tick, which is why IsTicked also looks at whether the node is active.
void UIToggleCurrency::SetToggle(bool isShow, bool isNotBlocked) {
    auto toggle = toggle_.lock();
    if (!toggle) return;
    if (toggle->Node() != nullptr) Platform::Engine::Current()->SetActive(*toggle->Node(), isShow);
    if (!isShow) return;
    if (auto group = canvasGroup_.lock()) group->SetAlpha(isNotBlocked ? 1.0f : toggleBlockedAlpha_);
    toggle->SetInteractable(isNotBlocked);
    if (auto count = countText_.lock()) {
        // The amount is shown only on a usable switch, so a player without badges sees a dimmed
        // switch and no "0".
        if (count->Node() != nullptr) Platform::Engine::Current()->SetActive(*count->Node(), isNotBlocked);
        if (isNotBlocked) {
            auto wallet = Find<Meta::Managers::IPlayerWalletManager>();
            const int32_t amount = wallet && currency_ != nullptr ? wallet->Get(*currency_) : 0;
            count->SetText(std::to_string(amount));
        }
    }
    // Set without notifying, because the change listener would send a command and start the coin
    // animation as if the player had tapped. A blocked switch shows off whatever was saved: with
    // the preference on and 0 badges it is drawn unticked, and the preference itself stays as it
    // was.
    toggle->SetIsOnWithoutNotify(isNotBlocked && tickedFunc_ && tickedFunc_());
}

// ActiveSelf is the node's own flag, so hiding a parent doesn't untick the switch. That matters
// for a completed campaign, where togglesContainer_ is hidden but the switch may still count as
// ticked; GiveRewardsAndUseExtras masks it there.
bool UIToggleCurrency::IsTicked() const {
    auto toggle = toggle_.lock();
    return toggle && toggle->Node() != nullptr && toggle->Node()->ActiveSelf() && toggle->IsOn();
}

const Platform::SerializedMembers<UIToggleCurrency>& UIToggleCurrency::Serialized() {
    using M = Platform::SerializedMembers<UIToggleCurrency>;
    // The strings are separate from the C++ names, so a member can be renamed while its string
    // stays. Changing a string breaks the match with data stored under the old name.
    static const M members{M::Member<&UIToggleCurrency::countText_>("_countText"),
                           M::Member<&UIToggleCurrency::toggle_>("_toggle"),
                           M::Member<&UIToggleCurrency::canvasGroup_>("_canvasGroup"),
                           M::Member<&UIToggleCurrency::toggleBlockedAlpha_>("_toggleBlockedAlpha")};
    return members;
}

// ---- defeat hints

UIPopupBattleResultHint::UIPopupBattleResultHint() = default;
UIPopupBattleResultHint::~UIPopupBattleResultHint() = default;

void UIPopupBattleResultHint::Initialize() {
    if (auto button = buttonTransition_.lock()) button->OnClick.Subscribe([this] { OnClick(); });
}

// Nothing happens to the close action here; it is kept until the click, so whatever it captures
// must still be valid then.
void UIPopupBattleResultHint::SetContent(const BattleResultHintContentsEntry& entry, std::function<void()> closeAction) {
    if (auto icon = imageIcon_.lock()) icon->SetSprite(entry.Icon);
    if (auto caption = captionHint_.lock()) caption->SetText(Localization::Get(entry.LocalizationKey));
    transition_ = entry.Transition;
    closeAction_ = std::move(closeAction);
}

// Closes the popup first and navigates second, so that the destination opens after the result is
// gone. From the close onwards only local copies are used, since this object may no longer exist.
void UIPopupBattleResultHint::OnClick() {
    auto helper = Find<Meta::Managers::ICriteriaUIHelper>();
    // The close action may take this hint down with the popup; keep what the navigation needs.
    const auto transition = transition_;
    const auto closeAction = closeAction_;
    if (battleDefeatOption_) {
        const auto flyIn = ICurrencyFlyIn::Current();
        // Raised before the close and lowered after the navigation, so rewards paid while closing
        // and the move to the new place both happen with the buffer on. Keep the pair together: a
        // return added between them would leave it on.
        flyIn->SetWaitBuffer(true);
        if (closeAction) closeAction();
        if (helper) {
            helper->Go(transition);
            // Go is called either way; this check decides only whether the choice is announced. A
            // transition that isn't available therefore publishes no event.
            if (helper->IsGoAvailable(transition)) {
                ServiceBus::Instance().Publish(EventBattleResultDefeatOptionSelected(transition));
            }
        }
        flyIn->SetWaitBuffer(false);
        return;
    }
    if (closeAction) closeAction();
    if (helper) helper->Go(transition);
}

const Platform::SerializedMembers<UIPopupBattleResultHint>& UIPopupBattleResultHint::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleResultHint>;
    static const M members{M::Member<&UIPopupBattleResultHint::imageIcon_>("_imageIcon"),
                           M::Member<&UIPopupBattleResultHint::captionHint_>("_captionHint"),
                           M::Member<&UIPopupBattleResultHint::buttonTransition_>("_buttonTransition"),
                           M::Member<&UIPopupBattleResultHint::battleDefeatOption_>("_battleDefeatOption")};
    return members;
}

UIPopupBattleResultHintController::UIPopupBattleResultHintController() = default;
UIPopupBattleResultHintController::~UIPopupBattleResultHintController() = default;

// A locked hint block is hidden and nothing is drawn from the contents, so the win case can call
// this with false just to hide it.
void UIPopupBattleResultHintController::SetContent(bool isUnlocked, const std::function<void()>& closeAction) {
    NodeActivation::SetActive(hintObject_, isUnlocked);
    if (!isUnlocked) return;
    auto contents = BattleResultHintContents::Instance();
    if (!contents) return;
    const HintEntries drawn = contents->GetRandomEntries(3);
    std::vector<BattleResultHintContentsEntry> entries(drawn.begin(), drawn.end());
    // Chance picks which hints appear, Order decides where. If the draw has orders 5, 1 and 3, the
    // hints show 1, 3 and 5 from first to last. Being stable, the sort leaves equal orders as
    // drawn.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.Order < b.Order; });
    const std::weak_ptr<UIPopupBattleResultHint> hints[] = {hint1_, hint2_, hint3_};
    // Bounded by both the draw and the three slots, so a short list of contents can't run past its
    // end.
    for (size_t i = 0; i < entries.size() && i < 3; ++i) {
        if (auto hint = hints[i].lock()) hint->SetContent(entries[i], closeAction);
    }
}

const Platform::SerializedMembers<UIPopupBattleResultHintController>& UIPopupBattleResultHintController::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleResultHintController>;
    static const M members{M::Member<&UIPopupBattleResultHintController::hintObject_>("_hintObject"),
                           M::Member<&UIPopupBattleResultHintController::hint1_>("_hint1"),
                           M::Member<&UIPopupBattleResultHintController::hint2_>("_hint2"),
                           M::Member<&UIPopupBattleResultHintController::hint3_>("_hint3")};
    return members;
}

// ---- the popup

UIPopupBattleResult::UIPopupBattleResult() = default;
// The flag is shared, so it outlives the popup. An ad callback or a suspended CloseAction that
// holds a copy sees false and stays away from the destroyed object.
UIPopupBattleResult::~UIPopupBattleResult() { *alive_ = false; }

// Wires the buttons and the two badge switches. The tick functions hold the player manager and
// read the saved preference at each refresh, so a switch comes back in the state last chosen.
// Without the alias service the currency is null, and the switch then behaves as if there were no
// badges.
void UIPopupBattleResult::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonAds_.lock()) button->OnClick.Subscribe([this] { OnAdsClick(); });
    if (auto button = buttonAdsBoss_.lock()) button->OnClick.Subscribe([this] { OnAdsBossClick(); });
    if (auto button = buttonNext_.lock()) button->OnClick.Subscribe([this] { CloseAction(); });
    for (const auto& weak : buttonsReport_) {
        if (auto button = weak.lock()) button->OnClick.Subscribe([this] { OpenReport(); });
    }
    auto alias = Find<Meta::Managers::CurrencyAlias>();
    auto player = Find<Meta::Managers::PlayerManager>();
    if (auto toggle = toggleX2_.lock()) {
        toggle->SetContent(
            alias ? alias->BadgesX2() : nullptr, [player] { return player && player->UseDoubleCoins(); },
            [this](bool use) { OnToggleX2(use); });
    }
    if (auto toggle = toggleX4_.lock()) {
        toggle->SetContent(
            alias ? alias->BadgesX4() : nullptr, [player] { return player && player->UseX4Coins(); },
            [this](bool use) { OnToggleX4(use); });
    }
    // Just the label "X3". The payment is told only that an ad was watched, through isForAds, so
    // changing this number doesn't change what is paid.
    if (auto caption = captionAdsCoeff_.lock()) caption->SetText(Ember::Format("X{0}", 3));
}

void UIPopupBattleResult::Activate() {
    GameStateController::Instance().SwitchState(GameState::AfterBattle);
    // Guards against a second subscription should the popup be activated again; TearDown clears
    // the flag when it unsubscribes.
    if (!listening_) {
        listening_ = true;
        ServiceBus::Instance().Subscribe<EventStartBattleTokenExpired>(this, &UIPopupBattleResult::OnTokenExpired);
    }
}

// Copies what it needs out of the setup, so the popup doesn't depend on it afterwards. The
// OnBattleEnded callback runs last, when the view and the hints already show the result.
bool UIPopupBattleResult::SetContent(UISetupPopupBattleResult& setup) {
    battleResult_ = setup.BattleResult;
    contentRewards_ = setup.Rewards;
    battleFinisher_ = setup.CurrentContextBattleServiceFinisher;
    // From here on TearDown must pay and leave the battle; before this there is no result to act
    // on.
    hasContent_ = true;
    RefreshView();
    RefreshHints();
    if (const auto& onBattleEnded = BattleResultDoors::Current().OnBattleEnded) onBattleEnded(battleResult_);
    return true;
}

// The order matters. SetAds sets the switches that SetNumCoinsReward reads, the container needs
// its rewards before the money cell can be fetched from it, and SetMaxReward must come after
// SetAds because it hides what SetAds may have shown.
void UIPopupBattleResult::RefreshView() {
    const bool boss = battleResult_.BattleMode == BattleMode::HonorHunt;
    // A boss battle gets the victory look even when IsPlayerWin is false, since its outcome is the
    // damage dealt.
    RefreshHeader(battleResult_.IsPlayerWin || boss);
    if (boss) {
        RefreshBossAdButton();
        NodeActivation::SetActive(modeBattle_, false);
        NodeActivation::SetActive(modeBoss_, true);
        auto bossManager = Find<Battle::BattleBossManager>();
        if (auto caption = captionDamage_.lock()) {
            caption->SetText(NumFormatExtensions::ToStringKilos(bossManager ? bossManager->ReceivedDamage() : 0, 4));
        }
    } else {
        NodeActivation::SetActive(modeBattle_, true);
        NodeActivation::SetActive(modeBoss_, false);
        if (auto button = buttonAdsBoss_.lock()) button->SetVisibility(false);
        auto report = Find<BattleReportService>();
        // Cuts the float total to a whole number. If the service or the side's session is missing,
        // the caption reads 0.
        const auto units = [&report](Battle::CharacterGroup group) {
            auto* session = report ? report->GetSession(group) : nullptr;
            const float total = session != nullptr ? session->GetTotal(BattleReportRecordType::Count) : 0.0f;
            return NumFormatExtensions::ToStringLeadingSpaces(static_cast<int32_t>(total));
        };
        if (auto caption = captionUnitsPlayer_.lock()) caption->SetText(units(Battle::CharacterGroup::Player));
        if (auto caption = captionUnitsEnemy_.lock()) caption->SetText(units(Battle::CharacterGroup::Enemy));
    }
    // The floor rating belongs to a won library battle; after a loss the block is hidden. An
    // unknown floor shows a rating of 0.
    const bool library = battleResult_.IsPlayerWin && battleResult_.BattleMode == BattleMode::Library;
    NodeActivation::SetActive(modeLibrary_, library);
    if (library) {
        auto service = Find<Meta::Managers::LibraryService>();
        const auto* floor = service ? service->GetFloor(service->CurrentFloor()) : nullptr;
        if (auto caption = captionLibraryRating_.lock()) {
            caption->SetText(Ember::Format(Localization::Get("caption_floor_rating_format"),
                                           floor != nullptr ? floor->Rating() : 0));
        }
    }
    SetAds();
    if (auto container = uiRewardsContainer_.lock()) container->SetContent(&contentRewards_, battleResult_.IsPlayerWin || boss);
    // With the last campaign level done, the notice replaces the coins, so the coin amount isn't
    // worked out at all.
    if (IsCampaignCompleted()) {
        SetMaxReward(true);
    } else {
        SetMaxReward(false);
        SetNumCoinsReward(true);
    }
    // Marks the result just drawn as unpaid, which lets Next, the ad or TearDown pay it.
    isRewardGiven_ = false;
}

// Stops the opposite timeline as well as starting the right one, so a refresh with another outcome
// doesn't leave both playing. Banner style 0 is the win and 1 the defeat.
void UIPopupBattleResult::RefreshHeader(bool isWin) {
    auto win = winTimeline_.lock();
    auto lose = loseTimeline_.lock();
    if (isWin) {
        if (win) win->Play();
        if (lose) lose->Stop();
    } else {
        if (lose) lose->Play();
        if (win) win->Stop();
    }
    if (auto banner = bannerStyleSwitcher_.lock()) banner->SetStyle(static_cast<UIBannerStyle>(isWin ? 0 : 1));
    if (auto caption = captionWindow_.lock()) {
        caption->SetText(Localization::Get(isWin ? "ResultWindow_Title_Victory_Name" : "ResultWindow_Title_Defeat_Name"));
    }
}

// Offered while an ad is ready and the replay is unused. If the callback isn't set, the replay
// counts as unused.
void UIPopupBattleResult::RefreshBossAdButton() {
    const auto& doors = BattleResultDoors::Current();
    const bool used = doors.IsBossAdReplayUsed && doors.IsBossAdReplayUsed();
    if (auto button = buttonAdsBoss_.lock()) button->SetVisibility(IsAdReady() && !used);
}

// The coin ad is offered only when the player has no X4 badge. After a campaign win with an X2
// badge alone, the X2 switch is usable, the X4 switch is dimmed and the ad button shows if an ad
// is ready. After a campaign defeat the container stays active, but both switches and the button
// are hidden.
void UIPopupBattleResult::SetAds() {
    auto alias = Find<Meta::Managers::CurrencyAlias>();
    const bool boostable = IsBoostable(battleResult_.BattleMode);
    const bool show = battleResult_.IsPlayerWin && boostable;
    const bool hasX2 = HasBadge(alias ? alias->BadgesX2() : nullptr);
    const bool hasX4 = HasBadge(alias ? alias->BadgesX4() : nullptr);
    if (auto toggle = toggleX2_.lock()) toggle->SetToggle(show, hasX2);
    if (auto toggle = toggleX4_.lock()) toggle->SetToggle(show, hasX4);
    NodeActivation::SetActive(togglesContainer_, boostable);
    if (auto button = buttonAds_.lock()) button->SetVisibility(show && IsAdReady() && !hasX4);
}

// Passing false only removes the notice and leaves the rest as SetAds set it. Passing true also
// hides the rewards, the switches and both ad buttons.
void UIPopupBattleResult::SetMaxReward(bool isMax) {
    NodeActivation::SetActive(rewardsIsUnavailable_, isMax);
    if (!isMax) return;
    NodeActivation::SetActive(rewardsContainer_, false);
    NodeActivation::SetActive(togglesContainer_, false);
    if (auto button = buttonAds_.lock()) button->SetVisibility(false);
    if (auto button = buttonAdsBoss_.lock()) button->SetVisibility(false);
}

// Asks for more than X2 does: the X4 service must report that it is available as well as the
// switch being ticked. Display and payment both call this, so they agree.
bool UIPopupBattleResult::UseX4() const {
    auto x4 = Find<Meta::Managers::CoinsX4Service>();
    auto toggle = toggleX4_.lock();
    return x4 && x4->Have() && toggle && toggle->IsTicked();
}

// Returns the first money entry, or null if there is none. The pointer leads into contentRewards_
// and is invalid once SetContent replaces that list.
const Meta::Modes::MatchReward* UIPopupBattleResult::MoneyReward() const {
    for (const auto& reward : contentRewards_) {
        if (reward.MatchRewardType == MatchRewardType::Money) return &reward;
    }
    return nullptr;
}

// Redraws the coin amount for the current switches. It shows what would be paid but pays nothing,
// so it can run at each toggle. isInstant is for the first drawing, while a toggle counts up or
// down to the new value.
void UIPopupBattleResult::SetNumCoinsReward(bool isInstant) {
    const bool useX4 = UseX4();
    auto toggleX2 = toggleX2_.lock();
    const bool useX2 = toggleX2 && toggleX2->IsTicked();
    const auto* money = MoneyReward();
    auto limits = Find<Meta::Managers::LimitManager>();
    // A defeat that brought no money, with no paid defeats left, shows the restriction notice in
    // place of the rewards. A missing limit service is treated as none left.
    if (!battleResult_.IsPlayerWin && money == nullptr && !(limits && limits->IsPayedLoseAvailable())) {
        NodeActivation::SetActive(restrictionsContainer_, true);
        NodeActivation::SetActive(rewardsContainer_, false);
        return;
    }
    NodeActivation::SetActive(restrictionsContainer_, false);
    NodeActivation::SetActive(rewardsContainer_, true);
    auto container = uiRewardsContainer_.lock();
    auto view = container && money != nullptr ? container->GetRewardView(MatchRewardType::Money) : nullptr;
    if (!view) return;
    // The first argument stays false because the amount shown here never includes the ad bonus.
    const float coefficient = Meta::Managers::MatchRewardsManager::CalculateMoneyCoeff(false, useX2, useX4);
    // Cuts off the fraction: 25 coins at a coefficient of 1.5 make 37.5 and show as 37.
    const auto shown = static_cast<int32_t>(coefficient * static_cast<float>(money->Count));
    // Ends a count still running from an earlier toggle. Otherwise two tweens would write to the
    // same cell, and an old one could also overwrite an instant value.
    Platform::Tween::Kill(*view->Node());
    if (isInstant) {
        view->SetCount(shown);
        return;
    }
    // The cell may vanish while the count runs, so the callbacks hold it weakly and skip a dead
    // one. The start is read from the cell itself: if the player unticks while it shows 220 on its
    // way to 300, it continues from 220 without a jump.
    std::weak_ptr<UIMatchReward> weak = view;
    Platform::Tween::To([weak] {
        auto cell = weak.lock();
        return cell ? static_cast<float>(cell->Count) : 0.0f; },
        [weak](float value) {
            if (auto cell = weak.lock()) cell->SetCount(static_cast<int32_t>(value));
        },
        static_cast<float>(shown), IncreaseTimeSec)
        .SetLink(*view->Node());
}

// Limited to the campaign mode, so finishing all levels doesn't take away rewards in other modes.
bool UIPopupBattleResult::IsCampaignCompleted() const {
    if (battleResult_.BattleMode != BattleMode::Campaign) return false;
    auto levels = Find<Meta::Managers::LevelService>();
    return levels && levels->IsMaxLevelCompleted();
}

// Hints are for defeats and depend on unlocked content. A missing config, row or content service
// leaves them locked, and on a win the controller is still called so that it hides them.
void UIPopupBattleResult::RefreshHints() {
    auto controller = hintController_.lock();
    if (!controller) return;
    bool unlocked = false;
    if (!battleResult_.IsPlayerWin) {
        auto config = Find<Model::Configs::IConfigManager>();
        const auto* alias = config ? config->Alias() : nullptr;
        auto content = Find<Meta::Managers::ContentManager>();
        const auto* row = alias != nullptr ? alias->ContentLoseScreenHintsIdRef() : nullptr;
        unlocked = row != nullptr && content && content->IsUnlocked(*row);
    }
    controller->SetContent(unlocked, [this] { CloseAction(); });
}

// Closes in a fixed order: send the boss result, pay, close, leave. rewardTaken_ is set before the
// first wait, so a second tap on Next, a hint or an ad callback can't start another exit
// meanwhile. After a failure it is cleared for another try.
Tasks::Task<void> UIPopupBattleResult::CloseAction() {
    if (rewardTaken_) co_return;
    rewardTaken_ = true;
    // A copy kept by the coroutine itself, because alive_ is a member and can't be read once the
    // popup is gone.
    const std::shared_ptr<bool> alive = alive_;
    std::exception_ptr failure;
    try {
        const auto& doors = BattleResultDoors::Current();
        if (battleResult_.BattleMode == BattleMode::HonorHunt && !bossResultSent_ && doors.FinishBossBattle) {
            co_await doors.FinishBossBattle();
            // The popup may have been destroyed during the wait, so this test has to stand before
            // any member is used again.
            if (!*alive) co_return;
            // Set after the wait has succeeded. If a later step throws and Next is pressed again,
            // the boss result isn't sent twice.
            bossResultSent_ = true;
        }
        // Already true when an earlier attempt paid and then failed while closing; the retry goes
        // straight on to Close.
        if (!isRewardGiven_) GiveRewardsAndUseExtras(false);
        Close();
        LeaveBattle();
    } catch (...) {
        failure = std::current_exception();
    }
    // On success rewardTaken_ stays set, so late clicks and ad callbacks are ignored.
    if (!failure) co_return;
    // Uses no member, so the failure is logged even if the popup has gone.
    Platform::Engine::Current()->LogError(
        Ember::Format("Exception when closing battle: {0}", Ember::ExceptionText(failure)));
    // Next may try again; the steps that succeeded are not repeated.
    if (*alive) rewardTaken_ = false;
}

// Pays the rewards with the ticked badges, then announces it. The flag goes up before the payment
// so that a nested call, such as a TearDown, can't pay again. It comes down if the payment throws,
// which keeps a retry possible; a failure in the events afterwards leaves it up, since the rewards
// are already paid.
void UIPopupBattleResult::GiveRewardsAndUseExtras(bool isForAds) {
    isRewardGiven_ = true;
    const bool blocked = IsCampaignCompleted();
    auto toggleX2 = toggleX2_.lock();
    const bool x2 = toggleX2 && toggleX2->IsTicked();
    const bool x4 = UseX4();
    try {
        // On a completed campaign the badges are withheld from the payment even if their switches
        // are still ticked, as those are merely hidden.
        if (battleFinisher_) battleFinisher_->ApplyRewards(isForAds, x2 && !blocked, x4 && !blocked, battleResult_.IsPlayerWin);
    } catch (...) {
        isRewardGiven_ = false;
        throw;
    }
    const auto* money = MoneyReward();
    // Announced only if the ad was watched for actual coins; a missing or zero money reward sends
    // nothing.
    if (isForAds && money != nullptr && money->Count > 0) {
        ServiceBus::Instance().Publish(EventAdsWatchedWithCoinsAfterBattle());
    }
    ServiceBus::Instance().Publish(EventBattleRewardsGathered(battleResult_));
}

// Navigates once, however many exits reach it. The flag is set before the call because returning
// may tear this popup down, and TearDown calls this again.
void UIPopupBattleResult::LeaveBattle() {
    if (isMenuOpened_) return;
    isMenuOpened_ = true;
    if (const auto& back = BattleResultDoors::Current().ReturnFromBattle) {
        back();
    } else {
        UIButtonReturnFromBattleSettings::Return();
    }
}

// Saves the choice by command and then recounts with animation. The recount reads the switches,
// not the saved preference.
void UIPopupBattleResult::OnToggleX2(bool use) {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommand(use));
    SetNumCoinsReward(false);
}

// Differs from X2 in the recount: UseX4 also asks the X4 service, so a tick alone doesn't
// guarantee a larger amount.
void UIPopupBattleResult::OnToggleX4(bool use) {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Player::SetUseX4CoinsCommand(use));
    SetNumCoinsReward(false);
}

void UIPopupBattleResult::OnAdsClick() {
    const auto* money = MoneyReward();
    auto toggleX2 = toggleX2_.lock();
    // Published before the ad is attempted, so the click is recorded even if no ad can be shown.
    // Without a money reward the amount is 0.
    ServiceBus::Instance().Publish(EventAdsBattleEndClicked(money != nullptr ? money->Count : 0,
                                                            toggleX2 && toggleX2->IsTicked(),
                                                            Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(
                                                                battleResult_.BattleMode)));
    if (!AdWrapper::HasInstance()) return;
    const std::shared_ptr<bool> alive = alive_;
    // The callback can arrive much later, so it carries its own copy of alive_ beside the raw
    // this.
    AdWrapper::Instance()->TryShowRewardedAd(
        TripleRewardPlacement,
        [this, alive](const std::string&) {
            // The alive flag must be tested first, as rewardTaken_ is read through this. The
            // second test covers an exit that began while the ad was playing, so the rewards
            // aren't paid again.
            if (!*alive || rewardTaken_) return;
            rewardTaken_ = true;
            GiveRewardsAndUseExtras(true);
            Close();
            LeaveBattle();
        },
        {});
}

// Trades this battle's result for another attempt at the boss. Once the ad is watched, the popup
// closes without paying and goes to the battle settings, or leaves as usual if the season is over.
void UIPopupBattleResult::OnAdsBossClick() {
    if (!AdWrapper::HasInstance()) return;
    const std::shared_ptr<bool> alive = alive_;
    AdWrapper::Instance()->TryShowRewardedAd(
        BossReplayPlacement,
        [this, alive](const std::string&) {
            if (!*alive || rewardTaken_) return;
            rewardTaken_ = true;
            // This battle's result is neither applied nor sent.
            isRewardGiven_ = true;
            const auto& doors = BattleResultDoors::Current();
            // Checked after the ad, since the season may end while it plays. An unset callback
            // counts as unavailable.
            if (!(doors.IsBossSeasonAvailable && doors.IsBossSeasonAvailable())) {
                Close();
                LeaveBattle();
                return;
            }
            // Set by hand before Close so that the LeaveBattle in TearDown does nothing. Otherwise
            // the return from battle would compete with the switch to the battle settings.
            isMenuOpened_ = true;
            Close();
            if (doors.SetupBossForBattle) doors.SetupBossForBattle(true, false);
            // The callback takes precedence over the screen controller; with neither present the
            // popup just closes.
            if (doors.SwitchToBattleSettings) {
                doors.SwitchToBattleSettings();
            } else if (UIScreenController::HasInstance()) {
                UIScreenController::Instance()->SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
            }
        },
        {});
}

// Marks the replay as used besides hiding the button, so a later refresh doesn't bring it back.
void UIPopupBattleResult::OnTokenExpired(const EventStartBattleTokenExpired&) {
    if (const auto& set = BattleResultDoors::Current().SetBossAdReplayUsed) set(true);
    if (auto button = buttonAdsBoss_.lock()) button->SetVisibility(false);
}

// Finds the popup and its setup by name, so this file needn't include the report's header. If
// either isn't registered, the click does nothing. The strings must match the registered names
// exactly.
void UIPopupBattleResult::OpenReport() {
    const auto* overlay = UIManager::FindOverlayClass("Client.UIPopupBattleReport");
    const auto factory = UIManager::FindSetupClass("Client.UISetupPopupBattleReport");
    if (overlay == nullptr || factory == nullptr) return;
    UIManager::Instance()->ActivatePopup(*overlay, factory(), ActivationSettings::Default());
}

// Last chance to settle a battle whose popup goes away without Next or an ad. Steps already done
// are skipped through their flags. Here leaving comes before paying, the reverse of CloseAction.
void UIPopupBattleResult::TearDown() {
    if (listening_) {
        listening_ = false;
        ServiceBus::Instance().Unsubscribe<EventStartBattleTokenExpired>(this, &UIPopupBattleResult::OnTokenExpired);
    }
    if (!hasContent_) return;
    LeaveBattle();
    if (!isRewardGiven_) {
        // A failed payment is logged and goes no further, so the teardown can finish. There is no
        // retry at this point.
        try {
            GiveRewardsAndUseExtras(false);
        } catch (...) {
            Platform::Engine::Current()->LogError(
                Ember::Format("Exception when closing battle: {0}", Ember::ExceptionText(std::current_exception())));
        }
    }
}

const Platform::SerializedMembers<UIPopupBattleResult>& UIPopupBattleResult::Serialized() {
    using M = Platform::SerializedMembers<UIPopupBattleResult>;
    using T = UIPopupBattleResult;
    // A field added to the popup has to be listed here too, or it keeps its default. For a widget
    // pointer that means an expired one, which the code skips without a message.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick"),
                           M::Member<&T::captionWindow_>("_captionWindow"),
                           M::Member<&T::bannerStyleSwitcher_>("_bannerStyleSwitcher"),
                           M::Member<&T::uiRewardsContainer_>("_uiRewardsContainer"),
                           M::Member<&T::modeBattle_>("_modeBattle"),
                           M::Member<&T::captionUnitsPlayer_>("_captionUnitsPlayer"),
                           M::Member<&T::captionUnitsEnemy_>("_captionUnitsEnemy"),
                           M::Member<&T::modeBoss_>("_modeBoss"),
                           M::Member<&T::captionDamage_>("_captionDamage"),
                           M::Member<&T::modeLibrary_>("_modeLibrary"),
                           M::Member<&T::captionLibraryRating_>("_captionLibraryRating"),
                           M::Member<&T::rewardsContainer_>("_rewardsContainer"),
                           M::Member<&T::rewardsIsUnavailable_>("_rewardsIsUnavailable"),
                           M::Member<&T::restrictionsContainer_>("_restrictionsContainer"),
                           M::Member<&T::togglesContainer_>("_togglesContainer"),
                           M::Member<&T::captionAdsCoeff_>("_captionAdsCoeff"),
                           M::Member<&T::toggleX2_>("_toggleX2"),
                           M::Member<&T::toggleX4_>("_toggleX4"),
                           M::Member<&T::winTimeline_>("_winTimeline"),
                           M::Member<&T::loseTimeline_>("_loseTimeline"),
                           M::Member<&T::hintController_>("_hintController"),
                           M::Member<&T::buttonAds_>("_buttonAds"),
                           M::Member<&T::buttonNext_>("_buttonNext"),
                           M::Member<&T::buttonAdsBoss_>("_buttonAdsBoss"),
                           M::Member<&T::buttonsReport_>("_buttonsReport")};
    return members;
}

// Has to run before anything looks these classes up by name. Only the popup is also registered as
// an overlay; the other three are parts placed inside it and are never opened on their own.
void RegisterBattleResultPopupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIToggleCurrency>();
    ResourceTypes::Register<UIPopupBattleResultHint>();
    ResourceTypes::Register<UIPopupBattleResultHintController>();
    ResourceTypes::Register<UIPopupBattleResult>();
    UIManager::RegisterOverlayClass<UIPopupBattleResult>();
}

}  // namespace Client
