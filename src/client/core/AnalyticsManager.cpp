#include "client/core/AnalyticsManager.h"

#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/MetricsWrapper.h"

namespace Client {

const std::shared_ptr<AnalyticsManager>& AnalyticsManager::Instance() {
    static const std::shared_ptr<AnalyticsManager> instance = std::make_shared<AnalyticsManager>();
    return instance;
}

void AnalyticsManager::AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) {
    std::lock_guard guard(lock_);
    payloads_[owner][property] = std::move(value);
}

void AnalyticsManager::CopyPayloadField(const void* fromOwner, const void* toOwner,
                                        Meta::Managers::PayloadProperty property) {
    std::lock_guard guard(lock_);
    const auto from = payloads_.find(fromOwner);
    if (from == payloads_.end()) {
        return;
    }
    const auto value = from->second.find(property);
    if (value == from->second.end()) {
        return;
    }
    std::any copy = value->second;
    payloads_[toOwner][property] = std::move(copy);
}

void AnalyticsManager::Initialize() {
    std::lock_guard lock(lock_);
    initialized_ = true;
}

void AnalyticsManager::EnableUserProfileAttributes() {
    std::lock_guard lock(lock_);
    userProfileAttributes_ = true;
}

bool AnalyticsManager::IsUserProfileAttributesEnabled() const {
    std::lock_guard lock(lock_);
    return userProfileAttributes_;
}

bool AnalyticsManager::IsInitialized() const {
    std::lock_guard lock(lock_);
    return initialized_;
}

AnalyticsManager::Payload AnalyticsManager::TakePayload(const void* owner) {
    std::lock_guard guard(lock_);
    const auto found = payloads_.find(owner);
    if (found == payloads_.end()) {
        return {};
    }
    Payload payload = std::move(found->second);
    payloads_.erase(found);
    return payload;
}

void AnalyticsManager::TrackEvent(const std::string& name, Parameters parameters) {
    MetricsWrapper::Instance().ReportEvent(name, std::move(parameters));
}

AnalyticsOverlayMetadata AnalyticsOverlayMetadata::WithCurrentScreen(std::string source) {
    return AnalyticsOverlayMetadata(std::move(source), AnalyticsManager::Instance()->GetCurrentScreenForAnalytics());
}

std::string AnalyticsManager::GetCurrentScreenForAnalytics() const {
    std::function<std::string()> source;
    {
        std::lock_guard guard(lock_);
        if (!gameLoaded_) return "LoadingScreen";
        source = screenSource_;
    }
    return source ? source() : std::string();
}

void AnalyticsManager::SetGameLoaded(bool isLoaded) {
    std::lock_guard guard(lock_);
    gameLoaded_ = isLoaded;
}

void AnalyticsManager::SetScreenSource(std::function<std::string()> source) {
    std::lock_guard guard(lock_);
    screenSource_ = std::move(source);
}

}  // namespace Client
