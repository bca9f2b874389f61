#pragma once
// The client's one way to send an analytics event: to the platform's analytics SDK. A failure
// to report never reaches the caller.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Client {

class MetricsWrapper {
public:
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static MetricsWrapper& Instance();

    // Logs "Exception while reporting analytics event: {0}" on a failure instead of raising.
    void ReportEvent(const std::string& eventName, Parameters parameters = {}) noexcept;

private:
    MetricsWrapper() = default;
};

}  // namespace Client
