/*
 * Drives the roulette service through activation, spinning, payout and level claims, against
 * in-memory fakes for randomness, the event bus, offers and the validator. A test builds the
 * Roulette fixture, usually activates the wheel under a server id, calls the service or a command
 * processor, then reads the save section, wallet and recorded events. The order matters:
 * activation comes before a spin, CallForRolls stores a pending roll in the save, and
 * ApplySavedReward pays it out and clears it. Failure tests compare a hash of the save taken
 * before and after the call, which shows that a refusal left no trace.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "../../config/OfferRegistryFakes.h"
#include "../state/MetaStateFixture.h"
#include "NoDailyQuests.h"
#include "ProgressionFixture.h"
#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/IRewardRoulette.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/progression/RouletteEvents.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/progression/processors/RouletteActivateCommandProcessor.h"
#include "meta/progression/processors/RouletteApplySavedRewardCommandProcessor.h"
#include "meta/progression/processors/RouletteCallForRollsCommandProcessor.h"
#include "meta/progression/processors/RouletteMarkNewVisitedCommandProcessor.h"
#include "meta/progression/processors/RouletteReceiveRewardExperienceCommandProcessor.h"
#include "meta/state/RandomManager.h"
#include "records/MetaSaveDataList.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/progression/DelayedRewardEvents.h"
#include "records/progression/RouletteSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace {

using Meta::Managers::RouletteService;
using Meta::Managers::SaveData::RouletteSaveData;
using Meta::Managers::SaveData::RouletteSavedRoll;
using Meta::Progression::SpinCallSource;
namespace Cmd = Meta::CommandProcessor::Commands::Roulette;

// A wheel whose table order differs from its Order order: weights 10, 0, 5 by Order.
const char* kRolls = R"({
  "w_c": {"Key": "w_c", "RouletteRollLinkId": "test_wheel", "Order": 3, "Weight": 5, "RewardId": "reward_gems_small"},
  "w_a": {"Key": "w_a", "RouletteRollLinkId": "test_wheel", "Order": 1, "Weight": 10, "RewardId": "reward_gold_small"},
  "w_b": {"Key": "w_b", "RouletteRollLinkId": "test_wheel", "Order": 2, "Weight": 0, "RewardId": "reward_gold_large"},
  "f_a": {"Key": "f_a", "RouletteRollLinkId": "flat_wheel", "Order": 1, "Weight": 0, "RewardId": "reward_gold_small"}
})";

// Returns a bare key and object pair with no outer braces or trailing comma, so the caller joins
// the rows and wraps them. Only the row key and the wheel vary; all rows share the same level line
// and the same four offer keys.
std::string RouletteRow(const std::string& key, const std::string& wheel) {
    return "\"" + key + R"(": {"Key": ")" + key +
           R"(", "StartAt": 0, "EndAt": 2082758400, "RouletteLinkId": "roulette_ember_line", "RouletteRollLinkId": ")" +
           wheel +
           R"(", "RouletteOfferId": "roulette_spin_1", "RouletteX5OfferId": "roulette_spin_5", "RouletteOfferHorseshoeId": "roulette_spin_horseshoe_1", "RouletteX5OfferHorseshoeId": "roulette_spin_horseshoe_5", "HeroId": "ember_knight"})";
}

// Stands in for the random manager so that a test decides what a spin draws. It also keeps the
// bounds of each request, which lets a test check the total weight or prove that no draw took
// place.
struct ScriptedRandom final : Meta::Managers::RandomManager {
    int32_t Range(int32_t minValue, int32_t maxValue) override {
        calls.emplace_back(minValue, maxValue);
        // Without a script the draw is the lower bound, so a spin on test_wheel whose test sets no
        // script gets 0 and lands on w_a, index 0.
        if (script.empty())
            return minValue;
        const int32_t value = script.front();
        script.pop_front();
        return value;
    }
    std::deque<int32_t> script;
    std::vector<std::pair<int32_t, int32_t>> calls;
};

// Stores messages and delivers them to nobody. An effect seen in a test therefore can't have come
// from a subscriber on this bus.
struct Bus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { kept.push_back(std::move(message)); }
    template <class E>
    std::vector<const E*> All() const {
        std::vector<const E*> events;
        for (const auto& m : kept) {
            // The stored type is the only guard for the cast below, which does no check of its
            // own. Events keep their publishing order, and messages of other types, such as those
            // from unrelated services, are skipped.
            if (m.Type == typeid(E))
                events.push_back(static_cast<const E*>(m.Event));
        }
        return events;
    }
    // Gives the types in publishing order, for tests that check which event comes before another.
    std::vector<std::type_index> Types() const {
        std::vector<std::type_index> types;
        for (const auto& m : kept)
            types.push_back(m.Type);
        return types;
    }
    std::vector<Meta::Core::Bus::BusMessage> kept;
};

// Records the registry calls the roulette makes; holds the keys it was given.
struct Offers final : Meta::Managers::OfferService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool HasOffer(const std::string& key) override { return held.count(key) != 0; }
    void CreateOffer(const std::string& key, int64_t expireAt) override {
        created.emplace_back(key, expireAt);
        // A created offer counts as held from now on, so a second activation finds it and does not
        // create it again.
        held.insert(key);
    }
    std::set<std::string> held;
    std::vector<std::pair<std::string, int64_t>> created;
};

// The spin criterion without the quests behind it.
struct UseRoulette final : Meta::Managers::EventCriteriaProcessor<Meta::Managers::CriteriaUseRoulette,
                                                                  Meta::Managers::EventRouletteSpinCall> {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Plays the host that accepts or refuses a command. It accepts until a test replaces result, and
// that answer then holds for later calls until it is replaced again.
struct Validator final : Meta::Managers::IRouletteValidator {
    Meta::CommandProcessor::CommandTask Validate(const std::optional<std::string>& rouletteKey,
                                                 const std::optional<std::string>& serverRouletteId,
                                                 const std::optional<std::string>& signature) override {
        // An absent argument is written as a dash, so a full call reads test/srv1/sig.
        calls.push_back(rouletteKey.value_or("-") + "/" + serverRouletteId.value_or("-") + "/" +
                        signature.value_or("-"));
        return result;
    }
    std::vector<std::string> calls;
    Meta::CommandProcessor::CommandTask result = Meta::CommandProcessor::CommandTask::Completed();
};

// Wires the real roulette service to the fakes below. The members are built before the constructor
// body runs, so the fakes already exist when they are registered, and the tests keep their own
// pointers to the same instances.
struct Roulette : MetaStateTesting::MetaState {
    Roulette() {
        // Three rows cover three kinds of wheel: test has usable weights, flat has a single roll
        // of weight 0, and broken names a wheel that has a link but no rolls.
        config.SetTable("roulette", "{" + RouletteRow("test", "test_wheel") + ",\n" +
                                        RouletteRow("flat", "flat_wheel") + ",\n" +
                                        RouletteRow("broken", "missing_wheel") + "}");
        config.SetTable("rouletteRollLink",
                        R"({"test_wheel": {"key": "test_wheel"}, "flat_wheel": {"key": "flat_wheel"},
                                                "missing_wheel": {"key": "missing_wheel"}})");
        config.SetTable("rouletteRoll", kRolls);
        // The aliasing constructor with an empty owner yields a pointer that never deletes its
        // target. The config member keeps ownership, so the locator must not use this pointer
        // after the fixture's members are gone.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        Meta::Dependencies::RegisterProgression(locator);
        Meta::Dependencies::RegisterEconomy(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        // The fakes are registered after the regular dependency sets. The tests rely on the
        // service reaching these instances, since they read offers->created, random->calls and
        // validator->calls directly.
        locator.Register<Meta::Managers::IOfferService>(
            std::make_shared<Model::Configs::Testing::FakeOfferRegistry>());
        locator.Register<Meta::Managers::OfferService>(offers);
        locator.Wrap<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        // The factory captures a copy of the shared pointer and returns the same object on each
        // call, so a script set through the fixture is the one the service draws from.
        locator.Wrap<Meta::Managers::RandomManager>(
            std::function<std::shared_ptr<Meta::Managers::RandomManager>()>([r = random] { return r; }));
        locator.Register<Meta::Managers::EventCriteriaProcessor<Meta::Managers::CriteriaUseRoulette,
                                                                Meta::Managers::EventRouletteSpinCall>>(
            useRoulette);
        locator.RegisterInterface<
            Meta::Managers::ICriteriaProcessor<Meta::Managers::CriteriaUseRoulette>,
            Meta::Managers::EventCriteriaProcessor<Meta::Managers::CriteriaUseRoulette,
                                                   Meta::Managers::EventRouletteSpinCall>>();
        locator.Register<Meta::Managers::IRouletteValidator>(validator);
        // Six hours into the day, so that the time left until the daily reset is 24 - 6 = 18
        // hours.
        clock->SetTimestamp(ProgressionTesting::kDay + 6 * ProgressionTesting::kHour);
    }

    RouletteService& Service() { return *locator.GetInstance<RouletteService>(); }
    RouletteSaveData& Save() { return Section<RouletteSaveData>(); }
    // The test roulette activated as "srv1".
    RouletteService& Active() {
        // Clears the bus after activating, so event counts in a test start at zero. The list of
        // created offers is not cleared and still holds what this activation added.
        auto& service = Service();
        service.ActivateRoulette("test", "srv1");
        bus->kept.clear();
        return service;
    }
    // The currency a HardCurrency spin is paid in, one unit for each spin counted. Tests compare
    // its balance to tell whether a refused call took payment.
    const Model::Configs::CurrencyConfig& Spins() {
        return *config->CurrencyTable()->Item("roulette_spins_virtual");
    }
    Meta::Managers::IPlayerWalletManager& Wallet() {
        return *locator.GetInstance<Meta::Managers::IPlayerWalletManager>();
    }
    void GiveSpins(int32_t count) {
        Wallet().Add(Spins(), count, &Meta::Economy::CurrencyChangeInfo::NotRequired());
    }

    // Builds a new processor for each command and initializes it from the fixture's locator before
    // processing, so no processor state carries over from one command to the next. A refusal comes
    // back as a faulted task for the caller to inspect.
    template <class P, class C>
    Meta::CommandProcessor::CommandTask Run(const C& command) {
        P processor;
        processor.Initialize(locator);
        return processor.Process(command);
    }

    // Tables not replaced in the constructor come from the project's data folder. That includes
    // the level line and the rewards, so the expected level amounts 5, 10 and 25 follow that data
    // and not this test.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    std::shared_ptr<Offers> offers = std::make_shared<Offers>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<UseRoulette> useRoulette = std::make_shared<UseRoulette>();
    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
};

// Compares the whole message, not a part of it. Only E is caught: an exception of an unrelated
// type leaves the helper and fails the test through the test framework.
template <class E, class F>
void ExpectThrowWith(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Reduces a save section to one comparable value. Comparing it before and after a call covers all
// hashed fields at once; the last test checks that each listed field takes part in the hash.
std::string Hash(const Meta::Managers::SaveData::AbstractSaveData& section) {
    return std::to_string(Meta::Utils::Serialization::HashEncoder().CalcHash(section));
}

// The save starts with leftovers in each field, so a reset that skips one is noticed. The save key
// takes the server id srv1, while the table row is found by the separate key test.
TEST(RouletteActivation, ANewServerIdStartsOverAndAddsTheMissingSpinOffersInOrder) {
    Roulette r;
    auto& save = r.Save();
    save.CurrenRouletteKey = "old";
    save.IsCurrentRouletteKeyVisited = true;
    save.SpinsCount = 7;
    save.DailyExpiredAt = 123;
    save.FreeRouletteUsed = true;
    save.GatheredRewards = {1, 2};
    save.SavedRoll = 9;
    save.SavedRollData = RouletteSavedRoll(2, SpinCallSource::Horseshoe, 1);
    save.OverrideRollResult = 2;
    // One of the four offers is already held, so activation must create just the other three and
    // keep their order.
    r.offers->held.insert("roulette_spin_5");

    auto& service = r.Service();
    service.ActivateRoulette("test", "srv1");

    EXPECT_EQ(save.CurrenRouletteKey, "srv1");
    EXPECT_FALSE(save.IsCurrentRouletteKeyVisited);
    EXPECT_EQ(save.SpinsCount, 0);
    EXPECT_EQ(save.DailyExpiredAt, 0);
    EXPECT_FALSE(save.FreeRouletteUsed);
    EXPECT_TRUE(save.GatheredRewards.empty());
    EXPECT_FALSE(save.SavedRollData.has_value());
    EXPECT_EQ(save.OverrideRollResult, -1);
    // SavedRoll is the one field set above that activation leaves as it was; the pending roll in
    // SavedRollData is cleared instead.
    EXPECT_EQ(save.SavedRoll, 9);
    const std::vector<std::pair<std::string, int64_t>> created = {
        {"roulette_spin_1", -1}, {"roulette_spin_horseshoe_1", -1}, {"roulette_spin_horseshoe_5", -1}};
    EXPECT_EQ(r.offers->created, created);
    const auto activated = r.bus->All<Meta::Managers::EventRouletteActivated>();
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0]->RouletteConfig->Key(), "test");

    // The daily reset is due at once and brings the free spin back until the next day.
    EXPECT_TRUE(service.IsNewDay(r.clock->Timestamp()));
    service.ProcessNewDay(r.clock->Timestamp());
    EXPECT_EQ(save.DailyExpiredAt, ProgressionTesting::kDay + 86400);
    EXPECT_FALSE(service.IsNewDay(r.clock->Timestamp()));
    EXPECT_EQ(service.GetDailyRemainingTime(r.clock->Timestamp()), 18 * ProgressionTesting::kHour);
}

// Repeating the activation with the same server id must not cost the player progress. The values
// are set after Active, so they would be lost if the second call reset the save.
TEST(RouletteActivation, TheCurrentServerIdKeepsSpinsClaimsAndTheFreeSpin) {
    Roulette r;
    auto& service = r.Active();
    auto& save = r.Save();
    save.SpinsCount = 6;
    save.GatheredRewards = {1};
    save.FreeRouletteUsed = true;
    save.DailyExpiredAt = 555;
    service.ActivateRoulette("test", "srv1");
    EXPECT_EQ(save.SpinsCount, 6);
    EXPECT_EQ(save.GatheredRewards, std::vector<int32_t>{1});
    EXPECT_TRUE(save.FreeRouletteUsed);
    EXPECT_EQ(save.DailyExpiredAt, 555);
    // Four offers were created by the first activation and none by the second, because the fake
    // now holds them all.
    EXPECT_EQ(r.offers->created.size(), 4u);
    // The bus was cleared after the first activation, so this one event belongs to the second: the
    // event is published even when nothing was reset.
    EXPECT_EQ(r.bus->All<Meta::Managers::EventRouletteActivated>().size(), 1u);
}

// The row lookup has to come before any write. If it came later, the failed call would leave a new
// server id, new offers or a published event behind.
TEST(RouletteActivation, AnUnknownRowKeyFailsAndChangesNothing) {
    Roulette r;
    r.Save().CurrenRouletteKey = "old";
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { r.Service().ActivateRoulette("nope", "srv1"); },
                                                   "Can't find roulette with key: nope");
    EXPECT_EQ(r.Save().CurrenRouletteKey, "old");
    EXPECT_TRUE(r.offers->created.empty());
    EXPECT_TRUE(r.bus->kept.empty());
}

// Each case gives the input one reason to be refused. Where the cause is something other than the
// balance, and the source is a paid one with a positive count, five spins are granted first so
// that a lack of currency can't be what stops the call.
TEST(RouletteSpin, RefusalsComeBeforeAnyPayment) {
    struct Case {
        const char* name;
        std::function<void(Roulette&)> setup;
        std::string key;
        std::string serverId;
        // The number of spins asked for in one call; zero is refused.
        int32_t count;
        SpinCallSource source;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"wrong server id", nullptr, "test", "srv2", 1, SpinCallSource::Free,
         "Invalid roulette: srv2, expected srv1"},
        {"count below one", nullptr, "test", "srv1", 0, SpinCallSource::HardCurrency, "spinsCount <= 0 0"},
        {"free spin used", [](Roulette& r) { r.Save().FreeRouletteUsed = true; }, "test", "srv1", 1,
         SpinCallSource::Free, "No free rolls"},
        {"too few spins", [](Roulette& r) { r.GiveSpins(2); }, "test", "srv1", 3, SpinCallSource::Horseshoe,
         "Not enough currency 2/3"},
        {"roll waiting",
         [](Roulette& r) {
             r.GiveSpins(5);
             r.Save().SavedRollData = RouletteSavedRoll(1, SpinCallSource::Free, 0);
         },
         "test", "srv1", 1, SpinCallSource::AutoRoll, "A roll is waiting for its payout, spin refused: test"},
        {"unknown roulette key", [](Roulette& r) { r.GiveSpins(5); }, "nope", "srv1", 1,
         SpinCallSource::AutoRoll, "Invalid roulette key: nope"},
        {"override outside the wheel",
         [](Roulette& r) {
             r.GiveSpins(5);
             r.Save().OverrideRollResult = 3;
         },
         "test", "srv1", 1, SpinCallSource::HardCurrency,
         "Failed to get ordered reward => Length: 3, requested: 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Roulette r;
        auto& service = r.Active();
        if (c.setup)
            c.setup(r);
        // The balance and the hash are taken after the setup step, so the changes made by the case
        // itself are not counted as effects of the refused call.
        const int32_t held = r.Wallet().Get(r.Spins());
        const std::string before = Hash(r.Save());
        ExpectThrowWith<Ember::GameLogicMetaException>(
            [&] { service.CallForRolls(c.key, c.serverId, c.count, std::string("item"), c.source); },
            c.message);
        EXPECT_EQ(Hash(r.Save()), before);
        EXPECT_EQ(r.Wallet().Get(r.Spins()), held);
        // No number was drawn either, so a refused spin does not use up a value of the random
        // sequence.
        EXPECT_TRUE(r.random->calls.empty());
    }
}

// The value 7 is cast in to reach the branch for a source the service doesn't know. The flat wheel
// has a total weight of 0, which leaves nothing to draw from.
TEST(RouletteSpin, AnUnknownSourceAndAWheelWithoutWeightAreRefusedBeforePayment) {
    Roulette r;
    auto& service = r.Active();
    try {
        service.CallForRolls("test", "srv1", 1, std::nullopt, static_cast<SpinCallSource>(7));
        ADD_FAILURE();
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "spinCallSource");
    }
    EXPECT_THROW(service.CallForRolls("flat", "srv1", 1, std::nullopt, SpinCallSource::Free),
                 Ember::GameDesignException);
    // The free spin must still be available, so the wheel's weights have to be checked before the
    // free spin is marked as used.
    EXPECT_FALSE(r.Save().FreeRouletteUsed);
    EXPECT_FALSE(r.Save().SavedRollData.has_value());
}

TEST(RouletteSpin, DrawsByWeightInOrderOrderAndTheOverrideForcesItsRoll) {
    Roulette r;
    auto& service = r.Active();
    r.GiveSpins(100);
    auto spin = [&] {
        service.CallForRolls("test", "srv1", 1, std::string("item"), SpinCallSource::HardCurrency);
        const int32_t index = r.Save().SavedRollData->OrderedReward;
        // Drops the pending roll by hand, because the service refuses a new spin while one waits
        // for its payout. This skips the payout and keeps the test on the draw alone.
        r.Save().SavedRollData.reset();
        return index;
    };
    // The weights 10, 0 and 5 cover the draws 0 to 9 for index 0 and 10 to 14 for index 2. The
    // pairs test both edges of each range; index 1 has weight 0 and no draw reaches it.
    for (const auto& [draw, expected] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {9, 0}, {10, 2}, {14, 2}}) {
        r.random->script = {draw};
        EXPECT_EQ(spin(), expected) << "draw " << draw;
    }
    // The upper bound is the total weight, 10 + 0 + 5 = 15, and it is exclusive: the highest draw
    // that can occur is 14.
    for (const auto& call : r.random->calls)
        EXPECT_EQ(call, (std::pair<int32_t, int32_t>{0, 15}));

    // Index 1 can't be drawn because of its weight, so getting it proves the override is in force.
    // It stays set over both spins and asks for no random number, until -1 turns it off.
    service.SetOverrideRollResult(1);
    const size_t draws = r.random->calls.size();
    EXPECT_EQ(spin(), 1);
    EXPECT_EQ(spin(), 1);
    EXPECT_EQ(r.random->calls.size(), draws);
    service.SetOverrideRollResult(-1);
    r.random->script = {12};
    EXPECT_EQ(spin(), 2);
    // Seven single spins were paid for: four drawn, two forced and one after the override was
    // removed. A forced spin costs the same as a drawn one, so 100 - 7 = 93.
    EXPECT_EQ(r.Wallet().Get(r.Spins()), 93);
}

// No currency is granted here, so the free source must pass without a balance. One call makes one
// draw whatever its count: the 3 falls within the first weight of 10 and gives index 0, and the 5
// is stored with it for the payout.
TEST(RouletteSpin, AFreeSpinOfFiveIsSavedWithItsCountAndSource) {
    Roulette r;
    auto& service = r.Active();
    r.random->script = {3};
    service.CallForRolls("test", "srv1", 5, std::nullopt, SpinCallSource::Free);
    ASSERT_TRUE(r.Save().SavedRollData.has_value());
    EXPECT_EQ(r.Save().SavedRollData->TargetRollsCount, 5);
    EXPECT_EQ(r.Save().SavedRollData->SpinCallSource, SpinCallSource::Free);
    EXPECT_EQ(r.Save().SavedRollData->OrderedReward, 0);
    EXPECT_TRUE(service.GetFreeRollUsed());
}

// A spin and its payout are separate steps linked by the roll in the save. The payout needs that
// roll, and it may be applied once.
TEST(RoulettePayout, CountsTheSpinsGrantsTheRollAndClearsIt) {
    Roulette r;
    auto& service = r.Active();
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.ApplySavedReward("test", "srv1"); },
                                                   "No saved rolls found");
    r.GiveSpins(3);
    r.random->script = {11};
    service.CallForRolls("test", "srv1", 3, std::string("item"), SpinCallSource::HardCurrency);
    // Set after the spin, so the total of 7 below can only come from the payout adding its 3 to
    // these 4.
    r.Save().SpinsCount = 4;
    service.ApplySavedReward("test", "srv1");

    EXPECT_EQ(service.GetSpinsCount(), 7);
    EXPECT_FALSE(service.GetSavedRoll().has_value());
    const std::vector<std::type_index> types = r.bus->Types();
    // Gives the position of the first event of a type, or the length of the list if there is none.
    // The size checks on the three event lists run first, so a missing event can't pass as a late
    // one.
    const auto at = [&](std::type_index t) {
        return std::find(types.begin(), types.end(), t) - types.begin();
    };
    const auto counted = r.bus->All<Meta::Managers::EventRouletteSpinsCountChanged>();
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0]->SpinsAmount, 3);
    EXPECT_EQ(counted[0]->SpinsTotal, 7);
    EXPECT_EQ(counted[0]->SpinCallSource, "HardCurrency");
    const auto delayed = r.bus->All<Meta::BusEvents::EventRouletteDelayedReward>();
    ASSERT_EQ(delayed.size(), 1u);
    // The draw of 11 falls in the range 10 to 14, which is index 2, the roll w_c with the reward
    // reward_gems_small.
    EXPECT_EQ(delayed[0]->RayIndex, 2);
    EXPECT_EQ(delayed[0]->MultiplyCoeff, 3);
    const auto calls = r.bus->All<Meta::Managers::EventRouletteSpinCall>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->Result, 2);
    // The item count is that of a single reward. The three spins are reported apart from it as the
    // multiplier, so a consumer that wants the total has to combine both.
    EXPECT_EQ(calls[0]->ItemsCount,
              r.config->RewardRouletteTable()->Item("reward_gems_small")->RewardCount());
    EXPECT_EQ(calls[0]->CallSource, SpinCallSource::HardCurrency);
    EXPECT_EQ(calls[0]->Multiplier, 3);
    EXPECT_LT(at(typeid(Meta::Managers::EventRouletteSpinsCountChanged)),
              at(typeid(Meta::BusEvents::EventRouletteDelayedReward)));
    EXPECT_LT(at(typeid(Meta::BusEvents::EventRouletteDelayedReward)),
              at(typeid(Meta::Managers::EventRouletteSpinCall)));

    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.ApplySavedReward("test", "srv1"); },
                                                   "No saved rolls found");
    // No roll is waiting at this point either, yet the message is about the server id, so the id
    // is checked before the saved roll.
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.ApplySavedReward("test", "other"); },
                                                   "Invalid roulette: other, expected srv1");
}

// The checker has to be initialized before the payout to count it. The bus fake delivers nothing,
// so the four spins reach the checker through the criterion processor registered in the fixture.
TEST(RoulettePayout, HandsTheSpinToTheRouletteCriterion) {
    Roulette r;
    r.locator.Register<Meta::Managers::ICriteriaUIHelper>(
        std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
    Meta::Managers::CriteriaCheckerFactory factory;
    auto checker = factory.CreateChecker(Meta::Managers::CriteriaCheckerKind::CriteriaUseRoulette, "quest",
                                         "q", nullptr, 0, 100, "d", r.locator);
    checker->Initialize();
    auto& service = r.Active();
    service.CallForRolls("test", "srv1", 4, std::nullopt, SpinCallSource::Free);
    service.ApplySavedReward("test", "srv1");
    EXPECT_EQ(checker->Progress(), 4);
    checker->TearDown();
}

// The pending roll is written straight into the save, which allows an index a real spin would
// refuse. The first roll is valid and only the key is wrong; the second has the right key and an
// index past the three rolls.
TEST(RoulettePayout, AnUnknownKeyOrRollFailsBeforeTheSpinCountMoves) {
    Roulette r;
    auto& service = r.Active();
    r.Save().SavedRollData = RouletteSavedRoll(2, SpinCallSource::Free, 0);
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.ApplySavedReward("nope", "srv1"); },
                                                   "Invalid roulette key: nope");
    r.Save().SavedRollData = RouletteSavedRoll(2, SpinCallSource::Free, 5);
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.ApplySavedReward("test", "srv1"); },
                                                   "Failed to get ordered reward => Length: 3, requested: 5");
    EXPECT_EQ(service.GetSpinsCount(), 0);
    // The roll is still there after the failure and is not lost, and no event was published for
    // it.
    EXPECT_TRUE(r.Save().SavedRollData.has_value());
    EXPECT_TRUE(r.bus->kept.empty());
}

// Levels are numbered from 1, unlike the rolls, which start at 0. The line has three levels, so 0
// and 4 lie just outside on either side.
TEST(RouletteProgress, ClaimsALevelOnceItsSpinsAreReached) {
    Roulette r;
    auto& service = r.Active();
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.TryReceiveReward("test", "srv1", 0); },
                                                   "Level 0 is not exists");
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.TryReceiveReward("test", "srv1", 4); },
                                                   "Level 4 is not exists");
    // Four spins are one short of the first level and five are exactly enough, which fixes the
    // comparison as reached or passed. The failed claim must not record the level.
    r.Save().SpinsCount = 4;
    ExpectThrowWith<Ember::GameLogicMetaException>(
        [&] { service.TryReceiveReward("test", "srv1", 1); },
        "Level reward 1 is not available, not enough spins=> current: 4, required: 5");
    EXPECT_TRUE(r.Save().GatheredRewards.empty());

    r.Save().SpinsCount = 5;
    service.TryReceiveReward("test", "srv1", 1);
    EXPECT_TRUE(service.IsRewardGathered(1));
    EXPECT_FALSE(service.IsRewardGathered(2));
    EXPECT_EQ(r.bus->All<Meta::BusEvents::EventRewardLineDelayed>().size(), 1u);
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.TryReceiveReward("test", "srv1", 1); },
                                                   "Reward is already gathered: 1");
    // The refused second claim must not add the level again, so the list still holds a single 1.
    EXPECT_EQ(r.Save().GatheredRewards, std::vector<int32_t>{1});
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { service.TryReceiveReward("nope", "srv1", 2); },
                                                   "Invalid roulette key: nope");
}

// The rolls are listed in the table as w_c, w_a, w_b, so the expected sequence appears only if the
// provider sorts them by Order. Index-based calls, saved rolls and overrides all depend on that
// sorting.
TEST(RouletteProvider, LoadsTheLineByRollAmountAndTheWheelByOrder) {
    Roulette r;
    Meta::Managers::RouletteServiceDataProvider provider;
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { (void)provider.GetCurrentRolls(); },
                                                   "RouletteServiceDataProvider is not initialized");
    // The provider is used again after this failed attempt, so an InitializeWith that throws must
    // leave it fit for a later one.
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { provider.InitializeWith(*r.config.Manager(), ""); },
                                                   "Invalid roulette key: ");
    provider.InitializeWith(*r.config.Manager(), "test");
    EXPECT_TRUE(provider.IsValid("test"));
    EXPECT_FALSE(provider.IsValid("flat"));
    std::vector<std::string> rolls;
    for (const auto* roll : provider.GetCurrentRolls())
        rolls.push_back(roll->Key());
    EXPECT_EQ(rolls, (std::vector<std::string>{"w_a", "w_b", "w_c"}));
    std::vector<int32_t> amounts;
    for (const auto* level : provider.GetCurrentLevels())
        amounts.push_back(level->RollAmount());
    EXPECT_EQ(amounts, (std::vector<int32_t>{5, 10, 25}));
    ExpectThrowWith<Ember::GameLogicMetaException>([&] { (void)r.Active().GetOrderedReward("test", 3); },
                                                   "Failed to get ordered reward => Length: 3, requested: 3");
    EXPECT_EQ(r.Service().GetOrderedReward("test", 1).Key(), "w_b");
}

// Runs the command processors in the order a session would use them: activate, spin, pay out, mark
// as visited, claim. The save must change only after the validator has accepted.
TEST(RouletteCommands, RunAfterTheHostAcceptsAndChangeNothingWhenItRefuses) {
    Roulette r;
    EXPECT_TRUE(
        r.Run<Cmd::RouletteActivateCommandProcessor>(Cmd::RouletteActivateCommand("test", "srv1", "sig"))
            .IsCompletedSuccessfully());
    EXPECT_EQ(r.validator->calls, std::vector<std::string>{"test/srv1/sig"});
    EXPECT_EQ(r.Save().CurrenRouletteKey, "srv1");

    r.random->script = {0};
    EXPECT_TRUE(r.Run<Cmd::RouletteCallForRollsCommandProcessor>(
                     Cmd::RouletteCallForRollsCommand("test", "srv1", "sig", 2, "item", SpinCallSource::Free))
                    .IsCompletedSuccessfully());
    EXPECT_TRUE(r.Save().SavedRollData.has_value());
    EXPECT_TRUE(r.Run<Cmd::RouletteApplySavedRewardCommandProcessor>(
                     Cmd::RouletteApplySavedRewardCommand("test", "srv1", "sig"))
                    .IsCompletedSuccessfully());
    EXPECT_EQ(r.Save().SpinsCount, 2);
    EXPECT_TRUE(r.Run<Cmd::RouletteMarkNewVisitedCommandProcessor>(Cmd::RouletteMarkNewVisitedCommand())
                    .IsCompletedSuccessfully());
    EXPECT_TRUE(r.Save().IsCurrentRouletteKeyVisited);
    // Four commands ran but three reached the validator: marking the roulette as visited takes no
    // server id or signature and is not validated.
    EXPECT_EQ(r.validator->calls.size(), 3u);

    // Five spins make level 1 claimable, so the refusal by the validator is the only thing that
    // can stop the claim. The same claim goes through below once the validator accepts again.
    r.Save().SpinsCount = 5;
    r.validator->result = Meta::CommandProcessor::CommandTask::Failed(
        std::make_exception_ptr(Ember::GameLogicMetaException("bad signature")));
    const std::string before = Hash(r.Save());
    EXPECT_TRUE(r.Run<Cmd::RouletteReceiveRewardExperienceCommandProcessor>(
                     Cmd::RouletteReceiveRewardExperienceCommand("test", "srv1", "sig", 1))
                    .IsFaulted());
    // Accepted, this new server id would reset the spins and claims, so an unchanged hash shows
    // that the activation never ran.
    EXPECT_TRUE(
        r.Run<Cmd::RouletteActivateCommandProcessor>(Cmd::RouletteActivateCommand("test", "srv9", "sig"))
            .IsFaulted());
    EXPECT_EQ(Hash(r.Save()), before);
    r.validator->result = Meta::CommandProcessor::CommandTask::Completed();
    EXPECT_TRUE(r.Run<Cmd::RouletteReceiveRewardExperienceCommandProcessor>(
                     Cmd::RouletteReceiveRewardExperienceCommand("test", "srv1", "sig", 1))
                    .IsCompletedSuccessfully());
    EXPECT_EQ(r.Save().GatheredRewards, std::vector<int32_t>{1});
}

// Activation leaves the roulette marked as not visited, so it counts as new until
// MarkNewRouletteVisited is called.
TEST(RouletteDeveloperHooks, SetAndResetTheirFields) {
    Roulette r;
    auto& service = r.Active();
    auto& save = r.Save();
    save.GatheredRewards = {1, 2};
    save.FreeRouletteUsed = true;
    service.SetOverrideRollResult(2);
    service.SetSpinsCount(40);
    service.ResetClaimedRewards();
    service.ResetFreeSpin();
    EXPECT_EQ(service.GetOverrideRollResult(), 2);
    EXPECT_EQ(service.GetSpinsCount(), 40);
    EXPECT_TRUE(save.GatheredRewards.empty());
    EXPECT_FALSE(service.GetFreeRollUsed());
    EXPECT_TRUE(service.IsNewRoulette());
    service.MarkNewRouletteVisited();
    EXPECT_FALSE(service.IsNewRoulette());
}

// Finds the registered save type by its path, so the test uses the same create, read and write
// functions as the registry. A missing entry throws and fails the test instead of handing back
// some other section.
const Meta::Managers::SaveData::SaveDataType& RouletteType() {
    for (const auto& type : Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (type.Entry.SavablePath == std::string_view("roulette"))
            return type;
    }
    throw std::runtime_error("no roulette section");
}

TEST(RouletteState, HashesEveryFieldAndTheSameAfterAWriteAndARead) {
    const auto& type = RouletteType();
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/roulette.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto fresh = type.Create();
    // The default section must match the stored file character for character, so a change to a
    // default value, the field order or the formatting needs a matching change in that file.
    EXPECT_EQ(type.Write(*fresh), text.str());
    EXPECT_EQ(Hash(*type.Read(text.str())), Hash(*fresh));

    // One entry for each field under test. Each value must differ from the default, or the hash
    // would not change: OverrideRollResult uses 0 because -1 stands for no override. A new save
    // field needs its own entry to be covered.
    const std::vector<std::pair<const char*, std::function<void(RouletteSaveData&)>>> changes = {
        {"CurrenRouletteKey", [](RouletteSaveData& s) { s.CurrenRouletteKey = "srv1"; }},
        {"IsCurrentRouletteKeyVisited", [](RouletteSaveData& s) { s.IsCurrentRouletteKeyVisited = true; }},
        {"SpinsCount", [](RouletteSaveData& s) { s.SpinsCount = 3; }},
        {"DailyExpiredAt", [](RouletteSaveData& s) { s.DailyExpiredAt = 86400; }},
        {"FreeRouletteUsed", [](RouletteSaveData& s) { s.FreeRouletteUsed = true; }},
        {"GatheredRewards", [](RouletteSaveData& s) { s.GatheredRewards = {2}; }},
        {"SavedRoll", [](RouletteSaveData& s) { s.SavedRoll = 1; }},
        {"SavedRollData",
         [](RouletteSaveData& s) { s.SavedRollData = RouletteSavedRoll(2, SpinCallSource::AutoRoll, 1); }},
        {"OverrideRollResult", [](RouletteSaveData& s) { s.OverrideRollResult = 0; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A new section for each entry keeps the changes apart, so a field left out of the hash
        // can't hide behind an earlier change.
        RouletteSaveData section;
        change(section);
        EXPECT_NE(Hash(section), Hash(*fresh));
        // The round trip catches a field that is hashed but not written or not read back, since it
        // would return with its default value.
        EXPECT_EQ(Hash(*type.Read(type.Write(section))), Hash(section));
    }
    // The two rolls differ in their source alone, so this checks that the source inside the saved
    // roll is hashed, not just whether a roll is present.
    RouletteSaveData a;
    RouletteSaveData b;
    a.SavedRollData = RouletteSavedRoll(2, SpinCallSource::Free, 1);
    b.SavedRollData = RouletteSavedRoll(2, SpinCallSource::Horseshoe, 1);
    EXPECT_NE(Hash(a), Hash(b));
}

}  // namespace
