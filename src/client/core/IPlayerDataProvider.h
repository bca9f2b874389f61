#pragma once
// The player's identity and the device's description, for services that send them along.

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class IPlayerDataProvider : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IPlayerDataProvider() override;

    virtual bool IsUserIdObtained() = 0;
    virtual std::optional<std::string> UserId() = 0;
    virtual std::optional<std::string> StatisticsUserId() = 0;
    virtual const std::string& SessionId() = 0;
    virtual const std::string& AppVersion() const = 0;
    // Personal data: callers decide where it may go; never logged.
    virtual const std::string& DeviceId() const = 0;
    virtual const std::string& DeviceName() const = 0;
    virtual const std::string& OSName() const = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IPlayerDataProvider, "Client.IPlayerDataProvider")
