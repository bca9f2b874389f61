/*
 * Pairs each popup class with its own setup struct through the UIPopupBase template, and the
 * popup's SetContent override takes that struct by reference. Widgets are held as weak pointers,
 * so each has to be locked before use and may already be gone. The settings popup also keeps the
 * tokens of its event handlers, which lets one showing be unhooked before the next. The language
 * list is built from UILanguageSelectable rows, and each row reports a tap by passing itself to a
 * stored callback.
 */
#pragma once
// The player's preferences and the game's outward links: the settings popup (volumes, switches,
// version, language, support mail, promo codes, policies, community links and the renewed
// consent request), the language list, the rate-us popup and the community visit popup.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CommunityConstantsConfig;
}
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class Slider;
}  // namespace Platform

namespace Client {

class CommunityServiceClient;
class GoogleCmpService;
class IDelayedRewardEmitSource;
class UIScrollShadows;
class UISliderAnimated;

struct UISetupPopupSettings : AbstractUISetup {
    ~UISetupPopupSettings() override;
    // The bare name, without the "Client." prefix that EMBER_TYPE_NAME gives the same type at the
    // end of the file, so the two strings do not compare equal.
    std::string_view TypeName() const override { return "UISetupPopupSettings"; }
};

struct UISetupPopupLanguages : AbstractUISetup {
    ~UISetupPopupLanguages() override;
    std::string_view TypeName() const override { return "UISetupPopupLanguages"; }
};

struct UISetupPopupRateUs : AbstractUISetup {
    UISetupPopupRateUs();
    ~UISetupPopupRateUs() override;
    std::string_view TypeName() const override { return "UISetupPopupRateUs"; }
};

// The declared constructor removes the default one, so this setup cannot be created without
// stating both pointers.
struct UISetupPopupCommunityInfo : AbstractUISetup {
    UISetupPopupCommunityInfo(const Model::Configs::CommunityConstantsConfig* communityConfig,
                              IDelayedRewardEmitSource* emitSource);
    ~UISetupPopupCommunityInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupCommunityInfo"; }

    // Both are raw pointers that keep nothing alive: the config and the emit source must exist for
    // as long as the setup is read.
    const Model::Configs::CommunityConstantsConfig* CommunityConfig;
    IDelayedRewardEmitSource* EmitSource;
};

// Approximately equal as the saved volumes are compared: the difference is below the larger of
// a millionth of the larger magnitude and eight times the smallest positive float.
bool VolumesApproximately(float a, float b);

class UIPopupSettings : public UIPopupBase<UISetupPopupSettings> {
public:
    UIPopupSettings();
    ~UIPopupSettings() override;
    // Reports the volume changes made since the popup was filled.
    void SendMusicSfxAnalytics();
    // Handed out by const reference and static, so the table can be read without a popup instance.
    static const Platform::SerializedMembers<UIPopupSettings>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupSettings& setup) override;
    void Activate() override;
    void TearDown() override;

private:
    using Token = UIEvent<>::Token;

    void Wire(const std::weak_ptr<UIButton>& button, std::function<void()> action);
    // The switch counterpart of Wire: the action receives the new state as a bool, where a
    // button's action receives nothing.
    void WireSwitch(const std::weak_ptr<UISliderAnimated>& toggle, std::function<void(bool)> action);
    void OpenLink(const std::string& url, const std::string& eventName, bool withScreen);
    void ReRequestConsent();

    std::weak_ptr<Platform::Slider> sliderMusic_;
    std::weak_ptr<Platform::Slider> sliderSFX_;
    std::weak_ptr<UISliderAnimated> toggleVibration_;
    std::weak_ptr<UISliderAnimated> toggleFX_;
    std::weak_ptr<UISliderAnimated> toggleNotifications_;
    std::weak_ptr<UIButton> buttonLanguage_;
    std::weak_ptr<UIButton> buttonHelp_;
    std::weak_ptr<UIButton> buttonPromoCodes_;
    std::weak_ptr<UIButton> buttonPP_;
    std::weak_ptr<UIButton> buttonTOU_;
    std::weak_ptr<UIButton> buttonCmpReRequestConsent_;
    std::weak_ptr<Platform::Label> captionVersion_;
    std::weak_ptr<UIButton> buttonDiscord_;
    std::weak_ptr<UIButton> buttonSocialnet_;
    std::weak_ptr<UIButton> buttonIg_;
    Platform::NodeHandle contentPromoCodes_;
    // Shared ownership keeps the service alive as long as the popup holds it, in contrast to the
    // weak widget pointers around it.
    std::shared_ptr<GoogleCmpService> cmpService_;
    // Volumes are compared with VolumesApproximately, not with ==. For 0.5 and 0.5000001 the
    // difference is about 0.0000001 and the limit is 0.0000005, so they count as equal, while 0.5
    // and 0.51 do not.
    float prevMusicValue_ = 0.0f;
    float prevSfxValue_ = 0.0f;

    // The handlers of one showing; the sliders' listeners stay and check the flag.
    bool wired_ = false;
    // A token does not say which event issued it, so each is stored next to its button. The button
    // is held weakly, so this list never prolongs its life.
    std::vector<std::pair<std::weak_ptr<UIButton>, Token>> buttonTokens_;
    // A separate list, because the switch event carries a bool and its token is therefore tied to
    // another event type.
    std::vector<std::pair<std::weak_ptr<UISliderAnimated>, UIEvent<bool>::Token>> switchTokens_;
    // Empty while there is no consent subscription to remove.
    std::optional<Token> consentToken_;
    // Kept apart from wired_ because the slider listeners outlast a showing. With a single flag, a
    // popup shown three times could end up with three listeners on one slider.
    bool slidersListening_ = false;
};

class UILanguageSelectable : public UIBase {
public:
    UILanguageSelectable();
    ~UILanguageSelectable() override;

    // The callback receives the row itself, so one handler can serve all rows and read
    // LanguageId() to learn which was tapped.
    void SetContent(const std::string& languageId, const std::string& caption,
                    std::function<void(UILanguageSelectable&)> callback);
    void SetActiveStyle(bool isActive);
    const std::string& LanguageId() const { return languageId_; }
    bool IsActiveStyle() const { return isActive_; }
    static const Platform::SerializedMembers<UILanguageSelectable>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<Platform::Label> captionName_;
    Platform::NodeHandle check_;
    std::weak_ptr<Platform::Image> bcgrImage_;
    Platform::Color colorActive_{1.0f, 0.85f, 0.4f, 1.0f};
    Platform::Color colorNotActive_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string languageId_;
    bool isActive_ = false;
    std::function<void(UILanguageSelectable&)> callback_;
};

class UIPopupLanguages : public UIPopupBase<UISetupPopupLanguages> {
public:
    UIPopupLanguages();
    ~UIPopupLanguages() override;
    // Has the signature that the row callback expects: the tapped row comes in by reference.
    void OnLanguageElementClicked(UILanguageSelectable& element);
    // The elements in list order.
    std::vector<std::shared_ptr<UILanguageSelectable>> Elements() const;
    // The temporary shared pointer ends inside this call, so the result does not keep the row
    // alive: use it at once and do not store it. Null when no row is current or the current one
    // has been destroyed.
    UILanguageSelectable* CurrentElement() const { return currentElement_.lock().get(); }
    static const Platform::SerializedMembers<UIPopupLanguages>& Serialized();

protected:
    bool SetContent(UISetupPopupLanguages& setup) override;

private:
    std::shared_ptr<const Platform::NodeTemplate> languageElement_;
    Platform::NodeHandle elementsContainer_;
    std::weak_ptr<UIScrollShadows> scrollViewGradients_;
    std::weak_ptr<UILanguageSelectable> currentElement_;
    // Weak, while Elements() returns shared pointers: rows stay alive for a caller only as long as
    // it holds the returned vector.
    std::vector<std::weak_ptr<UILanguageSelectable>> elements_;
};

// Only the player closes it, and each way out is reported.
class UIPopupRateUs : public UIPopupBase<UISetupPopupRateUs> {
public:
    UIPopupRateUs();
    ~UIPopupRateUs() override;
    // The close button, the back key and a tap outside: reported as "back".
    void Close() override;
    void BadClicked();
    void GoodClicked();
    static const Platform::SerializedMembers<UIPopupRateUs>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupRateUs& setup) override;

private:
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIButton> buttonBad_;
    std::weak_ptr<UIButton> buttonGood_;
};

class UIPopupCommunity : public UIPopupBase<UISetupPopupCommunityInfo> {
public:
    UIPopupCommunity();
    ~UIPopupCommunity() override;
    void GoClicked();
    static const Platform::SerializedMembers<UIPopupCommunity>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupCommunityInfo& setup) override;

private:
    std::weak_ptr<UIButton> buttonGoToCommunity_;
    std::weak_ptr<Platform::Label> amountCaption_;
    std::weak_ptr<Platform::Image> currencyIcon_;
    std::shared_ptr<CommunityServiceClient> communityServiceClient_;
    // Null in a new popup. It has the type of the setup's EmitSource and does not own the object,
    // which must therefore outlive its use here.
    IDelayedRewardEmitSource* emitSource_ = nullptr;
};

// Registers the popups above and their setups.
void RegisterSettingsPopupTypes();

}  // namespace Client

// The macros stand outside the namespace, so the types are fully qualified. The registered names
// use a dot where C++ uses the scope operator.
EMBER_TYPE_NAME(Client::UISetupPopupSettings, "Client.UISetupPopupSettings")
EMBER_TYPE_NAME(Client::UISetupPopupLanguages, "Client.UISetupPopupLanguages")
EMBER_TYPE_NAME(Client::UISetupPopupRateUs, "Client.UISetupPopupRateUs")
EMBER_TYPE_NAME(Client::UISetupPopupCommunityInfo, "Client.UISetupPopupCommunityInfo")
EMBER_TYPE_NAME(Client::UIPopupSettings, "Client.UIPopupSettings")
EMBER_TYPE_NAME(Client::UILanguageSelectable, "Client.UILanguageSelectable")
EMBER_TYPE_NAME(Client::UIPopupLanguages, "Client.UIPopupLanguages")
EMBER_TYPE_NAME(Client::UIPopupRateUs, "Client.UIPopupRateUs")
EMBER_TYPE_NAME(Client::UIPopupCommunity, "Client.UIPopupCommunity")
