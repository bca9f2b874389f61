/*
 * Runs a visit to the community link as one coroutine: it opens the address from the credentials
 * config, reports the click, sends the reward command, then sleeps until the app is resumed and
 * plays the reward animation. Initialize must run first, because the coroutine dereferences the
 * stored locator without a check. The availability query is separate and ties the lobby button to
 * the unlock state of one content row.
 */
#include "client/features/player/CommunityServiceClient.h"

#include "base/ExceptionText.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/TaskForget.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIEffects.h"
#include "config/IConfigManager.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "config/economy/CredentialsConfig.h"
#include "meta/economy/CommunityService.h"
#include "meta/progression/ContentManager.h"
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
    communityService_ = serviceLocator.GetInstance<Meta::Managers::CommunityService>();
    contentManager_ = serviceLocator.GetInstance<Meta::Managers::ContentManager>();
}

const Model::Configs::ContentConfig* CommunityServiceClient::Content() const {
    // Before Initialize there is no locator; returning null here makes IsCommunityAvailable answer
    // false.
    if (serviceLocator_ == nullptr) return nullptr;
    auto configs = serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
    const auto* constants = configs->CommunityConstants();
    return constants != nullptr ? constants->ContentLobbyCommunityButtonIdRef() : nullptr;
}

bool CommunityServiceClient::IsCommunityAvailable() const {
    const auto* content = Content();
    return content != nullptr && contentManager_ != nullptr && contentManager_->IsUnlocked(*content);
}

void CommunityServiceClient::GoToCommunity(IDelayedRewardEmitSource* emitSource) {
    // The caller gets no task back, so the logger and the name given here are the only trace of a
    // failed visit.
    Tasks::Forget(GoToCommunityAsync(emitSource), Logger(), "GoToCommunity");
}

Tasks::Task<void> CommunityServiceClient::GoToCommunityAsync(IDelayedRewardEmitSource* emitSource) {
    auto configs = serviceLocator_->GetInstance<Model::Configs::IConfigManager>();
    UIUrl::Open("CommunityServiceClient", configs->Credentials()->DiscordUrl().value_or(""));
    MetricsWrapper::Instance().ReportEvent("discord_click_settings", {{"screen", "popup"}});
    // The reward is sent before the wait, so it does not depend on the player coming back; only
    // the animation does.
    ServiceLocatorExtensions::ProcessCommand(*serviceLocator_,
                                             Meta::CommandProcessor::Commands::CommunityAddVisitRewardCommand{});
    // Pause events fire in both directions; the selector lets the pause itself pass and ends the
    // wait on the resume.
    ServiceBus::DataSelector<EventApplicationPauseChanged> resumed =
        [](const EventApplicationPauseChanged& event) { return !event.IsPaused(); };
    co_await ServiceBus::WaitForEventAsync<EventApplicationPauseChanged>(std::move(resumed));
    const auto flyIn = ICurrencyFlyIn::Current();
    // A missing fly-in, source or service skips just the animation. The source is first used after
    // the wait, so it must outlive the player's absence.
    if (flyIn != nullptr && emitSource != nullptr && communityService_ != nullptr) {
        flyIn->TryPlayAnimationEvent(communityService_->Placement(), *emitSource);
    }
}

}  // namespace Client
