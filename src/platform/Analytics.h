#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/SdkRecorder.h"

namespace Platform {

// One analytics event; a parameter without a value is sent as null.
struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, std::optional<std::string>>> Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

// A named event whose payload is one JSON object's text, kept as given.
struct AnalyticsJsonEvent {
    std::string Name;
    std::string Json;

    bool operator==(const AnalyticsJsonEvent&) const = default;
};

// One custom attribute of a user profile: the SDK's number type, a text or a boolean.
struct ProfileAttribute {
    std::string Name;
    std::variant<double, std::string, bool> Value;

    bool operator==(const ProfileAttribute&) const = default;
};

// One reported profile: the profile id set when it was reported ("" before any) and its
// attributes in the order they were applied.
struct ProfileReport {
    std::string ProfileId;
    std::vector<ProfileAttribute> Attributes;

    bool operator==(const ProfileReport&) const = default;
};

class IAnalytics {
public:
    virtual ~IAnalytics();
    virtual void ReportEvent(AnalyticsEvent event) = 0;
    virtual void ReportEventJson(std::string_view name, std::string_view json) = 0;
    // Sends the SDK's buffered events now.
    virtual void SendEventsBuffer() = 0;
    // Turns the SDK on; the activation listener hears it once.
    virtual void Activate() = 0;
    virtual bool IsActivated() const = 0;
    // Replaces the listener; it runs on the thread that activates.
    virtual void SetActivationListener(std::function<void()> listener) = 0;
    virtual void SetUserProfileId(std::string_view profileId) = 0;
    virtual void ReportUserProfile(std::vector<ProfileAttribute> attributes) = 0;
    // A user-profile attribute; a later value of the same name replaces the earlier one.
    virtual void SetUserAttribute(std::string_view name, std::string_view value) = 0;
    virtual void ReportError(std::string_view message) = 0;
};

// The stand-in SDK: keeps what it was asked to report and, given a file, appends each call
// to it as one JSON line: {"event", "parameters"}, {"event", "payload"} (the payload's text as
// given), {"sendEventsBuffer"}, {"profileId"}, {"profile", "attributes"}, {"attribute",
// "value"} or {"error"}. A file that cannot be written fails the call with an error naming
// it; the call stays kept.
class RecordingAnalytics final : public IAnalytics {
public:
    explicit RecordingAnalytics(std::filesystem::path linesFile = {});
    ~RecordingAnalytics() override;

    void ReportEvent(AnalyticsEvent event) override;
    // Also kept in Events(), its members flattened: texts as they are, null as none, any
    // other value as its JSON text.
    void ReportEventJson(std::string_view name, std::string_view json) override;
    void SendEventsBuffer() override;
    void Activate() override;
    bool IsActivated() const override;
    void SetActivationListener(std::function<void()> listener) override;
    void SetUserProfileId(std::string_view profileId) override;
    void ReportUserProfile(std::vector<ProfileAttribute> attributes) override;

    std::vector<AnalyticsJsonEvent> JsonEvents() const;
    int32_t SendEventsBufferCount() const;
    int32_t ProfileIdSetCount() const;
    std::vector<ProfileReport> ProfileReports() const;
    void SetUserAttribute(std::string_view name, std::string_view value) override;
    void ReportError(std::string_view message) override;

    std::vector<AnalyticsEvent> Events() const;
    // In the order they were set, each name once with its last value.
    std::vector<std::pair<std::string, std::string>> UserAttributes() const;
    std::vector<std::string> Errors() const;

    // The client run's file: "<persistent>/sdk/analytics.jsonl".
    static std::filesystem::path DefaultFile();

private:
    SdkRecorder lines_;
    mutable std::mutex lock_;
    std::vector<AnalyticsEvent> events_;
    std::vector<AnalyticsJsonEvent> jsonEvents_;
    int32_t sendEventsBuffer_ = 0;
    bool activated_ = false;
    std::function<void()> activationListener_;
    std::string profileId_;
    int32_t profileIdSets_ = 0;
    std::vector<ProfileReport> profileReports_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<std::string> errors_;
};

// The app's native analytics side: its "init" takes the facade through which it reports its
// own events. The stand-in keeps the facade so a test can speak for the native side.
class AnalyticsFacade {
public:
    virtual ~AnalyticsFacade();
    virtual void sendEvent(const std::string& eventName, const std::string& payloadJson) = 0;
};

class NativeAnalyst {
public:
    static void init(std::shared_ptr<AnalyticsFacade> facade);
    // The facade the last "init" was given, and how many times it ran; Reset forgets both.
    static std::shared_ptr<AnalyticsFacade> Facade();
    static int32_t InitCount();
    static void Reset();
};

// The process's analytics SDK.
class Analytics {
public:
    // Until one is installed, a recorder without a file.
    static std::shared_ptr<IAnalytics> Current();
    // Replaces the SDK; returns the previous one. Null goes back to the default on next use.
    static std::shared_ptr<IAnalytics> Install(std::shared_ptr<IAnalytics> analytics);
};

}  // namespace Platform
