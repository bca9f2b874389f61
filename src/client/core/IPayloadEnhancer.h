#pragma once
// A payload enricher: adds its fields to every analytics event's payload before it is held or
// sent. The common one is MetricsWrapper's own; scoped ones are registered with it under a key.

#include "client/core/AnalyticsPayload.h"

namespace Client {

class IPayloadEnhancer {
public:
    virtual ~IPayloadEnhancer();
    virtual void Enhance(AnalyticsPayload& payload) = 0;
};

// The fields every event carries: "device_id", "client_time" and "client_uxtimestamp", from
// one reading of the device's local clock. The analytics side reads "client_time" as a local
// time followed by "Z" and "client_uxtimestamp" as the local wall clock counted as UTC.
class PayloadEnhancer : public IPayloadEnhancer {
public:
    PayloadEnhancer() = default;
    ~PayloadEnhancer() override;
    void Enhance(AnalyticsPayload& payload) override;
};

}  // namespace Client
