/*
 * Keeps the look of shared UI pieces in step with a style value, the current battle or the open
 * windows. The two style switchers are plain components driven by SetStyle, and the button one
 * also watches itself each frame. The effects container is refreshed on activation or by an
 * explicit call and owns the logic that feeds its elements. The window-dependent piece reacts to
 * manager events between its activation and its destruction.
 */
#pragma once
// Components that dress other views: the button and banner colour styles drawn as two
// mirrored halves, the battle effects of a tower floor, and a node hidden while any window
// is open.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Layout.h"

namespace Model::Configs {
class BattleEffectSetNestedConfig;
}
namespace Platform {
class Graphic;
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIManager;

// A style can arrive in two ways: SetStyle applies it at once, while SetCurrentStyle waits for
// Update. Between the latter and the next update, CurrentStyle is ahead of what is on screen.
class UIButtonStyleSwitcher : public Platform::Component {
public:
    UIButtonStyleSwitcher();
    ~UIButtonStyleSwitcher() override;

    void SetStyle(UIButtonStyle style);
    // Applies the stored style again even if nothing changed, which also recolours and measures
    // anew.
    void Refresh() { SetStyle(currentStyle_); }
    UIButtonStyle CurrentStyle() const { return currentStyle_; }
    // Only the field: the next frame applies it.
    void SetCurrentStyle(UIButtonStyle style) { currentStyle_ = style; }
    static const Platform::SerializedMembers<UIButtonStyleSwitcher>& Serialized();

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void RebuildParentAndApply();
    Platform::Rect OwnRect() const;

    // Both backgrounds must be alive, or SetStyle does nothing.
    std::weak_ptr<Platform::Image> imageBackground1_;
    std::weak_ptr<Platform::Image> imageBackground2_;
    // These take the style's text colour, the same as the captions.
    std::vector<std::weak_ptr<Platform::Graphic>> overlayGraphics_;
    std::weak_ptr<Platform::Label> captionButtonText_;
    std::vector<std::weak_ptr<Platform::Label>> extraCaptionTexts_;
    UIButtonStyle currentStyle_ = UIButtonStyle::Gold;
    // The style last applied. It differs from currentStyle_ only while a change is waiting for
    // Update.
    UIButtonStyle prevStyle_ = UIButtonStyle::Gold;
    Platform::Rect prevRect_;
    // Optional; when set, it is measured in place of the component's own rectangle.
    std::weak_ptr<Platform::RectTransform> layoutRect_;
};

// Has no Update, so a new banner size is picked up by the next SetStyle and not by itself.
class UIBannerStyleSwitcher : public Platform::Component {
public:
    // The x of 0 matters: the second half is mirrored about this edge, which puts it against the
    // banner's right side.
    static constexpr Platform::Vector2 DefaultPivot{0.0f, 1.0f};

    UIBannerStyleSwitcher();
    ~UIBannerStyleSwitcher() override;
    void SetStyle(UIBannerStyle style);
    UIBannerStyle CurrentStyle() const { return currentStyle_; }
    // Static and free of switcher state, so other code can lay out a pair of images by passing the
    // size itself. Either image may be null.
    static void ApplyStyle(Platform::Vector2 size, Platform::Image* image1, Platform::Image* image2,
                           Platform::Color color, const Platform::RectOffset& offset);
    static const Platform::SerializedMembers<UIBannerStyleSwitcher>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Platform::RectTransform> layoutRect_;
    std::weak_ptr<Platform::Image> imageBackground1_;
    std::weak_ptr<Platform::Image> imageBackground2_;
    std::weak_ptr<Platform::Image> imageShadow1_;
    std::weak_ptr<Platform::Image> imageShadow2_;
    // Moves the shadow's outer edges relative to the banner: Left and Right widen their own half,
    // Top and Bottom both add to the height.
    Platform::RectOffset offsetShadow_;
    std::weak_ptr<Platform::Image> imageDecoline1_;
    std::weak_ptr<Platform::Image> imageDecoline2_;
    Platform::RectOffset offsetDecoline_;
    std::weak_ptr<Platform::Image> imageStroke1_;
    std::weak_ptr<Platform::Image> imageStroke2_;
    Platform::RectOffset offsetStroke_;
    UIBannerStyle currentStyle_ = UIBannerStyle::Red;
};

// Displays one effect and has no update logic of its own; UIBattleModifiersContainer decides when
// it is filled, shown or hidden.
class UIBattleModifiersContainerElement : public UIBase {
public:
    UIBattleModifiersContainerElement();
    ~UIBattleModifiersContainerElement() override;
    void SetContent(const Model::Configs::BattleEffectSetNestedConfig& effect);
    // The background's two gradient colours.
    Platform::Color GradientFrom() const { return gradientFrom_; }
    Platform::Color GradientTo() const { return gradientTo_; }
    static const Platform::SerializedMembers<UIBattleModifiersContainerElement>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageBackground_;
    std::weak_ptr<Platform::Image> imageBackgroundLeft_;
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> caption_;
    // Both are set by SetContent; the image itself is tinted with gradientFrom_ alone.
    Platform::Color gradientFrom_;
    Platform::Color gradientTo_;
};

class UIBattleModifiersContainer : public UIBase {
public:
    UIBattleModifiersContainer();
    ~UIBattleModifiersContainer() override;
    void RefreshContent();
    // The elements in use, in order.
    std::vector<std::shared_ptr<UIBattleModifiersContainerElement>> ActiveElements() const;
    static const Platform::SerializedMembers<UIBattleModifiersContainer>& Serialized();

protected:
    // Reads the battle state again on activation, so the list reflects the battle of that moment.
    void Activate() override { RefreshContent(); }

private:
    std::shared_ptr<UIBattleModifiersContainerElement> GetElement();
    void ReleaseAll();

    // contents_ is the node switched on or off with the battle mode, and root_ is the parent given
    // to new elements.
    Platform::NodeHandle contents_;
    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    // Weak, because the scene owns the elements and may destroy them; GetElement removes dead
    // entries when it meets them. The first used_ entries are the ones on display.
    std::vector<std::weak_ptr<UIBattleModifiersContainerElement>> pool_;
    size_t used_ = 0;
};

// Switches the node in target_, which is wired separately from the component's own node.
class HideElementOnAnyWindow : public UIBase {
public:
    HideElementOnAnyWindow();
    ~HideElementOnAnyWindow() override;
    static const Platform::SerializedMembers<HideElementOnAnyWindow>& Serialized();

protected:
    void Activate() override;
    void OnDestroy() override;

private:
    void Refresh();

    Platform::NodeHandle target_;
    // The manager listened to, which a test may replace meanwhile.
    std::weak_ptr<UIManager> manager_;
    bool listening_ = false;
    // These tokens mean something only while listening_ is true, and only to the manager in
    // manager_.
    UIEvent<>::Token activated_ = 0;
    UIEvent<>::Token deactivated_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIButtonStyleSwitcher, "Client.UIButtonStyleSwitcher")
EMBER_TYPE_NAME(Client::UIBannerStyleSwitcher, "Client.UIBannerStyleSwitcher")
EMBER_TYPE_NAME(Client::UIBattleModifiersContainerElement, "Client.UIBattleModifiersContainerElement")
EMBER_TYPE_NAME(Client::UIBattleModifiersContainer, "Client.UIBattleModifiersContainer")
EMBER_TYPE_NAME(Client::HideElementOnAnyWindow, "Client.HideElementOnAnyWindow")
