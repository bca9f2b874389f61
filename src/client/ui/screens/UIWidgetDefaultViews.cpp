/*
 * Drives the lobby buttons for the community, daily quests, roulette and boss features. A shared
 * base finds the widget model through a virtual call, hooks the tap to Open and shows or hides a
 * node by the model's availability. The views differ in what triggers a refresh: bus events for
 * community and roulette, a periodic check for daily quests, and each frame for boss. The boss
 * view also loads its icon when the season changes and opens its screen through a coroutine that
 * can outlast the view.
 */
#include "client/ui/screens/UIWidgetDefaultViews.h"

#include "base/Exceptions.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ServiceBus.h"
#include "client/core/TaskForget.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/features/roulette/RouletteReminderSource.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/net/responses/BossResponses.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/RouletteEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace Client {

namespace {

// Does nothing when the node is null or already in the wanted state, which keeps refreshes that
// run every frame from setting the node again and again.
void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr && node->ActiveSelf() != active) Platform::Engine::Current()->SetActive(*node, active);
}

// Null when the config manager or its alias config is missing. Callers check for that, use the
// pointer at once and do not store it.
const Model::Configs::AliasConfig* Alias() {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    return configs != nullptr ? configs->Alias() : nullptr;
}

// Looks the widget up by its type; null without the widgets service, which the views then treat as
// unavailable.
template <class T>
Widget* Find() {
    const auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>();
    return widgets != nullptr ? widgets->GetWidget<T>() : nullptr;
}

}  // namespace

// Frame updates are requested here for every derived view, though only daily quests and boss
// override Update.
UIWidgetFeatureView::UIWidgetFeatureView() : UIWidget(Platform::ComponentUpdates::Update) {}
UIWidgetFeatureView::~UIWidgetFeatureView() = default;

void UIWidgetFeatureView::Initialize() {
    // FindModel is pure virtual here, so this lookup belongs in Initialize and could not be made
    // from the base constructor.
    SetWidget(FindModel());
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Open(); });
}

void UIWidgetFeatureView::Activate() { Refresh(); }

// A view whose widget was not found counts as unavailable, so its content is hidden.
bool UIWidgetFeatureView::IsAvailable() const {
    const auto* widget = GetWidget();
    return widget != nullptr && widget->IsAvailable();
}

void UIWidgetFeatureView::Refresh() { SetNodeActive(content_.Get(), IsAvailable()); }

UIWidgetCommunity::UIWidgetCommunity() = default;
UIWidgetCommunity::~UIWidgetCommunity() = default;
Widget* UIWidgetCommunity::FindModel() const { return Find<WidgetCommunity>(); }
std::string UIWidgetCommunity::WidgetTypeName() const { return DeclaredName<UIWidgetCommunity>(); }

void UIWidgetCommunity::Open() {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Both arguments may be null: the constants without a config manager, the emit source when its
    // component is gone.
    UIManager::Instance()->ActivatePopup<UIPopupCommunity>(std::make_shared<UISetupPopupCommunityInfo>(
        configs != nullptr ? configs->CommunityConstants() : nullptr, emitSource_.lock().get()));
}

void UIWidgetCommunity::Activate() {
    // Counted in the layout first; Refresh then leaves it out while unavailable.
    if (auto layout = layoutElement_.lock()) layout->SetIgnoreLayout(false);
    Refresh();
}

void UIWidgetCommunity::Refresh() {
    const bool available = IsAvailable();
    SetNodeActive(content_.Get(), available);
    // Kept opposite to the node's state: an unavailable button is both hidden and ignored by the
    // layout, so it leaves no gap in the column.
    if (auto layout = layoutElement_.lock()) layout->SetIgnoreLayout(!available);
}

void UIWidgetCommunity::Subscribe() {
    auto& bus = ServiceBus::Instance();
    // This view has no frame check, so after Activate these two events are what keep its content
    // up to date. Unlocking and revoking both lead to OnContentChanged, which reads the
    // availability again instead of trusting the event's kind.
    bus.Subscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIWidgetCommunity::OnUnlocked);
    bus.Subscribe<Meta::BusEvents::EventContentUnlockRevoked>(this, &UIWidgetCommunity::OnRevoked);
}

void UIWidgetCommunity::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIWidgetCommunity::OnUnlocked);
    bus.Unsubscribe<Meta::BusEvents::EventContentUnlockRevoked>(this, &UIWidgetCommunity::OnRevoked);
}

void UIWidgetCommunity::OnUnlocked(const Meta::BusEvents::EventContentUnlocked& event) { OnContentChanged(event.Content); }
void UIWidgetCommunity::OnRevoked(const Meta::BusEvents::EventContentUnlockRevoked& event) {
    OnContentChanged(event.Content);
}

// Only the address is compared, so an untyped pointer is enough. The null test on content keeps an
// event without content from matching a button content that is not configured.
void UIWidgetCommunity::OnContentChanged(const void* content) {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    const auto* constants = configs != nullptr ? configs->CommunityConstants() : nullptr;
    if (content != nullptr && constants != nullptr && content == constants->ContentLobbyCommunityButtonIdRef()) Refresh();
}

const Platform::SerializedMembers<UIWidgetCommunity>& UIWidgetCommunity::Serialized() {
    using T = UIWidgetCommunity;
    using M = Platform::SerializedMembers<T>;
    // The content node and button are protected members of the base. Naming them through the
    // derived type is what lets this class take their member pointers.
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button"),
                           M::Member<&T::layoutElement_>("_layoutElement"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

UIWidgetDailyQuests::UIWidgetDailyQuests() = default;
UIWidgetDailyQuests::~UIWidgetDailyQuests() = default;
Widget* UIWidgetDailyQuests::FindModel() const { return Find<WidgetDailyQuests>(); }
std::string UIWidgetDailyQuests::WidgetTypeName() const { return DeclaredName<UIWidgetDailyQuests>(); }
// The registered setup opens the quests page with no pass level to jump to.
void UIWidgetDailyQuests::Open() {
    OpenRegisteredWindow("Client.UIWindowBattlePassAndQuests", "Client.UISetupWindowBattlePassAndQuests", true);
}

void UIWidgetDailyQuests::Activate() {
    // This assignment lets go of the source from the previous showing, so the badge is cleared
    // before it receives the new one.
    reminderSource_ = std::make_shared<DailyQuestReminderSource>();
    if (auto reminder = reminder_.lock()) {
        reminder->ClearContent();
        reminder->SetContent(reminderSource_);
    }
    Refresh();
}

void UIWidgetDailyQuests::Update() {
    // No bus event is listened to here, so this check is how a change in availability is noticed
    // while the view is shown.
    if (FrameCountHelper::IsFrame30()) Refresh();
}

void UIWidgetDailyQuests::Refresh() {
    // Works on the button's own node and skips the base version, since this view's serialized
    // members bind no content node.
    if (auto button = button_.lock()) SetNodeActive(button->Node(), IsAvailable());
}

const Platform::SerializedMembers<UIWidgetDailyQuests>& UIWidgetDailyQuests::Serialized() {
    using T = UIWidgetDailyQuests;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"), M::Member<&T::reminder_>("_reminder")};
    return members;
}

UIWidgetRoulette::UIWidgetRoulette() = default;
UIWidgetRoulette::~UIWidgetRoulette() = default;
Widget* UIWidgetRoulette::FindModel() const { return Find<WidgetRoulette>(); }
std::string UIWidgetRoulette::WidgetTypeName() const { return DeclaredName<UIWidgetRoulette>(); }
void UIWidgetRoulette::Open() { OpenRegisteredWindow("Client.UIWindowRoulette", "Client.UISetupWindowRoulette", true); }

void UIWidgetRoulette::Initialize() {
    // The base comes first, so the widget and the tap are set up even when the return below skips
    // the badge.
    UIWidgetFeatureView::Initialize();
    auto reminder = uiReminder_.lock();
    // The roulette's own source reads the roulette client on every Get.
    if (reminder == nullptr || ServiceLocator::Instance().GetInstance<RouletteServiceClient>() == nullptr) return;
    const auto* alias = Alias();
    // One badge serves two sources, with the unlock source listed ahead of the roulette's own.
    // Without an alias config the unlock source gets null content.
    reminderSource_ = std::make_shared<FirstActiveReminderSource>(std::vector<std::shared_ptr<IReminderSource>>{
        std::make_shared<ContentUnlockReminderSource>(alias != nullptr ? alias->ContentRouletteRef() : nullptr),
        std::make_shared<RouletteReminderSource>("UIWidgetRoulette")});
    reminder->SetContent(reminderSource_);
}

void UIWidgetRoulette::Refresh() {
    UIWidgetFeatureView::Refresh();
    auto timer = timer_.lock();
    const auto roulette = ServiceLocator::Instance().GetInstance<RouletteServiceClient>();
    // The end time is handed over at each refresh, whether or not the content is shown. A newly
    // started roulette therefore needs another refresh, which OnActivated provides.
    if (timer != nullptr && roulette != nullptr) timer->SetContent("", roulette->FinishAt());
}

void UIWidgetRoulette::Subscribe() {
    auto& bus = ServiceBus::Instance();
    // An unlock can make the button appear and an activation can change the end time. With no
    // frame check in this view, missing either would leave the old state until the next Activate.
    bus.Subscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIWidgetRoulette::OnUnlocked);
    bus.Subscribe<Meta::Managers::EventRouletteActivated>(this, &UIWidgetRoulette::OnActivated);
}

void UIWidgetRoulette::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventContentUnlocked>(this, &UIWidgetRoulette::OnUnlocked);
    bus.Unsubscribe<Meta::Managers::EventRouletteActivated>(this, &UIWidgetRoulette::OnActivated);
}

void UIWidgetRoulette::OnUnlocked(const Meta::BusEvents::EventContentUnlocked& event) {
    const auto* alias = Alias();
    // The null test on the event's content matters because the alias's roulette reference may be
    // null too, and two nulls would compare equal.
    if (event.Content != nullptr && alias != nullptr && event.Content == alias->ContentRouletteRef()) Refresh();
}

void UIWidgetRoulette::OnActivated(const Meta::Managers::EventRouletteActivated&) { Refresh(); }

const Platform::SerializedMembers<UIWidgetRoulette>& UIWidgetRoulette::Serialized() {
    using T = UIWidgetRoulette;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button"),
                           M::Member<&T::timer_>("_timer"), M::Member<&T::uiReminder_>("_uiReminder")};
    return members;
}

UIWidgetBoss::UIWidgetBoss() = default;
UIWidgetBoss::~UIWidgetBoss() = default;
Widget* UIWidgetBoss::FindModel() const { return Find<WidgetBoss>(); }

void UIWidgetBoss::Initialize() {
    UIWidgetFeatureView::Initialize();
    // The spinner stays hidden until a tap starts opening the screen.
    if (auto loading = loadingAnimation_.lock()) loading->SetVisibility(false);
    const auto boss = FindService<Boss::IBossModeManager>(ServiceLocator::Instance());
    if (auto reminder = uiReminder_.lock(); reminder != nullptr && boss != nullptr) {
        // The source comes from the boss manager, so unlike the roulette view this one keeps no
        // source of its own.
        reminder->SetContent(boss->GetReminderSource());
    }
    // For the view's whole life, shown or not.
    ServiceBus::Instance().Subscribe<Net::NetGetBossSeasonInfoResult>(this, &UIWidgetBoss::OnSeasonInfo);
    // Tells OnDestroy that there is a subscription to remove; a view destroyed before Initialize
    // has none.
    listening_ = true;
}

void UIWidgetBoss::OnDestroy() {
    // Removed before the base is torn down, so no season answer reaches a view that is going away.
    if (listening_) ServiceBus::Instance().Unsubscribe<Net::NetGetBossSeasonInfoResult>(this, &UIWidgetBoss::OnSeasonInfo);
    listening_ = false;
    UIWidgetFeatureView::OnDestroy();
}

void UIWidgetBoss::Update() {
    Refresh();
    const bool available = IsAvailable();
    // Despite its name, changed_ holds the availability seen last. Going from false to true passes
    // this test once, may load the icon and stores true; the following frames return here until
    // the value flips again.
    if (available == changed_) return;
    const auto seasons = FindService<Boss::BossSeasonManager>(ServiceLocator::Instance());
    if (seasons != nullptr && seasons->SeasonAvailability() == Boss::BossSeasonAvailable::Available) ReloadIcon();
    // Stored even if no icon was loaded, so a failed load is not repeated every frame. A later
    // season answer can still bring the icon in through OnSeasonInfo.
    changed_ = available;
}

void UIWidgetBoss::OnSeasonInfo(const Net::NetGetBossSeasonInfoResult& result) {
    // Covers a season that arrives after availability has settled, when the frame check sees no
    // change and would not load the icon.
    if (result.Status == Net::NetGetBossSeasonInfoResult::BossSeasonStatus::Running) ReloadIcon();
}

void UIWidgetBoss::ReloadIcon() {
    auto icon = bossIcon_.lock();
    const auto boss = FindService<Boss::IBossModeManager>(ServiceLocator::Instance());
    if (icon == nullptr || boss == nullptr) return;
    // Asking for the icon can throw, and the callers are a frame update and a bus handler. The
    // exception is logged here instead of passing through them, and the sprite already shown
    // stays.
    try {
        icon->SetSprite(boss->GetLobbyIcon());
    } catch (const std::exception& e) {
        // The season is not read yet: the next change or season answer loads it.
        LogManager::GetLogger<UIWidgetBoss>()->Warning(e.what());
    }
}
std::string UIWidgetBoss::WidgetTypeName() const { return DeclaredName<UIWidgetBoss>(); }
namespace {

// A free coroutine that takes the spinner weakly and by value: the copy lives in the coroutine
// itself, so nothing here depends on the view while the screen is loading.
Tasks::Task<void> OpenBossScreen(std::weak_ptr<UIEffectLoadingAnimation> loading) {
    if (auto spinner = loading.lock()) spinner->SetVisibility(true);
    try {
        // With no opener set there is nothing to wait for, and the spinner is hidden again
        // straight away.
        if (const auto& open = UIWidgetBoss::OpenScreen()) co_await open();
    } catch (const Ember::OperationCanceledException&) {
        // Cancelling is not treated as an error: it is logged as a warning and the player sees no
        // hint.
        LogManager::GetLogger<UIWidgetBoss>()->Warning("Cancelled");
    } catch (...) {
        // Any other failure is shown to the player and logged with its exception. Neither handler
        // rethrows, so control goes on to hide the spinner after a failure as well.
        UIManager::Instance()->ShowHint(Localization::Get("caption_internal_error"));
        LogManager::GetLogger<UIWidgetBoss>()->Error(std::current_exception(), "Cannot open the boss season");
    }
    // The view may be gone by now.
    if (auto spinner = loading.lock()) spinner->SetVisibility(false);
}

}  // namespace

// One opener is shared by all boss views. It is returned by reference so that start-up code can
// assign it, and being a local static it is created empty on the first call.
std::function<Tasks::Task<void>()>& UIWidgetBoss::OpenScreen() {
    static std::function<Tasks::Task<void>()> open;
    return open;
}

void UIWidgetBoss::Open() {
    const auto seasons = FindService<Boss::BossSeasonManager>(ServiceLocator::Instance());
    // Only a definite NotAvailable stops the tap. Without a season manager, or in any other state,
    // the opening goes ahead and failures are handled in OpenBossScreen.
    if (seasons != nullptr && seasons->SeasonAvailability() == Boss::BossSeasonAvailable::NotAvailable) {
        UIManager::Instance()->ShowHint(Localization::Get(BossSeasonCalculatingKey));
        return;
    }
    // Started without waiting, so the tap handler returns while the screen is still loading.
    Tasks::Forget(OpenBossScreen(loadingAnimation_), LogManager::GetLogger<UIWidgetBoss>(), "Opening the boss season");
}

const Platform::SerializedMembers<UIWidgetBoss>& UIWidgetBoss::Serialized() {
    using T = UIWidgetBoss;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::content_>("_content"), M::Member<&T::button_>("_button"),
                           M::Member<&T::uiReminder_>("_uiReminder"), M::Member<&T::bossIcon_>("_bossIcon"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation")};
    return members;
}

}  // namespace Client
