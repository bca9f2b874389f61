/*
 * Wires the home page's glory road, passive reward and menu components: clicks open windows or
 * popups, and reminder badges get their content from the makers in HomeReminderSources. Wiring
 * happens once in Initialize, through weak pointers to the buttons and badges, so an absent one is
 * skipped. The menu button shows the tooltip, whose own buttons each open a popup and then hide
 * it. The types are handed to the platform by RegisterHomePageButtonTypes.
 */
#include "client/ui/screens/HomePageButtons.h"

#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/screens/HomeReminderSources.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIPopupLocationSelect.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/util/Localization.h"
#include "meta/progression/GloryRoadService.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {
namespace {

// The handler runs while the view lives.
template <class T>
void OnClick(const std::weak_ptr<UIButton>& button, T& view, void (T::*action)()) {
    auto shown = button.lock();
    if (shown == nullptr) return;
    // The handler holds the view weakly, so the subscription does not keep it alive.
    // shared_from_this needs a view already owned by a shared pointer, which is why this is called
    // from Initialize and not from a constructor.
    std::weak_ptr<Platform::Component> self = view.shared_from_this();
    shown->OnClick.Subscribe([self, action] {
        // Both checks are needed: the lock fails once the object is freed, while IsAlive covers
        // one that is still referenced but no longer alive for the platform. The cast is sound
        // because self was taken from a T.
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) (static_cast<T&>(*alive).*action)();
    });
}

void Bind(const std::weak_ptr<UIReminder>& reminder, const HomeReminderSources::Maker& maker) {
    // Content is made only when the badge exists, and each call makes its own.
    if (auto badge = reminder.lock()) badge->SetContent(HomeReminderSources::Make(maker));
}

}  // namespace

// ---- glory road

UIGloryRoadButton::UIGloryRoadButton() = default;
UIGloryRoadButton::~UIGloryRoadButton() = default;

void UIGloryRoadButton::Initialize() {
    // OpenGloryRoad is static, so the handler captures nothing and does not depend on this
    // component's lifetime. The false marks the click as coming from the lobby.
    if (auto button = button_.lock()) button->OnClick.Subscribe([] { OpenGloryRoad(false); });
}

// Opens the glory road window, or shows a hint while the road is locked. The click is reported in
// both cases, with availability read once so that the report matches what the player saw: a click
// from the territory on a locked road shows the hint and sends ClickPlace "Territory" with
// IsAvailable "false".
void UIGloryRoadButton::OpenGloryRoad(bool isFromTerritory) {
    const bool isAvailable = ServiceLocator::Instance().GetInstance<Meta::Managers::GloryRoadService>()->IsAvailable();
    if (isAvailable) {
        OpenRegisteredWindow("Client.UIWindowGloryRoad", "Client.UISetupWindowGloryRoad", true);
    } else {
        UIManager::Instance()->ShowHint(Localization::Get("lock_glory_road"));
    }
    MetricsWrapper::Instance().ReportEvent(
        "glory_road_click",
        {{"ClickPlace", isFromTerritory ? "Territory" : "Lobby"}, {"IsAvailable", isAvailable ? "true" : "false"}});
}

const Platform::SerializedMembers<UIGloryRoadButton>& UIGloryRoadButton::Serialized() {
    using T = UIGloryRoadButton;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button")};
    return members;
}

UIGloryRoadNotification::UIGloryRoadNotification() = default;
UIGloryRoadNotification::~UIGloryRoadNotification() = default;

void UIGloryRoadNotification::Initialize() { Bind(reminder_, HomeReminderSources::Current().GloryRoad); }

const Platform::SerializedMembers<UIGloryRoadNotification>& UIGloryRoadNotification::Serialized() {
    using T = UIGloryRoadNotification;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reminder_>("_reminder")};
    return members;
}

// ---- passive reward

UIPassiveRewardButton::UIPassiveRewardButton() = default;
UIPassiveRewardButton::~UIPassiveRewardButton() = default;

void UIPassiveRewardButton::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([] { Open(); });
}

void UIPassiveRewardButton::Open() {
    // Opened by registered names, so this code needs neither the popup's class nor its setup's.
    OpenRegisteredPopup("Client.UIPopupPassiveReward", "Client.UISetupPopupPassiveReward");
    MetricsWrapper::Instance().ReportEvent("passive_reward_lobby_click");
}

const Platform::SerializedMembers<UIPassiveRewardButton>& UIPassiveRewardButton::Serialized() {
    using T = UIPassiveRewardButton;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button")};
    return members;
}

UIPassiveRewardNotification::UIPassiveRewardNotification() = default;
UIPassiveRewardNotification::~UIPassiveRewardNotification() = default;

void UIPassiveRewardNotification::Initialize() { Bind(reminder_, HomeReminderSources::Current().IdleChest); }

const Platform::SerializedMembers<UIPassiveRewardNotification>& UIPassiveRewardNotification::Serialized() {
    using T = UIPassiveRewardNotification;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reminder_>("_reminder")};
    return members;
}

// ---- menu

UIMenuTooltip::UIMenuTooltip() = default;
UIMenuTooltip::~UIMenuTooltip() = default;

// The base class is initialized first, then the four buttons are tied to their actions. Here
// OnClick is the helper above, which guards each action against a tooltip that is gone.
void UIMenuTooltip::Initialize() {
    UIDescriptionInfo::Initialize();
    OnClick(buttonProfile_, *this, &UIMenuTooltip::OpenProfile);
    OnClick(buttonSettings_, *this, &UIMenuTooltip::OpenSettings);
    OnClick(buttonLocations_, *this, &UIMenuTooltip::OpenLocations);
    OnClick(buttonMail_, *this, &UIMenuTooltip::OpenMail);
    Bind(uiMailReminder_, HomeReminderSources::Current().Mail);
}

void UIMenuTooltip::Activate() {
    UIDescriptionInfo::Activate();
    // The badge's content is bound once in Initialize, so its data is brought up to date at each
    // activation.
    if (auto badge = uiMailReminder_.lock()) badge->UpdateData();
}

// Hides the tooltip without destroying it, so the menu button can show it again.
void UIMenuTooltip::Close() { SetVisibility(false); }

// The profile popup's setup, made by its registered class, opens with no role, no profile data
// and editing allowed.
void UIMenuTooltip::OpenProfile() {
    OpenRegisteredPopup("Client.UIPopupProfile", "Client.UISetupPopupProfile");
    Close();
}

void UIMenuTooltip::OpenSettings() {
    // The settings and location popups are opened by type with a fresh setup each time, unlike
    // profile and mail, which go through registered names.
    UIManager::Instance()->ActivatePopup<UIPopupSettings>(std::make_shared<UISetupPopupSettings>());
    Close();
}

void UIMenuTooltip::OpenLocations() {
    UIManager::Instance()->ActivatePopup<UIPopupLocationSelect>(std::make_shared<UISetupPopupLocationSelect>());
    Close();
}

void UIMenuTooltip::OpenMail() {
    OpenRegisteredPopup("Client.UIPopupMail", "Client.UISetupPopupMailInbox");
    Close();
}

const Platform::SerializedMembers<UIMenuTooltip>& UIMenuTooltip::Serialized() {
    using T = UIMenuTooltip;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle"),
                           M::Member<&T::buttonProfile_>("_buttonProfile"),
                           M::Member<&T::buttonSettings_>("_buttonSettings"),
                           M::Member<&T::buttonLocations_>("_buttonLocations"),
                           M::Member<&T::buttonMail_>("_buttonMail"),
                           M::Member<&T::uiMailReminder_>("_uiMailReminder")};
    return members;
}

UIMenuButton::UIMenuButton() = default;
UIMenuButton::~UIMenuButton() = default;

// Inside this class OnClick is the button's own event, not the helper of the same name. Base
// initialization comes before the subscription.
void UIMenuButton::Initialize() {
    UIButton::Initialize();
    // A weak copy is captured in place of this, so the handler neither keeps the tooltip alive nor
    // touches the menu button. If the tooltip is gone, the click shows nothing.
    std::weak_ptr<UIMenuTooltip> tooltip = tooltip_;
    OnClick.Subscribe([tooltip] {
        if (auto shown = tooltip.lock(); Platform::IsAlive(shown.get())) shown->SetVisibility(true);
    });
    // The tooltip is told which button opens it. The platform hands out the shared pointer as a
    // component, so it is cast back to UIButton, which this object is.
    if (auto shown = tooltip_.lock()) {
        shown->SetOpenButton(std::static_pointer_cast<UIButton>(shared_from_this()));
    }
    // Uses the same Mail maker as the tooltip's badge, so the closed menu draws on the same source
    // as the mail button inside it.
    Bind(uiReminder_, HomeReminderSources::Current().Mail);
}

const Platform::SerializedMembers<UIMenuButton>& UIMenuButton::Serialized() {
    using T = UIMenuButton;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::receiveClicks_>("ReceiveClicks"),
                           M::Member<&T::disableScale_>("_disableScale"),
                           M::Member<&T::scaleSelf_>("_scaleSelf"),
                           M::Member<&T::clickScale_>("_clickScale"),
                           M::Member<&T::scaleTargets_>("_scaleTargets"),
                           M::Member<&T::tooltip_>("_tooltip"),
                           M::Member<&T::uiReminder_>("_uiReminder")};
    return members;
}

void RegisterHomePageButtonTypes() {
    using Platform::ResourceTypes;
    // None of these components registers itself: one added beside them needs its own line here.
    ResourceTypes::Register<UIGloryRoadButton>();
    ResourceTypes::Register<UIPassiveRewardButton>();
    ResourceTypes::Register<UIGloryRoadNotification>();
    ResourceTypes::Register<UIPassiveRewardNotification>();
    ResourceTypes::Register<UIMenuTooltip>();
    ResourceTypes::Register<UIMenuButton>();
}

}  // namespace Client
