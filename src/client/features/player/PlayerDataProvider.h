#pragma once
// The player's ids as the handshake gave them, a session id new on every run, and the device's
// description taken once at construction.

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/IPlayerDataProvider.h"
#include "services/IServiceLocator.h"

namespace Client {

class PlayerDataProvider final : public IPlayerDataProvider,
                                 public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    PlayerDataProvider();
    ~PlayerDataProvider() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    bool IsUserIdObtained() override;
    // Cached once present; an absent id is asked for again at the next read.
    std::optional<std::string> UserId() override;
    std::optional<std::string> StatisticsUserId() override;
    const std::string& SessionId() override;
    const std::string& AppVersion() const override { return appVersion_; }
    const std::string& DeviceId() const override { return deviceId_; }
    const std::string& DeviceName() const override { return deviceName_; }
    const std::string& OSName() const override { return osName_; }

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::optional<std::string> userId_;
    std::optional<std::string> statisticsUserId_;
    std::optional<std::string> sessionId_;
    std::string appVersion_;
    std::string deviceId_;
    std::string deviceName_;
    std::string osName_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PlayerDataProvider, "Client.PlayerDataProvider")
