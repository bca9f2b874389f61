/*
 * Lets an avatar choice reach the profile save data only after checking it against the avatar
 * table and the player's found troops and heroes. SetAvatar sends the key through IsValidAvatar
 * and then IsFound, and the stored avatar changes only when both hold. Initialize has to run
 * first, because the other methods work through the pointers it sets.
 */
#include "meta/army/ProfileManager.h"

#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void ProfileManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // A plain pointer to the provider's record, so the setters change the save data in place.
    data_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::ProfileData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    squads_ = Detail::Require<SquadsManager>(serviceLocator);
    heroes_ = Detail::Require<HeroesManager>(serviceLocator);
}

void ProfileManager::SetNickname(const std::optional<std::string>& text) { data_->Nickname = text; }

bool ProfileManager::IsValidAvatar(const std::optional<std::string>& avatarKey) const {
    const auto* table = configManager_->AvatarTable();
    return avatarKey && table != nullptr && table->ContainsKey(*avatarKey);
}

bool ProfileManager::IsFound(const std::optional<std::string>& avatarKey) const {
    Model::Configs::AvatarConfig* avatar = nullptr;
    const auto* table = configManager_->AvatarTable();
    // A row that is listed but null counts as not found.
    if (!avatarKey || table == nullptr || !table->TryGetValue(*avatarKey, avatar) || avatar == nullptr) {
        return false;
    }
    const Model::Configs::IUnit* unit = avatar->RequiredUnitIdRef();
    if (unit == nullptr) {
        return true;
    }
    // The required unit may be of either kind, so its key is tried in both places.
    return squads_->SquadIsFound(unit->Key()) || heroes_->IsHeroFound(unit->Key());
}

void ProfileManager::SetAvatar(const std::optional<std::string>& avatarKey) {
    if (IsValidAvatar(avatarKey) && IsFound(avatarKey)) {
        data_->AvatarId = avatarKey;
    }
}

}  // namespace Meta::Managers
