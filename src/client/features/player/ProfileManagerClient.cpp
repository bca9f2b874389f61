/*
 * Passes each accepted nickname or avatar change through three steps in order: a meta command on
 * the local profile, an unawaited request to the game server, and a bus event for listeners.
 * Initialize uses the same setters to fill in a missing nickname or an invalid avatar, so those
 * defaults reach the server and the listeners too. The setters obtain the locator through a helper
 * that initializes the manager on first use.
 */
#include "client/features/player/ProfileManagerClient.h"

#include <optional>
#include <utility>

#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/events/BusEvents.h"
#include "client/features/player/NicknameRules.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/util/SecurityHelper.h"
#include "config/economy/AvatarConfig.h"
#include "meta/army/ProfileManager.h"
#include "platform/EngineRandom.h"
#include "records/army/ArmyCommands.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<ProfileManagerClient>();
    return log;
}

// Started, not awaited: the outcome is only logged when it fails.
void Send(Meta::Core::ServiceLocation::IServiceLocator& locator, Net::NetRequest request, std::string what) {
    auto client = locator.GetInstance<Net::GameServerRequestManager>();
    Tasks::Forget(client->RequestAsync({std::move(request)}), Log(), std::move(what));
}

}  // namespace

ProfileManagerClient::ProfileManagerClient() = default;
ProfileManagerClient::~ProfileManagerClient() = default;

void ProfileManagerClient::Initialize() { Initialize(ServiceLocator::Instance()); }

void ProfileManagerClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Stored before the setters run below: they call Locator(), which would start a second
    // Initialize over the global locator if this were still null.
    locator_ = &locator;
    profileManager_ = locator.GetInstance<Meta::Managers::ProfileManager>();
    const auto& nickname = profileManager_->Nickname();
    if (!nickname.has_value() || nickname->empty()) {
        const auto userId = locator.GetInstance<Net::AuthInfoManager>()->UserId();
        // The result is dropped on purpose: a generated name must pass the same length rules, and
        // a refusal simply leaves the nickname as it was.
        static_cast<void>(SetNickname(SecurityHelper::GetObfuscatedPlayerName(userId)));
    }
    // Checks the held key, not just its presence, so a key the profile manager no longer accepts
    // is replaced as well.
    if (!profileManager_->IsValidAvatar(profileManager_->AvatarId())) {
        SetAvatar(DefaultAvatarId);
    }
}

Meta::Core::ServiceLocation::IServiceLocator& ProfileManagerClient::Locator() {
    // The first use may itself set a default nickname or avatar before the caller's own change is
    // applied.
    if (locator_ == nullptr) {
        Initialize();
    }
    return *locator_;
}

bool ProfileManagerClient::SetNickname(const std::string& newNickname) {
    auto accepted = AcceptedNickname(newNickname, MIN_NAME_LENGTH, MAX_NAME_LENGTH);
    if (!accepted.has_value()) {
        return false;
    }
    auto& locator = Locator();
    // From here on the trimmed name is used, not the argument: " Bob " reaches the profile, the
    // server and the listeners as "Bob".
    ServiceLocatorExtensions::ProcessCommand(
        locator, Meta::CommandProcessor::Commands::Profile::SetNicknameCommand(*accepted));
    Send(locator, Net::NetSetUserNickname{*accepted}, "UserInfoSetNickname");
    ServiceBus::Instance().Publish(EventNicknameChanged(*accepted));
    return true;
}

void ProfileManagerClient::SetAvatar(const std::string& avatarId) {
    // Must come before profileManager_ is read below, since on first use this call is what fills
    // it.
    auto& locator = Locator();
    ServiceLocatorExtensions::ProcessCommand(locator,
                                             Meta::CommandProcessor::Commands::Profile::SetAvatarCommand(avatarId));
    // The key the profile holds now: a refused key keeps the old one, and both the server and
    // the listeners learn that one.
    const std::optional<std::string> held = profileManager_->AvatarId();
    Send(locator, Net::NetSetUserAvatar{held}, "UserInfoSetAvatar");
    // Listeners get an empty string when the profile holds no avatar, while the server request
    // carries the absent value itself.
    ServiceBus::Instance().Publish(EventAvatarChanged(held.value_or(std::string())));
}

void ProfileManagerClient::SetAvatar(const Model::Configs::AvatarConfig* avatarConfig) {
    if (avatarConfig != nullptr) {
        SetAvatar(avatarConfig->Key());
    }
}

std::string ProfileManagerClient::GetFirstName() {
    return "Player" + std::to_string(Platform::EngineRandom::Range(4679, 83603));
}

}  // namespace Client
