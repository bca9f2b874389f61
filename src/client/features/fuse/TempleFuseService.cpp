#include "client/features/fuse/TempleFuseService.h"

#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"

namespace Client {

TempleFuseService::TempleFuseService() = default;
TempleFuseService::~TempleFuseService() = default;

void TempleFuseService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

bool TempleFuseService::IsAvailable() const {
    if (locator_ == nullptr) return false;
    const auto* alias = locator_->GetInstance<Model::Configs::IConfigManager>()->Alias();
    const auto* content = alias != nullptr ? alias->ContentFuseIdRef() : nullptr;
    return content != nullptr && locator_->GetInstance<Meta::Managers::ContentManager>()->IsUnlocked(*content);
}

}  // namespace Client
