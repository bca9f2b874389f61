/*
 * Forwards each static call to the frame clock of the current engine, so no time is kept here. The
 * clock's doubles are narrowed to float unless the AsDouble form is called.
 */
#include "platform/time/Time.h"

#include "platform/Engine.h"
#include "platform/EngineSlot.h"

namespace Platform {
namespace {

// Asked many times a frame (every view reads the delta): no shared copy under the engine's lock.
FrameClock& Clock() {
    // The installed engine is read straight from its atomic slot. The acquire order lets this
    // thread see what the installing thread wrote before a release store of the pointer. An empty
    // slot falls back to Engine::Current().
    IEngine* engine = Detail::InstalledEngine.load(std::memory_order_acquire);
    return engine != nullptr ? engine->Clock() : Engine::Current()->Clock();
}

}  // namespace

float Time::DeltaTime() { return static_cast<float>(Clock().DeltaTime()); }
float Time::UnscaledDeltaTime() { return static_cast<float>(Clock().UnscaledDeltaTime()); }
float Time::TimeScale() { return static_cast<float>(Clock().TimeScale()); }
void Time::SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
int32_t Time::FrameCount() { return Clock().FrameCount(); }
float Time::GameTime() { return static_cast<float>(Clock().GameTime()); }
double Time::GameTimeAsDouble() { return Clock().GameTime(); }
float Time::UnscaledTime() { return static_cast<float>(Clock().UnscaledTime()); }
double Time::UnscaledTimeAsDouble() { return Clock().UnscaledTime(); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Clock().RealtimeSinceStartup()); }
double Time::RealtimeSinceStartupAsDouble() { return Clock().RealtimeSinceStartup(); }
UtcTime Time::UtcNow() { return Clock().UtcNow(); }
void Time::SetUtcNow(UtcTime now) { Clock().SetUtcNow(now); }

}  // namespace Platform
