/*
 * Forwards each line to the engine that is current at the time of the call, holding no engine
 * itself. Exceptions go out at error level, with the message on the first line and the exception's
 * text below it.
 */
#include "client/core/EngineLogWriter.h"

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "platform/Engine.h"

namespace Client {

void EngineLogWriter::WriteLog(const std::string& message) { Platform::Engine::Current()->Log(message); }

void EngineLogWriter::WriteLogWarning(const std::string& message) {
    Platform::Engine::Current()->LogWarning(message);
}

void EngineLogWriter::WriteLogError(const std::string& message) {
    Platform::Engine::Current()->LogError(message);
}

void EngineLogWriter::WriteException(const std::exception_ptr& e, const std::string& message) {
    Platform::Engine::Current()->LogError(Ember::Format("Exception: {0}\n{1}", message, Ember::ExceptionText(e)));
}

}  // namespace Client
