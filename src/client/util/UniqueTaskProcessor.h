#pragma once
// Runs asynchronous work so that only the latest run lives: a new run cancels the one before,
// and a run whose source was cancelled never ends successfully, even when its work does.
// Disposing is explicit, as for the cancellation sources: a processor destroyed mid-run leaves
// that run to end on its own. Main thread only.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {

class UniqueTaskProcessor {
public:
    using TaskDelegate = std::function<Tasks::Task<void>(Tasks::CancellationToken cancellationToken)>;

    UniqueTaskProcessor() = default;
    UniqueTaskProcessor(const UniqueTaskProcessor&) = delete;
    UniqueTaskProcessor& operator=(const UniqueTaskProcessor&) = delete;

    // Cancels the current run, then starts this one on a new source, linked to the additional
    // tokens when there are any. The task ends with the work's error, cancelled when the work
    // was cancelled or the source was cancelled meanwhile, else successfully.
    Tasks::Task<void> Process(TaskDelegate taskDelegate, std::span<const Tasks::CancellationToken> additionalTokens = {});
    Tasks::Task<void> Process(TaskDelegate taskDelegate, std::initializer_list<Tasks::CancellationToken> additionalTokens) {
        return Process(std::move(taskDelegate),
                       std::span<const Tasks::CancellationToken>(additionalTokens.begin(), additionalTokens.size()));
    }

    // Cancels and disposes the current run's source and forgets it; the run ends cancelled and
    // the next Process starts as on a fresh processor.
    void Dispose();

private:
    // Outlives the processor while a run still refers to it.
    struct Current {
        std::optional<Tasks::CancellationTokenSource> source;
    };

    static Tasks::Task<void> Run(std::weak_ptr<Current> current, Tasks::CancellationTokenSource source,
                                 TaskDelegate taskDelegate);

    std::shared_ptr<Current> current_ = std::make_shared<Current>();
};

}  // namespace Client
