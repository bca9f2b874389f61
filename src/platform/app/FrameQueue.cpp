/*
 * Post stamps each callback with an absolute frame, and RunDue, hooked to the engine's input step,
 * takes the due ones out under the same lock.
 */
#include "platform/app/FrameQueue.h"

#include <algorithm>

namespace Platform {

FrameQueue::FrameQueue(IEngine& engine)
    : engine_(engine), hook_(engine.AddFrameHook(FrameStep::Input, [this] { RunDue(); })) {}

void FrameQueue::Post(int32_t frames, std::function<void()> work) {
    std::lock_guard lock(lock_);
    // Zero or negative counts become 1: work posted at frame 10 with 0 is due at frame 11.
    items_.push_back({engine_.Clock().FrameCount() + std::max(frames, 1), std::move(work)});
}

size_t FrameQueue::Pending() const {
    std::lock_guard lock(lock_);
    return items_.size();
}

void FrameQueue::RunDue() {
    const int32_t frame = engine_.Clock().FrameCount();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(lock_);
        // Later items move to the front and due ones to the back, both still in posting order.
        auto keep = std::stable_partition(items_.begin(), items_.end(),
                                          [frame](const Item& item) { return item.dueFrame > frame; });
        for (auto it = keep; it != items_.end(); ++it) due.push_back(std::move(it->work));
        items_.erase(keep, items_.end());
    }
    // Outside the lock: an answer may post the next one, which waits for a later frame.
    for (auto& work : due) work();
}

}  // namespace Platform
