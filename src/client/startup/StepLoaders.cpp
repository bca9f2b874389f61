#include "client/startup/StepLoaders.h"

#include "client/core/MetricsWrapper.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "platform/Application.h"
#include "platform/PlatformSettings.h"
#include "platform/render/RenderSettings.h"

namespace Client::Startup {
namespace {

bool qualityLoadCompleted = false;
bool analyticsLoadCompleted = false;

}  // namespace

bool LockStep() { return Platform::PlatformSettings::Current()->WebMode == Platform::WebRequestMode::LockStep; }

PlaceholderLoader::~PlaceholderLoader() = default;

void PlaceholderLoader::Process() {
    if (processed_) return;
    processed_ = true;
    OnCompleted();
}

QualitySetter::~QualitySetter() = default;
bool QualitySetter::IsLoadCompleted() { return qualityLoadCompleted; }
void QualitySetter::ResetLoadCompleted() { qualityLoadCompleted = false; }
void QualitySetter::Load() {
    Platform::Application::SetTargetFrameRate(60);
    Platform::Application::SetSleepTimeout(Platform::Application::NeverSleep);
    Platform::RenderState::Current()->Quality().SetQualityLevel(0, true);
    qualityLoadCompleted = true;
}

AnalyticsEnhancer::~AnalyticsEnhancer() = default;
bool AnalyticsEnhancer::IsLoadCompleted() { return analyticsLoadCompleted; }
void AnalyticsEnhancer::ResetLoadCompleted() { analyticsLoadCompleted = false; }
Tasks::Task<void> AnalyticsEnhancer::GetTask() {
    co_await MetricsWrapper::Instance().EnableFullPayloadAsync();
    MetricsWrapper::Instance().AddScopedEnhancer("ArenaPlayerPayloadEnhancer",
                                                 std::make_shared<ArenaPlayerPayloadEnhancer>());
    analyticsLoadCompleted = true;
}

ConfigRunLoader::~ConfigRunLoader() = default;

}  // namespace Client::Startup
