#pragma once
// The shared buttons built on the plain button: a captioned one, the two on/off buttons, the
// price button that locks itself while the player cannot pay, a button that opens an overlay
// named in its layout data, one that switches an object on or off, the availability controller
// and the toolkit button that tints several graphics at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/ui/framework/NotEnoughCurrencyMode.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEvent.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Selectable.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Platform {
class Graphic;
class Image;
class Label;
}  // namespace Platform

namespace Client {

class UIButtonStyleSwitcher;
class UIEffectLoadingAnimation;

class UIButtonText : public UIButton {
public:
    UIButtonText();
    ~UIButtonText() override;
    void SetContent(const std::string& text);
    std::string GetContent() const;
    void SetTextVisibility(bool isVisible);
    static const Platform::SerializedMembers<UIButtonText>& Serialized();

private:
    std::weak_ptr<Platform::Label> richText_;
};

// Its owner flips it: a click only reports.
class UIButtonToggle : public UIButton {
public:
    UIButtonToggle();
    ~UIButtonToggle() override;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    static const Platform::SerializedMembers<UIButtonToggle>& Serialized();

protected:
    void Initialize() override;

private:
    void ShowState();

    Platform::NodeHandle onView_;
    Platform::NodeHandle offView_;
    bool isOn_ = false;
};

// Every accepted click flips it and raises Changed, before OnClick.
class UIToggle : public UIComponentBase {
public:
    UIToggle();
    ~UIToggle() override;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetState(bool isOn) { SetIsOn(isOn); }
    void SetStateWithoutNotify(bool isOn);
    void OnStateChanged();
    void PointerClicked() override;
    static const Platform::SerializedMembers<UIToggle>& Serialized();

    UIEvent<> Changed;

protected:
    void Initialize() override;

private:
    void ShowState();

    Platform::NodeHandle onView_;
    Platform::NodeHandle offView_;
    bool isOn_ = false;
};

// A currency reward cell: the currency's icon and an amount, shortened above 99999 by the base
// reward view. Price buttons show their price with it.
class UICurrencyReward : public UIBaseReward {
public:
    UICurrencyReward();
    ~UICurrencyReward() override;
    void SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount);
    // The row of the currency table under the id; an id it lacks fails as the table does.
    void SetContent(const std::string& currencyId, int32_t amount);
    std::shared_ptr<Platform::Image> Icon() const { return GetImageIcon(); }
    // The amount label, which a price tag colours by what the wallet holds.
    std::shared_ptr<Platform::Label> AmountLabel() const { return GetCaptionAmount(); }
    static const Platform::SerializedMembers<UICurrencyReward>& Serialized();
};

class UIButtonCurrencyPrice : public UIButton {
public:
    struct ButtonCurrencyPriceStyle {
        ButtonCurrencyPriceStyle(const Model::Configs::CurrencyConfig* currencyConfig, UIButtonStyle canBuyStyle,
                                 UIButtonStyle unableBuyStyle)
            : CurrencyConfig(currencyConfig), CanBuyStyle(canBuyStyle), UnableBuyStyle(unableBuyStyle) {}
        const Model::Configs::CurrencyConfig* CurrencyConfig;
        UIButtonStyle CanBuyStyle;
        UIButtonStyle UnableBuyStyle;
    };
    using LockedClick = std::function<void()>;

    UIButtonCurrencyPrice();
    ~UIButtonCurrencyPrice() override;

    void SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount, std::string analyticsSource,
                    std::optional<std::vector<ButtonCurrencyPriceStyle>> overrideStyles = std::nullopt);
    void OverrideLockedClick(LockedClick callback) { nonDefaultOnLockedClick_ = std::move(callback); }
    std::shared_ptr<UIButtonStyleSwitcher> UiButtonStyleSwitcher();
    void SetNotEnoughCurrencyMode(NotEnoughCurrencyMode mode) { notEnoughCurrencyMode_ = mode; }
    static const Platform::SerializedMembers<UIButtonCurrencyPrice>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event);
    void RefreshAvailability();
    void OnLocked();

    std::weak_ptr<UICurrencyReward> uiCurrencyReward_;
    UIButtonStyle canBuyStyle_ = UIButtonStyle::Gold;
    UIButtonStyle unableBuyStyle_ = UIButtonStyle::Gray;
    NotEnoughCurrencyMode notEnoughCurrencyMode_ = NotEnoughCurrencyMode::MoveToShop;
    std::weak_ptr<UIButtonStyleSwitcher> uiButtonStyleSwitcher_;
    const Model::Configs::CurrencyConfig* currency_ = nullptr;
    int32_t amount_ = 0;
    std::string analyticsSource_;
    std::optional<std::vector<ButtonCurrencyPriceStyle>> overrideStyles_;
    LockedClick nonDefaultOnLockedClick_;
    bool subscribed_ = false;
};

enum class OpenType : int32_t { Window = 0, Popup = 1 };
EnumNames<OpenType> SerializedEnumNames(OpenType);

class UIButtonOpenOverlay : public UIComponentBase {
public:
    UIButtonOpenOverlay();
    ~UIButtonOpenOverlay() override;
    static const Platform::SerializedMembers<UIButtonOpenOverlay>& Serialized();

protected:
    void Initialize() override;

private:
    void Open();

    std::string uiSetupName_;
    std::string uiOverlayName_;
    OpenType openType_ = OpenType::Window;
    std::shared_ptr<AbstractUISetup> uiSetup_;
    const OverlayClass* overlayClass_ = nullptr;
};

class UIButtonSetActive : public UIComponentBase {
public:
    UIButtonSetActive();
    ~UIButtonSetActive() override;
    void PointerClicked() override;
    static const Platform::SerializedMembers<UIButtonSetActive>& Serialized();

private:
    Platform::NodeHandle target_;
    bool isActive_ = false;
};

class UIButtonAvailabilityController : public Platform::Component {
public:
    UIButtonAvailabilityController();
    ~UIButtonAvailabilityController() override;
    void SetAvailable(bool isAvailable, bool useAnimation);
    static const Platform::SerializedMembers<UIButtonAvailabilityController>& Serialized();

private:
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonStyleSwitcher_;
    std::weak_ptr<UIEffectLoadingAnimation> buttonLoadingAnimation_;
    UIButtonStyle buttonStyleActive_ = UIButtonStyle::Gold;
    UIButtonStyle buttonStyleInactive_ = UIButtonStyle::Gray;
};

// The toolkit's colours per state of a selectable, and the fade between them.
struct ColorBlock {
    Platform::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color HighlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Platform::Color PressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Platform::Color SelectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Platform::Color DisabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float FadeDuration = 0.1f;
    static const Platform::SerializedMembers<ColorBlock>& Serialized();
};

enum class SelectionTransition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
EnumNames<SelectionTransition> SerializedEnumNames(SelectionTransition);
enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// A toolkit button whose colour tint reaches every graphic of its list.
class ButtonMultiGraphics : public Platform::Button,
                            public Platform::IPointerEnterHandler,
                            public Platform::IPointerExitHandler,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler {
public:
    ButtonMultiGraphics();
    ~ButtonMultiGraphics() override;
    void OnPointerEnter(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    // After a change of the interactable flag.
    void Refresh(bool instant = false);
    SelectionState CurrentSelectionState() const;
    std::string DumpKind() const override { return "ButtonMultiGraphics"; }
    static const Platform::SerializedMembers<ButtonMultiGraphics>& Serialized();

protected:
    void OnEnable() override;
    void DoStateTransition(SelectionState state, bool instant);

private:
    std::vector<std::weak_ptr<Platform::Graphic>> multiGraphics_;
    SelectionTransition transition_ = SelectionTransition::ColorTint;
    ColorBlock colors_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    std::vector<Platform::TweenHandle> fades_;
};

// Marks a window header in layouts; it does nothing in the client.
class ChangeWindowHeader : public Platform::Component {
public:
    ChangeWindowHeader();
    ~ChangeWindowHeader() override;
    static const Platform::SerializedMembers<ChangeWindowHeader>& Serialized();
};

// Keeps the layout data's class names resolvable: the open-overlay button finds overlays and
// setups here by their declared type names.
void RegisterSharedControlTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButtonText, "Client.UIButtonText")
EMBER_TYPE_NAME(Client::UIButtonToggle, "Client.UIButtonToggle")
EMBER_TYPE_NAME(Client::UIToggle, "Client.UIToggle")
EMBER_TYPE_NAME(Client::UICurrencyReward, "Client.UICurrencyReward")
EMBER_TYPE_NAME(Client::UIButtonCurrencyPrice, "Client.UIButtonCurrencyPrice")
EMBER_TYPE_NAME(Client::OpenType, "Client.OpenType")
EMBER_TYPE_NAME(Client::UIButtonOpenOverlay, "Client.UIButtonOpenOverlay")
EMBER_TYPE_NAME(Client::UIButtonSetActive, "Client.UIButtonSetActive")
EMBER_TYPE_NAME(Client::UIButtonAvailabilityController, "Client.UIButtonAvailabilityController")
EMBER_TYPE_NAME(Client::ColorBlock, "Client.ColorBlock")
EMBER_TYPE_NAME(Client::SelectionTransition, "Client.SelectionTransition")
EMBER_TYPE_NAME(Client::ButtonMultiGraphics, "Client.ButtonMultiGraphics")
EMBER_TYPE_NAME(Client::ChangeWindowHeader, "Client.ChangeWindowHeader")
