#include "client/features/ads/RateManager.h"

#include "client/core/LogManager.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.RateManager");
    return logger;
}

}  // namespace

RateManager::RateManager() = default;
RateManager::~RateManager() = default;

void RateManager::RequestRateUs() { Logger()->Info("RequestRateUs"); }

void RateManager::RateApp() {
    Logger()->Info("RateApp");
    Platform::InAppReview::Current()->RequestReview();
}

}  // namespace Client
