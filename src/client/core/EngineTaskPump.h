#pragma once
// Connects the task runtime to the engine: delays read the engine's frame clock, and the main
// scheduler's pump runs once per frame at the engine's tasks step.

#include <memory>

#include "client/core/FrameClock.h"
#include "platform/IEngine.h"

namespace Client::Tasks {

// The engine's frame clock as the task runtime reads it. Holds the engine, so an installed
// clock never reads a destroyed one.
class EngineFrameClock final : public IFrameClock {
public:
    explicit EngineFrameClock(std::shared_ptr<Platform::IEngine> engine);

    double GameTime() const override;
    double RealTime() const override;
    int64_t FrameCount() const override;

private:
    std::shared_ptr<Platform::IEngine> engine_;
};

// While it lives, the main scheduler reads the engine's clock and is pumped at every frame's
// tasks step (end-of-frame waits at its before-render step); destroying it removes the hook and puts the previous clock back.
class EngineTaskPump {
public:
    explicit EngineTaskPump(std::shared_ptr<Platform::IEngine> engine);
    ~EngineTaskPump();

    EngineTaskPump(const EngineTaskPump&) = delete;
    EngineTaskPump& operator=(const EngineTaskPump&) = delete;

private:
    std::shared_ptr<const IFrameClock> previousClock_;
    Platform::HookHandle hook_;
    // End-of-frame waits resume after the layout rebuild of the frame.
    Platform::HookHandle endOfFrameHook_;
};

}  // namespace Client::Tasks
