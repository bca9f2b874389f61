#include "client/startup/SdkLoaders.h"

#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/startup/ConsentFlow.h"
#include "platform/sdk/SignInService.h"

namespace Client::Startup {

AdMediatorInitLoader::AdMediatorInitLoader(std::shared_ptr<ConsentFlow> flow, std::string adMediationKey)
    : flow_(std::move(flow)), adMediationKey_(std::move(adMediationKey)) {}

AdMediatorInitLoader::~AdMediatorInitLoader() = default;

bool AdMediatorInitLoader::IsComplete() const { return flow_->IsStarted(); }

void AdMediatorInitLoader::Begin() { flow_->Start(adMediationKey_); }

ConsentFlowWaitLoader::ConsentFlowWaitLoader(std::shared_ptr<ConsentFlow> flow) : flow_(std::move(flow)) {}

ConsentFlowWaitLoader::~ConsentFlowWaitLoader() = default;

bool ConsentFlowWaitLoader::IsComplete() const {
    const auto state = flow_->FlowState();
    return state == ConsentFlow::State::Completed || state == ConsentFlow::State::Faulted ||
           state == ConsentFlow::State::Cancelled;
}

void ConsentFlowWaitLoader::Begin() {
    flow_->ReleaseDelay();
    flow_->Poll();
}

void ConsentFlowWaitLoader::Process() {
    flow_->Poll();
    if (flow_->FlowState() == ConsentFlow::State::Faulted) {
        throw Ember::InvalidOperationException(flow_->FaultMessage().empty() ? "Unknown fault state"
                                                                             : flow_->FaultMessage());
    }
}

GameServicesLoader::GameServicesLoader(std::shared_ptr<ConsentFlow> flow) : flow_(std::move(flow)) {}

GameServicesLoader::~GameServicesLoader() = default;

void GameServicesLoader::Begin() {
    Platform::SignInService::Current()->SignIn([flow = flow_, complete = complete_](Platform::SignInResult result) {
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
        flow->SignInCompleted();
        *complete = true;
    });
}

}  // namespace Client::Startup
