#pragma once
// The player's nickname and avatar, over the "arena" section.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "records/army/ProfileData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {

class HeroesManager;
class SquadsManager;

class ProfileManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const std::optional<std::string>& Nickname() const { return data_->Nickname; }
    void SetNicknameValue(std::optional<std::string> value) { data_->Nickname = std::move(value); }
    const std::optional<std::string>& AvatarId() const { return data_->AvatarId; }
    void SetAvatarIdValue(std::optional<std::string> value) { data_->AvatarId = std::move(value); }

    // Stored as sent: the client's profile service trims and checks the text.
    void SetNickname(const std::optional<std::string>& text);
    bool IsValidAvatar(const std::optional<std::string>& avatarKey) const;
    // The avatar's required unit, if any, is a found troop or a found hero.
    bool IsFound(const std::optional<std::string>& avatarKey) const;
    // An unknown or not yet earned avatar is ignored without error.
    void SetAvatar(const std::optional<std::string>& avatarKey);

    SaveData::ProfileData& Data() const { return *data_; }

private:
    SaveData::ProfileData* data_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<SquadsManager> squads_;
    std::shared_ptr<HeroesManager> heroes_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ProfileManager, "Meta.Managers.ProfileManager")
