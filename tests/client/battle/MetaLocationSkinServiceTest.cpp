// The battle's location questions reach the player's location skins: a campaign battle loads
// the location of the skin the player selected.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/battle/FixtureConfigManager.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/LocationSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IBossManager.h"
#include "client/battle/MetaLocationSkinService.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Modes::BattleMode;

struct Bus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { names.emplace_back(message.Name); }
    std::vector<std::string> names;
};
// Errors, warnings and plain messages go into one list in the order they arrive.
struct Logger final : Meta::Managers::ILogger {
    void LogError(const std::string& m) override { lines.push_back(m); }
    void Log(const std::string& m) override { lines.push_back(m); }
    void LogWarning(const std::string& m) override { lines.push_back(m); }
    std::vector<std::string> lines;
};

// A battle service reduced to fixed answers: campaign mode, no war running, no units. Its setters
// and commands do nothing, so the test can load a location without a real battle.
class CampaignBattle final : public Battle::IBattleService {
public:
    // There is no battle record here; the mode is available from CurrentBattleMode instead.
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    Battle::CharacterGroup WinnerGroup() const override { return Battle::CharacterGroup::Player; }
    BattleMode CurrentBattleMode() const override { return BattleMode::Campaign; }
    bool IsWarRunning() const override { return false; }
    void SetupContext(std::shared_ptr<Battle::BattleContext>) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    FixMath::F64Vec3 FlagPosition() const override { return FixMath::F64Vec3::Zero(); }
    void SetFlagPosition(FixMath::F64Vec3) override {}
    Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
};
// Answers with an empty id, as the battle in this test has no boss.
class NoBoss final : public Battle::IBossManager {
public:
    std::string BossId() override { return {}; }
};

// Loads the campaign location twice through one LocationWrap, before and after a skin is unlocked,
// and compares the result with the registry's own entries.
TEST(MetaLocationSkinService, ACampaignBattleLoadsTheSelectedSkinsLocation) {
    // The bundled data with one more campaign skin.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    // A skin's key and its location are different ids: arena_look leads to location_arena. The
    // test can therefore tell whether the skin was resolved to its location or its key was used
    // directly.
    config.SetTable("campaignLocationSkin", R"({
      "location_default": {"Key": "location_default", "LocationTemplateId": "location_ember_valley"},
      "arena_look": {"Key": "arena_look", "LocationTemplateId": "location_arena"}})");

    // Two separate locators: this one holds the player's side, the next one the battle's. The skin
    // service reaches the battle only through the MetaLocationSkinService registered there.
    Meta::Core::ServiceLocation::ServiceLocatorCore meta;
    meta.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
    // Aliases an empty shared pointer, so this one owns nothing and never deletes the manager. The
    // fixture stays the owner and has to outlive the locator, which it does by being declared
    // first.
    meta.Register<Model::Configs::IConfigManager>(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
    meta.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<Bus>());
    meta.Register<Meta::Managers::ILogger>(std::make_shared<Logger>());
    meta.Register<Meta::Managers::LocationSkinService>();
    // Fetched once and used twice: the adapter wraps this instance, and the test unlocks the skin
    // on it, so the battle sees the change.
    auto skins = meta.GetInstance<Meta::Managers::LocationSkinService>();

    Meta::Core::ServiceLocation::ServiceLocatorCore battle;
    battle.Register<Battle::IBattleServiceBus>(std::make_shared<Battle::BattleServiceBus>());
    battle.Register<Meta::Managers::ILogger>(std::make_shared<Logger>());
    battle.Register<Battle::BattleTimeManager>(std::make_shared<Battle::BattleTimeManager>());
    battle.Register<Battle::BattleTimerService>(std::make_shared<Battle::BattleTimerService>());
    battle.Register<Battle::IBattleService>(std::make_shared<CampaignBattle>());
    // Kept in a local variable so that the expected entries come from the same registry that the
    // location loads from.
    auto registry = std::make_shared<Battle::LocationSharedDataRegistry>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    battle.Register<Battle::LocationSharedDataRegistry>(registry);
    battle.Register<Battle::BattleRandom>(std::make_shared<Battle::BattleRandom>());
    battle.Register<Battle::IParallelJob::ParallelJobFactory>(Battle::ParallelJob::Factory());
    battle.Register<Battle::NavigationSystem>(std::make_shared<Battle::NavigationSystem>());
    battle.Register<Battle::IBossManager>(std::make_shared<NoBoss>());
    battle.Register<Battle::ILocationSkinService>(std::make_shared<MetaLocationSkinService>(skins));
    // Registered by type, with no ready instance, after the battle services above, so they are all
    // in place when the next line asks for it.
    battle.Register<Battle::LocationWrap>();
    auto location = battle.GetInstance<Battle::LocationWrap>();

    // Nothing has been unlocked yet, so the default skin applies: location_default leads to
    // location_ember_valley.
    location->LoadLocationData(BattleMode::Campaign);
    EXPECT_EQ(location->GetCurrentSharedData(), registry->Get("location_ember_valley"));

    // No separate call selects the skin, so unlocking it must also make it the selected one. Item
    // is dereferenced without a check, which relies on the arena_look row set above.
    skins->UnlockSkin(*config->CampaignLocationSkinTable()->Item("arena_look"));
    // The same LocationWrap loads again, so it has to ask for the selected skin on each load and
    // not hold on to the first answer.
    location->LoadLocationData(BattleMode::Campaign);
    // Guards the comparison below, where two null results would count as equal.
    ASSERT_NE(registry->Get("location_arena"), nullptr);
    EXPECT_EQ(location->GetCurrentSharedData(), registry->Get("location_arena"));
    // The key compared here is a location id, not the skin key arena_look.
    EXPECT_EQ(battle.GetInstance<Battle::ILocationSkinService>()->GetArenaSkin()->Key(), "location_arena");
}

}  // namespace
}  // namespace Client
