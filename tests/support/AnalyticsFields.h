#pragma once
// Reading recorded analytics events without the fields every event carries.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Analytics.h"

namespace TestSupport {

inline bool IsCommonAnalyticsField(const std::string& key) {
    return key == "device_id" || key == "client_time" || key == "client_uxtimestamp";
}

// The event's parameters less "device_id", "client_time" and "client_uxtimestamp".
inline std::vector<std::pair<std::string, std::optional<std::string>>> CallerFields(
    const Platform::AnalyticsEvent& event) {
    auto parameters = event.Parameters;
    std::erase_if(parameters, [](const auto& parameter) { return IsCommonAnalyticsField(parameter.first); });
    return parameters;
}

// The events with CallerFields only.
inline std::vector<Platform::AnalyticsEvent> WithCallerFields(const std::vector<Platform::AnalyticsEvent>& events) {
    std::vector<Platform::AnalyticsEvent> result;
    result.reserve(events.size());
    for (const auto& event : events) result.push_back(Platform::AnalyticsEvent{event.Name, CallerFields(event)});
    return result;
}

}  // namespace TestSupport
