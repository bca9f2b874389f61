#include "platform/Analytics.h"

#include "platform/ProcessSlot.h"
#include "platform/trace/Trace.h"

#include <boost/json.hpp>

#include <algorithm>

namespace Platform {

RecordingAnalytics::RecordingAnalytics(std::filesystem::path linesFile) : lines_(std::move(linesFile)) {}

void RecordingAnalytics::ReportEvent(AnalyticsEvent event) {
    boost::json::object parameters;
    for (const auto& [name, value] : event.Parameters) {
        parameters[name] = value ? boost::json::value(*value) : boost::json::value(nullptr);
    }
    const std::string traced = event.Name + " " + boost::json::serialize(parameters);
    boost::json::object line{{"event", event.Name}, {"parameters", std::move(parameters)}};
    {
        std::lock_guard lock(lock_);  // one lock over memory and file keeps both in call order
        events_.push_back(std::move(event));
        lines_.AppendLine(line);
    }
    Trace::Write("analytics", traced);
}

void RecordingAnalytics::SetUserAttribute(std::string_view name, std::string_view value) {
    std::lock_guard lock(lock_);
    auto found = std::find_if(attributes_.begin(), attributes_.end(), [&](const auto& a) { return a.first == name; });
    if (found == attributes_.end()) {
        attributes_.emplace_back(std::string(name), std::string(value));
    } else {
        found->second = value;
    }
    lines_.AppendLine({{"attribute", name}, {"value", value}});
}

void RecordingAnalytics::ReportError(std::string_view message) {
    std::lock_guard lock(lock_);
    errors_.emplace_back(message);
    lines_.AppendLine({{"error", message}});
}

std::vector<std::pair<std::string, std::string>> RecordingAnalytics::UserAttributes() const {
    std::lock_guard lock(lock_);
    return attributes_;
}

std::vector<std::string> RecordingAnalytics::Errors() const {
    std::lock_guard lock(lock_);
    return errors_;
}

std::filesystem::path RecordingAnalytics::DefaultFile() { return SdkRecorder::FileFor("analytics"); }

std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::lock_guard lock(lock_);
    return events_;
}

std::shared_ptr<IAnalytics> Analytics::Current() {
    return ProcessSlot<IAnalytics>::Current([] { return std::make_shared<RecordingAnalytics>(); });
}

std::shared_ptr<IAnalytics> Analytics::Install(std::shared_ptr<IAnalytics> analytics) {
    return ProcessSlot<IAnalytics>::Install(std::move(analytics));
}

}  // namespace Platform
