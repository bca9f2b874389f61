#include "client/core/MetricsWrapper.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "platform/Analytics.h"

namespace Client {

MetricsWrapper& MetricsWrapper::Instance() {
    static MetricsWrapper instance;
    return instance;
}

void MetricsWrapper::ReportEvent(const std::string& eventName, Parameters parameters) noexcept {
    try {
        const auto analytics = Platform::Analytics::Current();
        analytics->ReportEvent(Platform::AnalyticsEvent{eventName, std::move(parameters)});
    } catch (...) {
        try {
            LogManager::GetLogger("MetricsWrapper")
                ->Error(Ember::Format("Exception while reporting analytics event: {0}",
                                      Ember::ExceptionText(std::current_exception())));
        } catch (...) {
            // Reporting must never fail its caller, not even through the log.
        }
    }
}

}  // namespace Client
