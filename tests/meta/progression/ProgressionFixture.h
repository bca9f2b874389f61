#pragma once
// The meta state with the content manager, the scheduler, the limits, the midnight event and
// the game counters over the game data, with recording glory road and Bramble Siege services,
// a recording bus and a settable command clock.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../config/OfferRegistryFakes.h"
#include "../economy/EconomyFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/ContentConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/modes/ModesServices.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/ProgressionServices.h"
#include "services/IBusPublisher.h"

namespace ProgressionTesting {

// 2023-11-15 00:00 UTC.
constexpr int64_t kDay = 1'700'006'400;
constexpr int64_t kHour = 3600;

// Keeps every unlock notice as content key and flag in call order, so a test can check the
// sequence as well as the number of calls.
struct GloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig& content, bool isUnlocked) override {
        calls.emplace_back(content.Key(), isUnlocked);
    }
    std::vector<std::pair<std::string, bool>> calls;
};

struct BrambleSiege final : Meta::Managers::BrambleSiegeService {
    void IncreaseGamesPlayed() override { ++games; }
    int games = 0;
};

struct Progression : MetaStateTesting::MetaState {
    Progression() {
        // The pointer has an empty owner, so the locator does not keep the config manager alive.
        // It belongs to the config member below and must not be used through the locator once this
        // fixture is gone.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::GloryRoadService>(gloryRoad);
        locator.Register<Meta::Managers::BrambleSiegeService>(brambleSiege);
        Meta::Dependencies::RegisterProgression(locator);
        locator.Register<Meta::Managers::IOfferService>(offers);
        locator.Register<Meta::Managers::IShopOfferFactory>(
            std::make_shared<Model::Configs::Testing::FakeShopOfferFactory>());
        // The clock starts at 06:00 UTC, six hours into kDay and 18 hours before the next
        // midnight, so small time steps do not cross a day border.
        clock->SetTimestamp(kDay + 6 * kHour);
    }

    // Dereferences the result unchecked, so T must be registered.
    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }
    const Model::Configs::ContentConfig& Content(const std::string& key) { return *config->ContentTable()->Item(key); }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<EconomyTesting::Bus> bus = std::make_shared<EconomyTesting::Bus>();
    std::shared_ptr<GloryRoad> gloryRoad = std::make_shared<GloryRoad>();
    std::shared_ptr<BrambleSiege> brambleSiege = std::make_shared<BrambleSiege>();
    std::shared_ptr<Model::Configs::Testing::FakeOfferRegistry> offers =
        std::make_shared<Model::Configs::Testing::FakeOfferRegistry>();
};

}  // namespace ProgressionTesting
