#pragma once
// The bridge to the app's native analytics code: on activation it hands the native side a
// facade, and the native events come back through MetricsWrapper like the program's own.

#include <functional>
#include <memory>
#include <string>

#include "client/core/AnalyticsPayload.h"
#include "platform/Analytics.h"

namespace Client {

using AnalyticsReportMethod = std::function<void(const std::string& eventName, AnalyticsPayload& payload)>;

class INativeAnalytics {
public:
    virtual ~INativeAnalytics();
    virtual void Initialize() = 0;
};

// What the native side calls: the payload text is parsed (numbers to integers or floating
// values, nested objects and arrays kept as JSON) and reported through the callback.
class AndroidSendEventFacade final : public Platform::AnalyticsFacade {
public:
    explicit AndroidSendEventFacade(AnalyticsReportMethod callback);
    ~AndroidSendEventFacade() override;
    void sendEvent(const std::string& eventName, const std::string& payloadJson) override;

    static AnalyticsPayload ParsePayload(const std::string& payloadJson);

private:
    AnalyticsReportMethod callback_;
};

class AndroidAnalytics final : public INativeAnalytics {
public:
    explicit AndroidAnalytics(AnalyticsReportMethod reportEventMethod);
    ~AndroidAnalytics() override;
    void Initialize() override;

private:
    AnalyticsReportMethod reportEventMethod_;
};

}  // namespace Client
