/*
 * Measures the time from construction to the first Dispose call, which the destructor makes if
 * nobody did earlier, and writes it as one info line. The logger is fetched on first use and then
 * shared by all reporters.
 */
#include "client/core/DurationReporter.h"

#include <memory>
#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Log() {
    static const std::shared_ptr<ILog> log = LogManager::GetLogger("Client.DurationReporter");
    return log;
}

}  // namespace

DurationReporter::DurationReporter(std::string id, std::string caller)
    : id_(std::move(id)), caller_(std::move(caller)), stopwatch_(Platform::Stopwatch::StartNew()) {}

void DurationReporter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before logging, so the destructor does not repeat a failed attempt.
    disposed_ = true;
    try {
        Log()->Info(Ember::Format("{0}: {1} completed in {2}ms", caller_, id_, stopwatch_.ElapsedMilliseconds()));
    } catch (...) {
        // Runs from destructors: a failed line must not end the program.
    }
}

}  // namespace Client
