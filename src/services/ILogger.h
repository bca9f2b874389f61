#pragma once
// The logger of the engine-free libraries (meta rules, config, battle). They resolve it
// from the service locator; the client registers its engine logger, tests a recorder.

#include <string>

#include "services/IServiceLocator.h"

namespace Meta::Managers {

class ILogger : public virtual Core::ServiceLocation::IService {
public:
    virtual void LogError(const std::string& message) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ILogger, "Meta.Managers.ILogger")
