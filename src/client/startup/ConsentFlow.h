#pragma once
// The process-wide consent flow: started by the first start-up row with the ad SDK, fed by the
// game-services sign-in, released into its grace period by the consent wait row, and the
// analytics hold's source of the player's answer. It outlives the loader lists, so a retried
// list neither starts it again nor waits on the first list's release.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "client/core/ConsentStatus.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/Task.h"

namespace Client {
class GoogleCmpService;
}

namespace Client::Startup {

class ConsentFlow final : public IAnalyticsConsent, public std::enable_shared_from_this<ConsentFlow> {
public:
    enum class State { NotStarted, Running, Completed, Faulted, Cancelled };

    static constexpr double GracePeriodSeconds = 3.0;
    static constexpr const char* GdprAcceptedKey = "GDPRAccepted";
    static constexpr const char* CmpAcceptedKey = "CMPAccepted";

    static std::shared_ptr<ConsentFlow> Instance();
    // Tests and a fresh client run start a fresh process this way.
    static void Reset();

    ConsentFlow();
    ~ConsentFlow() override;

    Answer ConsentAnswer() const override { return answer_.load(); }

    State FlowState() const { return state_; }
    bool IsStarted() const { return state_ != State::NotStarted; }
    const std::string& FaultMessage() const { return fault_; }

    // The platform step's service, the one the handshake tells whether its check applies.
    void SetCmpService(std::shared_ptr<GoogleCmpService> cmp) { cmp_ = std::move(cmp); }
    // Starts the ad SDK with its key and the flow; nothing on a second call.
    void Start(const std::string& adMediationKey);
    // Starts the grace period, once.
    void ReleaseDelay();
    // The game-services sign-in has a result, whatever it is.
    void SignInCompleted();
    // Moves the flow on; the consent wait calls it each frame.
    void Poll();

private:
    void OnAdsInitialized();
    void AskForConsent();
    void PassOn(const ConsentOutcome& outcome);
    void Finish();

    std::shared_ptr<GoogleCmpService> cmp_;
    std::optional<Tasks::Task<ConsentOutcome>> gdpr_;
    std::optional<ConsentOutcome> outcome_;
    std::atomic<Answer> answer_{Answer::Pending};
    State state_ = State::NotStarted;
    std::string fault_;
    bool acceptedBefore_ = false;
    bool cmpAcceptedBefore_ = false;
    bool initialized_ = false;
    bool signedIn_ = false;
    bool promptAsked_ = false;
    bool agreed_ = false;
    bool adSdkTold_ = false;
    std::optional<double> delayStart_;
    double gdprShownAt_ = 0.0;
};

}  // namespace Client::Startup
