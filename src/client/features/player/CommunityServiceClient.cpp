#include "client/features/player/CommunityServiceClient.h"

#include "base/ExceptionText.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/ui/framework/UIEffects.h"
#include "config/IConfigManager.h"
#include "config/economy/CredentialsConfig.h"
#include "records/economy/EconomyCommands.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.CommunityServiceClient");
    return logger;
}

}  // namespace

CommunityServiceClient::CommunityServiceClient() = default;
CommunityServiceClient::~CommunityServiceClient() = default;

void CommunityServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

void CommunityServiceClient::GoToCommunity(const IDelayedRewardEmitSource* /*emitSource*/) {
    if (serviceLocator_ == nullptr) return;
    try {
        auto configs = serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
        UIUrl::Open("CommunityServiceClient", configs->Credentials()->DiscordUrl().value_or(""));
        ServiceLocatorExtensions::ProcessCommand(*serviceLocator_,
                                                 Meta::CommandProcessor::Commands::CommunityAddVisitRewardCommand{});
    } catch (...) {
        Logger()->Error(std::current_exception(), "GoToCommunity failed");
    }
}

}  // namespace Client
