#pragma once
// The client side of the player profile: a default nickname and avatar at lobby start, and the
// only road for nickname and avatar changes (command, server request, bus event).

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/SingletonMandatory.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class AvatarConfig;
}

namespace Meta::Managers {
class ProfileManager;
}

namespace Client {

class ProfileManagerClient : public SingletonMandatory<ProfileManagerClient> {
public:
    static constexpr int32_t MIN_NAME_LENGTH = 3;
    static constexpr int32_t MAX_NAME_LENGTH = 15;
    static constexpr const char* DefaultAvatarId = "Infantry";

    ProfileManagerClient();
    ~ProfileManagerClient();

    // Over the program's locator.
    void Initialize();
    // The nickname and avatar steps are independent; a failure reaches the caller.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator);

    // False, with nothing changed, for a refused name.
    bool SetNickname(const std::string& newNickname);
    void SetAvatar(const std::string& avatarId);
    // Nothing for a null row.
    void SetAvatar(const Model::Configs::AvatarConfig* avatarConfig);

    // "Player" and a number from 4679 to 83602 drawn from the engine's random source.
    static std::string GetFirstName();

private:
    Meta::Core::ServiceLocation::IServiceLocator& Locator();

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::ProfileManager> profileManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ProfileManagerClient, "Client.ProfileManagerClient")
