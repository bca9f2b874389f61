#pragma once
// The analytics context an opened window or popup carries: where it was opened from, the
// screen it opened over, and extra payload fields. Every setup holds one and the UI manager's
// activation events pass it on.

#include <string>
#include <utility>
#include <vector>

namespace Client {

class AnalyticsOverlayMetadata {
public:
    AnalyticsOverlayMetadata() = default;
    AnalyticsOverlayMetadata(std::string source, std::string currentScreen)
        : Source(std::move(source)), CurrentScreen(std::move(currentScreen)) {}

    // Metadata from a source name and the screen the analytics reporter names at this moment.
    static AnalyticsOverlayMetadata WithCurrentScreen(std::string source);

    // Metadata of one extra payload field.
    static AnalyticsOverlayMetadata WithField(std::string field, std::string value) {
        AnalyticsOverlayMetadata metadata;
        metadata.Payload.emplace_back(std::move(field), std::move(value));
        return metadata;
    }

    static constexpr const char* WindowNameField = "Name";

    // Metadata that names the window (payload field "Name").
    static AnalyticsOverlayMetadata WithWindowName(std::string name) {
        AnalyticsOverlayMetadata metadata;
        metadata.Payload.emplace_back(WindowNameField, std::move(name));
        return metadata;
    }

    std::string Source;
    std::string CurrentScreen;
    // In the order they were added.
    std::vector<std::pair<std::string, std::string>> Payload;

    bool operator==(const AnalyticsOverlayMetadata&) const = default;
};

}  // namespace Client
