/*
 * Holds the work behind several start-up rows: resolving service clients, setting frame rate and
 * quality, enabling analytics and running config steps. The quality and analytics rows record
 * their completion in flags shared by the whole process, which outlive the loader objects. Config
 * steps run inside Begin and, in lock-step mode, also wait there for the background task they
 * started.
 */
#include "client/startup/StepLoaders.h"

#include "client/core/MetricsWrapper.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/lobby/LocationSkinServiceClient.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/ui/shop/services/OfferServiceClient.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/render/RenderSettings.h"

namespace Client::Startup {
namespace {

// The loaders only set and report these flags; Load and GetTask do not test them, so running once
// depends on the caller asking IsLoadCompleted first.
bool qualityLoadCompleted = false;
bool analyticsLoadCompleted = false;

}  // namespace

bool LockStep() { return Platform::PlatformSettings::Current()->WebMode == Platform::WebRequestMode::LockStep; }

DownloadConfigsLoader::~DownloadConfigsLoader() = default;
void DownloadConfigsLoader::Load() { Platform::Engine::Current()->LogWarning("Configs loaded!"); }

ClientServicesLoader::~ClientServicesLoader() = default;
// Resolving is the whole work: the returned clients are dropped here.
void ClientServicesLoader::Load() {
    static_cast<void>(serviceLocator_.GetInstance<RouletteServiceScheduleClient>());
    static_cast<void>(serviceLocator_.GetInstance<Shop::OfferServiceScheduleClient>());
    static_cast<void>(serviceLocator_.GetInstance<Races::RaceServiceScheduleClient>());
    static_cast<void>(serviceLocator_.GetInstance<Races::RaceLeaderboardServiceClient>());
    static_cast<void>(serviceLocator_.GetInstance<LocationSkinServiceClient>());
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
    // Set last, so if enabling the payload throws, the row still counts as not loaded.
    analyticsLoadCompleted = true;
}

ConfigRunLoader::~ConfigRunLoader() = default;

// The step must run before started_ is asked, since the step is what starts the task.
void ConfigRunLoader::Begin() {
    step_();
    if (!started_ || !LockStep()) return;
    // A null task means there is nothing to wait for.
    if (auto task = started_()) task->Wait();
}

}  // namespace Client::Startup
