#pragma once
// The client's one way to send an analytics event: to the platform's analytics SDK. Nothing
// leaves the device before the player has given consent: events wait here, in order, until the
// consent answer is known, and are sent on a given answer or dropped on any other. A failure
// to report never reaches the caller.

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/IAnalyticsConsent.h"
#include "client/core/IPayloadEnhancer.h"
#include "client/core/Task.h"
#include "platform/Analytics.h"

namespace Client {

// How the analytics SDK is turned on. The key is a secret: never logged or traced.
struct MetricsActivation {
    std::string ApiKey;
    bool CrashReporting = true;
    bool DataSending = true;
    bool FirstActivationAsUpdate = false;
    bool LocationTracking = false;
    bool Logs = true;
    bool NativeCrashReporting = true;
    int32_t SessionTimeout = 300;
};

class MetricsWrapper {
public:
    using Parameters = AnalyticsPayload;

    // Events held before the consent answer, at most; the oldest go first, with one warning.
    static constexpr size_t MaxHeldEvents = 500;

    static MetricsWrapper& Instance();

    // Turns the SDK on; IsReady from then on.
    void Activate(MetricsActivation activation);
    bool IsReady() const;

    // Null (the default) counts as no answer yet.
    void SetConsent(std::shared_ptr<const IAnalyticsConsent> consent);
    // Sends or drops what is held once the answer is known; reports call it too.
    void ConsentAnswered();

    // Logs "Exception while reporting analytics event: {0}" on a failure instead of raising.
    void ReportEvent(const std::string& eventName, Parameters parameters = {}) noexcept;

    // To the SDK's error report; dropped unless consent was given, as nothing is held for it.
    void ReportError(const std::string& message) noexcept;

    // Registers enhancer under key, replacing one registered under it; every later event gets
    // its fields, in the order the keys were first registered. Null removes the key.
    void AddScopedEnhancer(const std::string& key, std::shared_ptr<IPayloadEnhancer> enhancer);
    void RemoveScopedEnhancer(const std::string& key);
    // The full player payload becomes the common one. Its fields come with the analytics
    // feature; for now this marks it enabled.
    Tasks::Task<void> EnableFullPayloadAsync();
    bool IsFullPayloadEnabled() const;

    size_t HeldCount() const;
    // Back to a fresh state (tests and a fresh client run).
    void Reset();

private:
    MetricsWrapper() = default;

    IAnalyticsConsent::Answer AnswerLocked() const;
    // The events to send now, taken under the lock.
    std::vector<Platform::AnalyticsEvent> TakeSendableLocked();
    static void Send(std::vector<Platform::AnalyticsEvent> events) noexcept;

    mutable std::mutex lock_;
    bool ready_ = false;
    std::optional<MetricsActivation> activation_;
    std::shared_ptr<const IAnalyticsConsent> consent_;
    std::deque<Platform::AnalyticsEvent> held_;
    bool overflowWarned_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<IPayloadEnhancer>>> scopedEnhancers_;
    bool fullPayload_ = false;
};

}  // namespace Client
