// Claiming and removing letters: validation, payment by kind, consumption and events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../progression/BattleRewardsFixture.h"
#include "base/Exceptions.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/MailEvents.h"
#include "meta/modes/MailService.h"
#include "meta/modes/MailValidation.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/modes/PvpRewardManager.h"
#include "records/modes/BossFightSaveData.h"
#include "records/modes/MailData.h"
#include "records/modes/ModesCommands.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommand;
using Meta::CommandProcessor::Commands::Mail::MailRemoveCommand;
using Meta::Modes::MailArena;
using Meta::Modes::MailDataType;
using Meta::Modes::MailRewardMap;
using Meta::Modes::MailRewardsMeta;
using Meta::Modes::MailRewardsMetaLegacy;

// Answers every signature check with a completed task, so no result in these tests is decided by a
// signature.
struct Signatures final : Meta::Managers::ISignatureValidator {
    CommandTask Validate(const Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommand&) override {
        return CommandTask::Completed();
    }
    CommandTask Validate(const Meta::Modes::BossFightSaveData&) override { return CommandTask::Completed(); }
};

// Writes every call into the world's log; can refuse the check or leave it pending.
struct Validation final : Meta::Managers::IMailValidationService {
    // Keeps a reference to the caller's log, so several services can write into one sequence and
    // their calls can be compared in order.
    Validation(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    // The call is logged before the answer is chosen, so a refused or pending check still leaves
    // its line. With both flags set, the refusal wins.
    CommandTask Validate(const std::string& mailId, const MailRewardsMeta&) override {
        log.push_back(name + " validate " + mailId);
        if (refuse)
            return CommandTask::Failed(std::make_exception_ptr(Ember::GameLogicMetaException("refused")));
        return pending ? CommandTask::Pending() : CommandTask::Completed();
    }
    // Has no way to fail, so a missing consume line in a test means the claim stopped before this
    // step.
    CommandTask Consume(const std::string& mailId) override {
        log.push_back(name + " consume " + mailId);
        return CommandTask::Completed();
    }
    CommandTask Remove(const std::string& mailId) override {
        log.push_back(name + " remove " + mailId);
        return CommandTask::Completed();
    }
    std::string name;
    std::vector<std::string>& log;
    // Tests flip these two flags through the fixture's pointers after construction. With both left
    // false, a check completes at once.
    bool refuse = false;
    bool pending = false;
};

// Lets a test write rewards inline, as in Map({{"gold", 2}, {"gems", 1}}), and fills the map
// through its own Add.
MailRewardMap Map(std::initializer_list<std::pair<const std::string, int32_t>> pairs) {
    MailRewardMap map;
    for (const auto& [key, count] : pairs)
        map.Add(key, count);
    return map;
}

// A world with the mail services registered and one recording validation service per slot of the
// collection. Each test builds its own, so balances, history and log start fresh.
struct Mailbox : RewardTesting::World {
    // The five validation services already exist here, because members are initialised before the
    // constructor body. The collection takes them by position, so their order matters: a swapped
    // pair would show as the wrong name in the log.
    Mailbox() {
        locator.Register<Meta::Managers::ISignatureValidator>(std::make_shared<Signatures>());
        locator.Register<Meta::Managers::PvpRewardManager>();
        locator.Register<Meta::Managers::BossRewardsManager>();
        locator.Register<Meta::Managers::MailService>();
        locator.Register<Meta::Managers::MailValidationCollection>(
            std::make_shared<Meta::Managers::MailValidationCollection>(standard, arena, tournament, boss,
                                                                       race));
    }

    // Dereferences what the locator returns, so it relies on the registration made in the
    // constructor.
    Meta::Managers::PvpRewardManager& Pvp() {
        return *locator.GetInstance<Meta::Managers::PvpRewardManager>();
    }
    Meta::Managers::MailService& Mail() { return *locator.GetInstance<Meta::Managers::MailService>(); }
    // Counts the events published in this world so far, so a second claim moves it from 1 to 2.
    size_t Gathered() const { return Of<Meta::BusEvents::EventMailRewardGathered>().size(); }

    // The claim the client builds from an arena letter.
    static MailGatherRewardCommand ArenaClaim(const MailArena& letter) {
        // The letter's currency travels twice: combined in the part that is validated, and split
        // into rank and points in the older form that creates the season entry. The service
        // compares the two, so both must come from the same letter.
        return MailGatherRewardCommand(
            letter.MailId(), MailDataType::Arena,
            MailRewardsMeta(*letter.DataRewardCurrency(), MailRewardMap(), MailRewardMap(), MailRewardMap()),
            MailRewardsMetaLegacy(letter.SeasonNumber(), letter.SeasonKey(), letter.SeasonStartAt(),
                                  letter.SeasonFinishAt(), letter.Place(), letter.MaxPoints(),
                                  letter.LeagueId(), letter.RewardPointsThreshold(), *letter.RankReward(),
                                  *letter.PointsReward()));
    }
    // Only the id, the season and the currency vary. Two claims with the same season and different
    // ids are therefore two letters for one event, which is what the pay-once test needs.
    static MailGatherRewardCommand BossClaim(const std::string& mailId, int32_t season, MailRewardMap currency) {
        return MailGatherRewardCommand(mailId, MailDataType::Boss, MailRewardsMeta(std::move(currency), {}, {}, {}),
                                       MailRewardsMetaLegacy(season, "golem", 100, 200, 2));
    }
    // The older form stays default, since everything a race letter pays is in the meta argument.
    static MailGatherRewardCommand RaceClaim(const std::string& mailId, MailRewardsMeta meta) {
        return MailGatherRewardCommand(mailId, MailDataType::Race, std::move(meta), MailRewardsMetaLegacy());
    }

    // Must stay above the services: members are initialised in declaration order, and each service
    // below binds a reference to this vector.
    std::vector<std::string> log;
    std::shared_ptr<Validation> standard = std::make_shared<Validation>("standard", log);
    std::shared_ptr<Validation> arena = std::make_shared<Validation>("arena", log);
    std::shared_ptr<Validation> tournament = std::make_shared<Validation>("tournament", log);
    std::shared_ptr<Validation> boss = std::make_shared<Validation>("boss", log);
    std::shared_ptr<Validation> race = std::make_shared<Validation>("race", log);
};

// Every letter made here belongs to season 6 with key s6, whatever its id. Letters a1 and a2 thus
// compete for one history entry.
MailArena ArenaLetter(std::string mailId, MailRewardMap rank, MailRewardMap points) {
    return MailArena(std::move(mailId), 10, 20, false, std::make_shared<MailRewardMap>(std::move(rank)),
                     std::make_shared<MailRewardMap>(std::move(points)), 100, 200, 6, "gold_league", 4, "s6",
                     900, 50);
}

// None has a name to print, while the value 3 has none and appears in the message as its number.
TEST(MailCommands, KindsWithoutAValidationServiceAreRefusedByName) {
    for (const auto& [kind, name] : std::vector<std::pair<MailDataType, std::string>>{
             {MailDataType::None, "None"}, {static_cast<MailDataType>(3), "3"}}) {
        const MailDataType type = kind;  // a lambda may not capture a structured binding in clang 14
        Mailbox w;
        const std::string expected = "No validation service for type " + name;
        EXPECT_EQ(ClanTesting::Failure([&] {
                      w.Run(MailGatherRewardCommand("m1", type,
                                                    MailRewardsMeta(Map({{"gold", 5}}), {}, {}, {}), {}));
                  }),
                  expected);
        // Removal looks up the service the same way as a claim, so it fails with the same text.
        EXPECT_EQ(ClanTesting::Failure([&] { w.Run(MailRemoveCommand("m1", type)); }), expected);
        // An empty log shows that no other kind's service was asked instead.
        EXPECT_TRUE(w.log.empty());
        EXPECT_EQ(w.Saved("gold"), 0);
    }
}

// Each letter must reach the service of its own kind and no other, and each removal must publish
// one event, in command order.
TEST(MailCommands, RemovalGoesThroughTheKindsServiceThenPublishes) {
    Mailbox w;
    w.Run(MailRemoveCommand("b7", MailDataType::Boss));
    w.Run(MailRemoveCommand("r7", MailDataType::Race));
    EXPECT_EQ(w.log, (std::vector<std::string>{"boss remove b7", "race remove r7"}));
    const auto removed = w.Of<Meta::BusEvents::EventMailRemoved>();
    ASSERT_EQ(removed.size(), 2U);
    EXPECT_EQ(removed[0]->MailId, "b7");
}

TEST(MailArenaClaim, PaysTheSeasonOnceThroughTheHistory) {
    Mailbox w;
    // Gems appear on both sides of the letter, so the claim must pay 1 + 4 = 5 gems next to the 2
    // gold.
    const auto letter = ArenaLetter("a1", Map({{"gold", 2}, {"gems", 1}}), Map({{"gems", 4}}));
    w.Run(Mailbox::ArenaClaim(letter));
    EXPECT_EQ(w.log, (std::vector<std::string>{"arena validate a1", "arena consume a1"}));
    EXPECT_EQ(w.Saved("gold"), 2);
    EXPECT_EQ(w.Saved("gems"), 5);
    // The claim creates the season's history entry and gathers it in the same run, so the entry
    // exists but has nothing left to take.
    ASSERT_EQ(w.Pvp().GetHistory().size(), 1U);
    EXPECT_EQ(w.Pvp().GetHistory()[0].Signature, "dummy_signature_6");
    EXPECT_FALSE(w.Pvp().AnyReward("s6"));
    EXPECT_EQ(w.Gathered(), 1U);

    // The same season again: nothing paid, the letter still consumed and announced.
    w.Run(Mailbox::ArenaClaim(ArenaLetter("a2", Map({{"gold", 2}, {"gems", 1}}), Map({{"gems", 4}}))));
    // A second payment would have made this 4 gold and 10 gems.
    EXPECT_EQ(w.Saved("gold"), 2);
    EXPECT_EQ(w.Saved("gems"), 5);
    EXPECT_EQ(w.log.back(), "arena consume a2");
    EXPECT_EQ(w.Gathered(), 2U);
}

TEST(MailArenaClaim, OlderFormThatDiffersFromTheValidatedRewardsChangesNothing) {
    Mailbox w;
    auto claim = Mailbox::ArenaClaim(ArenaLetter("a1", Map({{"gold", 2}}), Map({{"gems", 4}})));
    // The validated part still says 4 gems while the older form now asks for 400, so the two no
    // longer match.
    claim.MailRewardsMetaLegacy.CurrencyPoints = Map({{"gems", 400}});
    EXPECT_EQ(ClanTesting::Failure([&] { w.Run(claim); }),
              "Arena mail a1 pays other rewards than the validated ones");
    EXPECT_EQ(w.Saved("gems"), 0);
    EXPECT_TRUE(w.Pvp().GetHistory().empty());
    // The comparison runs after validation and before consumption, so the letter is not used up
    // and the same claim can be tried again below.
    EXPECT_EQ(w.log, (std::vector<std::string>{"arena validate a1"}));
    EXPECT_EQ(w.Gathered(), 0U);

    // The same amounts in another order are what was validated.
    claim.MailRewardsMetaLegacy.CurrencyLeague = Map({{"gems", 4}});
    // The sides are swapped but the totals are still 2 gold and 4 gems. The comparison looks at
    // the combined amounts, not at which side holds them.
    claim.MailRewardsMetaLegacy.CurrencyPoints = Map({{"gold", 2}});
    w.Run(claim);
    EXPECT_EQ(w.Saved("gems"), 4);
}

TEST(MailClaim, ARefusedValidationPaysNothing) {
    Mailbox w;
    // The stub's exception is expected to come out of Run with its own message, not wrapped in
    // another.
    w.arena->refuse = true;
    EXPECT_EQ(ClanTesting::Failure([&] {
                  w.Run(Mailbox::ArenaClaim(ArenaLetter("a1", Map({{"gold", 2}}), MailRewardMap())));
              }),
              "refused");
    EXPECT_EQ(w.Saved("gold"), 0);
    EXPECT_TRUE(w.Pvp().GetHistory().empty());
    EXPECT_EQ(w.log, (std::vector<std::string>{"arena validate a1"}));

    // An answer still pending is no acceptance.
    w.arena->refuse = false;
    // Here the task carries no error of its own, so the exception type comes from the code that
    // needed a finished answer.
    w.arena->pending = true;
    EXPECT_THROW(w.Run(Mailbox::ArenaClaim(ArenaLetter("a1", Map({{"gold", 2}}), MailRewardMap()))),
                 Ember::InvalidOperationException);
    EXPECT_EQ(w.Saved("gold"), 0);
    // Covers both attempts: neither the refusal nor the pending answer may announce a claim.
    EXPECT_EQ(w.Gathered(), 0U);
}

TEST(MailBossClaim, PaysTheSeasonOnceThroughTheHistory) {
    Mailbox w;
    w.Run(Mailbox::BossClaim("b1", 3, Map({{"gold", 7}})));
    EXPECT_EQ(w.Saved("gold"), 7);
    // Paying marks season 3 as completed, and this mark is what stops the second letter.
    EXPECT_TRUE(w.locator.GetInstance<Meta::Managers::BossRewardsManager>()->IsEventCompleted(3));
    EXPECT_EQ(w.log, (std::vector<std::string>{"boss validate b1", "boss consume b1"}));

    // A completed season: a warning, nothing paid, the letter still consumed and announced.
    w.Run(Mailbox::BossClaim("b2", 3, Map({{"gold", 7}})));
    // Paying twice would give 14.
    EXPECT_EQ(w.Saved("gold"), 7);
    EXPECT_EQ(w.log.back(), "boss consume b2");
    EXPECT_EQ(w.Gathered(), 2U);
    // Searches all log lines for a substring, so text around the message and other lines do not
    // matter.
    bool warned = false;
    for (const auto& line : w.logger->lines)
        warned |= line.find("Attempt to get reward from seasonNumber: 3, event is already completed!") !=
                  std::string::npos;
    EXPECT_TRUE(warned);
}

// The currency no_such is unknown and is skipped without failing the claim, so only the 3 gold
// arrive. Unknown units and chests behave differently: they make the claim throw.
TEST(MailRaceClaim, CurrencyOnlyIsQueuedUnderThePlacementAndGrantsNoUnits) {
    Mailbox w;
    w.Run(
        Mailbox::RaceClaim("r1", MailRewardsMeta(Map({{"gold", 3}, {"no_such", 9}}), std::nullopt, {}, {})));
    EXPECT_EQ(w.Saved("gold"), 3);
    const auto delayed = w.Of<Meta::BusEvents::EventMailRewardCurrencyDelayed>();
    ASSERT_EQ(delayed.size(), 1U);
    EXPECT_EQ(delayed[0]->MailId, "r1");
    // Compared with the service's own value, so the test holds if the placement text changes.
    EXPECT_EQ(delayed[0]->Placement, w.Mail().Placement);
    EXPECT_TRUE(w.Events().empty());
    EXPECT_EQ(w.SquadCount(), 0U);
    EXPECT_EQ(w.log, (std::vector<std::string>{"race validate r1", "race consume r1"}));
    EXPECT_EQ(w.Gathered(), 1U);
}

TEST(MailRaceClaim, UnitsAndChestsAreGrantedFromMailUnderTheRaceSource) {
    Mailbox w;
    w.Run(Mailbox::RaceClaim("r1", MailRewardsMeta(Map({{"gold", 1}}), Map({{"footman_1", 2}}),
                                                   Map({{"bram", 1}}), Map({{"rc_3_1", 1}}))));
    // The whole sequence is compared, so an extra, missing or reordered grant event fails the
    // test.
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"EventGachaDrop", "GachaAddManyUnitsEvent",
                                                    "GachaAddManyChestsEvent", "EventGachaDrop"}));
    // The letter names the chest by the key rc_3_1, and the event must carry the chest that key
    // leads to.
    EXPECT_EQ(w.Of<Meta::Managers::GachaAddManyChestsEvent>().at(0)->ChestKey, "epicChest");
    EXPECT_GE(w.SquadCount(), 1U);
    // The letter's id serves as the reward id, which ties the drop to the letter it came from.
    EXPECT_EQ(w.Of<Meta::Managers::EventGachaDrop>().at(0)->RewardId, "r1");
    // Stops the test here if nothing was recorded, because the next line reads the first element.
    ASSERT_FALSE(w.analytics->fields.empty());
    EXPECT_EQ(w.analytics->fields[0].second, "0 race_results");
    EXPECT_NE(w.races->calls.at(0).find("source 17"), std::string::npos);
    EXPECT_EQ(w.Gathered(), 1U);
}

// Each case pairs a valid 3 gold with one unknown key in a different map. The first also has a
// valid unit, so a grant made before all keys are resolved would be noticed.
TEST(MailRaceClaim, AnUnknownKeyFailsBeforeAnythingIsPaid) {
    for (const auto& meta :
         {MailRewardsMeta(Map({{"gold", 3}}), Map({{"footman_1", 1}}), Map({{"nobody", 1}}), {}),
          MailRewardsMeta(Map({{"gold", 3}}), Map({{"footman_9", 1}}), {}, {}),
          MailRewardsMeta(Map({{"gold", 3}}), {}, {}, Map({{"no_chest", 1}}))}) {
        Mailbox w;
        EXPECT_THROW(w.Run(Mailbox::RaceClaim("r1", meta)), Ember::KeyNotFoundException);
        EXPECT_EQ(w.Saved("gold"), 0);
        EXPECT_TRUE(w.Events().empty());
        EXPECT_TRUE(w.Of<Meta::BusEvents::EventMailRewardCurrencyDelayed>().empty());
        // Keys are looked up after validation but before payment and consumption, so a failed
        // claim leaves the letter unconsumed.
        EXPECT_EQ(w.log, (std::vector<std::string>{"race validate r1"}));
    }
}

}  // namespace
