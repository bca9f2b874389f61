#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
};

// The stand-in SDK: keeps what it was asked to report and, given a file, appends each event
// to it as one JSON line.
class RecordingAnalytics final : public IAnalytics {
public:
    explicit RecordingAnalytics(std::filesystem::path linesFile = {});

    void ReportEvent(AnalyticsEvent event) override;
    std::vector<AnalyticsEvent> Events() const;

private:
    std::filesystem::path linesFile_;
    mutable std::mutex lock_;
    std::vector<AnalyticsEvent> events_;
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
