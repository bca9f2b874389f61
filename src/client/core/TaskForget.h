#pragma once
// Starting a task that nobody awaits: its failure is logged and dropped, never left unseen.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/Task.h"
#include "client/core/logging/ILog.h"

namespace Client::Tasks {

namespace Detail {
template <typename T>
Task<void> ObserveToEnd(Task<T> task, std::shared_ptr<ILog> log, std::string what) {
    try {
        co_await task;
    } catch (...) {
        if (log != nullptr) {
            log->Error(Ember::Format("{0} failed: {1}", what, Ember::ExceptionText(std::current_exception())));
        }
    }
}
}  // namespace Detail

template <typename T>
void Forget(Task<T> task, std::shared_ptr<ILog> log, std::string what) {
    static_cast<void>(Detail::ObserveToEnd(std::move(task), std::move(log), std::move(what)));
}

}  // namespace Client::Tasks
