/*
 * Declares the avatar popup, its setup and the tile it is made of. The popup creates the tiles and
 * gives each one a click handler that leads back to OnAvatarClick; the tile works out for itself
 * whether its avatar is unlocked. Tiles are referred to weakly throughout, so anyone who looks one
 * up must expect null.
 */
#pragma once
// The grid of profile pictures: an avatar is usable once the player has found the troop or hero
// it asks for; a locked one says how to unlock it. The choice goes through the profile client.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class AvatarConfig;
class IUnit;
}  // namespace Model::Configs
namespace Platform {
class Image;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class UIArmyInfoViewPortrait;
class UIButton;

// Carries no values; its type alone ties an opening request to this popup.
class UISetupPopupChangeAvatar final : public AbstractUISetup {
public:
    ~UISetupPopupChangeAvatar() override;
    std::string_view TypeName() const override { return "UISetupPopupChangeAvatar"; }
};

class UIAvatarElement final : public UIBase {
public:
    UIAvatarElement();
    ~UIAvatarElement() override;

    void SetContent(const Model::Configs::AvatarConfig& avatarConfig);
    // The tile's button calls it with the tile; a null function wires nothing.
    void RegisterClick(std::function<void(UIAvatarElement&)> onClick);
    void SetSelected(bool isSelected);
    bool IsSelectedShown() const;

    // Null until SetContent has run.
    const Model::Configs::AvatarConfig* AvatarConfig() const { return avatarConfig_; }
    bool IsFound() const { return isFound_; }
    const std::string& LocalizedName() const { return localizedName_; }
    // Null also after SetContent if the avatar requires no unit; such an avatar counts as found.
    const Model::Configs::IUnit* UnitConfig() const { return unitConfig_; }
    static const Platform::SerializedMembers<UIAvatarElement>& Serialized();

private:
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UIArmyInfoViewPortrait> portrait_;
    std::weak_ptr<Platform::Image> avatarImage_;
    Platform::NodeHandle checkMark_;
    // Neither this pointer nor the next owns its object; both refer to config data that must
    // outlive the tile.
    const Model::Configs::AvatarConfig* avatarConfig_ = nullptr;
    const Model::Configs::IUnit* unitConfig_ = nullptr;
    bool isFound_ = false;
    std::string localizedName_;
};

class UIPopupChangeAvatar final : public UIPopupBase<UISetupPopupChangeAvatar> {
public:
    // Despite its name this is a length, not an opacity: Update divides it by the content height
    // to get the stretch of scrolling over which a gradient fades.
    static constexpr float MaxGradientOpacity = 80.0f;

    UIPopupChangeAvatar();
    ~UIPopupChangeAvatar() override;

    // Call it after the tiles have been created, as it compares their number with the limit. It
    // also sends the scroll back to the top.
    void SetupScrollEnabled();
    void OnAvatarClick(UIAvatarElement& avatarElement);
    std::shared_ptr<UIAvatarElement> Tile(const std::string& avatarKey) const;
    std::shared_ptr<UIAvatarElement> SelectedAvatar() const { return selectedAvatar_.lock(); }
    static const Platform::SerializedMembers<UIPopupChangeAvatar>& Serialized();

protected:
    bool SetContent(UISetupPopupChangeAvatar& setup) override;
    void Update() override;

private:
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    Platform::NodeHandle elementsRoot_;
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<Platform::Image> topGradient_;
    std::weak_ptr<Platform::Image> bottomGradient_;
    // Part of the serialized members, so 9 is only the value used when the serialized data sets no
    // other.
    int32_t maxElementsWithoutScroll_ = 9;
    // By avatar key, in creation order.
    std::vector<std::pair<std::string, std::weak_ptr<UIAvatarElement>>> avatars_;
    std::weak_ptr<UIAvatarElement> selectedAvatar_;
    // Set by SetupScrollEnabled and read by Update in order to skip the gradient work for a short
    // grid.
    bool scrollEnabled_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupChangeAvatar, "Client.UISetupPopupChangeAvatar")
EMBER_TYPE_NAME(Client::UIAvatarElement, "Client.UIAvatarElement")
EMBER_TYPE_NAME(Client::UIPopupChangeAvatar, "Client.UIPopupChangeAvatar")
