#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/SdkRecorder.h"

namespace Platform {

// One analytics event; a parameter without a value is sent as null.
struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, std::optional<std::string>>> Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void ReportEvent(AnalyticsEvent event) = 0;
    // A user-profile attribute; a later value of the same name replaces the earlier one.
    virtual void SetUserAttribute(std::string_view name, std::string_view value) = 0;
    virtual void ReportError(std::string_view message) = 0;
};

// The stand-in SDK: keeps what it was asked to report and, given a file, appends each call
// to it as one JSON line: {"event", "parameters"}, {"attribute", "value"} or {"error"}. A file
// that cannot be written fails the call with an error naming it; the call stays kept.
class RecordingAnalytics final : public IAnalytics {
public:
    explicit RecordingAnalytics(std::filesystem::path linesFile = {});

    void ReportEvent(AnalyticsEvent event) override;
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
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<std::string> errors_;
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
