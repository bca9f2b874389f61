/*
 * Time-based loaders poll a clock in Process, while the Load steps do their work in one call. A
 * loader that has to stop the queue, on a cancelled token, a passed time-out or a lacking
 * template, does so by throwing.
 */
#include "client/startup/Loaders.h"

#include <chrono>

#include "platform/SceneNode.h"
#include "platform/time/Time.h"

namespace Client::Startup {

namespace {

double LocalClockSeconds() {
    return std::chrono::duration<double>(Platform::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace

TimeLoader::~TimeLoader() = default;
CheckCancellationToken::~CheckCancellationToken() = default;
AirTestInitializer::~AirTestInitializer() = default;

void TimeLoader::Begin() { end_ = Platform::Time::RealtimeSinceStartup() + duration_; }

void TimeLoader::Process() {
    const float now = Platform::Time::RealtimeSinceStartup();
    // With a duration of 4 begun at 6, end_ is 10, and now = 7 gives 1 - 3 / 4 = 0.25. A duration
    // of zero or less reports 1 without dividing.
    progress_ = duration_ > 0.0f ? 1.0f - (end_ - now) / duration_ : 1.0f;
    isComplete_ = now >= end_;
}

void CheckCancellationToken::Load() {
    if (token_.IsCancellationRequested()) throw Ember::OperationCanceledException();
}

// Measured on the UTC wall clock from construction, not from Begin: 1500 ms puts the finish 1.5 s
// after this moment.
DebugRestartLoadingQueueLoader::DebugRestartLoadingQueueLoader(int64_t timeoutMs)
    : finishAt_(LocalClockSeconds() + static_cast<double>(timeoutMs) / 1000.0) {}

DebugRestartLoadingQueueLoader::~DebugRestartLoadingQueueLoader() = default;

void DebugRestartLoadingQueueLoader::Process() {
    if (LocalClockSeconds() > finishAt_) throw RestartException();
}

void AirTestInitializer::Load() {
    auto engine = Platform::Engine::Current();
    auto resource = engine->LoadResource(TemplatePath);
    const auto* original = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
    if (original == nullptr) {
        throw Ember::InvalidOperationException("No template at \"" + std::string(TemplatePath) + "\"");
    }
    engine->Instantiate(*original).SetName(std::string(AgentName));
}

}  // namespace Client::Startup
