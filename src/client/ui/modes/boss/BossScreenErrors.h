#pragma once
// The boss screens' failure path: a cancellation is only logged, anything else goes to the
// boss exception handler that consumes every failure and prints through the given popup.

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Client::Boss {

using BossErrorPrinter =
    std::function<void(const std::exception_ptr& exception, const std::string& description, const std::vector<std::string>& codes)>;

// The failure is a cancellation (of any depth of aggregation, as the handler sees it).
bool IsCancellation(const std::exception_ptr& exception);
void HandleBossException(const std::exception_ptr& exception, BossErrorPrinter print);
// The mode controller's error popup with that OK action; nothing without a controller.
BossErrorPrinter BossErrorPopup(std::function<void()> okAction);

}  // namespace Client::Boss
