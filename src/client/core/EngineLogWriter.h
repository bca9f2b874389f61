#pragma once

#include "client/core/logging/ILogWriter.h"

namespace Client {

// Hands finished log lines to the engine console.
class EngineLogWriter : public ILogWriter {
public:
    void WriteLog(const std::string& message) override;
    void WriteLogWarning(const std::string& message) override;
    void WriteLogError(const std::string& message) override;
    void WriteException(const std::exception_ptr& e, const std::string& message) override;
};

}  // namespace Client
