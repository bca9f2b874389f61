/*
 * Runs the tutorial scheduler over scripted steps whose behaviour a test sets by flags and whose
 * calls land in one shared log. MakeScheduler hands the steps to the scheduler and keeps plain
 * pointers to them, through which a test changes a step between frames. SetUp also installs
 * recording analytics with consent given, and TearDown puts the earlier analytics back before the
 * meta goes.
 */
#include "TutorialSchedulerFixture.h"

#include <stdexcept>
#include <utility>

#include "client/core/MetricsWrapper.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "meta/army/TutorialManager.h"

namespace TutorialTesting {

StepScript::StepScript(std::string name, int32_t priority, std::vector<std::string>& log)
    : AbstractTutorialScript(name), priority_(priority), log_(log) {}

StepScript::~StepScript() = default;

void StepScript::Note(const std::string& call) { log_.push_back(TutorialName() + "." + call); }

// Not logged, like ActivationCondition below, so the log holds what was done to a step and not
// each question asked of it.
bool StepScript::IsAvailable() { return Available; }

bool StepScript::ActivationCondition() {
    // Comes before Condition is read, so a step set to fail does so even when its condition is
    // true.
    if (ThrowOnCondition) throw std::runtime_error(TutorialName() + " failed");
    return Condition;
}

void StepScript::UpdateTutorialLogic() {
    Note("Update");
    if (CompleteOnUpdate) SetTutorialCompleted();
}

void TutorialSchedulerFixture::SetUp() {
    ClientMetaFixture::SetUp();
    analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    previousAnalytics_ = Platform::Analytics::Install(analytics_);
    auto& metrics = Client::MetricsWrapper::Instance();
    metrics.Reset();
    metrics.Activate({});
    metrics.SetConsent(std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
}

void TutorialSchedulerFixture::TearDown() {
    // The steps die with their scheduler, which leaves the pointers in scripts_ dangling: Script()
    // must not be used after this.
    scheduler_.reset();
    Client::MetricsWrapper::Instance().Reset();
    Platform::Analytics::Install(previousAnalytics_);
    ClientMetaFixture::TearDown();
}

void TutorialSchedulerFixture::MakeScheduler(const std::vector<std::pair<std::string, int32_t>>& scripts) {
    Client::TutorialServiceClient::ScriptList list;
    for (const auto& [name, priority] : scripts) {
        auto script = std::make_unique<StepScript>(name, priority, log_);
        // Taken before the move, which leaves the local pointer null.
        scripts_.push_back(script.get());
        list.push_back(std::move(script));
    }
    scheduler_ = std::make_shared<Client::TutorialServiceClient>(std::move(list));
    scheduler_->Initialize(Locator());
}

void TutorialSchedulerFixture::GameLoaded() { Client::ServiceBus::Instance().Publish(Client::EventGameLoaded()); }

std::vector<std::string> TutorialSchedulerFixture::TakeLog() { return std::exchange(log_, {}); }

void TutorialSchedulerFixture::MarkCompletedInSave(const std::string& name) {
    // Written straight into the save data without a command, so the journal gets no record of it.
    Get<Meta::Managers::TutorialManager>().Data().CompletedTutorialsByName.push_back(name);
}

std::vector<Platform::AnalyticsEvent> TutorialSchedulerFixture::AnalyticsNamed(const std::string& name) const {
    std::vector<Platform::AnalyticsEvent> found;
    for (const auto& event : analytics_->Events()) {
        if (event.Name == name) found.push_back(event);
    }
    return found;
}

}  // namespace TutorialTesting
