#include "platform/Analytics.h"

#include <boost/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Platform {

RecordingAnalytics::RecordingAnalytics(std::filesystem::path linesFile) : linesFile_(std::move(linesFile)) {}

void RecordingAnalytics::ReportEvent(AnalyticsEvent event) {
    std::lock_guard lock(lock_);
    if (!linesFile_.empty()) {
        boost::json::object parameters;
        for (const auto& [name, value] : event.Parameters) {
            parameters[name] = value ? boost::json::value(*value) : boost::json::value(nullptr);
        }
        boost::json::object line{{"event", event.Name}, {"parameters", std::move(parameters)}};
        std::ofstream out(linesFile_, std::ios::binary | std::ios::app);
        out << boost::json::serialize(line) << '\n';
        if (!out) throw std::runtime_error("Could not append to the analytics file " + linesFile_.string());
    }
    events_.push_back(std::move(event));
}

std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::lock_guard lock(lock_);
    return events_;
}

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IAnalytics>& Slot() {
    static std::shared_ptr<IAnalytics> analytics;
    return analytics;
}

}  // namespace

std::shared_ptr<IAnalytics> Analytics::Current() {
    std::lock_guard lock(Lock());
    auto& analytics = Slot();
    if (!analytics) analytics = std::make_shared<RecordingAnalytics>();
    return analytics;
}

std::shared_ptr<IAnalytics> Analytics::Install(std::shared_ptr<IAnalytics> analytics) {
    std::lock_guard lock(Lock());
    return std::exchange(Slot(), std::move(analytics));
}

}  // namespace Platform
