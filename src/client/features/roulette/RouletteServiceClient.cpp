#include "client/features/roulette/RouletteServiceClient.h"

#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"

namespace Client {

RouletteServiceClient::RouletteServiceClient() = default;
RouletteServiceClient::~RouletteServiceClient() = default;

void RouletteServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

void RouletteServiceClient::SetCurrentRoulette(const Model::Configs::RouletteConfig* config, int64_t finishAt) {
    currentRouletteConfig_ = config;
    finishAt_ = config != nullptr ? finishAt : 0;
}

bool RouletteServiceClient::IsRouletteAvailable() const {
    if (currentRouletteConfig_ == nullptr || locator_ == nullptr) return false;
    const auto* alias = locator_->GetInstance<Model::Configs::IConfigManager>()->Alias();
    const auto* content = alias != nullptr ? alias->ContentRouletteRef() : nullptr;
    return content != nullptr && locator_->GetInstance<Meta::Managers::ContentManager>()->IsUnlocked(*content);
}

}  // namespace Client
