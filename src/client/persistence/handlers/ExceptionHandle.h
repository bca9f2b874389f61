#pragma once
// The one way a caught failure becomes a printed text and analytics reports: its codes are
// collected, then it is offered to the handler, then (when it is an aggregate the handler did
// not take) its direct inner failures one by one, each with the full code set.

#include <exception>
#include <string>
#include <vector>

#include "client/core/errors/ExceptionExtensionHandle.h"
#include "client/persistence/handlers/IExceptionHandler.h"

namespace Client::ExceptionExtensionHandle {

// True when some offer was handled. A failure of the handler itself reaches the caller.
bool Handle(const std::exception_ptr& exception, IExceptionHandler& handler);
// Also hands the collected codes back.
bool Handle(const std::exception_ptr& exception, IExceptionHandler& handler, std::vector<std::string>& codes);

}  // namespace Client::ExceptionExtensionHandle
