// The formations window's service over a small player with the real meta services: slot
// availability by level and by the slot before, purchase through the wallet and the unlock
// command, names, and applying a formation after the placed hero left the battlefield. And
// the army ratings, computed once until an army event.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/PlayerFormationConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/modes/BattleInfoBuilderFixture.h"
#include "records/army/FormationSaveData.h"
#include "records/army/SquadData.h"

namespace Client {
namespace {

using Meta::Managers::SaveData::Formations::FormationDataEntry;
using Model::Configs::PlayerFormationConfig;
using Strings = std::vector<std::string>;

// The texts of the formations window, with their placeholders.
class FormationTexts final : public ILocalizationSource {
public:
    // A caption is looked up in two steps: the config table turns the caption's key into a text
    // id, and the language file turns that id into the text with its placeholder. So
    // caption_formation_requires_level leads to "requires", then to "Reach level {0}", and with 5
    // to "Reach level 5".
    FormationTexts() {
        config.SetTable("localization", R"({
          "caption_formation_requires_level": {"key": "caption_formation_requires_level", "value": "requires"},
          "caption_formation_unavailable": {"key": "caption_formation_unavailable", "value": "unavailable"},
          "caption_formation_default_name": {"key": "caption_formation_default_name", "value": "default"},
          "NotEnought_hard": {"key": "NotEnought_hard", "value": "hard"}
        })");
        config.SetFile("/localization/en.json", R"({"requires": "Reach level {0}", "unavailable": "Open formation {0} first",
          "default": "Formation {0}", "hard": "Not enough gems"})");
    }
    // The pointer is built on an empty owner, so it shares no ownership and frees nothing. The
    // manager belongs to the config member and is gone when this object is.
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

// Records each command as "Name json", calls the probe, then runs the meta's processor.
class RecordingCommands final : public IClientCommandProcessor {
public:
    explicit RecordingCommands(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    // The command is noted and the probe called before the command runs, so a probe sees the state
    // the service left behind and not yet the command's own effect. The applying test depends on
    // this order.
    void ProcessInvocation(ICommandInvocation& command) override {
        commands.push_back(std::string(command.ShortName()) + " " + command.WriteJson());
        if (probe) probe();
        command.ResolveProcessor(locator_);
        // The run has to be finished when it returns, since the tests read the wallet and the
        // formations straight after the service call without waiting.
        EXPECT_TRUE(command.Run().IsCompletedSuccessfully()) << commands.back();
    }
    Strings commands;
    std::function<void()> probe;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

// Hands out a hero the test owns; null stands for no placed hero.
class PlacedHero final : public IHeroInstanceSource {
public:
    Battle::Unit* HeroInstance() const override { return hero; }
    Battle::Unit* hero = nullptr;
};

// The battle's battlefield owner without the battle around it.
class FieldOwner final : public Battle::BattlefieldService {
public:
    void Initialize(Battle::IServiceLocator&) override {}
    Battle::Battlefield* CurrentBattlefield() const override { return field; }
    Battle::Battlefield* field = nullptr;
};

// One player at a given campaign level, with test doubles for the commands, the hero and the
// battlefield registered beside the real formation service. The tests act through Service() and
// read the outcome from Owned(), Hard() and the recorded commands.
struct Formations : BattleInfoTesting::Player {
    explicit Formations(int32_t campaignLevel) : Player(campaignLevel) {
        locator.Register<IClientCommandProcessor>(commands);
        locator.Register<IHeroInstanceSource>(hero);
        locator.Register<Battle::BattlefieldService>(owner);
        locator.Register<FormationServiceClient>();
        Get<Meta::Managers::FormationService>().InitializeSystem();
        // The source is one process-wide pointer, here to this object's texts. While two of these
        // objects are alive, as in the buying test, the one built last supplies the texts.
        Localization::SetProcessSource(&texts);
    }
    // The texts die with this object, so the process-wide pointer must not go on pointing at them.
    ~Formations() { Localization::SetProcessSource(nullptr); }

    FormationServiceClient& Service() { return Get<FormationServiceClient>(); }
    const PlayerFormationConfig& Slot(const std::string& key) {
        PlayerFormationConfig* slot = nullptr;
        EXPECT_TRUE(config->PlayerFormationTable()->TryGetValue(key, slot)) << key;
        return *slot;
    }
    Strings Owned() {
        Strings keys;
        for (const auto& entry : Get<Meta::Managers::FormationService>().EnumerateFormations()) keys.push_back(entry->Key());
        return keys;
    }
    // Returns a live reference into the wallet, first adding an entry of 0 when there is none. A
    // test can set the balance through it and later read what a purchase left.
    int32_t& Hard() {
        auto& amounts = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
        if (!amounts.ContainsKey("hard")) amounts.SetItem("hard", 0);
        return amounts.Item("hard");
    }

    FormationTexts texts;
    // The locator comes from the base Player, which is built before this member, so the reference
    // taken here is valid.
    std::shared_ptr<RecordingCommands> commands = std::make_shared<RecordingCommands>(locator);
    std::shared_ptr<PlacedHero> hero = std::make_shared<PlacedHero>();
    std::shared_ptr<FieldOwner> owner = std::make_shared<FieldOwner>();
};

// The shipped slots: formation_0 (order 0, free), formation_1 (order 1, from level 5),
// formation_2 (order 2, 100 hard) and formation_3 (order 3, priced without a currency).
TEST(FormationServiceClient, ASlotNeedsALevelAboveItsOwnAndTheSlotBeforeIt) {
    struct Case {
        int32_t level;
        const char* slot;
        bool available;
        std::optional<std::string> message;
    };
    // formation_2 is refused at level 4 because the slot of order 1 before it is missing; the
    // texts count from 1, so that slot is shown as 1 + 1 = 2. At level 6 formation_1 has been
    // opened by the level, and formation_2 becomes available.
    const Case cases[] = {
        {5, "formation_1", false, "Reach level 5"},        // level equal to the slot's is not enough
        {6, "formation_1", true, std::nullopt},            // formation_0 is owned from the start
        {1, "formation_0", true, std::nullopt},            // no slot before the first one
        {4, "formation_2", false, "Open formation 2 first"},  // formation_1 is not owned yet
        {6, "formation_2", true, std::nullopt},
    };
    for (const auto& c : cases) {
        Formations f(c.level);
        // Starts with a text so that an available slot has to clear it; an untouched message would
        // fail the cases that expect none.
        std::optional<std::string> message = "stale";
        EXPECT_EQ(f.Service().IsFormationAvailableForBuy(f.Slot(c.slot), message), c.available) << c.slot << " " << c.level;
        EXPECT_EQ(message, c.message) << c.slot << " " << c.level;
    }
}

TEST(FormationServiceClient, BuyingChecksTheWalletThenUnlocksTheSlotAsBought) {
    Formations f(6);
    // One short of the price of 100, so the refusal comes before a command is sent.
    f.Hard() = 99;
    std::optional<std::string> message;
    EXPECT_FALSE(f.Service().TryBuyFormation(f.Slot("formation_2"), message));
    EXPECT_EQ(message, "Not enough gems");
    EXPECT_TRUE(f.commands->commands.empty());

    f.Hard() = 150;
    EXPECT_TRUE(f.Service().TryBuyFormation(f.Slot("formation_2"), message));
    EXPECT_EQ(message, std::nullopt);
    EXPECT_EQ(f.commands->commands,
              (Strings{R"(FormationUnlockCommand {"FormationKey":"formation_2","AnalyticsData":{"Reason":1,"LevelReached":-1,"CurrencyAmount":100}})"}));
    // The bought slot stands last although its order is below formation_3's: the list follows the
    // gaining of slots, not their order.
    EXPECT_EQ(f.Owned(), (Strings{"formation_0", "formation_1", "formation_3", "formation_2"}));
    EXPECT_EQ(f.Hard(), 50);

    // An unavailable slot answers with its reason and buys nothing.
    Formations early(4);
    // Enough for the price, so the refusal comes from the missing slot before it and not from the
    // wallet.
    early.Hard() = 500;
    EXPECT_FALSE(early.Service().TryBuyFormation(early.Slot("formation_2"), message));
    EXPECT_EQ(message, "Open formation 2 first");
    EXPECT_TRUE(early.commands->commands.empty());
}

TEST(FormationServiceClient, ANameIsThePlayersElseTheSlotsDefaultByItsNumber) {
    Formations f(4);
    // An entry made on the spot is enough: the default name needs just the key, whose slot has
    // order 2, shown as 2 + 1 = 3.
    FormationDataEntry unnamed("formation_2");
    EXPECT_EQ(f.Service().GetFormationName(&unnamed), "Formation 3");
    auto& formations = f.Get<Meta::Managers::FormationService>();
    formations.ChangeName("formation_0", std::string("Vanguard"));
    EXPECT_EQ(f.Service().GetFormationName(formations.GetFormation("formation_0").get()), "Vanguard");
    // An empty name counts as no name, and the default for order 0 returns.
    formations.ChangeName("formation_0", std::string());
    EXPECT_EQ(f.Service().GetFormationName(formations.GetFormation("formation_0").get()), "Formation 1");
    // A key without a slot has no number to show, so the name is empty rather than a default; null
    // gives the same.
    FormationDataEntry unknown("formation_9");
    EXPECT_EQ(f.Service().GetFormationName(&unknown), "");
    EXPECT_EQ(f.Service().GetFormationName(nullptr), "");
}

TEST(FormationServiceClient, ApplyingTakesThePlacedHeroOffTheBattlefieldFirst) {
    Formations f(4);
    Battle::Battlefield field;
    Battle::Unit hero;
    Battle::Unit squad;
    field.Units = {&squad, &hero};
    f.owner->field = &field;
    f.hero->hero = &hero;
    std::vector<Battle::Unit*> seen;
    // Copies the unit list at the moment the command arrives, before it runs. That is how the test
    // tells that the hero was removed first and not as an effect of the command.
    f.commands->probe = [&] { seen = field.Units; };

    f.Service().ApplyFormation("formation_2");  // not owned
    EXPECT_TRUE(f.commands->commands.empty());
    EXPECT_EQ(field.Units.size(), 2u);

    f.Service().ApplyFormation("formation_3");
    EXPECT_EQ(f.commands->commands, (Strings{R"(FormationApplyCommand {"FormationKey":"formation_3"})"}));
    EXPECT_EQ(seen, (std::vector<Battle::Unit*>{&squad}));
    EXPECT_EQ(f.Get<Meta::Managers::FormationService>().SelectedFormationId(), "formation_3");

    // Without a battle or a placed hero the formation still applies.
    f.owner->field = nullptr;
    // The hero pointer is still set here, but there is no field to take it from.
    f.Service().ApplyFormation("formation_3");
    f.hero->hero = nullptr;
    f.owner->field = &field;
    f.Service().ApplyFormation("formation_3");
    EXPECT_EQ(f.commands->commands.size(), 3u);
    EXPECT_EQ(field.Units, (std::vector<Battle::Unit*>{&squad}));
}

// A calculator whose ratings count their computations.
class CountingCalculator final : public Meta::Managers::ArmyPowerCalculator {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    // The value tells which computation it came from: 101 for the first, 102 for the second. A
    // repeated value therefore means the cache answered.
    int32_t CalculatePlayerRating() override { return 100 + ++computed; }
    int32_t computed = 0;
};

class ArmyPowerCalculatorClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The bus is shared by the whole process. It is wiped before the client exists, which
        // removes handlers left by earlier tests and leaves the client's own subscriptions in
        // place.
        ServiceBus::Instance().Wipe();
        locator_.Register<Meta::Managers::ArmyPowerCalculator>(calculator_);
        locator_.Register<ArmyPowerCalculatorClient>();
        client_ = locator_.GetInstance<ArmyPowerCalculatorClient>();
    }
    void TearDown() override {
        // The event test has torn the client down already when this runs, so the client must bear
        // a second call.
        client_->TearDown();
        ServiceBus::Instance().Wipe();
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<CountingCalculator> calculator_ = std::make_shared<CountingCalculator>();
    std::shared_ptr<ArmyPowerCalculatorClient> client_;
};

TEST_F(ArmyPowerCalculatorClientTest, TwoReadsComputeOnceAndEveryArmyEventComputesAgain) {
    EXPECT_EQ(client_->GetCachedPower(), 101);
    EXPECT_EQ(client_->GetCachedPower(), 101);
    EXPECT_EQ(calculator_->computed, 1);

    auto& bus = ServiceBus::Instance();
    using namespace Meta::Managers;
    // The events carry null or empty contents, as what counts is the type that arrives. Each is
    // wrapped in a function so that it is published inside the loop, between two checks.
    const std::vector<std::function<void()>> events = {
        [&] { bus.Publish(EventSquadGained(nullptr, -1)); },
        [&] { bus.Publish(EventSquadRemoved(nullptr)); },
        [&] { bus.Publish(EventSquadUpgraded(nullptr, nullptr, false)); },
        [&] { bus.Publish(EventSquadUpgradedMergeAll({}, {})); },
        [&] { bus.Publish(EventHeroProgressChanged(0, 1, nullptr)); },
        [&] { bus.Publish(EventSquadsChangedBattlefield::Instance()); },
        [&] { bus.Publish(EventHeroChanged(nullptr)); },
        [&] { bus.Publish(EventSquadsChangedInventory::Instance()); },
    };
    // The first event makes the reading 101 + 1 = 102 and the eighth 101 + 8 = 109. The second
    // read in each round shows that an event costs one computation and not one per read.
    int32_t expected = 1;
    for (size_t i = 0; i < events.size(); ++i) {
        events[i]();
        EXPECT_EQ(client_->GetCachedPower(), 101 + expected) << "event " << i;
        EXPECT_EQ(client_->GetCachedPower(), 101 + expected) << "event " << i;
        ++expected;
    }
    EXPECT_EQ(calculator_->computed, 9);

    // Another event leaves the cache alone; after the tear-down none reaches it.
    bus.Publish(EventHeroActivated(nullptr));
    EXPECT_EQ(client_->GetCachedPower(), 109);
    client_->Invalidate();
    EXPECT_EQ(client_->GetCachedPower(), 110);
    client_->TearDown();
    // This event type renewed the rating above, so an unchanged 110 shows that the client no
    // longer listens, while its cached value is still served.
    bus.Publish(EventSquadRemoved(nullptr));
    EXPECT_EQ(client_->GetCachedPower(), 110);
}

TEST(ArmyPowerCalculatorClientOnThePlayer, TheTotalIsKeptApartFromThePlacedArmysRating) {
    ServiceBus::Instance().Wipe();
    BattleInfoTesting::Player p;
    p.locator.Register<ArmyPowerCalculatorClient>();
    auto& ratings = p.Get<ArmyPowerCalculatorClient>();
    auto& calculator = p.Get<Meta::Managers::ArmyPowerCalculator>();
    const int32_t power = ratings.GetCachedPower();
    const int32_t total = ratings.GetCachedTotalPower();
    EXPECT_EQ(power, calculator.CalculatePlayerRating());
    EXPECT_EQ(total, calculator.CalculatePlayerRatingTotal());

    // A squad joins the inventory: the total changes, the placed army's rating does not.
    p.Get<Meta::Managers::PlayerSquadsManager>().AddToInventory(
        std::make_shared<Meta::Army::SquadData>(99, "footman_squad", 3, -1));
    // Without a real rise of the total, the next check could not tell an old cached value from a
    // new one.
    ASSERT_GT(calculator.CalculatePlayerRatingTotal(), total);
    // Adding the squad does not renew the cache by itself; the old total is served until the event
    // is published.
    EXPECT_EQ(ratings.GetCachedTotalPower(), total);
    ServiceBus::Instance().Publish(Meta::Managers::EventSquadsChangedInventory::Instance());
    EXPECT_EQ(ratings.GetCachedTotalPower(), calculator.CalculatePlayerRatingTotal());
    EXPECT_EQ(ratings.GetCachedPower(), power);
    ratings.TearDown();
    ServiceBus::Instance().Wipe();
}

}  // namespace
}  // namespace Client
