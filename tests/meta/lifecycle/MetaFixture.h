#pragma once
// The whole meta over the game data and a fresh in-memory save, with quiet host services: a
// recording bus, a logger and analytics that keep nothing, watchers that add nothing.

#include <memory>
#include <string>
#include <vector>

#include "../state/MetaStateFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/rules/Processor.h"
#include "meta/state/ISaveDataHashProvider.h"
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

struct QuietQuestPoints final : Meta::Managers::IQuestPointWatcher {
    void Add(int32_t) override {}
};

struct WholeMeta : MetaStateTesting::MetaState {
    WholeMeta() {
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Managers::ILogger>(logger);
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<QuietAnalytics>());
        Meta::Dependencies::RegisterServerWallet(locator);
        locator.Register<Meta::Managers::IQuestPointWatcher>(std::make_shared<QuietQuestPoints>());
        Meta::Dependencies::RegisterMeta(locator);
        // Unless the meta registers it already.
        locator.TryRegister(Meta::Core::ServiceLocation::ServiceType::Of<Meta::Command::IProcessor>(),
                            [] { return std::make_shared<Meta::Command::Processor>(); });
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        clock->SetTimestamp(kNow);
        serverClock->SetNow(kNow);
    }

    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }
    int32_t Hash() { return Get<Meta::Managers::SaveData::ISaveDataHashProvider>().GetFullStateHash(); }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<QuietLogger> logger = std::make_shared<QuietLogger>();
    std::shared_ptr<Events> bus = std::make_shared<Events>();
};

}  // namespace LifecycleTesting
