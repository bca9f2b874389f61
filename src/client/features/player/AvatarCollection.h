#pragma once
// Avatar ids to avatar rows and pictures, with the fixed fallback avatar. Random draws from
// the avatar sets come with the arena clients.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UILobbyElements.h"
#include "services/IServiceLocator.h"

namespace Client {

class AvatarCollection final : public IAvatarCollection, public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* DefaultAvatarId = "Infantry";

    AvatarCollection();
    ~AvatarCollection() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The id when the avatar table holds it, else the default.
    std::string ValidateAvatar(const std::string& avatarId) override;
    const Model::Configs::AvatarConfig* FindAvatar(const std::string& avatarId) override;
    std::shared_ptr<const Platform::Sprite> FindAvatarSprite(const std::string& avatarId) override;

private:
    const Model::Configs::AvatarConfig* Row(const std::string& avatarId) const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AvatarCollection, "Client.AvatarCollection")
