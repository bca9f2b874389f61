/*
 * Starts the consent flow, the sign-ins, crash reporting, analytics, notifications and the clan
 * lookup. Three steps work on a ConsentFlow handed to them: AdMediatorInitLoader starts it,
 * GameServicesLoader tells it that the sign-in has ended, and ConsentFlowWaitLoader polls it until
 * it reaches an end state. The steps built on SdkCallbackLoader finish when the SDK's callback
 * sets a shared flag, while GameCenterLoader checks a task of its own in Process. Sign-in and
 * crash reporting failures are reported or logged and let the start go on, but a faulted consent
 * flow is thrown.
 */
#include "client/startup/SdkLoaders.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/net/GameCenterManager.h"
#include "client/core/GameServicesManager.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AnrDiagnostician.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/startup/ConsentFlow.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/sdk/SignInService.h"

namespace Client::Startup {
namespace {

// The clan request runs on after its loader has completed.
Tasks::Task<void> LoadUserClan(std::shared_ptr<ClanMyClanService> service, std::string name) {
    // Both parameters are taken by value: the coroutine frame keeps its own copies, which stay
    // valid after the Load call that started it has returned.
    const auto log = LogManager::GetLogger(name);
    try {
        const std::string clanId = co_await service->GetMyClan();
        // The enhancer gets the id just fetched and a function that can ask for it again. That
        // function holds its own pointer to the service and so keeps it alive.
        MetricsWrapper::Instance().AddScopedEnhancer(
            "ClanPayloadEnhancer", ClanPayloadEnhancer::Create([service] { return service->GetMyClan(); }, clanId));
        log->Info("[" + name + "] User clanId = '" + clanId + "'");
    } catch (...) {
        // Never stops the start.
        log->Warning(Ember::Format("[{0}] Could not load user clan: {1}", name,
                                   Ember::ExceptionText(std::current_exception())));
    }
}

// The first failure inside an aggregate, or the failure itself.
std::exception_ptr Unwrapped(const std::exception_ptr& failure) {
    // An exception_ptr cannot be inspected directly, so it is rethrown and caught by type. An
    // aggregate holding A and B gives A; an empty aggregate, or any other exception, falls through
    // and comes back as it was. Only one level is opened, so an aggregate inside an aggregate is
    // returned still wrapped.
    try {
        std::rethrow_exception(failure);
    } catch (const Ember::AggregateException& aggregate) {
        if (!aggregate.InnerExceptions().empty()) return aggregate.InnerExceptions().front();
    } catch (...) {
    }
    return failure;
}

}  // namespace

AdMediatorInitLoader::AdMediatorInitLoader(std::shared_ptr<ConsentFlow> flow, std::string adMediationKey)
    : flow_(std::move(flow)), adMediationKey_(std::move(adMediationKey)) {}

AdMediatorInitLoader::~AdMediatorInitLoader() = default;

bool AdMediatorInitLoader::IsComplete() const { return flow_->IsStarted(); }

void AdMediatorInitLoader::Begin() { flow_->Start(adMediationKey_); }

ConsentFlowWaitLoader::ConsentFlowWaitLoader(std::shared_ptr<ConsentFlow> flow) : flow_(std::move(flow)) {}

ConsentFlowWaitLoader::~ConsentFlowWaitLoader() = default;

bool ConsentFlowWaitLoader::IsComplete() const {
    // All three end states count as complete. A cancelled flow therefore lets the start go on
    // without an exception, while for a faulted one Process throws.
    const auto state = flow_->FlowState();
    return state == ConsentFlow::State::Completed || state == ConsentFlow::State::Faulted ||
           state == ConsentFlow::State::Cancelled;
}

void ConsentFlowWaitLoader::Begin() {
    // Released before the poll, so that this first poll already runs without the delay.
    flow_->ReleaseDelay();
    flow_->Poll();
}

void ConsentFlowWaitLoader::Process() {
    // Polling comes before the state is read, so a fault that shows up in this poll is thrown by
    // the same call.
    flow_->Poll();
    if (flow_->FlowState() == ConsentFlow::State::Faulted) {
        throw Ember::InvalidOperationException(flow_->FaultMessage().empty() ? "Unknown fault state"
                                                                             : flow_->FaultMessage());
    }
}

SdkCallbackLoader::~SdkCallbackLoader() = default;

GameServicesLoader::GameServicesLoader(std::shared_ptr<ConsentFlow> flow,
                                       std::shared_ptr<GameServicesManager> gameServices)
    : SdkCallbackLoader("GameServicesLoader"), flow_(std::move(flow)), gameServices_(std::move(gameServices)) {}

GameServicesLoader::~GameServicesLoader() = default;

void GameServicesLoader::Begin() {
    // The callback captures shared pointers and the completion flag, not this, so it touches no
    // member of a loader that may already be destroyed.
    Platform::SignInService::Current()->SignIn([flow = flow_, gameServices = gameServices_,
                                                complete = CompleteFlag()](Platform::SignInResult result) {
        // The order counts: the manager has the result before the flow hears that the sign-in is
        // over, and the completion flag is set last, so whoever sees the loader complete finds
        // both done.
        if (gameServices) gameServices->InitializeWithGameServicesStatus({ToGameServicesStatus(result), ""});
        MetricsWrapper::Parameters parameters;
        switch (result) {
            case Platform::SignInResult::Success:
                parameters.emplace_back("status", std::string("success"));
                break;
            case Platform::SignInResult::Canceled:
                parameters.emplace_back("status", std::string("cancel"));
                break;
            case Platform::SignInResult::InternalError:
                parameters.emplace_back("status", std::string("error"));
                parameters.emplace_back("error", std::string("InternalError"));
                break;
        }
        MetricsWrapper::Instance().ReportEvent("google_authorization", std::move(parameters));
        // Reached after success, cancel and error alike, so a declined sign-in does not leave the
        // flow without its signal.
        flow->SignInCompleted();
        *complete = true;
    });
}

AnrDiagnosticsStarter::~AnrDiagnosticsStarter() = default;

void AnrDiagnosticsStarter::Load() { AnrDiagnostician::StartTracking(); }

ClanInitializationLoader::~ClanInitializationLoader() = default;

void ClanInitializationLoader::Load() {
    auto& locator = ServiceLocator::Instance();
    auto service = locator.GetInstance<ClanMyClanService>();
    // The cast marks the task as deliberately unread. A failed request is caught and logged inside
    // LoadUserClan, so there is no result to collect here.
    static_cast<void>(LoadUserClan(std::move(service), Name()));
}

AnalyticsProfileAttributes::~AnalyticsProfileAttributes() = default;

void AnalyticsProfileAttributes::Load() { AnalyticsManager::Instance()->EnableUserProfileAttributes(); }

LocalNotificationInitLoader::LocalNotificationInitLoader() = default;
LocalNotificationInitLoader::~LocalNotificationInitLoader() = default;

void LocalNotificationInitLoader::Begin() {
    ServiceLocator::Instance().GetInstance<LocalNotificationService>()->SetIsNotificationsAllowed(true);
}

CloudbaseLoader::CloudbaseLoader(std::shared_ptr<const IAnalyticsConsent> consent)
    : SdkCallbackLoader("CloudbaseLoader"), consent_(std::move(consent)) {}
CloudbaseLoader::~CloudbaseLoader() = default;

void CloudbaseLoader::Begin() {
    // Collection, which sends the device's identifiers, only follows a given consent.
    const bool consentGiven = consent_ && consent_->ConsentAnswer() == IAnalyticsConsent::Answer::Given;
    // The consent is read once and its value copied into the callback, so crash reporting and app
    // analytics follow the same answer even if it changes before the callback comes. A null
    // consent object counts as not given.
    MetricsWrapper::Instance().StartCrashReports(consentGiven, [consentGiven, complete = CompleteFlag()](
                                                                   Platform::CrashDependencies found,
                                                                   const std::string& error) {
        const auto log = LogManager::GetLogger("CloudbaseLoader");
        // App analytics starts in one case alone: dependencies available and consent given. Each
        // of the other outcomes skips it and still goes on to set the flag.
        switch (found) {
            case Platform::CrashDependencies::Available:
                // The app analytics service hears nothing before a given consent.
                if (consentGiven) AnalyticsWrapperCloudbase::Initialize();
                break;
            case Platform::CrashDependencies::Missing:
                log->Error("Could not resolve all crash reporting dependencies");
                break;
            case Platform::CrashDependencies::Failed:
                log->Error(Ember::Format("The crash reporting dependency check failed: {0}", error));
                break;
        }
        *complete = true;
    });
}

SocialnetLoader::~SocialnetLoader() = default;

void SocialnetLoader::Load() {
    AnalyticsWrapperSocialnet::Initialize();
    AnalyticsWrapperSocialnet::LoadSnEventsBuffer();
}

GameCenterLoader::GameCenterLoader(std::shared_ptr<GameCenterManager> manager) : manager_(std::move(manager)) {}

GameCenterLoader::~GameCenterLoader() = default;

void GameCenterLoader::Begin() { task_ = manager_->Initialize(); }

void GameCenterLoader::Process() {
    // There is no task before Begin or after TearDown, and a running one is left for a later call.
    if (complete_ || !task_ || !task_->IsCompleted()) return;
    if (task_->IsCompletedSuccessfully()) {
        MetricsWrapper::Instance().ReportEvent("game_center_authorization", {{"status", std::string("success")}});
        complete_ = true;
        return;
    }
    // Tested before the failure is unwrapped, so a cancellation leaves as its own exception type
    // and is not reported as a sign-in error; complete_ stays false.
    if (task_->IsCanceled()) throw Ember::TaskCanceledException();
    const auto failure = Unwrapped(task_->Exception());
    try {
        // The rethrow sorts the failure by type. A GameCenterAuthenticateException is caught,
        // reported with its text and completes the loader; another type passes straight out of
        // Process with complete_ still false.
        std::rethrow_exception(failure);
    } catch (const GameCenterAuthenticateException& e) {
        MetricsWrapper::Instance().ReportEvent("game_center_authorization",
                                               {{"status", std::string("error")}, {"error", std::string(e.what())}});
        complete_ = true;
    }
}

}  // namespace Client::Startup
