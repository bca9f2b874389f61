#pragma once
// Work due at a later frame's input step: injected application events and the SDK stand-ins'
// answers. Due work runs in the order it was posted, so headless runs repeat.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/IEngine.h"

namespace Platform {

class FrameQueue {
public:
    // Registers on the engine's input step; the engine must outlive the queue.
    explicit FrameQueue(IEngine& engine);

    // Runs work at the input step of the frame `frames` after the current one (at least 1).
    // Callable from any thread.
    void Post(int32_t frames, std::function<void()> work);
    // Work posted and not yet run.
    size_t Pending() const;

private:
    struct Item {
        int32_t dueFrame;
        std::function<void()> work;
    };
    void RunDue();

    IEngine& engine_;
    mutable std::mutex lock_;
    std::vector<Item> items_;  // in posting order
    HookHandle hook_;
};

}  // namespace Platform
