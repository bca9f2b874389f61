#include "client/features/player/AvatarCollection.h"

#include "client/persistence/assets/ResourcesManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"

namespace Client {

AvatarCollection::AvatarCollection() = default;
AvatarCollection::~AvatarCollection() = default;

void AvatarCollection::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

const Model::Configs::AvatarConfig* AvatarCollection::Row(const std::string& avatarId) const {
    if (locator_ == nullptr || avatarId.empty()) return nullptr;
    Model::Configs::AvatarConfig* row = nullptr;
    if (auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->AvatarTable()) {
        table->TryGetValue(avatarId, row);
    }
    return row;
}

std::string AvatarCollection::ValidateAvatar(const std::string& avatarId) {
    return Row(avatarId) != nullptr ? avatarId : std::string(DefaultAvatarId);
}

const Model::Configs::AvatarConfig* AvatarCollection::FindAvatar(const std::string& avatarId) {
    return Row(ValidateAvatar(avatarId));
}

std::shared_ptr<const Platform::Sprite> AvatarCollection::FindAvatarSprite(const std::string& avatarId) {
    const auto* row = FindAvatar(avatarId);
    if (row == nullptr) return nullptr;
    return ResourcesController::ResourcesManager::Instance().GetSprite(row->ResourceIdRef());
}

}  // namespace Client
