#pragma once
// An avatar picture on a background coloured by the avatar's rarity: the arena loading
// window's portraits and roll slots, and the revenge confirmation's players.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class AvatarConfig;
}
namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Client {

class SimpleGradient;

namespace Arena {

class UIAvatarCommon final : public UIBase {
public:
    UIAvatarCommon();
    ~UIAvatarCommon() override;

    void SetContent(std::shared_ptr<const Platform::Sprite> sprite, const Model::Configs::AvatarConfig* avatar);
    void SetContent(std::shared_ptr<const Platform::Sprite> sprite, const std::string& avatarId);
    void SetContent(const std::string& avatarId);

    static const Platform::SerializedMembers<UIAvatarCommon>& Serialized();

private:
    std::weak_ptr<Platform::Image> imagePortrait_;
    std::weak_ptr<Platform::Image> imageBackground_;
    std::weak_ptr<SimpleGradient> shadowGradient_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UIAvatarCommon, "Client.Arena.UIAvatarCommon")
