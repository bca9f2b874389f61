/*
 * Runs the settings popup and three smaller popups for language, app rating and community. In the
 * settings popup SetContent copies the saved values into the controls, Activate attaches the
 * handlers, and TearDown reports volume changes and detaches them, so handlers have to be added
 * and removed in matching pairs. Changes go straight into the shared settings section while the
 * popup is open; there is no confirm step. Services are looked up through a helper that returns
 * null when one is missing, and most actions then do less instead of failing. The language popup
 * rebuilds its elements whenever its content is set and tracks the active one.
 */
#include "client/ui/screens/UIPopupSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/IAudioVolume.h"
#include "client/core/IRateManager.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/player/CommunityServiceClient.h"
#include "client/net/AuthInfoManager.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/util/EMailHelper.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/LocalizationLanguageConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "config/economy/CredentialsConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

namespace {

// A function-local static, so the logger is created at first use and not during program start,
// when the log manager might not be ready.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupSettings");
    return logger;
}

// Null when the locator holds none.
template <class T>
std::shared_ptr<T> TryResolve() {
    // Turns the locator's exception into null, so callers can test for a missing service.
    // Exceptions that do not derive from Ember::Exception still pass through.
    try {
        return ServiceLocator::Instance().GetInstance<T>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

// Looked up again at each use instead of being kept, so handlers do not hold on to an old section.
// Null when there is no save provider; callers check before writing.
SettingsData* Settings() {
    auto saves = TryResolve<Meta::Managers::SaveData::ISaveDataProvider>();
    return saves ? saves->Get<SettingsData>() : nullptr;
}

// The shortest text that reads back as the same float.
std::string VolumeText(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not looked
    // at. to_chars writes no terminating zero, hence the string is built up to result.ptr. It also
    // ignores the locale: 0.5f gives "0.5" with a point everywhere.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (auto* node = handle.Get()) Platform::Engine::Current()->SetActive(*node, active);
}

// A button that is not bound or already gone is skipped.
void SetButtonVisible(const std::weak_ptr<UIButton>& button, bool visible) {
    if (auto shown = button.lock()) shown->SetVisibility(visible);
}

// The button comes back only while the service may still ask; a failure leaves it hidden.
// The wait holds the service weakly: a form that never closes keeps it alive otherwise.
Tasks::Task<void> ReRequestConsentAsync(std::weak_ptr<GoogleCmpService> service, std::weak_ptr<UIButton> button) {
    // Hidden before the request starts, so the player cannot start a second one during the wait.
    SetButtonVisible(button, false);
    auto request = service.lock()->ReRequestConsent();
    co_await request;
    // Both the service and the button may have gone during the wait, so each is locked again here
    // instead of being held across it. An exception from the request leaves the coroutine above
    // this line.
    if (auto asked = service.lock()) SetButtonVisible(button, asked->CanReRequestConsent());
}

}  // namespace

UISetupPopupSettings::~UISetupPopupSettings() = default;
UISetupPopupLanguages::~UISetupPopupLanguages() = default;
// Set in the constructor, so a setup created by its registered name has the flag as well.
UISetupPopupRateUs::UISetupPopupRateUs() { IsCloseOnlyByUser = true; }
UISetupPopupRateUs::~UISetupPopupRateUs() = default;
UISetupPopupCommunityInfo::UISetupPopupCommunityInfo(const Model::Configs::CommunityConstantsConfig* communityConfig,
                                                     IDelayedRewardEmitSource* emitSource)
    : CommunityConfig(communityConfig), EmitSource(emitSource) {}
UISetupPopupCommunityInfo::~UISetupPopupCommunityInfo() = default;

// Compares with a tolerance that grows with the values: for 0.5 and 0.8 it is 0.0000008, so a
// difference of 0.3 counts as a change. The tiny lower bound matters when both are 0: the relative
// part is then 0, and without the bound the strict comparison 0 < 0 would call equal volumes
// different.
bool VolumesApproximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// Settings

UIPopupSettings::UIPopupSettings() = default;
UIPopupSettings::~UIPopupSettings() = default;

// Resolved once for the popup's lifetime. If it is null, Activate keeps the consent button hidden.
void UIPopupSettings::Initialize() {
    UIPopupBase::Initialize();
    cmpService_ = TryResolve<GoogleCmpService>();
}

// Needs a settings section and throws without one, before any control is changed.
bool UIPopupSettings::SetContent(UISetupPopupSettings&) {
    const auto* settings = Settings();
    if (settings == nullptr) throw Ember::InvalidOperationException("No settings section");
    // The slider listeners stay attached between openings, so the value is set without notifying
    // them; loading the popup must not look like the player moving a slider.
    if (auto slider = sliderMusic_.lock()) slider->SetValueWithoutNotify(settings->MusicValue);
    if (auto slider = sliderSFX_.lock()) slider->SetValueWithoutNotify(settings->SfxValue);
    if (auto toggle = toggleVibration_.lock()) toggle->SetState(settings->Vibration, false);
    if (auto toggle = toggleFX_.lock()) toggle->SetState(settings->FX, false);
    if (auto toggle = toggleNotifications_.lock()) toggle->SetState(settings->Notifications, false);
    if (auto label = captionVersion_.lock()) label->SetText(Platform::Application::Version());
    // The starting point for the analytics at TearDown. It must be taken here, because the sliders
    // overwrite the saved values as they move.
    prevMusicValue_ = settings->MusicValue;
    prevSfxValue_ = settings->SfxValue;
    return true;
}

// Subscribes and remembers the token together with a weak reference to the button, which is what
// TearDown needs to undo it. If the button is not bound, the action is dropped and no token is
// stored.
void UIPopupSettings::Wire(const std::weak_ptr<UIButton>& button, std::function<void()> action) {
    if (auto shown = button.lock()) buttonTokens_.emplace_back(button, shown->OnClick.Subscribe(std::move(action)));
}

// The same bookkeeping for switches, whose handlers also receive the state the switch reports.
void UIPopupSettings::WireSwitch(const std::weak_ptr<UISliderAnimated>& toggle, std::function<void(bool)> action) {
    if (auto shown = toggle.lock()) {
        switchTokens_.emplace_back(toggle, shown->OnSliderButtonClicked.Subscribe(std::move(action)));
    }
}

// Attaches handlers after the base has been activated. Everything wired here through Wire and
// WireSwitch is removed by TearDown, so the popup can be activated again without a click acting
// twice.
void UIPopupSettings::Activate() {
    UIPopupBase::Activate();
    // Stays false unless the content service, the config manager and the promo content row are all
    // present and the content is unlocked, so the promo block is hidden in doubt.
    bool promoUnlocked = false;
    if (auto content = TryResolve<Meta::Managers::ContentManager>()) {
        auto configs = TryResolve<Model::Configs::IConfigManager>();
        const auto* promo = configs ? configs->Alias()->ContentPromoCodesIdRef() : nullptr;
        promoUnlocked = promo != nullptr && content->IsUnlocked(*promo);
    }
    SetActive(contentPromoCodes_, promoUnlocked);

    wired_ = true;
    // Slider listeners are added once and are not removed in TearDown; wired_ silences them while
    // the popup is closed. Without this guard the third opening would leave three listeners on
    // each slider.
    if (!slidersListening_) {
        slidersListening_ = true;
        if (auto slider = sliderMusic_.lock()) {
            slider->AddOnValueChanged([this](float value) {
                if (!wired_) return;
                // RefreshVolume is given no value, so the new one has to be stored before the
                // call. This runs during the drag, which lets the player hear the change at once.
                if (auto* settings = Settings()) settings->MusicValue = value;
                IAudioVolume::Current()->RefreshVolume();
            });
        }
        if (auto slider = sliderSFX_.lock()) {
            slider->AddOnValueChanged([this](float value) {
                if (!wired_) return;
                if (auto* settings = Settings()) settings->SfxValue = value;
                IAudioVolume::Current()->RefreshVolume();
            });
        }
    }
    Wire(buttonLanguage_, [] { UIManager::Instance()->ActivatePopup<UIPopupLanguages>(std::make_shared<UISetupPopupLanguages>()); });
    Wire(buttonHelp_, [] {
        auto configs = TryResolve<Model::Configs::IConfigManager>();
        auto auth = TryResolve<Net::AuthInfoManager>();
        // The mail is still started when a service is missing; the user id or the address is then
        // an empty string.
        EMailHelper::SendDefaultSupportHelp(auth ? auth->UserId() : std::string(),
                                            configs ? configs->Credentials()->SupportEmail().value_or("") : std::string());
        MetricsWrapper::Instance().ReportEvent("help_click_settings");
    });
    Wire(buttonPromoCodes_, [] {
        // Another folder's popup: reached by its registered name.
        const auto* overlay = UIManager::FindOverlayClass("Client.UIPopupPromoCode");
        // This is a factory and not a setup object; it is called below to make a new setup for
        // each opening.
        const auto setup = UIManager::FindSetupClass("Client.UISetupPopupPromoCode");
        if (overlay == nullptr || setup == nullptr) {
            Logger()->Error("Client.UIPopupPromoCode is not registered");
            return;
        }
        UIManager::Instance()->ActivatePopup(*overlay, setup(), ActivationSettings::Default());
    });
    // Each link's address from the credentials row, read at the click (a downloaded data folder
    // can change it), and the event it reports.
    using Address = decltype(&Model::Configs::CredentialsConfig::DiscordUrl);
    // Button points at the popup's own weak reference and Url at a getter of the credentials row,
    // so the table holds no address itself.
    struct Link {
        const std::weak_ptr<UIButton>* Button;
        Address Url;
        const char* EventName;
        bool WithScreen;
    };
    // The privacy and terms buttons share one event name, so the event alone does not tell them
    // apart. Discord is the one entry that adds the screen parameter.
    const Link links[] = {
        {&buttonPP_, &Model::Configs::CredentialsConfig::PrivacyPolicyUrl, "gdrp_click_settings", false},
        {&buttonTOU_, &Model::Configs::CredentialsConfig::TermsOfUseUrl, "gdrp_click_settings", false},
        {&buttonDiscord_, &Model::Configs::CredentialsConfig::DiscordUrl, "discord_click_settings", true},
        {&buttonSocialnet_, &Model::Configs::CredentialsConfig::SocialnetUrl, "socialnet_click_settings", false},
        {&buttonIg_, &Model::Configs::CredentialsConfig::InstagramUrl, "instagram_click_settings", false},
    };
    for (const auto& link : links) {
        // link is captured by value because the table is local to Activate and is gone by the time
        // of a click.
        Wire(*link.Button, [this, link] {
            auto configs = TryResolve<Model::Configs::IConfigManager>();
            const auto* row = configs ? configs->Credentials() : nullptr;
            // A missing row or an unset address becomes an empty string, and the click event is
            // reported all the same.
            OpenLink(row ? (row->*link.Url)().value_or("") : "", link.EventName, link.WithScreen);
        });
    }
    // The switches flip the saved value whatever state they report.
    WireSwitch(toggleVibration_, [](bool) {
        if (auto* settings = Settings()) settings->Vibration = !settings->Vibration;
    });
    WireSwitch(toggleFX_, [](bool) {
        if (auto* settings = Settings()) settings->FX = !settings->FX;
    });
    // Unlike the two switches above, this one stores the state that is reported. The event is
    // published even if there is no settings section, so listeners follow the switch and not the
    // saved value.
    WireSwitch(toggleNotifications_, [](bool isOn) {
        if (auto* settings = Settings()) settings->Notifications = isOn;
        EventLocalNotificationAvailability event(isOn);
        ServiceBus::Instance().Publish(event);
    });
    // Asked again at every activation, since the answer can change between openings.
    const bool canAsk = cmpService_ && cmpService_->CanReRequestConsent();
    SetButtonVisible(buttonCmpReRequestConsent_, canAsk);
    // A token left from an earlier opening means the handler is still attached, so a second one is
    // not added.
    if (canAsk && !consentToken_) {
        if (auto button = buttonCmpReRequestConsent_.lock()) {
            consentToken_ = button->OnClick.Subscribe([this] { ReRequestConsent(); });
        }
    }
}

// Undoes Activate, with the base torn down last.
void UIPopupSettings::TearDown() {
    // Sent while the opening volumes and the final saved ones can still be compared.
    SendMusicSfxAnalytics();
    wired_ = false;
    // Buttons that are already gone are skipped, as their subscriptions went with them. The list
    // is cleared afterwards, so a repeated TearDown does not use a token twice.
    for (const auto& [button, token] : buttonTokens_) {
        if (auto shown = button.lock()) shown->OnClick.Unsubscribe(token);
    }
    buttonTokens_.clear();
    for (const auto& [toggle, token] : switchTokens_) {
        if (auto shown = toggle.lock()) shown->OnSliderButtonClicked.Unsubscribe(token);
    }
    switchTokens_.clear();
    // When the service can no longer ask, the handler and its token are both kept. They have to
    // stay together: dropping the token alone would make a later Activate attach a second handler.
    if (consentToken_ && cmpService_ && cmpService_->CanReRequestConsent()) {
        if (auto button = buttonCmpReRequestConsent_.lock()) button->OnClick.Unsubscribe(*consentToken_);
        consentToken_.reset();
    }
    UIPopupBase::TearDown();
}

// The event is reported without regard to whether the address could be opened.
void UIPopupSettings::OpenLink(const std::string& url, const std::string& eventName, bool withScreen) {
    UIUrl::Open("UIPopupSettings", url);
    MetricsWrapper::Parameters parameters;
    if (withScreen) parameters.emplace_back("screen", "settings");
    MetricsWrapper::Instance().ReportEvent(eventName, std::move(parameters));
}

// Starts the request without waiting for it. The coroutine takes weak references, so the popup and
// the service may go away before it ends; the logger and the text are there for its outcome.
void UIPopupSettings::ReRequestConsent() {
    if (!cmpService_) return;
    Tasks::Forget(ReRequestConsentAsync(cmpService_, buttonCmpReRequestConsent_), Logger(), "Consent re-request");
}

// Reports at most one event per slider and opening, however often it was moved. A drag from 0.8 to
// 0.5 gives volume_start "0.8" and volume_end "0.5"; a drag that ends where it began gives
// nothing.
void UIPopupSettings::SendMusicSfxAnalytics() {
    const auto* settings = Settings();
    if (settings == nullptr) return;
    if (!VolumesApproximately(settings->MusicValue, prevMusicValue_)) {
        MetricsWrapper::Instance().ReportEvent(
            "music_click_settings",
            {{"volume_start", VolumeText(prevMusicValue_)}, {"volume_end", VolumeText(settings->MusicValue)}});
    }
    if (!VolumesApproximately(settings->SfxValue, prevSfxValue_)) {
        MetricsWrapper::Instance().ReportEvent(
            "sfx_click_settings",
            {{"volume_start", VolumeText(prevSfxValue_)}, {"volume_end", VolumeText(settings->SfxValue)}});
    }
}

// Language element

UILanguageSelectable::UILanguageSelectable() = default;
UILanguageSelectable::~UILanguageSelectable() = default;

// Begins in the inactive style. The click handler is attached once and reads callback_ at the
// click, so SetContent can replace the callback later without subscribing again; clicks before
// that are ignored.
void UILanguageSelectable::Initialize() {
    SetActiveStyle(false);
    if (auto button = button_.lock()) {
        button->OnClick.Subscribe([this] {
            if (callback_) callback_(*this);
        });
    }
}

// languageId is what the popup later hands to the localization when this element is clicked, while
// caption is merely displayed. The style is not touched here.
void UILanguageSelectable::SetContent(const std::string& languageId, const std::string& caption,
                                      std::function<void(UILanguageSelectable&)> callback) {
    languageId_ = languageId;
    if (auto label = captionName_.lock()) label->SetText(caption);
    callback_ = std::move(callback);
}

// Changes the flag, the background colour and the check mark together, so they cannot disagree. It
// knows nothing of the other elements; the popup has to switch off the previous one.
void UILanguageSelectable::SetActiveStyle(bool isActive) {
    isActive_ = isActive;
    if (auto image = bcgrImage_.lock()) image->SetColor(isActive ? colorActive_ : colorNotActive_);
    SetActive(check_, isActive);
}

// Languages

UIPopupLanguages::UIPopupLanguages() = default;
UIPopupLanguages::~UIPopupLanguages() = default;

// Builds the list from scratch. The config manager is required, and the exception comes before the
// old elements are destroyed.
bool UIPopupLanguages::SetContent(UISetupPopupLanguages&) {
    auto configs = TryResolve<Model::Configs::IConfigManager>();
    if (!configs) throw Ember::InvalidOperationException("No config manager");
    // Pointers are sorted instead of rows, which leaves the config table as it is.
    std::vector<const Model::Configs::LocalizationLanguageConfig*> rows;
    for (const auto& entry : *configs->LocalizationLanguageTable()) rows.push_back(entry.second);
    // Equal orders keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order() < b->Order(); });

    // Elements of an earlier call are still children of the container, so they must be destroyed
    // or the languages would appear twice.
    for (const auto& element : elements_) {
        if (auto shown = element.lock(); shown && shown->Node() != nullptr) Platform::Engine::Current()->Destroy(*shown->Node());
    }
    elements_.clear();
    currentElement_.reset();
    const std::string current = Localization::CurrentLanguage();
    auto* container = elementsContainer_.Get();
    for (const auto* row : rows) {
        // Neither value changes inside the loop, so a missing template or container simply leaves
        // the list empty.
        if (!languageElement_ || container == nullptr) break;
        auto& node = Platform::Engine::Current()->Instantiate(*languageElement_, container);
        // The copy is switched on explicitly, so an inactive template also gives visible elements.
        Platform::Engine::Current()->SetActive(node, true);
        auto element = node.GetComponent<UILanguageSelectable>();
        if (!element) continue;
        // The localization folder doubles as the language id: it is compared with the current
        // language below and passed to SwitchTo on a click.
        element->SetContent(row->LocalizationFolder(), row->Title(),
                            [this](UILanguageSelectable& clicked) { OnLanguageElementClicked(clicked); });
        // If no row matches the current language, no element is marked and currentElement_ stays
        // empty.
        if (row->LocalizationFolder() == current) {
            currentElement_ = element;
            element->SetActiveStyle(true);
        }
        elements_.push_back(element);
    }
    if (auto shadows = scrollViewGradients_.lock()) shadows->SetContent(static_cast<int32_t>(rows.size()));
    return true;
}

// An element that is gone appears as null, so the result keeps the length and order of elements_;
// callers must check the entries.
std::vector<std::shared_ptr<UILanguageSelectable>> UIPopupLanguages::Elements() const {
    std::vector<std::shared_ptr<UILanguageSelectable>> shown;
    for (const auto& element : elements_) shown.push_back(element.lock());
    return shown;
}

// The previous element is switched off before the clicked one is switched on. In the reverse
// order, a click on the active language would leave it unmarked.
void UIPopupLanguages::OnLanguageElementClicked(UILanguageSelectable& element) {
    if (auto previous = currentElement_.lock()) previous->SetActiveStyle(false);
    // The callback delivers a plain reference, so the list is searched for the shared owner that
    // currentElement_ needs.
    for (const auto& candidate : elements_) {
        if (auto shown = candidate.lock(); shown.get() == &element) currentElement_ = shown;
    }
    element.SetActiveStyle(true);
    // Copied before the switch, so the report below does not depend on the element any more. A
    // click on the language already in use is switched to and reported as well.
    const std::string languageId = element.LanguageId();
    Localization::SwitchTo(languageId);
    MetricsWrapper::Instance().ReportEvent("language_change", {{"Language", languageId}});
}

// Rate us

UIPopupRateUs::UIPopupRateUs() = default;
UIPopupRateUs::~UIPopupRateUs() = default;

void UIPopupRateUs::Initialize() {
    // The three buttons are wired here; the base's close button is not.
    UIBase::Initialize();
    // Goes through the Close override, which reports "back".
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonBad_.lock()) button->OnClick.Subscribe([this] { BadClicked(); });
    if (auto button = buttonGood_.lock()) button->OnClick.Subscribe([this] { GoodClicked(); });
}

// Has no content to fill in; it marks the opening in the analytics.
bool UIPopupRateUs::SetContent(UISetupPopupRateUs&) {
    MetricsWrapper::Instance().ReportEvent("rate_us_open");
    return true;
}

// The result "back" stands for leaving without an answer. The two answer buttons must not come
// through here, or one visit would send two results.
void UIPopupRateUs::Close() {
    MetricsWrapper::Instance().ReportEvent("rate_us", {{"rate_result", "back"}});
    UIPopupBase::Close();
}

// Calls the base Close directly, which skips the "back" report of the override above.
void UIPopupRateUs::BadClicked() {
    MetricsWrapper::Instance().ReportEvent("rate_us", {{"rate_result", "bad"}});
    UIPopupBase::Close();
}

// The answer is reported and the popup closed even when there is no rate manager. As in
// BadClicked, the base Close avoids a second result.
void UIPopupRateUs::GoodClicked() {
    MetricsWrapper::Instance().ReportEvent("rate_us", {{"rate_result", "good"}});
    if (auto rate = TryResolve<IRateManager>()) rate->RateApp();
    UIPopupBase::Close();
}

// Community

UIPopupCommunity::UIPopupCommunity() = default;
UIPopupCommunity::~UIPopupCommunity() = default;

// The client is optional: without it the button just closes the popup.
void UIPopupCommunity::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonGoToCommunity_.lock()) button->OnClick.Subscribe([this] { GoClicked(); });
    communityServiceClient_ = TryResolve<CommunityServiceClient>();
}

// The emit source is stored before the config check. Without a config the method returns false and
// leaves the label and icon as they were.
bool UIPopupCommunity::SetContent(UISetupPopupCommunityInfo& setup) {
    emitSource_ = setup.EmitSource;
    if (setup.CommunityConfig == nullptr) return false;
    if (auto label = amountCaption_.lock()) {
        label->SetText("+" + NumFormatExtensions::ToStringLeadingSpaces(setup.CommunityConfig->RewardAmount()));
    }
    if (auto icon = currencyIcon_.lock()) {
        // With no product list the icon keeps its current sprite.
        if (auto products = Products::Instance()) icon->SetSprite(products->GetEntry(setup.CommunityConfig->RewardCurrencyIdRef()).Icon);
    }
    return true;
}

// The emit source is passed on as a plain pointer that the popup does not own, so it must still
// exist at the click.
void UIPopupCommunity::GoClicked() {
    if (communityServiceClient_) communityServiceClient_->GoToCommunity(emitSource_);
    UIManager::Instance()->Deactivate(*this, true);
}

// Layout members

#define EMBER_POPUP_BASE_MEMBERS(T)                                                                    \
    M::Member<&T::buttonClose_>("_buttonClose"), M::Member<&T::targetTransform_>("_targetTransform"), \
        M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")

// The macro above uses the names M and T, so both aliases must be declared before it in each of
// these functions. The strings are the field names in the layout and have to change together with
// it.
const Platform::SerializedMembers<UIPopupSettings>& UIPopupSettings::Serialized() {
    using M = Platform::SerializedMembers<UIPopupSettings>;
    using T = UIPopupSettings;
    static const M members{EMBER_POPUP_BASE_MEMBERS(T),
                           M::Member<&T::sliderMusic_>("_sliderMusic"),
                           M::Member<&T::sliderSFX_>("_sliderSFX"),
                           M::Member<&T::toggleVibration_>("_toggleVibration"),
                           M::Member<&T::toggleFX_>("_toggleFX"),
                           M::Member<&T::toggleNotifications_>("_toggleNotifications"),
                           M::Member<&T::buttonLanguage_>("_buttonLanguage"),
                           M::Member<&T::buttonHelp_>("_buttonHelp"),
                           M::Member<&T::buttonPromoCodes_>("_buttonPromoCodes"),
                           M::Member<&T::buttonPP_>("_buttonPP"),
                           M::Member<&T::buttonTOU_>("_buttonTOU"),
                           M::Member<&T::buttonCmpReRequestConsent_>("_buttonCmpReRequestConsent"),
                           M::Member<&T::captionVersion_>("_captionVersion"),
                           M::Member<&T::buttonDiscord_>("_buttonDiscord"),
                           M::Member<&T::buttonSocialnet_>("_buttonSocialnet"),
                           M::Member<&T::buttonIg_>("_buttonIg"),
                           M::Member<&T::contentPromoCodes_>("_contentPromoCodes")};
    return members;
}

// No base entries here, as this is a list element and not a popup. The two colours are bound as
// well, so the active look is set in the layout and not in code.
const Platform::SerializedMembers<UILanguageSelectable>& UILanguageSelectable::Serialized() {
    using M = Platform::SerializedMembers<UILanguageSelectable>;
    using T = UILanguageSelectable;
    static const M members{M::Member<&T::button_>("_button"), M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::check_>("_check"), M::Member<&T::bcgrImage_>("_bcgrImage"),
                           M::Member<&T::colorActive_>("_colorActive"),
                           M::Member<&T::colorNotActive_>("_colorNotActive")};
    return members;
}

const Platform::SerializedMembers<UIPopupLanguages>& UIPopupLanguages::Serialized() {
    using M = Platform::SerializedMembers<UIPopupLanguages>;
    using T = UIPopupLanguages;
    static const M members{EMBER_POPUP_BASE_MEMBERS(T), M::Member<&T::languageElement_>("_languageElement"),
                           M::Member<&T::elementsContainer_>("_elementsContainer"),
                           M::Member<&T::scrollViewGradients_>("_scrollViewGradients")};
    return members;
}

// The base's _buttonClose is bound like in the other popups, although Initialize attaches no
// handler to it; _buttonClose2 is the one that closes.
const Platform::SerializedMembers<UIPopupRateUs>& UIPopupRateUs::Serialized() {
    using M = Platform::SerializedMembers<UIPopupRateUs>;
    using T = UIPopupRateUs;
    static const M members{EMBER_POPUP_BASE_MEMBERS(T), M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonBad_>("_buttonBad"), M::Member<&T::buttonGood_>("_buttonGood")};
    return members;
}

const Platform::SerializedMembers<UIPopupCommunity>& UIPopupCommunity::Serialized() {
    using M = Platform::SerializedMembers<UIPopupCommunity>;
    using T = UIPopupCommunity;
    static const M members{EMBER_POPUP_BASE_MEMBERS(T), M::Member<&T::buttonGoToCommunity_>("_buttonGoToCommunity"),
                           M::Member<&T::amountCaption_>("_amountCaption"),
                           M::Member<&T::currencyIcon_>("_currencyIcon")};
    return members;
}

#undef EMBER_POPUP_BASE_MEMBERS

// Call this before the popups are used. UILanguageSelectable is registered as a resource type
// alone, since it is a part of a popup and is not opened by itself. The community popup's setup is
// not registered for creation by name, so whoever opens that popup builds the setup with its
// config and emit source.
void RegisterSettingsPopupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPopupSettings>();
    ResourceTypes::Register<UILanguageSelectable>();
    ResourceTypes::Register<UIPopupLanguages>();
    ResourceTypes::Register<UIPopupRateUs>();
    ResourceTypes::Register<UIPopupCommunity>();
    UIManager::RegisterOverlayClass<UIPopupSettings>();
    UIManager::RegisterOverlayClass<UIPopupLanguages>();
    UIManager::RegisterOverlayClass<UIPopupRateUs>();
    UIManager::RegisterOverlayClass<UIPopupCommunity>();
    UIManager::RegisterSetupClass<UISetupPopupSettings>();
    UIManager::RegisterSetupClass<UISetupPopupLanguages>();
    UIManager::RegisterSetupClass<UISetupPopupRateUs>();
}

}  // namespace Client
