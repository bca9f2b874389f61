#pragma once
// Avatar ids to avatar rows and pictures, with the fixed fallback avatar, and random draws
// from the avatar sets.

#include <memory>
#include <optional>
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
    // The bundle picture when the row names one, else the built-in one.
    std::shared_ptr<const Platform::Sprite> FindAvatarSprite(const Model::Configs::AvatarConfig& config);
    // The key of an avatar of the set drawn with the engine's random source; none for an
    // unknown set.
    std::optional<std::string> GetRandomAvatarIdFromSet(const std::string& setId);

private:
    const Model::Configs::AvatarConfig* Row(const std::string& avatarId) const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AvatarCollection, "Client.AvatarCollection")
