#pragma once
// The client's one way to send an analytics event: the common fields and every scoped
// enhancer's fields are added, the payload becomes compact JSON and goes to the platform's
// analytics SDK. Nothing leaves the device before the player has given consent: events, profile
// reports and error reports wait here, in order, until the consent answer is known, and are sent
// on a given answer or dropped on any other; the SDK itself is switched on only by a given answer.
// The only door to the analytics, profile and crash-report SDKs: nothing else in the client calls
// them. A failure to report never reaches the caller.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/IAnalyticsConsent.h"
#include "client/core/IPayloadEnhancer.h"
#include "client/core/NativeAnalytics.h"
#include "client/core/Task.h"
#include "platform/Analytics.h"

namespace Platform {
enum class CrashDependencies;
}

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
    using Parameters = AnalyticsTextPairs;
    // Builds the full payload enhancer, initialised; registered by the analytics feature.
    using FullPayloadFactory = std::function<Tasks::Task<std::shared_ptr<PayloadEnhancer>>()>;

    static constexpr const char* AnalyticsColor = "#b52f8f";
    static constexpr const char* ProfileUpdateColor = "#ae2d8a";
    // Events held before the consent answer, at most; the oldest go first, with one warning.
    static constexpr size_t MaxHeldEvents = 500;

    static MetricsWrapper& Instance();

    // Takes the activation: IsReady from now on, events are taken (and held). The SDK is switched
    // on once consent is given, not before: what switching on sends is the SDK's affair.
    void Activate(MetricsActivation activation);
    // Activated here, or the SDK reports that it is on.
    bool IsReady() const;

    // Null (the default) counts as no answer yet.
    void SetConsent(std::shared_ptr<const IAnalyticsConsent> consent);
    // Sends or drops what is held once the answer is known; reports call it too.
    void ConsentAnswered();

    // The caller's payload itself is filled. Logs "Exception while reporting analytics event:
    // {0}" on a failure instead of raising; the event is then dropped.
    void ReportEvent(const std::string& eventName) noexcept;
    void ReportEvent(const std::string& eventName, AnalyticsPayload& payload) noexcept;
    void ReportEvent(const std::string& eventName, AnalyticsPayload&& payload) noexcept;

    // The SDK sends its buffered events now; nothing before consent is given.
    void SendEventsBuffer() noexcept;
    // One profile report; the profile id is set first when given. Held like the events.
    void ReportUserProfile(std::optional<std::string> profileIdToSet, std::vector<Platform::ProfileAttribute> attributes);

    // To the SDK's error report; held with the events.
    void ReportError(const std::string& message) noexcept;
    // To the crash reporter's error record; held with the events.
    void RecordCrashError(const std::string& kind, const std::string& message) noexcept;
    // The crash reporter's check of what it needs on the device; when it finds it, both of its
    // collections follow collect. checked hears the outcome.
    void StartCrashReports(bool collect,
                           std::function<void(Platform::CrashDependencies, const std::string&)> checked);

    // Registers enhancer under key, replacing one registered under it in its place; every later
    // event gets its fields, in the order the keys were first registered. Null removes the key.
    void AddScopedEnhancer(const std::string& key, std::shared_ptr<IPayloadEnhancer> enhancer);
    // An absent key is ignored.
    void RemoveScopedEnhancer(const std::string& key);

    void SetFullPayloadFactory(FullPayloadFactory factory);
    // The factory's enhancer becomes the common one once it is initialised; a failure fails
    // the task and leaves the common enhancer as it was. It never changes back. Without a
    // factory, or when it makes none, the common enhancer stays, with a warning.
    Tasks::Task<void> EnableFullPayloadAsync();
    bool IsFullPayloadEnabled() const;

    size_t HeldCount() const;
    // Back to a fresh state (tests and a fresh client run); keeps the full payload factory.
    void Reset();

private:
    enum class Kind { Event, Profile, Error, CrashError };
    struct Held {
        Kind What = Kind::Event;
        // The event's name, the error's text or the crash error's kind.
        std::string Name;
        // The event's payload or the crash error's message.
        std::string Json;
        std::optional<std::string> ProfileId;
        std::vector<Platform::ProfileAttribute> Attributes;
    };

    MetricsWrapper();

    void ListenForActivation(bool takeEarlierActivation);
    void OnMetricsActivated();
    void NotifyReady();

    IAnalyticsConsent::Answer AnswerLocked() const;
    void Enqueue(Held item);
    // The items to send now, taken under the lock.
    std::vector<Held> TakeSendableLocked();
    // Switches the SDK on when it was asked for and consent is given; before anything is sent.
    void SwitchOnIfGiven() noexcept;
    static void Send(std::vector<Held> items) noexcept;

    mutable std::mutex lock_;
    bool ready_ = false;
    bool notified_ = false;
    std::optional<MetricsActivation> activation_;
    bool switchedOn_ = false;
    std::shared_ptr<const IAnalyticsConsent> consent_;
    std::deque<Held> held_;
    bool overflowWarned_ = false;
    std::shared_ptr<PayloadEnhancer> payloadEnhancer_;
    std::vector<std::pair<std::string, std::shared_ptr<IPayloadEnhancer>>> scopedEnhancers_;
    std::vector<std::shared_ptr<INativeAnalytics>> nativeAnalytics_;
    FullPayloadFactory fullPayloadFactory_;
    bool fullPayload_ = false;
};

}  // namespace Client
