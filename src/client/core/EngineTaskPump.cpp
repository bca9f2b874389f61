/*
 * Ties the main task scheduler to an engine: one hook runs pending tasks, a second runs
 * end-of-frame waits, and a clock adapter passes on the engine's times and frame count. The pump's
 * constructor sets up all three and its destructor undoes them, so pumps that overlap must be
 * destroyed in reverse order to restore the right clock.
 */
#include "client/core/EngineTaskPump.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/Task.h"

namespace Client::Tasks {

namespace {

std::shared_ptr<Platform::IEngine> Require(std::shared_ptr<Platform::IEngine> engine) {
    if (!engine) {
        throw Ember::ArgumentNullException("engine");
    }
    return engine;
}

}  // namespace

EngineFrameClock::EngineFrameClock(std::shared_ptr<Platform::IEngine> engine) : engine_(Require(std::move(engine))) {}

double EngineFrameClock::GameTime() const { return engine_->Clock().GameTime(); }

double EngineFrameClock::RealTime() const { return engine_->Clock().RealtimeSinceStartup(); }

int64_t EngineFrameClock::FrameCount() const { return engine_->Clock().FrameCount(); }

EngineTaskPump::EngineTaskPump(std::shared_ptr<Platform::IEngine> engine) {
    // Checked here because the hook registrations dereference engine before EngineFrameClock makes
    // its own check.
    Require(engine);
    auto& scheduler = TaskScheduler::Main();
    hook_ = engine->AddFrameHook(Platform::FrameStep::Tasks, [] { TaskScheduler::Main().RunPending(); });
    endOfFrameHook_ =
        engine->AddFrameHook(Platform::FrameStep::BeforeRender, [] { TaskScheduler::Main().RunEndOfFrame(); });
    // Comes last because it moves engine away, which the registrations above still need.
    previousClock_ = scheduler.InstallClock(std::make_shared<EngineFrameClock>(std::move(engine)));
}

EngineTaskPump::~EngineTaskPump() {
    hook_.Remove();
    endOfFrameHook_.Remove();
    TaskScheduler::Main().InstallClock(std::move(previousClock_));
}

}  // namespace Client::Tasks
