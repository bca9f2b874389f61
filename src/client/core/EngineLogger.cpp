/*
 * Passes each message unchanged to the matching log level of whichever engine is current when the
 * call is made.
 */
#include "client/core/EngineLogger.h"

#include "platform/Engine.h"

namespace Client {

void EngineLogger::LogError(const std::string& message) { Platform::Engine::Current()->LogError(message); }
void EngineLogger::Log(const std::string& message) { Platform::Engine::Current()->Log(message); }
void EngineLogger::LogWarning(const std::string& message) { Platform::Engine::Current()->LogWarning(message); }

}  // namespace Client
