#pragma once
// The device's meta with a tutorial scheduler over small scripted steps that log what the
// scheduler asks of them, and analytics recorded with consent given.

#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "platform/Analytics.h"

namespace TutorialTesting {

class StepScript final : public Client::AbstractTutorialScript {
public:
    StepScript(std::string name, int32_t priority, std::vector<std::string>& log);
    ~StepScript() override;

    int32_t Priority() const override { return priority_; }
    bool IsAvailable() override;
    void Initialize() override { Note("Initialize"); }
    void Destroy() override { Note("Destroy"); }
    bool ActivationCondition() override;
    void Activate() override { Note("Activate"); }
    void TearDown() override { Note("TearDown"); }
    void UpdateTutorialLogic() override;

    bool Available = true;
    bool Condition = false;
    bool CompleteOnUpdate = false;
    bool ThrowOnCondition = false;

private:
    void Note(const std::string& call);

    int32_t priority_;
    std::vector<std::string>& log_;
};

class TutorialSchedulerFixture : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scripts of (name, priority), in list order; the scheduler is registered and initialised.
    void MakeScheduler(const std::vector<std::pair<std::string, int32_t>>& scripts);
    StepScript& Script(size_t index) { return *scripts_.at(index); }
    void GameLoaded();
    void Frame() { scheduler_->UpdateService(); }
    // The log since the last call.
    std::vector<std::string> TakeLog();
    void MarkCompletedInSave(const std::string& name);
    std::vector<Platform::AnalyticsEvent> AnalyticsNamed(const std::string& name) const;

    std::shared_ptr<Client::TutorialServiceClient> scheduler_;
    std::vector<StepScript*> scripts_;
    std::vector<std::string> log_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;

private:
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

}  // namespace TutorialTesting
