/*
 * Implements the battle screen's buttons for speed, auto battle, automatic abilities, start, pause
 * and inventory, and the return from a battle to its setup. Services found through the locator are
 * null-checked, so a missing one gives a default or no action. A click changes a saved setting or
 * asks a service to act, and bus events, callbacks and polling bring the views back in line. The
 * speed and auto battle buttons share the panel helpers near the top, whose delayed hiding is
 * keyed by a timer id.
 */
#include "client/ui/screens/BattleHudButtons.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/CommandsSystem.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/config/Globals.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/core/AnalyticsPayload.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IAutoBattle.h"
#include "client/core/IBossBattleStarter.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/screens/BattleHudSeams.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/army/TutorialManager.h"
#include "meta/economy/VipService.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"
#include "records/economy/EconomyCommands.h"

namespace Client {

using Meta::Modes::BattleMode;

namespace {

Meta::Core::ServiceLocation::IServiceLocator& Locator() { return ServiceLocator::Instance(); }

// Null without a save provider, so callers test it. The pointer is borrowed and fetched anew for
// each use rather than kept.
SettingsData* Settings() {
    auto saves = FindService<Meta::Managers::SaveData::ISaveDataProvider>(Locator());
    return saves ? saves->Get<SettingsData>() : nullptr;
}

std::shared_ptr<Battle::IBattleService> BattleService() { return FindService<Battle::IBattleService>(Locator()); }

// Without a battle service the answer is None, which the code below takes as nothing to do: auto
// battle skips its refresh and the return to the settings ends quietly.
BattleMode CurrentBattleMode() {
    auto battle = BattleService();
    return battle ? battle->CurrentBattleMode() : BattleMode::None;
}

bool IsWarRunning() {
    auto battle = BattleService();
    return battle && battle->IsWarRunning();
}

// A door that was not filled gives null instead of a call through an empty function.
IAutoBattle* AutoBattle() {
    const auto& door = BattleHudDoors::Current().AutoBattle;
    return door ? door() : nullptr;
}

// The command is dropped silently when no CommandsSystem is registered, so a caller cannot take
// its return as proof that a battle step was queued.
void ScheduleNextStep(std::shared_ptr<Battle::IBattleCommand> command) {
    if (auto commands = FindService<Battle::CommandsSystem>(Locator())) commands->ScheduleCommand(std::move(command), -1);
}

void SwitchScreenToGame(ScreenGameIdentifier screen) {
    if (auto* screens = UIScreenController::Instance()) screens->SwitchScreenToGame(screen);
}

void ShowHint(const std::string& key) {
    if (auto ui = UIManager::Instance()) ui->ShowHint(Localization::Get(key));
}

void ReportClick(const std::string& eventName, AnalyticsPayload payload) {
    MetricsWrapper::Instance().ReportEvent(eventName, std::move(payload));
}

}  // namespace

// One shared instance, built at the first call. The reference is mutable so that the doors can be
// filled from elsewhere, and readers here test each door before calling it.
BattleHudDoors& BattleHudDoors::Current() {
    static BattleHudDoors doors;
    return doors;
}

// The lambdas capture nothing and depend on no button instance, so they stay valid whichever
// buttons exist.
void InstallBattleHudSeams() {
    BattleHudSeams::ReturnFromBattleSettings() = [] { UIButtonReturnFromBattleSettings::Return(); };
    BattleHudSeams::PauseBattle() = [] { UIButtonPause::PauseBattle(); };
}

// Opens a closed panel and hides it again after a delay, or closes an open one at once. Each panel
// needs its own timerId: with a shared one, a tap on one button would cancel the other panel's
// pending hide.
void ToggleVipDescriptionPanel(const Platform::NodeHandle& panel, const std::string& timerId) {
    CentralizedTimerService* timers = CentralizedTimerService::Instance();
    if (timers == nullptr) return;
    // Comes before the state is looked at, so it covers opening and closing alike. If a panel is
    // opened, closed and opened again, the timer of the first opening would otherwise hide it too
    // early.
    timers->Kill(timerId, false);
    Platform::SceneNode* node = panel.Get();
    if (node == nullptr) return;
    if (node->ActiveSelf()) {
        NodeActivation::SetActive(panel, false);
        return;
    }
    NodeActivation::SetActive(panel, true);
    // The handle is captured by copy, because the panel parameter is a reference that may be gone
    // when the delay runs out.
    timers->RegisterDelayed(UIButtonGameSpeed::VipPanelSeconds, [panel] { NodeActivation::SetActive(panel, false); },
                           timerId, false);
}

// The pending hide timer is left running: it can only hide a panel that is already hidden, and a
// later toggle kills it before showing the panel again.
void OpenVipWindow(const Platform::NodeHandle& panel) {
    NodeActivation::SetActive(panel, false);
    OpenRegisteredWindow("Client.UIWindowVip", "Client.UISetupWindowVip", true);
}

// Game speed.

UIButtonGameSpeed::UIButtonGameSpeed() : UIComponentBase(Platform::ComponentUpdates::Update) {}
UIButtonGameSpeed::~UIButtonGameSpeed() = default;

bool UIButtonGameSpeed::IsSpeedingUp() {
    const SettingsData* settings = Settings();
    return settings != nullptr && settings->IsSpeedUpMode;
}

void UIButtonGameSpeed::SetIsSpeedingUp(bool value) {
    if (SettingsData* settings = Settings()) settings->IsSpeedUpMode = value;
}

void UIButtonGameSpeed::Initialize() {
    UIComponentBase::Initialize();
    // Looked up once and kept, so the VIP service has to be registered before the button is
    // initialized.
    vipService_ = FindService<Meta::Managers::VipService>(Locator());
    OnClick.Subscribe([this] { OnClickHandler(); });
    if (auto button = buttonOpenVipPanel_.lock()) {
        button->OnClick.Subscribe([this] { OpenVipWindow(panelVipDescription_); });
    }
    if (auto caption = captionSpeedFactor_.lock()) {
        // Only the caption is rounded, halves away from zero: a factor of 1.5 reads 2X and 1.4
        // reads 1X, while ApplyTimeScale passes on the exact value.
        caption->SetText(Ember::Format("{0}X", static_cast<int64_t>(std::lround(VipTimeScale()))));
    }
    NodeActivation::SetActive(panelVipDescription_, false);
}

// Tries the locator first, then the global config manager. If neither yields constants the factor
// is 1, which leaves the game at normal speed.
float UIButtonGameSpeed::VipTimeScale() const {
    auto configs = FindService<Model::Configs::IConfigManager>(Locator());
    if (!configs) configs = Globals::Instance().ConfigManager();
    const auto* constants = configs ? configs->Constants() : nullptr;
    return constants ? constants->VipTimeScale() : 1.0f;
}

// False without the VIP service, so once this has returned true, callers may use vipService_
// without a null test of their own.
bool UIButtonGameSpeed::HasSubscription() const {
    if (!vipService_) return false;
    auto clock = FindService<CloudTimeManager>(Locator());
    return vipService_->IsSubscription(clock ? clock->Timestamp() : 0);
}

void UIButtonGameSpeed::Activate() {
    UIComponentBase::Activate();
    // The saved setting can outlast the subscription. It has to be cleared before the two steps
    // below, because ApplyTimeScale checks the setting alone and not the subscription.
    if (!HasSubscription() && IsSpeedingUp()) SetIsSpeedingUp(false);
    RefreshView();
    // A button that becomes active in the middle of a war has missed the start event, so it
    // catches up here.
    if (IsWarRunning()) ApplyTimeScale();
}

void UIButtonGameSpeed::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UIButtonGameSpeed::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &UIButtonGameSpeed::OnWarEnded);
}

void UIButtonGameSpeed::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UIButtonGameSpeed::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &UIButtonGameSpeed::OnWarEnded);
}

void UIButtonGameSpeed::Update() {
    // Nothing subscribed here reports a change of subscription, so the view is polled on every
    // 30th frame, about twice a second at 60 frames per second. The poll only redraws; it touches
    // neither the setting nor the time scale.
    if (Platform::Time::FrameCount() % 30 == 0) RefreshView();
}

void UIButtonGameSpeed::OnWarStarted(const Battle::EventWarManagerWarStarted&) { ApplyTimeScale(); }
// The saved setting is left as it is, so the next war start applies the scale again without
// another click.
void UIButtonGameSpeed::OnWarEnded(const Battle::EventWarManagerWarEnded&) { RemoveTimeScale(); }

void UIButtonGameSpeed::ApplyTimeScale() {
    if (!IsSpeedingUp()) return;
    // The modifier is registered under this button's address, so it has to be removed through the
    // same instance.
    GameTimeController::Instance()->SetModifier(this, "UIButtonGameSpeed", VipTimeScale());
}

void UIButtonGameSpeed::RemoveTimeScale() { GameTimeController::Instance()->RemoveModifier(this); }

void UIButtonGameSpeed::RefreshView() {
    const bool speedingUp = IsSpeedingUp();
    const bool subscription = HasSubscription();
    NodeActivation::SetActive(modeOn_, speedingUp);
    NodeActivation::SetActive(modeOff_, !speedingUp);
    NodeActivation::SetActive(objectEnabled_, subscription);
    NodeActivation::SetActive(objectDisabled_, !subscription);
    // The order of the test matters: subscription is true only when vipService_ exists, which
    // guards the call behind it.
    NodeActivation::SetActive(objectParticles_, subscription && !vipService_->IsSubscriptionVisited());
}

void UIButtonGameSpeed::OnClickHandler() {
    // Read before Toggle, while the speed-up state is read after it, so the report tells what the
    // player was allowed to do and what the click led to.
    const bool subscription = HasSubscription();
    AnalyticsPayload payload{{"IsAvailable", subscription}};
    if (subscription) {
        Toggle();
        payload.Set("IsSpeedingUp", IsSpeedingUp());
    } else {
        ToggleVipDescriptionPanel(panelVipDescription_, VipTimerId);
    }
    ReportClick("game_speed_click", std::move(payload));
}

// Flips the saved setting and, during a war, brings the running time scale in line with it.
// Without settings to write to, IsSpeedingUp stays false and the scale is merely removed.
void UIButtonGameSpeed::Toggle() {
    if (!HasSubscription()) return;
    SetIsSpeedingUp(!IsSpeedingUp());
    // Outside a war only the setting changes: OnWarStarted applies the scale later, and the poll
    // in Update redraws the button within 30 frames.
    if (!IsWarRunning()) return;
    // Sent only when speed-up goes on during a war and the subscription has not been marked yet,
    // so further toggles do not repeat the command.
    if (IsSpeedingUp() && !vipService_->IsSubscriptionVisited()) {
        ServiceLocatorExtensions::ProcessCommand(
            Locator(), Meta::CommandProcessor::Commands::Subscription::VipMarkVisitedCommand({"vip", "vipDemo"}));
    }
    if (IsSpeedingUp()) {
        ApplyTimeScale();
    } else {
        RemoveTimeScale();
    }
    RefreshView();
}

const Platform::SerializedMembers<UIButtonGameSpeed>& UIButtonGameSpeed::Serialized() {
    using T = UIButtonGameSpeed;
    using M = Platform::SerializedMembers<T>;
    // The strings are the serialized names, separate from the C++ ones, so renaming a member in
    // code must leave its string alone. The table is built once, at the first call.
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::captionSpeedFactor_>("_captionSpeedFactor"),
                           M::Member<&T::modeOn_>("_modeOn"),
                           M::Member<&T::modeOff_>("_modeOff"),
                           M::Member<&T::objectEnabled_>("_objectEnabled"),
                           M::Member<&T::objectDisabled_>("_objectDisabled"),
                           M::Member<&T::objectParticles_>("_objectParticles"),
                           M::Member<&T::panelVipDescription_>("_panelVipDescription"),
                           M::Member<&T::buttonOpenVipPanel_>("_buttonOpenVipPanel")};
    return members;
}

// Auto battle.

UIButtonAutoBattle::UIButtonAutoBattle() : UIComponentBase(Platform::ComponentUpdates::Update) {}
UIButtonAutoBattle::~UIButtonAutoBattle() = default;

void UIButtonAutoBattle::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { OnClickHandler(); });
    if (auto button = buttonOpenVipPanel_.lock()) {
        button->OnClick.Subscribe([this] { OpenVipWindow(panelVipDescription_); });
    }
    NodeActivation::SetActive(panelVipDescription_, false);
}

void UIButtonAutoBattle::Activate() {
    UIComponentBase::Activate();
    // Events that came while the button was inactive were missed, so the view is rebuilt from the
    // current state.
    Refresh();
}

void UIButtonAutoBattle::Subscribe() {
    ServiceBus::Instance().Subscribe<Battle::EventWarManagerWarStarted>(this, &UIButtonAutoBattle::OnWarStarted);
    if (IAutoBattle* autoBattle = AutoBattle()) {
        // Kept so that Unsubscribe turns to the very object that issued the token; by then
        // AutoBattle() may return another one or null.
        subscribedTo_ = autoBattle;
        enabledChanged_ = autoBattle->AddEnabledChanged([this] { Refresh(); });
    }
}

void UIButtonAutoBattle::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UIButtonAutoBattle::OnWarStarted);
    // The pointer is raw, so the auto battle object must live at least as long as this
    // subscription. Clearing both fields afterwards makes a second call skip this step.
    if (enabledChanged_ && subscribedTo_ != nullptr) subscribedTo_->RemoveEnabledChanged(*enabledChanged_);
    enabledChanged_.reset();
    subscribedTo_ = nullptr;
}

void UIButtonAutoBattle::OnWarStarted(const Battle::EventWarManagerWarStarted&) { Refresh(); }

void UIButtonAutoBattle::Refresh() {
    const BattleMode mode = CurrentBattleMode();
    // In other modes the nodes stay exactly as they were; nothing is hidden here.
    if (mode != BattleMode::Campaign && !Meta::Modes::BattleModeExtensions::IsMissions(mode)) return;
    IAutoBattle* autoBattle = AutoBattle();
    const bool available = autoBattle != nullptr && autoBattle->IsAvailable();
    NodeActivation::SetActive(objectEnabled_, available);
    NodeActivation::SetActive(objectDisabled_, !available);
    // Besides skipping needless work, this keeps the lines below from using a null autoBattle.
    if (!available) return;
    NodeActivation::SetActive(modeOn_, autoBattle->IsEnabled());
    NodeActivation::SetActive(modeOff_, !autoBattle->IsEnabled());
    if (auto count = autoBattleCount_.lock()) count->SetText(std::to_string(autoBattle->TicketCount()));
}

void UIButtonAutoBattle::Update() {
    IAutoBattle* autoBattle = AutoBattle();
    // Only a running auto battle can be interrupted here, so the rectangle is looked up only in
    // that case.
    if (autoBattle == nullptr || !autoBattle->IsEnabled() || Node() == nullptr) return;
    auto rect = Platform::RectTransform::Of(*Node());
    // The button's own area is exempt and left to OnClickHandler; otherwise the flag cleared here
    // could be set again there by the same tap.
    if (rect && !UIHelper::IsClickInRectangle(*rect)) {
        autoBattle->SetIsEnabled(false);
        autoBattle->Stop();
    }
}

void UIButtonAutoBattle::OnClickHandler() {
    IAutoBattle* autoBattle = AutoBattle();
    const bool available = autoBattle != nullptr && autoBattle->IsAvailable();
    // Reported before anything is done, so clicks that only open the panel or show the hint are
    // counted as well.
    ReportClick("auto_battle_click", AnalyticsPayload{{"IsAvailable", available}});
    if (!available) {
        ToggleVipDescriptionPanel(panelVipDescription_, VipTimerId);
        return;
    }
    auto battle = BattleService();
    // Switching off is always possible, switching on needs a unit on the field. Enabled with 0
    // units turns off, disabled with 3 turns on, and disabled with 0 or without a battle service
    // shows the hint.
    if (autoBattle->IsEnabled() || (battle && battle->PlayerUnitsCount() != 0)) {
        autoBattle->SetIsEnabled(!autoBattle->IsEnabled());
    } else {
        ShowHint("description_no_units_on_battlefield");
    }
}

const Platform::SerializedMembers<UIButtonAutoBattle>& UIButtonAutoBattle::Serialized() {
    using T = UIButtonAutoBattle;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::modeOn_>("_modeOn"),
                           M::Member<&T::modeOff_>("_modeOff"),
                           M::Member<&T::autoBattleCount_>("_autoBattleCount"),
                           M::Member<&T::objectEnabled_>("_objectEnabled"),
                           M::Member<&T::objectDisabled_>("_objectDisabled"),
                           M::Member<&T::panelVipDescription_>("_panelVipDescription"),
                           M::Member<&T::buttonOpenVipPanel_>("_buttonOpenVipPanel")};
    return members;
}

// Auto use of abilities.

UIButtonAutoUseAbility::UIButtonAutoUseAbility() = default;
UIButtonAutoUseAbility::~UIButtonAutoUseAbility() = default;

bool UIButtonAutoUseAbility::IsAutoUseEnabled() {
    auto settings = PlayerAbilityAutoUse::Instance();
    return settings && settings->IsEnabled();
}

// Needs both the feature and the saved choice. While the feature is off this is false even if the
// player chose true, and the choice itself is kept for when it returns.
bool UIButtonAutoUseAbility::IsAutoUse() {
    const SettingsData* settings = Settings();
    return IsAutoUseEnabled() && settings != nullptr && settings->IsAutoUseAbility;
}

void UIButtonAutoUseAbility::SetIsAutoUse(bool value) {
    if (SettingsData* settings = Settings()) settings->IsAutoUseAbility = value;
    // The setting alone is only what is saved and drawn; the command carries the new value into
    // the battle's command queue.
    ScheduleNextStep(std::make_shared<Battle::AutoUseAbilityCommand>(value));
}

void UIButtonAutoUseAbility::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { OnClickHandler(); });
    RefreshView();
}

void UIButtonAutoUseAbility::Activate() {
    UIComponentBase::Activate();
    RefreshView();
}

void UIButtonAutoUseAbility::RefreshView() {
    const bool enabled = IsAutoUseEnabled();
    auto tutorial = FindService<Meta::Managers::TutorialManager>(Locator());
    // Read as the first use being over, so the marker below shows while this returns false, and
    // also when there is no tutorial manager.
    const bool firstTimeDone = tutorial && tutorial->IsAutoUseAbilityButtonFirstTime();
    NodeActivation::SetActive(objectFirstTime_, enabled && !firstTimeDone);
    NodeActivation::SetActive(objectEnabled_, enabled);
    NodeActivation::SetActive(modeOn_, IsAutoUse());
    NodeActivation::SetActive(modeOff_, !IsAutoUse());
}

void UIButtonAutoUseAbility::OnClickHandler() {
    const bool enabled = IsAutoUseEnabled();
    AnalyticsPayload payload{{"IsAvailable", enabled}};
    if (enabled) {
        SetIsAutoUse(!IsAutoUse());
        // Goes out on every click while the feature is enabled, not just the first, and before
        // RefreshView, which reads the tutorial state again.
        ServiceLocatorExtensions::ProcessCommand(Locator(),
                                                 Meta::CommandProcessor::Commands::SetTutorialAutoUseAbilityCommand(true));
        RefreshView();
        payload.Set("IsAutoUse", IsAutoUse());
    }
    ReportClick("auto_use_ability", std::move(payload));
}

const Platform::SerializedMembers<UIButtonAutoUseAbility>& UIButtonAutoUseAbility::Serialized() {
    using T = UIButtonAutoUseAbility;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::modeOn_>("_modeOn"),
                           M::Member<&T::modeOff_>("_modeOff"),
                           M::Member<&T::objectEnabled_>("_objectEnabled"),
                           M::Member<&T::objectFirstTime_>("_objectFirstTime")};
    return members;
}

// Start battle.

UIButtonStartBattle::UIButtonStartBattle() = default;
UIButtonStartBattle::~UIButtonStartBattle() = default;

void UIButtonStartBattle::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { OnClickHandler(); });
    OnLockedClick.Subscribe([] { ShowHint("description_no_units_on_battlefield"); });
}

void UIButtonStartBattle::Activate() {
    UIComponentBase::Activate();
    // Captured here and used again at the click, so the battle mode has to be set before the
    // button is activated.
    battleType_ = CurrentBattleMode();
    if (auto caption = captionButtonStart_.lock()) {
        if (battleType_ == BattleMode::Campaign) {
            auto levels = FindService<Meta::Managers::LevelService>(Locator());
            // At level 7 the caption is the localized word, a space and 7. Without a level service
            // the number is 0.
            caption->SetText(Ember::Format("{0} {1}", Localization::Get("Level_Button_Name"),
                                           levels ? levels->CurrentLevel() : 0));
        } else {
            caption->SetText(Localization::Get("Battle_Button_Name"));
        }
    }
    UpdateAvailability();
}

void UIButtonStartBattle::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventHeroActivated>(this, &UIButtonStartBattle::OnHeroActivated);
    bus.Subscribe<Meta::Managers::EventSquadsChangedBattlefield>(this, &UIButtonStartBattle::OnSquadsChanged);
}

void UIButtonStartBattle::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventHeroActivated>(this, &UIButtonStartBattle::OnHeroActivated);
    bus.Unsubscribe<Meta::Managers::EventSquadsChangedBattlefield>(this, &UIButtonStartBattle::OnSquadsChanged);
}

// The event's data is not needed: both handlers ask the battlefield service again for the whole
// answer.
void UIButtonStartBattle::OnHeroActivated(const Meta::Managers::EventHeroActivated&) { UpdateAvailability(); }
void UIButtonStartBattle::OnSquadsChanged(const Meta::Managers::EventSquadsChangedBattlefield&) { UpdateAvailability(); }

namespace {

// No battlefield service counts as not ready, which turns the button gray.
bool IsCanStartBattle() {
    auto battlefield = FindService<Battle::BattlefieldService>(Locator());
    return battlefield && battlefield->IsCanStartBattle();
}

}  // namespace

void UIButtonStartBattle::UpdateAvailability() {
    const bool canStart = IsCanStartBattle();
    if (auto style = buttonStyleSwitcher_.lock()) style->SetStyle(canStart ? UIButtonStyle::Gold : UIButtonStyle::Gray);
    // Set even when the layout has no style switcher, so the click state does not depend on the
    // look.
    SetClickFlag(canStart);
}

void UIButtonStartBattle::OnClickHandler() {
    // Asked again at the click, because the flag was last set at activation or at one of the two
    // events and may no longer match the field.
    if (!IsCanStartBattle()) {
        ShowHint("lock_need_army_on_field");
        SwitchScreenToGame(ScreenGameIdentifier::Inventory);
        return;
    }
    // Only HonorHunt goes through the boss starter, and it does so before the screen and the state
    // change; the other modes just make the change.
    if (battleType_ == BattleMode::HonorHunt) {
        if (auto boss = FindService<IBossBattleStarter>(Locator())) boss->StartBattle();
    }
    SwitchScreenToGame(ScreenGameIdentifier::Battle);
    GameStateController::Instance().SwitchState(GameState::Battle);
}

const Platform::SerializedMembers<UIButtonStartBattle>& UIButtonStartBattle::Serialized() {
    using T = UIButtonStartBattle;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::captionButtonStart_>("_captionButtonStart"),
                           M::Member<&T::buttonStyleSwitcher_>("_buttonStyleSwitcher")};
    return members;
}

// Restart.

void UIButtonReturnToBattleSettings::Return() {
    auto& locator = Locator();
    // Comes before the branches, so that freeing cannot discard what one of them has just set up.
    // The mode is read afterwards, so it has to survive this call.
    if (auto battle = BattleService()) battle->FreeResources();
    const BattleMode mode = CurrentBattleMode();
    const auto& doors = BattleHudDoors::Current();
    switch (mode) {
        case BattleMode::Campaign:
        case BattleMode::Replay:
        case BattleMode::TestBattle:
            if (doors.SetupCampaignArmies) doors.SetupCampaignArmies();
            return;
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
            if (auto missions = FindService<IMissionsManager2Client>(locator)) {
                // Selects the mission again at the difficulty in use, which is why the normal and
                // the hard mode can share this branch.
                missions->SelectMission(missions->CurrentDifficultyMode());
            }
            return;
        case BattleMode::Arena:
            if (doors.SetupLastArenaContext) doors.SetupLastArenaContext();
            return;
        case BattleMode::HonorHunt:
            if (auto boss = FindService<IBossBattleStarter>(locator)) boss->SetupForBattle(false, true);
            return;
        case BattleMode::Library:
            if (auto library = FindService<ILibraryBattleStarter>(locator)) library->StartCurrentLevel();
            return;
        case BattleMode::None:
        case BattleMode::EditorSimulation:
            return;
        // Every case above returns, so only a mode not listed gets to the throw. A new BattleMode
        // needs a case here even if, like None, it has nothing to do.
        default:
            break;
    }
    throw Ember::ArgumentOutOfRangeException("battleMode");
}

// Pause.

UIButtonPause::UIButtonPause() = default;
UIButtonPause::~UIButtonPause() = default;

void UIButtonPause::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([] { PauseBattle(); });
}

void UIButtonPause::PauseBattle() {
    auto battle = BattleService();
    // With no enemies left there is nothing to pause, so the call is ignored. This also covers
    // calls that come through the seam and not from the button.
    if (!battle || battle->EnemyUnitsCount() <= 0) return;
    if (auto ui = UIManager::Instance()) ui->ActivatePopup<UIPopupPause>(std::make_shared<UISetupPopupPause>());
}

const Platform::SerializedMembers<UIButtonPause>& UIButtonPause::Serialized() {
    using T = UIButtonPause;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale")};
    return members;
}

// Inventory.

UIButtonInventory::UIButtonInventory() = default;
UIButtonInventory::~UIButtonInventory() = default;

// Only the size of the threshold counts, but the zoom must be positive: with a threshold of -0.2,
// a zoom of 0.3 switches, while 0.2 and -0.3 do not.
bool UIButtonInventory::IsSwitchingZoom(float zoom, float threshold) { return zoom > 0.0f && zoom > std::fabs(threshold); }

void UIButtonInventory::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([] { SwitchScreenToGame(ScreenGameIdentifier::Inventory); });
}

void UIButtonInventory::Subscribe() {
    // The callback holds a raw this, so the handle is kept for Unsubscribe to remove it while the
    // button still exists.
    if (auto zoom = FindService<ZoomService>(Locator())) onZoom_ = zoom->AddOnZoom([this](float z) { OnZoom(z); });
}

void UIButtonInventory::Unsubscribe() { onZoom_.Remove(); }

void UIButtonInventory::OnZoom(float zoom) {
    if (IsSwitchingZoom(zoom, zoomThreshold_)) SwitchScreenToGame(ScreenGameIdentifier::Inventory);
}

const Platform::SerializedMembers<UIButtonInventory>& UIButtonInventory::Serialized() {
    using T = UIButtonInventory;
    using M = Platform::SerializedMembers<T>;
    // The threshold is part of the serialized data, so each layout can set how far a zoom must go
    // to open the inventory.
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::zoomThreshold_>("_zoomThreshold")};
    return members;
}

}  // namespace Client
