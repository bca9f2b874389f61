#pragma once
// The whole meta over the game data and a fresh in-memory save, with quiet host services: a
// recording bus, a logger and analytics that keep nothing, watchers that add nothing and checks
// that refuse.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../composition/HostStandIns.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"

namespace LifecycleTesting {

// 2026-01-10 06:00 UTC.
constexpr int64_t kNow = 1'768'024'800;

struct Events final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { names.emplace_back(message.Name); }
    std::vector<std::string> names;
};

struct QuietLogger final : Meta::Managers::ILogger {
    void LogError(const std::string& message) override { errors.push_back(message); }
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    std::vector<std::string> errors;
};

struct QuietAnalytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void*, Meta::Managers::PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
};

// The game server's composition, with a recording bus in place of its silent one.
struct WholeMeta {
    WholeMeta() {
        // A decorator that never reaches the silent publisher stands in for it.
        locator.Wrap<Meta::Core::Bus::IBusPublisher>(
            std::function<std::shared_ptr<Meta::Core::Bus::IBusPublisher>()>([bus = bus] { return bus; }));
        clock->SetTimestamp(kNow);
        serverClock->SetNow(kNow);
    }

    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }
    template <class T>
    T& Section() {
        return provider->GetRequired<T>();
    }
    int32_t Hash() { return Get<Meta::Managers::SaveData::ISaveDataHashProvider>().GetFullStateHash(); }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<QuietLogger> logger = std::make_shared<QuietLogger>();
    std::shared_ptr<Events> bus = std::make_shared<Events>();
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
    std::shared_ptr<Meta::Managers::SettableServerTimeManager> serverClock =
        std::make_shared<Meta::Managers::SettableServerTimeManager>();
    CompositionTesting::HostCallsPtr host = std::make_shared<CompositionTesting::HostCalls>();
    // Not owned: the fixture's manager outlives the locator.
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta = CompositionTesting::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()), provider,
        logger, std::make_shared<QuietAnalytics>(), clock, serverClock, host);
    Meta::Core::ServiceLocation::IServiceLocator& locator = *meta;
};

}  // namespace LifecycleTesting
