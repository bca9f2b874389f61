/*
 * Declares the views that show hints: a text that can be put at an anchor, the same with a
 * portrait, and one tied to a siege tower. The views hold their labels, images and transforms
 * through weak pointers or node handles, so they own no part of the scene. Each view also offers a
 * table of its serialized members, and the lines at the end give the types the names they are
 * known by as strings.
 */
#pragma once
// Hint views: tutorial texts placed at one of three anchors (also with a portrait), and the
// hint that follows a tower of the siege mode on the screen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ResourceBundleSpriteConfig;
}
namespace Platform {
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIHintText : public UIBase {
public:
    // The numbers are written out, so reordering the enumerators does not change their values.
    enum class Anchor : int32_t { Top = 0, Middle = 1, Bottom = 2 };
    using AnchorKind = Anchor;
    // One row of the anchor table: a kind and the node that stands for it. The member Anchor has
    // the same name as the enum, so inside this struct the type has to be reached through the
    // alias AnchorKind.
    struct AnchorTransform {
        AnchorKind Anchor = AnchorKind::Top;
        Platform::NodeHandle Transform;
        static const Platform::SerializedMembers<AnchorTransform>& Serialized();
    };

    UIHintText();
    ~UIHintText() override;
    void SetContent(const std::string& text, Anchor anchor, Platform::Vector2 anchoredOffset);
    static const Platform::SerializedMembers<UIHintText>& Serialized();

protected:
    std::weak_ptr<Platform::Label> content_;
    std::weak_ptr<Platform::RectTransform> contentObject_;
    // A plain list, so the type itself does not stop an anchor from being absent or listed twice.
    std::vector<AnchorTransform> anchors_;
};
EnumNames<UIHintText::Anchor> SerializedEnumNames(UIHintText::Anchor);

// The two SetContent overloads here hide the three-argument one of the base, so a call on this
// type has to pass a portrait.
class UIHintTextPortrait : public UIHintText {
public:
    UIHintTextPortrait();
    ~UIHintTextPortrait() override;
    // A literal nullptr for the portrait picks this overload, because a plain pointer conversion
    // ranks above building a shared_ptr.
    void SetContent(const std::string& text, const Model::Configs::ResourceBundleSpriteConfig* portraitConfig,
                    Anchor anchor, Platform::Vector2 anchoredOffset);
    void SetContent(const std::string& text, std::shared_ptr<const Platform::Sprite> portrait, Anchor anchor,
                    Platform::Vector2 anchoredOffset);
    static const Platform::SerializedMembers<UIHintTextPortrait>& Serialized();

private:
    std::weak_ptr<Platform::Image> imagePortrait_;
};

// A tower of the siege mode as its hint reads it.
enum class TowerFaction : int32_t { Self = 0, Neutral = 1, Enemy = 2 };
class ITower {
public:
    virtual ~ITower();
    virtual TowerFaction Faction() const = 0;
    // World position.
    virtual Platform::Vector3 Position() const = 0;
};

class UIBrambleSiegeTowerHint : public UIBase {
public:
    UIBrambleSiegeTowerHint();
    ~UIBrambleSiegeTowerHint() override;
    // The tower must outlive the hint's use of it, or be replaced first.
    void SetContent(std::shared_ptr<const ITower> tower);
    static const Platform::SerializedMembers<UIBrambleSiegeTowerHint>& Serialized();

protected:
    void Update() override;

private:
    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> caption_;
    Platform::Vector2 localOffset_;
    // Weak although SetContent takes a shared_ptr: the hint does not keep the tower alive, and
    // lock() gives null once the last owner has let go.
    std::weak_ptr<const ITower> tower_;
};

}  // namespace Client

// These stand at global scope with qualified names. Nested types are written with a dot in the
// string where C++ has a double colon.
EMBER_TYPE_NAME(Client::UIHintText::Anchor, "Client.UIHintText.Anchor")
EMBER_TYPE_NAME(Client::UIHintText::AnchorTransform, "Client.UIHintText.AnchorTransform")
EMBER_TYPE_NAME(Client::UIHintText, "Client.UIHintText")
EMBER_TYPE_NAME(Client::UIHintTextPortrait, "Client.UIHintTextPortrait")
EMBER_TYPE_NAME(Client::UIBrambleSiegeTowerHint, "Client.UIBrambleSiegeTowerHint")
