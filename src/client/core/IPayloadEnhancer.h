#pragma once
// A payload enricher: adds its fields to every analytics event's payload before it is held or
// sent. Registered with MetricsWrapper under a key.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Client {

using AnalyticsPayload = std::vector<std::pair<std::string, std::optional<std::string>>>;

class IPayloadEnhancer {
public:
    virtual ~IPayloadEnhancer();
    virtual void Enhance(AnalyticsPayload& payload) = 0;
};

// Sets key to value, replacing the first existing entry of that key.
void SetPayloadField(AnalyticsPayload& payload, const std::string& key, std::optional<std::string> value);
bool HasPayloadField(const AnalyticsPayload& payload, const std::string& key);

}  // namespace Client
