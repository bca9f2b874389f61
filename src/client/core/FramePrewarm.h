#pragma once
// Work that only fills caches (template reads, a table's derived rows), done a few steps a frame
// while a screen waits, so that the frame which needs it finds it ready instead of doing it all
// at once. Nothing waits for it and nothing it does is shown: a step that fails is dropped, and
// the real use meets the fault and reports it. A step counts as one however long it takes, so a
// run repeats frame for frame on any machine. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/IEngine.h"

namespace Client {

class FramePrewarm {
public:
    using Step = std::function<void()>;

    // Runs stepsPerFrame steps in each frame of the engine from the next one on, first added
    // first, until none is left; the first waitFrames of those frames it leaves to heavier work
    // of their own. Stops when destroyed.
    FramePrewarm(Platform::IEngine& engine, size_t stepsPerFrame, int32_t waitFrames = 0);
    ~FramePrewarm();
    FramePrewarm(const FramePrewarm&) = delete;
    FramePrewarm& operator=(const FramePrewarm&) = delete;

    void Add(Step step);
    size_t Pending() const { return steps_.size(); }
    // One frame's steps (the frame hook's work).
    void RunSteps();

private:
    Platform::IEngine& engine_;
    size_t stepsPerFrame_;
    int32_t waitFrames_;
    std::deque<Step> steps_;
    Platform::HookHandle hook_;
};

}  // namespace Client
