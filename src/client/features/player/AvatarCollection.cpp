/*
 * Resolves avatar ids to config rows and sprites, and picks random avatars from a set. Lookups by
 * id go through ValidateAvatar, which swaps an unknown id for the default one. Initialize must
 * come first, because without the locator no config table can be reached.
 */
#include "client/features/player/AvatarCollection.h"

#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"
#include "config/economy/AvatarSetConfig.h"
#include "platform/EngineRandom.h"

namespace Client {

AvatarCollection::AvatarCollection() = default;
AvatarCollection::~AvatarCollection() = default;

void AvatarCollection::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

// The row belongs to the config table; null stands for no locator, an empty id, no table or an
// unknown id.
const Model::Configs::AvatarConfig* AvatarCollection::Row(const std::string& avatarId) const {
    if (locator_ == nullptr || avatarId.empty()) return nullptr;
    Model::Configs::AvatarConfig* row = nullptr;
    if (auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->AvatarTable()) {
        table->TryGetValue(avatarId, row);
    }
    return row;
}

// The default id is returned without checking that it has a row itself.
std::string AvatarCollection::ValidateAvatar(const std::string& avatarId) {
    return Row(avatarId) != nullptr ? avatarId : std::string(DefaultAvatarId);
}

// Looks up twice: an unknown id becomes the default, whose row is then fetched. The result is
// still null if the default is missing too.
const Model::Configs::AvatarConfig* AvatarCollection::FindAvatar(const std::string& avatarId) {
    return Row(ValidateAvatar(avatarId));
}

std::shared_ptr<const Platform::Sprite> AvatarCollection::FindAvatarSprite(const std::string& avatarId) {
    const auto* row = FindAvatar(avatarId);
    if (row == nullptr) return nullptr;
    return FindAvatarSprite(*row);
}

std::shared_ptr<const Platform::Sprite> AvatarCollection::FindAvatarSprite(const Model::Configs::AvatarConfig& config) {
    // A bundle id takes precedence; the resource id is used when there is none or no locator is
    // set.
    if (const auto* bundle = config.ResourceBundleIdRef(); bundle != nullptr && locator_ != nullptr) {
        return locator_->GetInstance<BundlesSpriteService>()->LoadSprite(bundle);
    }
    return ResourcesController::ResourcesManager::Instance().GetSprite(config.ResourceIdRef());
}

// Gives no value when the locator, the table or the set is missing.
std::optional<std::string> AvatarCollection::GetRandomAvatarIdFromSet(const std::string& setId) {
    if (locator_ == nullptr) return std::nullopt;
    Model::Configs::AvatarSetConfig* set = nullptr;
    auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->AvatarSetTable();
    if (table == nullptr || !table->TryGetValue(setId, set) || set == nullptr) return std::nullopt;
    const auto& avatars = set->AvatarsList();
    const auto index = Platform::EngineRandom::Range(0, static_cast<int32_t>(avatars.size()));
    return avatars.at(static_cast<size_t>(index))->Key();
}

}  // namespace Client
