#pragma once
// The logger of the engine-free libraries, writing to the engine console.

#include <string>

#include "base/TypeName.h"
#include "services/ILogger.h"

namespace Client {

class EngineLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string& message) override;
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EngineLogger, "Client.EngineLogger")
