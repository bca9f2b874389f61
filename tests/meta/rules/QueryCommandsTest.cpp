/*
 * Evaluates JSON rules of one command each and checks which service call, event or error comes
 * out. Doubles for heroes, skins, squads, chests and offers append text to a shared call list, the
 * player double answers from a flag, and the publisher keeps its messages. The fixture registers
 * them and adds a few config rows, so a test can tell a failed row lookup from an answer given by
 * a service. Call builds the rule text, Eval runs it, and Error turns a thrown exception into
 * comparable text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../config/TestRegistry.h"
#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/InterfaceConfig.h"
#include "meta/army/ArmyServices.h"
#include "meta/army/PlayerManager.h"
#include "meta/core/EventShowUI.h"
#include "meta/core/IBusPublisher.h"
#include "meta/economy/EconomyServices.h"

namespace {

using Meta::Command::BooleanVar;
using Meta::Command::NullVar;
using Model::Configs::IConfigManager;
namespace Config = Model::Configs;

// Recording doubles: each records its calls as text.
struct Calls {
    // One entry per call, a verb followed by the key, such as "found mira". The order of entries
    // is the order of the calls.
    std::vector<std::string> log;
};
struct Heroes final : Meta::Managers::HeroesManager {
    explicit Heroes(Calls& c) : calls(c) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsHeroFound(const std::string& key) override {
        calls.log.push_back("found " + key);
        // Only "mira" counts as found, although the fixture adds a config row for "oren" as well.
        // That separates a hero that exists in the config from one the player has.
        return key == "mira";
    }
    // Answers true for any hero, while the shards check below answers false, so a test can see
    // from the result which of the two a query used.
    bool IsMaxLevel(const Config::HeroConfig& hero) override {
        calls.log.push_back("max " + hero.Key());
        return true;
    }
    bool IsProgressEnoughForMaxLevel(const std::string& key) override {
        calls.log.push_back("shards " + key);
        return false;
    }
    Calls& calls;
};
struct Skins final : Meta::Managers::HeroSkinManager {
    explicit Skins(Calls& c) : calls(c) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsSkinUnlocked(const Config::HeroSkinConfig& skin) override {
        calls.log.push_back("skin " + skin.Key());
        return true;
    }
    Calls& calls;
};
struct Player final : Meta::Managers::PlayerManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    // Leaves no entry in the call list; tests see it only through the result of the query.
    bool IsPayer() override { return payer; }
    bool payer = false;
};
struct Squads final : Meta::Managers::SquadsManager {
    explicit Squads(Calls& c) : calls(c) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void FoundNewSquad(const Config::TroopsConfig& troops) override { calls.log.push_back("unlock " + troops.Key()); }
    Calls& calls;
};
struct Chests final : Meta::Managers::CardChestService {
    explicit Chests(Calls& c) : calls(c) {}
    // Records only: needs no section, table or collaborator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void OverrideNextTroop(const Config::TroopsConfig& troops) override {
        calls.log.push_back("next " + troops.Key());
    }
    Calls& calls;
};
struct Offers final : Meta::Managers::OfferService {
    explicit Offers(Calls& c) : calls(c) {}
    // Records only: the real registry's collaborators are not here.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void Remove(const std::string& key) override { calls.log.push_back("remove " + key); }
    Calls& calls;
};
struct Publisher final : Meta::Core::Bus::IBusPublisher {
    // Keeps whole messages, so that a test can check the event type before it reads the payload.
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { messages.push_back(std::move(message)); }
    std::vector<Meta::Core::Bus::BusMessage> messages;
};

// The doubles hold references to calls, a member of this fixture, so they all write to the same
// list.
struct QueryCommandsTest : ::testing::Test, RulesTesting::RulesFixture {
    QueryCommandsTest() {
        locator.Register<IConfigManager>(registry);
        locator.Register<Meta::Managers::HeroesManager>(std::make_shared<Heroes>(calls));
        locator.Register<Meta::Managers::HeroSkinManager>(std::make_shared<Skins>(calls));
        locator.Register<Meta::Managers::PlayerManager>(player);
        locator.Register<Meta::Managers::SquadsManager>(std::make_shared<Squads>(calls));
        locator.Register<Meta::Managers::CardChestService>(std::make_shared<Chests>(calls));
        locator.Register<Meta::Managers::OfferService>(std::make_shared<Offers>(calls));
        locator.Register<Meta::Core::Bus::IBusPublisher>(publisher);
        auto& heroes = registry->Table<Config::HeroConfig>("hero");
        registry->Add(heroes, "mira");
        registry->Add(heroes, "oren");
        registry->Add(registry->Table<Config::HeroSkinConfig>("heroSkin"), "mira_gold");
        registry->Add(registry->Table<Config::TroopsConfig>("troops"), "archer");
        // The row's address is kept so that the published event can be checked to point at this
        // very row, not merely at one with the same key.
        rateUs = &registry->Add(registry->Table<Config::InterfaceConfig>("interface"), "rate_us");
    }

    // Call("heroIsMax", "heroId", "oren") gives
    // {"heroIsMax":{"context":"global","heroId":"oren"}}. The parts are inserted without escaping,
    // so they must not contain quotes or backslashes.
    static std::string Call(const std::string& name, const std::string& argument, const std::string& id) {
        return R"({")" + name + R"(":{"context":"global",")" + argument + R"(":")" + id + R"("}})";
    }
    // Returns the failure of a rule as text, or "no error" when it evaluates normally, so a
    // missing exception shows up as a mismatch.
    std::string Error(const std::string& rule) {
        try {
            Eval(rule);
        } catch (const Ember::ArgumentException& e) {
            return e.ParamName() + ": " + e.Message();
        } catch (const Ember::Exception& e) {
            return e.Message();
        }
        return "no error";
    }

    Calls calls;
    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Publisher> publisher = std::make_shared<Publisher>();
    // Set in the constructor body, once the row has been added.
    Config::InterfaceConfig* rateUs = nullptr;
};

TEST_F(QueryCommandsTest, StateQueriesAskTheirServiceAfterTheRowLookup) {
    EXPECT_EQ(Eval(Call("heroIsAcquired", "heroId", "mira")), BooleanVar::TRUE);
    // The row for "oren" exists, so the lookup succeeds and the service's false becomes the result
    // instead of an error.
    EXPECT_EQ(Eval(Call("heroIsAcquired", "heroId", "oren")), BooleanVar::FALSE);
    EXPECT_EQ(Eval(Call("heroIsMax", "heroId", "oren")), BooleanVar::TRUE);
    // The false comes from the shards check: the max level double would have said true, and the
    // log below has no "max mira" entry.
    EXPECT_EQ(Eval(Call("heroIsMaxOrEnoughShards", "heroId", "mira")), BooleanVar::FALSE);
    EXPECT_EQ(Eval(Call("heroSkinIsAcquired", "heroSkinId", "mira_gold")), BooleanVar::TRUE);
    // This query takes no id, so the rule is written out instead of being built with Call.
    EXPECT_EQ(Eval(R"({"isPayer":{"context":"global"}})"), BooleanVar::FALSE);
    // The same rule is evaluated again after the flag changes, which shows that the service is
    // asked on each evaluation.
    player->payer = true;
    EXPECT_EQ(Eval(R"({"isPayer":{"context":"global"}})"), BooleanVar::TRUE);
    // Five entries for seven evaluations, because the two payer queries are not recorded. Each of
    // the others makes exactly one call.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"found mira", "found oren", "max oren", "shards mira",
                                                   "skin mira_gold"}));

    calls.log.clear();
    for (const char* query : {"heroIsAcquired", "heroIsMax", "heroIsMaxOrEnoughShards"}) {
        // No row has the key "x", so each hero query fails with the same text; the streamed name
        // tells which one broke.
        EXPECT_EQ(Error(Call(query, "heroId", "x")), "heroId: Hero with id 'x' is not found") << query;
    }
    EXPECT_EQ(Error(Call("heroSkinIsAcquired", "heroSkinId", "x")), "heroSkinId: Hero skin with id 'x' is not found");
    // The failed lookups must stop the queries before a service is asked.
    EXPECT_TRUE(calls.log.empty());
}

TEST_F(QueryCommandsTest, EffectsMakeTheirOneCallOrFailWithTheirLookupError) {
    // Effects have no value to give back, so the rule evaluates to the null value.
    EXPECT_EQ(Eval(Call("unlockTroops", "troopsId", "archer")), NullVar::Null);
    Eval(Call("overrideCardChest", "troopsId", "archer"));
    Eval(Call("offerRemove", "offerId", "no_such_row"));  // looks nothing up
    EXPECT_EQ(calls.log, (std::vector<std::string>{"unlock archer", "next archer", "remove no_such_row"}));

    Eval(Call("showInterface", "interfaceId", "rate_us"));
    // Stops the test here if the count is wrong, because the next lines index the first message.
    ASSERT_EQ(publisher->messages.size(), 1u);
    using Shown = Meta::BusEvents::UI::EventShowUI<const Config::InterfaceConfig*>;
    // Must hold before the cast below: the payload is reached through an untyped pointer, and
    // reading it as the wrong type would be undefined behaviour.
    ASSERT_EQ(publisher->messages[0].Type, std::type_index(typeid(Shown)));
    EXPECT_EQ(static_cast<const Shown*>(publisher->messages[0].Event)->Config(), rateUs);

    calls.log.clear();
    // These errors name the command and the table and carry no parameter prefix, unlike those of
    // the queries. The offer command is left out since it accepts an unknown id.
    const std::pair<std::string, std::string> failures[] = {
        {Call("unlockTroops", "troopsId", "x"), "UnlockTroopsCommand failed: no troops [x] found"},
        {Call("overrideCardChest", "troopsId", "x"), "OverrideCardChestCommand failed: no troops [x] found"},
        {Call("showInterface", "interfaceId", "x"), "ShowInterfaceCommand failed: no interface [x] found"},
    };
    for (const auto& [rule, message] : failures) {
        EXPECT_EQ(Error(rule), message);
    }
    // A failed lookup must leave no trace in the services.
    EXPECT_TRUE(calls.log.empty());
    // The one message is still the event from the successful call above; the failed showInterface
    // added none.
    EXPECT_EQ(publisher->messages.size(), 1u);
}

}  // namespace
