/*
 * Answers identity questions from values cached in the object: the device and app details are read
 * in the constructor, the two user ids are fetched from the auth manager on demand, and the
 * session id is generated at its first read. The getters work without Initialize, falling back to
 * the global locator.
 */
#include "client/features/player/PlayerDataProvider.h"

#include "base/Guid.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthInfoManager.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace Client {
namespace {

// Turns an empty id into an absent one, so the caches below stay unset and the next read tries
// again.
std::optional<std::string> Present(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}

}  // namespace

PlayerDataProvider::PlayerDataProvider()
    : appVersion_(Platform::Application::Version()),
      deviceId_(Platform::Device::DeviceUniqueIdentifier()),
      deviceName_(Platform::Device::DeviceModel()),
      osName_(Platform::Device::OperatingSystem()) {}

PlayerDataProvider::~PlayerDataProvider() = default;

void PlayerDataProvider::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) { locator_ = &locator; }

bool PlayerDataProvider::IsUserIdObtained() { return UserId().has_value(); }

std::optional<std::string> PlayerDataProvider::UserId() {
    // Once filled, the cache is never refreshed, so a later change of the id in the auth manager
    // does not show here.
    if (!userId_.has_value()) {
        auto& locator = locator_ != nullptr ? *locator_ : ServiceLocator::Instance();
        userId_ = Present(locator.GetInstance<Net::AuthInfoManager>()->UserId());
    }
    return userId_;
}

std::optional<std::string> PlayerDataProvider::StatisticsUserId() {
    if (!statisticsUserId_.has_value()) {
        auto& locator = locator_ != nullptr ? *locator_ : ServiceLocator::Instance();
        statisticsUserId_ = Present(locator.GetInstance<Net::AuthInfoManager>()->StatUserId());
    }
    return statisticsUserId_;
}

const std::string& PlayerDataProvider::SessionId() {
    // Generated once, so the returned reference keeps naming the same id for this object's
    // lifetime.
    if (!sessionId_.has_value()) {
        sessionId_ = Ember::NewGuidString();
    }
    return *sessionId_;
}

}  // namespace Client
