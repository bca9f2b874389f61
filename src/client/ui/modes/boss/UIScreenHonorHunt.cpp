/*
 * Runs the boss season screen: season timer, slider, boss abilities, the player's place, damage
 * and attempts, and the buttons that lead on from there. The first content arrives through
 * SetContent, and later data through UpdateSeasonInformation, which the expiry events and
 * RefreshContent start. Both paths end in SetupSeasonInformation and SetupProgressInformation, so
 * the display is written in one place. Reloads need the token source and task processor made by
 * Activate, and TearDown ends them and returns the render texture. Errors caught in a reload or
 * scene setup go to ShowBossError, whose popup action leads back to the menu.
 */
#include "client/ui/modes/boss/UIScreenHonorHunt.h"

#include <cmath>
#include <utility>

#include "base/Format.h"
#include "battle/world/IBattleService.h"
#include "client/core/DeveloperGate.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/ui/modes/boss/BossAbilityViews.h"
#include "client/ui/modes/boss/BossScreenErrors.h"
#include "client/ui/modes/boss/BossSeasonSlider.h"
#include "client/ui/modes/boss/UIPopupBossInfo.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRank.h"
#include "client/ui/modes/boss/UIPopupHonorHuntRankingRewards.h"
#include "client/util/Localization.h"
#include "client/util/UniqueTaskProcessor.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/IAbility.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/progression/ContentManager.h"
#include "platform/EngineRandom.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Boss {

namespace {

// The logger is fetched on first use instead of during static initialization, when the log manager
// might not be ready yet.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.Boss.UIScreenHonorHunt");
    return logger;
}

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Gives null if the config service, its alias table or the reference is missing, so callers have
// one check to make.
const Model::Configs::ContentConfig* BossContent() {
    auto configs = Resolve<Model::Configs::IConfigManager>();
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    return alias != nullptr ? alias->ContentBossIdRef() : nullptr;
}

// Anything missing counts as locked, so incomplete configs block the battle instead of opening it.
bool IsBossContentUnlocked() {
    const auto* content = BossContent();
    auto contents = Resolve<Meta::Managers::ContentManager>();
    return content != nullptr && contents != nullptr && contents->IsUnlocked(*content);
}

}  // namespace

// Passing the Update flag tells the base that this component wants its Update method called.
UIScreenHonorHunt::UIScreenHonorHunt() : UIScreenBase(Platform::ComponentUpdates::Update) {}

UIScreenHonorHunt::~UIScreenHonorHunt() {
    // Covers destruction without a prior Unsubscribe; the bus was given a raw this for both
    // events.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventBossSeasonExpired>(this, &UIScreenHonorHunt::OnSeasonExpired);
        ServiceBus::Instance().Unsubscribe<EventBossSeasonProgressExpired>(this, &UIScreenHonorHunt::OnProgressExpired);
    }
}

void UIScreenHonorHunt::Initialize() {
    // Buttons absent from the scene are skipped, and CallWhileAlive ties each handler to the life
    // of this screen.
    const auto wire = [this](const std::weak_ptr<UIButton>& button, void (UIScreenHonorHunt::*handler)()) {
        if (auto target = button.lock()) ViewHelpers::CallWhileAlive(target->OnClick, *this, handler);
    };
    wire(buttonStartBattle_, &UIScreenHonorHunt::StartBattle);
    wire(buttonBack_, &UIScreenHonorHunt::Back);
    // Closing and going back are the same action, so both buttons share one handler.
    wire(buttonClose_, &UIScreenHonorHunt::Back);
    wire(buttonDescription_, &UIScreenHonorHunt::ButtonShowDescriptionClicked);
    wire(buttonEventInfo_, &UIScreenHonorHunt::OpenRankingRewards);
    wire(buttonDamageRanking_, &UIScreenHonorHunt::ShowDamageRanking);
    // The test controls are developer actions: without the grant they stay hidden and unwired.
    const bool developer = DeveloperGate::IsOpen();
    if (auto button = buttonTestRoll_.lock()) button->SetVisibility(developer);
    if (auto button = buttonFakeFight_.lock()) button->SetVisibility(developer);
    // The caption is switched through its scene node, which is why the node is checked along with
    // the label.
    if (auto caption = captionTest_.lock(); caption && caption->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*caption->Node(), developer);
    }
    if (developer) {
        wire(buttonTestRoll_, &UIScreenHonorHunt::StartCasino);
        if (auto button = buttonFakeFight_.lock()) {
            std::weak_ptr<Platform::Component> self = weak_from_this();
            // Subscribed by hand instead of through wire because this handler needs its own try
            // block: FakeStartBattle may throw, and the exception is logged instead of leaving the
            // click event.
            button->OnClick.Subscribe([self] {
                auto screen = std::dynamic_pointer_cast<UIScreenHonorHunt>(self.lock());
                if (!Platform::IsAlive(screen.get())) return;
                try {
                    screen->FakeStartBattle();
                } catch (...) {
                    Logger()->Error(std::current_exception(), "The test fight was refused");
                }
            });
        }
        // Draws a first number at once, so the caption has a value and the test fight something to
        // report before the roll button is clicked.
        StartCasino();
    }
    // Without a template abilities_ stays null, and SetupSeasonInformation then leaves the ability
    // icons out.
    if (abilityTemplate_ != nullptr) {
        abilities_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIScreenHonorHuntAbility>>(abilityTemplate_,
                                                                                                 abilitiesRoot_.Get());
    }
}

void UIScreenHonorHunt::Activate() {
    // Both are made anew on each activation because TearDown disposes them.
    cancellation_.emplace();
    taskProcessor_ = std::make_unique<UniqueTaskProcessor>();
}

void UIScreenHonorHunt::TearDown() {
    // Cancel first, so running reloads see it, then dispose. The empty optional afterwards makes
    // UpdateSeasonInformation return without starting anything.
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
    if (taskProcessor_) taskProcessor_->Dispose();
    // The texture is borrowed from a shared pool, so a closed screen must hand it back.
    ReleaseRenderTexture();
}

void UIScreenHonorHunt::Subscribe() {
    // The flag makes repeated calls harmless; a second subscription would start two reloads for
    // one event.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventBossSeasonExpired>(this, &UIScreenHonorHunt::OnSeasonExpired);
    ServiceBus::Instance().Subscribe<EventBossSeasonProgressExpired>(this, &UIScreenHonorHunt::OnProgressExpired);
}

void UIScreenHonorHunt::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventBossSeasonExpired>(this, &UIScreenHonorHunt::OnSeasonExpired);
    ServiceBus::Instance().Unsubscribe<EventBossSeasonProgressExpired>(this, &UIScreenHonorHunt::OnProgressExpired);
}

// Both events trigger the same full reload, since progress is requested by season number and
// depends on the season. The task can be dropped because ReloadStep reports its own failures.
void UIScreenHonorHunt::OnSeasonExpired(const EventBossSeasonExpired&) { static_cast<void>(UpdateSeasonInformation()); }
void UIScreenHonorHunt::OnProgressExpired(const EventBossSeasonProgressExpired&) {
    static_cast<void>(UpdateSeasonInformation());
}

void UIScreenHonorHunt::Update() {
    // The slider moves with time, not just with new data, so it is redrawn here from the stored
    // season, but only on the frames IsFrame30 picks. Before the first season arrives there is
    // nothing to draw.
    if (season_ && FrameCountHelper::IsFrame30()) BossSeasonSlider::Show(*season_, slider_, captionSlider_);
}

// ---- content

void UIScreenHonorHunt::SetContent(const UIScreenHonorHuntContent& content) {
    // Season first, then progress, the same order in which a reload delivers them.
    SetupSeasonInformation(content.CurrentSeason);
    SetupProgressInformation(content.CurrentProgress);
    PlayRewardFlyOut();
    // The visit is recorded only for unlocked content, so opening the screen while it is locked
    // doesn't count.
    if (const auto* bossContent = BossContent(); bossContent != nullptr && IsBossContentUnlocked()) {
        ContentManagerClient::Visit(*bossContent);
    }
    if (auto manager = Resolve<IBossModeManager>()) manager->SetupScene();
}

void UIScreenHonorHunt::RefreshContent() {
    // Unlike SetContent, this shows no data of its own: it replays the fly-out, sets up the scene
    // and leaves the numbers to the reload.
    PlayRewardFlyOut();
    try {
        if (auto manager = Resolve<IBossModeManager>()) manager->SetupScene();
    } catch (...) {
        // A failed scene setup is reported, yet the reload below still starts.
        ShowBossError(std::current_exception());
    }
    static_cast<void>(UpdateSeasonInformation());
}

void UIScreenHonorHunt::PlayRewardFlyOut() {
    auto rewards = Resolve<Meta::Managers::BossRewardsManager>();
    auto emitSource = emitSource_.lock();
    // Both the reward placement and an emit source on the screen are needed; without either, the
    // animation is skipped.
    if (rewards == nullptr || emitSource == nullptr) return;
    ICurrencyFlyIn::Current()->TryPlayAnimationEvent(rewards->BossRewardPlacement, *emitSource);
}

void UIScreenHonorHunt::SetupSeasonInformation(const Net::NetGetBossSeasonInfoResult& season) {
    // Stored as a copy, because Update and the description button need the season long after this
    // call.
    season_ = season;
    if (auto timer = seasonTimer_.lock()) {
        // The season number is put into the translated text, and the timer receives the finish
        // time separately.
        timer->SetContent(Ember::Format(Localization::Get("caption_season_ends_in"), season.SeasonNumber), season.FinishAt);
    }
    BossSeasonSlider::Show(season, slider_, captionSlider_);

    auto manager = Resolve<IBossModeManager>();
    if (abilities_) {
        // Runs even if no boss is found, so icons of an earlier boss don't linger after a reload.
        abilities_->ReleaseAll(true);
        const auto* boss = manager != nullptr ? manager->GetCurrentBossConfig() : nullptr;
        if (boss != nullptr) {
            for (const auto& shown : BossLobbyAbilities(*boss)) {
                if (auto icon = abilities_->Get()) icon->SetContent(shown.Ability->AbilityIdRef()->AbilityInfoIdRef());
            }
        }
    }
    if (auto icon = imageBossIcon_.lock(); icon && manager) icon->SetSprite(manager->GetIcon());

    // This method runs again on each reload, so the former texture is returned before a new one is
    // taken; otherwise one would leak per reload.
    ReleaseRenderTexture();
    if (auto background = background_.lock()) {
        const auto rect = Platform::RectTransform::Of(*background->Node())->GetRect();
        // Rounded up to cover the whole rect, and at least 1 because a texture needs a positive
        // size: 300.2 becomes 301, and a rect not laid out yet with width 0 becomes 1.
        const auto width = std::max(1, static_cast<int32_t>(std::ceil(rect.width)));
        const auto height = std::max(1, static_cast<int32_t>(std::ceil(rect.height)));
        renderTexture_ = Platform::RenderTexture::GetTemporary(width, height, 16, Platform::RenderTextureFormat::ARGB32, 2);
        background->SetRenderTexture(renderTexture_);
    }
}

void UIScreenHonorHunt::SetupProgressInformation(const Net::NetGetBossProgressResult& progress) {
    if (auto timer = refreshTimer_.lock()) timer->SetContent(Localization::Get("caption_refresh_in"), progress.AttemptsResetAt);
    // With 5 attempts allowed and 3 used, left is 2: the button is gold and clickable and the
    // caption reads "2/5". With all 5 used it is gray, unclickable and reads "0/5".
    const int32_t left = progress.MaxAttempts - progress.Attempts;
    const bool canStart = left >= 1;
    if (auto style = startBattleStyle_.lock()) style->SetStyle(canStart ? UIButtonStyle::Gold : UIButtonStyle::Gray);
    if (auto button = buttonStartBattle_.lock()) button->SetClickFlag(canStart);
    // Places count from 1, so a lower value means no rank and a placeholder appears instead of the
    // number.
    ViewHelpers::SetText(captionPlace_, progress.Place < 1 ? "\xE2\x80\x93" : std::to_string(progress.Place));
    ViewHelpers::SetText(captionDamage_, NumFormatExtensions::ToStringKilos(progress.Damage, 4));
    ViewHelpers::SetText(captionAttempts_, Ember::Format("{0}/{1}", left, progress.MaxAttempts));
}

void UIScreenHonorHunt::ReleaseRenderTexture() {
    // With no texture held this does nothing, so TearDown and SetupSeasonInformation can both call
    // it freely.
    if (!renderTexture_.IsAlive()) return;
    // Detached from the background before it is released, since the pool may hand the same texture
    // to someone else.
    if (auto background = background_.lock()) background->SetRenderTexture({});
    Platform::RenderTexture::ReleaseTemporary(renderTexture_);
    // Clearing the handle keeps a second call from releasing the same texture twice.
    renderTexture_ = {};
}

// ---- reloads

Tasks::Task<void> UIScreenHonorHunt::UpdateSeasonInformation() {
    // Outside the span between Activate and TearDown there is no token for the reload, so the call
    // completes without doing anything.
    if (!taskProcessor_ || !cancellation_) co_return;
    // Copied into a local because TearDown empties cancellation_, possibly while the reload is
    // being awaited.
    const auto screenToken = cancellation_->Token();
    auto reload = taskProcessor_->Process([this](Tasks::CancellationToken token) { return ReloadStep(token); },
                                          {screenToken});
    co_await reload;
    // Lets an awaiting caller learn that the screen was torn down meanwhile, instead of carrying
    // on as after a finished reload. It reads just the local token, not a member.
    screenToken.ThrowIfCancellationRequested();
}

Tasks::Task<void> UIScreenHonorHunt::ReloadStep(Tasks::CancellationToken token) {
    // Taken before the first await; afterwards the screen may be gone, and this weak pointer is
    // how the code finds out.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    std::exception_ptr failure;
    try {
        auto seasons = Resolve<BossSeasonManager>();
        auto progresses = Resolve<BossSeasonProgressManager>();
        const auto season = co_await seasons->RequestCurrentSeason();
        // After each await the same two checks come before any member is used: the reload may have
        // been cancelled, or the screen destroyed.
        token.ThrowIfCancellationRequested();
        if (!Platform::IsAlive(self.lock().get())) co_return;
        // Sent back to the lobby, the screen still takes the new season.
        if (seasons->SeasonAvailability() == BossSeasonAvailable::NotAvailable) Back();
        SetupSeasonInformation(season);
        // The progress request needs the number of the season just received, so the two can't run
        // side by side. The season part is already on screen while this one is pending.
        const auto progress = co_await progresses->RequestCurrentProgress(season.SeasonNumber);
        token.ThrowIfCancellationRequested();
        if (!Platform::IsAlive(self.lock().get())) co_return;
        SetupProgressInformation(progress);
    } catch (...) {
        failure = std::current_exception();
    }
    // Failures from either request or from the display code end up here, and are dropped once the
    // screen is gone, because the error popup's action would have no screen to leave.
    if (failure && Platform::IsAlive(self.lock().get())) ShowBossError(failure);
}

void UIScreenHonorHunt::ShowBossError(const std::exception_ptr& exception) {
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The popup's action runs later, so it holds the screen weakly and calls Back only if the
    // screen still exists.
    HandleBossException(exception, BossErrorPopup([self] {
                            auto screen = std::dynamic_pointer_cast<UIScreenHonorHunt>(self.lock());
                            if (Platform::IsAlive(screen.get())) screen->Back();
                        }));
}

// ---- buttons

void UIScreenHonorHunt::StartBattle() {
    // Checked at the click, because the button's clickable state depends only on the attempts
    // left, not on whether the content is unlocked.
    if (!IsBossContentUnlocked()) {
        UIManager::Instance()->ShowHint(Localization::Get("lock_boss"));
        return;
    }
    // The boss mode is prepared before the switch, so that the battle settings screen opens with
    // it in place.
    if (auto manager = Resolve<IBossModeManager>()) manager->SetupForBattle(false, false);
    GameScreenSwitch::Current()->SwitchToBattleSettings();
}

void UIScreenHonorHunt::Back() {
    // Clears the battle context before leaving, so that the menu isn't entered with the boss setup
    // still active. The service is optional here, and the switch happens without it too.
    if (auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance())) battle->SetupContext(nullptr);
    GameScreenSwitch::Current()->SwitchScreen(ScreenIdentifier::Menu);
}

void UIScreenHonorHunt::ButtonShowDescriptionClicked() {
    auto manager = Resolve<IBossModeManager>();
    UIManager::Instance()->ActivatePopup<UIPopupBossInfo>(std::make_shared<UISetupPopupBossInfo>(
        manager != nullptr ? manager->GetCurrentBossConfig() : nullptr, season_.value_or(Net::NetGetBossSeasonInfoResult{})));
}

void UIScreenHonorHunt::OpenRankingRewards() {
    // The setup names the start page, which the popup passes to SwitchPage when it takes its
    // content.
    UIManager::Instance()->ActivatePopup<UIPopupHonorHuntRankingRewards>(
        std::make_shared<UISetupWindowHonorHuntRankingRewards>(UIPopupHonorHuntRankingRewards::Tab::QualifyingRewards));
}

void UIScreenHonorHunt::ShowDamageRanking() {
    UIManager::Instance()->ActivatePopup<UIPopupHonorHuntDamageRank>(std::make_shared<UISetupPopupUIPopupHonorHuntDamageRank>());
}

void UIScreenHonorHunt::StartCasino() {
    // Checked here again although the button is wired only for developers, so a direct call
    // without the grant changes nothing.
    if (!DeveloperGate::IsOpen()) return;
    // Kept in a member because FakeStartBattle later reports exactly the number shown in the
    // caption.
    testDamage_ = Platform::EngineRandom::Range(0, MaxTestDamage + 1);
    ViewHelpers::SetText(captionTest_, Ember::Format("Casino: \n{0}", testDamage_));
}

void UIScreenHonorHunt::FakeStartBattle() {
    // Asked again at the moment of use, before the manager is touched; the click handler in
    // Initialize catches and logs a refusal.
    DeveloperGate::Require("FakeFinishEvent");
    if (auto manager = Resolve<IBossModeManager>()) static_cast<void>(manager->FakeFinishEvent(testDamage_));
}

const Platform::SerializedMembers<UIScreenHonorHunt>& UIScreenHonorHunt::Serialized() {
    using T = UIScreenHonorHunt;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. Each entry ties a serialized name to a field, so a renamed
    // field needs its pointer updated here while the string can stay.
    static const M members{M::Member<&T::buttonBack_>("_buttonBack"),
                           M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonDamageRanking_>("_buttonDamageRanking"),
                           M::Member<&T::buttonDescription_>("_buttonDescription"),
                           M::Member<&T::buttonEventInfo_>("_buttonEventInfo"),
                           M::Member<&T::buttonStartBattle_>("_buttonStartBattle"),
                           M::Member<&T::startBattleStyle_>("_startBattleStyle"),
                           M::Member<&T::seasonTimer_>("_seasonTimer"),
                           M::Member<&T::refreshTimer_>("_refreshTimer"),
                           M::Member<&T::slider_>("_slider"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::imageBossIcon_>("_imageBossIcon"),
                           M::Member<&T::abilitiesRoot_>("_abilitiesRoot"),
                           M::Member<&T::abilityTemplate_>("_abilityTemplate"),
                           M::Member<&T::captionDamage_>("_captionDamage"),
                           M::Member<&T::captionPlace_>("_captionPlace"),
                           M::Member<&T::captionAttempts_>("_captionAttempts"),
                           M::Member<&T::background_>("_background"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::buttonTestRoll_>("_buttonTestRoll"),
                           M::Member<&T::buttonFakeFight_>("_buttonFakeFight"),
                           M::Member<&T::captionTest_>("_captionTest")};
    return members;
}

}  // namespace Client::Boss
