#pragma once
// The developer menu: a floating, draggable grid of menu buttons that the handshake's developer
// grant shows, its stored position and size mode, and the two generic menu-button behaviours.
// Every panel sits under the menu's panel root, wires itself at creation, refreshes when shown
// and undoes on hide what its show started; it changes the player's state only through cheat
// commands (DevPanelKit::SendCheat).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIComponentBase.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class GridLayoutGroup;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {
class Draggable;
class EventScreenSwitched;
class UIButton;
}  // namespace Client

namespace DevTools {

class UIDevkeysController final : public Platform::Component {
public:
    static constexpr float SizeModeSmall = 120.0f;
    static constexpr float SizeModeNormal = 350.0f;
    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 1.5f;
    static constexpr float ScaleStep = 0.25f;
    static constexpr std::string_view SettingsKey = "DevkeysControllerButtonSettings";

    struct DevkeysControllerButtonSettings {
        Platform::Vector2 Position;
        bool IsSmallMode = false;

        std::string ToJson() const;
        // None for anything but an object of the record (a JSON null included).
        static std::optional<DevkeysControllerButtonSettings> FromJson(std::string_view text);
    };

    UIDevkeysController();
    ~UIDevkeysController() override;

    bool IsVisible() const { return isVisible_; }
    bool IsSmallMode() const { return isSmallMode_; }
    float DefaultScale() const { return defaultScale_; }
    // Whether the grant was there at creation; the frame's controls are wired only then.
    bool IsAvailable() const { return available_; }

    void OnEventScreenSwitched(Client::EventScreenSwitched& event);

    static const Platform::SerializedMembers<UIDevkeysController>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    bool CheckAvailability();
    void ChangeVisible(bool isVisible);
    void ToggleVisible();
    void SwitchSmallMode(bool isSmallMode);
    void ButtonSmallModeClicked();
    void ButtonCellPlusClicked();
    void ButtonCellMinusClicked();
    void ButtonScalePlusClicked();
    void ButtonScaleMinusClicked();
    void ClampScale();
    void Restore();
    void Store();
    static void SetCaption(const std::weak_ptr<Platform::Label>& label, const std::string& text);

    std::weak_ptr<Platform::RectTransform> content_;
    std::weak_ptr<Platform::RectTransform> rootButtons_;
    std::weak_ptr<Platform::GridLayoutGroup> gridButtons_;
    std::weak_ptr<Platform::RectTransform> rootPanels_;
    std::weak_ptr<Client::Draggable> mainDraggable_;
    std::weak_ptr<Platform::Label> captionButtonShow_;
    std::weak_ptr<Platform::Label> captionButtonMode_;
    std::weak_ptr<Client::UIButton> buttonShowOrHide_;
    std::weak_ptr<Client::UIButton> buttonCellPlus_;
    std::weak_ptr<Client::UIButton> buttonCellMinus_;
    std::weak_ptr<Client::UIButton> buttonScaleMinus_;
    std::weak_ptr<Client::UIButton> buttonScalePlus_;
    std::weak_ptr<Client::UIButton> buttonSmallMode_;
    std::string showCaption_ = "Cheats";
    std::string hideCaption_ = "Hide";
    std::string smallModeCaption_ = "Small";
    std::string normalModeCaption_ = "Normal";
    std::vector<Platform::NodeHandle> sceneNodes_;
    bool isVisible_ = false;
    bool isSmallMode_ = false;
    float defaultScale_ = 0.75f;
    bool available_ = false;
    bool subscribed_ = false;
};

// A menu button that opens and closes its panel.
class ObjectToggler final : public Platform::Component, public Platform::IPointerClickHandler {
public:
    ObjectToggler();
    ~ObjectToggler() override;
    void OnPointerClick(Platform::PointerEventData& data) override;
    static const Platform::SerializedMembers<ObjectToggler>& Serialized();

private:
    Platform::NodeHandle target_;
};

// A menu button that starts the platform's in-app review.
class DevkeyButtonRate final : public Platform::Component, public Platform::IPointerClickHandler {
public:
    DevkeyButtonRate();
    ~DevkeyButtonRate() override;
    void OnPointerClick(Platform::PointerEventData& data) override;
    static const Platform::SerializedMembers<DevkeyButtonRate>& Serialized();
};

// Keeps its node over the whole menu area, wherever the panel that holds it is laid out or
// dragged to: a panel's catcher of taps on the battlefield, drawn under the menu's controls,
// that its panel shows and hides with itself.
class CoverMenuArea final : public Platform::Component {
public:
    CoverMenuArea();
    ~CoverMenuArea() override;
    void Apply();
    static const Platform::SerializedMembers<CoverMenuArea>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Platform::RectTransform> area_;
    Platform::HookHandle hook_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UIDevkeysController, "DevTools.UIDevkeysController")
EMBER_TYPE_NAME(DevTools::ObjectToggler, "DevTools.ObjectToggler")
EMBER_TYPE_NAME(DevTools::DevkeyButtonRate, "DevTools.DevkeyButtonRate")
EMBER_TYPE_NAME(DevTools::CoverMenuArea, "DevTools.CoverMenuArea")
