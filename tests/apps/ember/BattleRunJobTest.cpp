// The battle job of the program without a battle: its arguments, the record name check, the
// printed lines, the checks against the goldens and their writing, and the exit statuses,
// over a stand-in player and a folder of records made by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/battle_run/BattleOutcome.h"
#include "base/Exceptions.h"
#include "BattleRunArguments.h"
#include "BattleRunJob.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;
using Meta::Modes::BattleMode;

// Names and options may come in any order: the two record names stand on either side of three
// options and are still collected in the order given.
TEST(BattleRunArgumentsTest, DefaultsAndEveryOption) {
    const auto none = ParseBattleRunArguments({});
    // An assertion and not an expectation, since the lines below dereference Options, which holds
    // nothing when parsing is refused.
    ASSERT_TRUE(none.Options) << none.Error;
    EXPECT_EQ(none.Options->Workers, 16);
    EXPECT_EQ(none.Options->MaxSteps, 12000);
    EXPECT_FALSE(none.Options->All);
    EXPECT_FALSE(none.Options->Check);
    EXPECT_TRUE(none.Options->Names.empty());
    EXPECT_EQ(none.Options->DataDir, InstalledDataFolder());

    const auto all = ParseBattleRunArguments(
        {"arena_plain", "--workers", "1", "--max-steps", "300", "--check", "boss_ash_golem", "--data", "/tmp/d"});
    ASSERT_TRUE(all.Options) << all.Error;
    EXPECT_EQ(all.Options->Names, (std::vector<std::string>{"arena_plain", "boss_ash_golem"}));
    EXPECT_EQ(all.Options->Workers, 1);
    EXPECT_EQ(all.Options->MaxSteps, 300);
    EXPECT_TRUE(all.Options->Check);
    EXPECT_EQ(all.Options->DataDir, fs::path("/tmp/d"));
    // 16 is both the default and the highest worker count taken; the next test has 17 refused.
    EXPECT_TRUE(ParseBattleRunArguments({"--all", "--workers", "16"}).Options->All);
    EXPECT_FALSE(none.Options->WriteGoldens);
    EXPECT_TRUE(ParseBattleRunArguments({"--all", "--write-goldens"}).Options->WriteGoldens);
}

TEST(BattleRunArgumentsTest, UnusableArgumentsAreRefusedWithAReason) {
    // The values sit on the edges of what is taken: 0 and 17 lie just outside 1 to 16, "4x"
    // catches a parser that stops at the first character that is no digit, and 99999999999 does
    // not fit a 32-bit integer, whose maximum is 2147483647. In the last case a good name comes
    // first, so checking only the first name would let the path through.
    const std::vector<std::vector<std::string>> cases = {
        {"--workers"},          {"--workers", "0"},      {"--workers", "17"},  {"--workers", "four"},
        {"--workers", "4x"},    {"--workers", ""},       {"--max-steps", "0"}, {"--max-steps", "-5"},
        {"--max-steps", "99999999999"}, {"--max-steps"}, {"--bogus"},          {"--all", "campaign_valley"},
        {"../secrets"},         {"campaign_valley", "/etc/passwd"},
    };
    for (const auto& args : cases) {
        const auto parsed = ParseBattleRunArguments(args);
        EXPECT_FALSE(parsed.Options) << ::testing::PrintToString(args);
        EXPECT_FALSE(parsed.Error.empty()) << ::testing::PrintToString(args);
    }
}

TEST(BattleRunArgumentsTest, OnlyPlainNamesSelectARecord) {
    // A dot inside a name is allowed, as in "Boss.v2"; the next list refuses one at the front,
    // which also covers "." and "..".
    for (const char* name : {"campaign_valley", "arena-2", "Boss.v2", "x"}) {
        EXPECT_TRUE(IsPlainRecordName(name)) << name;
    }
    // Besides paths, two names are refused because of the files next to the records:
    // "campaign_valley.commands" and "goldens" with ".json" added would be a command log and the
    // goldens, not a record.
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "/etc/passwd", ".hidden", "with space", "tab\t",
                             "caf\xc3\xa9", "campaign_valley.commands", "goldens", "c:x", "a*"}) {
        EXPECT_FALSE(IsPlainRecordName(name)) << name;
    }
    // The length is passed explicitly because a string built from the bare literal would end at
    // the zero byte and become "a", a plain name, so the embedded zero would never be tested.
    EXPECT_FALSE(IsPlainRecordName(std::string("a\0b", 3)));
    EXPECT_FALSE(IsPlainRecordName(std::string(129, 'a')));
}

TEST(BattleOutcomeTest, PrintedLines) {
    // The two flags are finished and then player win. The second picks Player or Enemy, and it is
    // printed only when the first is true, as the "duel" case shows.
    EXPECT_EQ(FormatBattleOutcome("campaign_valley", {BattleMode::Campaign, true, true, 1432, -1093871642}),
              "campaign_valley: Campaign, winner Player, 1432 steps, hash -1093871642");
    EXPECT_EQ(FormatBattleOutcome("boss", {BattleMode::HonorHunt, true, false, 1801, 7}),
              "boss: HonorHunt, winner Enemy, 1801 steps, hash 7");
    EXPECT_EQ(FormatBattleOutcome("duel", {BattleMode::AutoTest, false, false, 12000, -1}),
              "duel: AutoTest, not finished after 12000 steps, hash -1");
    // This form has no winner to print: it takes only the finished flag, the steps and the hash,
    // the three values a differing check hands back.
    EXPECT_EQ(FormatBattleFound(false, 300, 5), "not finished, 300 steps run, hash 5");
    EXPECT_EQ(FormatBattleFound(true, 40, -3), "finished, 40 steps run, hash -3");
    EXPECT_EQ(BattleModeName(BattleMode::MissionsHard), "MissionsHard");
    // A mode outside the named values prints as its number, so the line still tells which mode it
    // was.
    EXPECT_EQ(BattleModeName(static_cast<BattleMode>(99)), "99");
}

// A player that answers from tables and keeps what it was asked: records play as Arena
// battles lost in 55 steps unless `outcomes` names them; a checked record matches unless its
// BattleInfo text is in `found` (a difference) or is "broken".
class StandInPlayer final : public BattleJobPlayer {
public:
    // Gives one result per record in the order received, so the caller can pair them by position.
    // The names and texts are appended to those of earlier calls, and a test that runs the job
    // twice has to clear `played` between the runs. "broken" is matched by record name here,
    // whereas CheckRecords matches it by text.
    std::vector<BattlePlayResult> PlayRecords(const std::vector<BattleRecordText>& records,
                                              const BattleRunOptions& options) override {
        lastOptions = options;
        concurrent = options.Concurrent;
        std::vector<BattlePlayResult> results;
        for (const auto& record : records) {
            played.push_back(record.Name);
            playedRecords.push_back(record);
            const auto outcome = outcomes.find(record.Name);
            results.push_back(record.Name == "broken"
                                  ? BattlePlayResult{std::nullopt, "FormatException: no such mode"}
                                  : BattlePlayResult{outcome != outcomes.end()
                                                         ? outcome->second
                                                         : BattleOutcome{BattleMode::Arena, true, false, 55, 9},
                                                     ""});
        }
        return results;
    }
    // Replaces `checked` on each call instead of appending, so it keeps the last batch. If the job
    // never calls this, the batch of an earlier run stays in place.
    std::vector<BattleCheckResult> CheckRecords(const std::vector<Battle::BattleAutoTestsContainer::RequestInfo>& records,
                                                const BattleRunOptions& options) override {
        lastOptions = options;
        checked = records;
        std::vector<BattleCheckResult> results;
        for (const auto& record : records) {
            BattleCheckResult& result = results.emplace_back();
            // The mode comes from a plain text search, so a test's record needs exactly this
            // spacing to count as Campaign. {"Mode": 3} falls through to Arena.
            result.Mode = record.BattleInfo.find("\"Mode\": 1") != std::string::npos ? BattleMode::Campaign
                                                                                     : BattleMode::Arena;
            if (record.BattleInfo == "broken") {
                result.Error = "FormatException: no such mode";
            }
            // The lookup key is the record's whole text, not its name. Of the table's outcome only
            // Finished, Steps and Hash are handed on; its Mode and player win are ignored.
            const auto difference = found.find(record.BattleInfo);
            if (difference != found.end()) {
                result.Differs = true;
                result.Finished = difference->second.Finished;
                result.Steps = difference->second.Steps;
                result.Hash = difference->second.Hash;
            }
        }
        return results;
    }
    // Plays a registry of two keys. The selection walks the registry and not the request, so {"B
    // second", "A.first"} comes back as {"A.first", "B second"} and a key asked for twice is
    // selected once. No keys at all selects both, and keys the registry lacks are added to
    // `unknown`.
    std::vector<std::string> SelectAutoTests(const std::vector<std::string>& keys,
                                             std::vector<std::string>& unknown) override {
        std::vector<std::string> selected;
        for (const auto& key : keys) {
            if (key != "A.first" && key != "B second") {
                unknown.push_back(key);
            }
        }
        for (const char* key : {"A.first", "B second"}) {
            if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) {
                selected.emplace_back(key);
            }
        }
        return selected;
    }
    // Notes the keys before it may throw, so `asked` changes even for a batch that fails. The two
    // results are fixed and do not depend on the keys: the first passes, the second carries a
    // difference at pass 1, step 12.
    std::vector<AutoTestRunResult> PlayAutoTests(const std::vector<std::string>& keys,
                                                 const BattleRunOptions& options) override {
        asked = keys;
        concurrent = options.Concurrent;
        if (fail) {
            throw ArgumentException("Boss auto test 'C' has no enemy unit whose key is in the boss table.");
        }
        return {{"A.first", {BattleMode::AutoTest, false, false, 7000, -5}, false, 0, 0, ""},
                {"B second", {BattleMode::AutoTestBoss, true, true, 300, 8}, true, 1, 12, "hash 3 instead of 4"}};
    }

    std::vector<std::string> played;
    std::vector<BattleRecordText> playedRecords;
    std::map<std::string, BattleOutcome> outcomes;
    std::vector<Battle::BattleAutoTestsContainer::RequestInfo> checked;
    std::map<std::string, BattleOutcome> found;
    BattleRunOptions lastOptions;
    // Starts with a marker because an empty list is a real request, the one made when no key is
    // named. The marker still being there means PlayAutoTests was never called.
    std::vector<std::string> asked{"not asked"};
    int32_t concurrent = 0;
    bool fail = false;
};

// A battles folder of the test's own and the stand-in player.
class BattleRunJobTest : public ::testing::Test {
protected:
    static constexpr const char* kGoldens =
        R"({"campaign_valley": {"Winner": "Player", "PlayerWin": true, "Steps": 40, "Hash": -3},
            "arena_plain": {"Winner": "Enemy", "PlayerWin": false, "Steps": 55, "Hash": 9}})";

    // The folder carries the test's name, so tests of this fixture do not share files, and it is
    // emptied first in case an earlier run stopped before TearDown. Only campaign_valley gets a
    // command log. The log, the goldens and notes.txt are also there to be left out when the
    // samples are listed.
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("ember_battle_job_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "battles");
        Write("campaign_valley.json", R"({"Mode": 1})");
        Write("campaign_valley.commands.json", R"({"3": []})");
        Write("arena_plain.json", R"({"Mode": 3})");
        Write("goldens.json", kGoldens);
        Write("notes.txt", "not a record");
        options_.DataDir = dir_;
        player_.outcomes["campaign_valley"] = BattleOutcome{BattleMode::Campaign, true, true, 40, -3};
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the job reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / "battles" / file) << text; }
    std::string Read(const std::string& file) const {
        // Binary mode keeps the line ends as they are in the file, which the comparisons with the
        // exact written text rely on.
        std::ifstream in(dir_ / "battles" / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Empties both streams so that each run's output can be compared whole. The player and the
    // options keep their state from one run to the next.
    int Run() {
        out_.str("");
        err_.str("");
        return RunBattleJob(options_, player_, out_, err_);
    }

    fs::path dir_;
    BattleRunOptions options_;
    StandInPlayer player_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(BattleRunJobTest, NamedRecordsPlayInOrderWithTheirLogsOrNone) {
    options_.Names = {"arena_plain", "campaign_valley"};
    options_.Workers = 1;
    options_.MaxSteps = 77;
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(player_.played, (std::vector<std::string>{"arena_plain", "campaign_valley"}));
    EXPECT_EQ(player_.playedRecords[0].Record, R"({"Mode": 3})");
    // arena_plain has no command log in the folder, and the player gets an empty JSON object in
    // its place.
    EXPECT_EQ(player_.playedRecords[0].Commands, "{}");
    EXPECT_EQ(player_.playedRecords[1].Commands, R"({"3": []})");
    EXPECT_EQ(player_.lastOptions.Workers, 1);
    EXPECT_EQ(player_.lastOptions.MaxSteps, 77);
    EXPECT_EQ(out_.str(),
              "arena_plain: Arena, winner Enemy, 55 steps, hash 9\n"
              "campaign_valley: Campaign, winner Player, 40 steps, hash -3\n");
}

TEST_F(BattleRunJobTest, NoNamePlaysTheDefaultSampleAndAllPlaysEverySample) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(player_.played, (std::vector<std::string>{"campaign_valley"}));

    player_.played.clear();
    options_.All = true;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(player_.played, (std::vector<std::string>{"arena_plain", "campaign_valley"}));
    EXPECT_EQ(ListBattleSamples(dir_ / "battles"), (std::vector<std::string>{"arena_plain", "campaign_valley"}));
}

// The good name comes first in both lists, so an empty `played` shows that every name is checked
// before the first battle starts. "../battles/arena_plain" leads to a record that exists, so it is
// the name that gets it refused and not a missing file. The names are set past the argument
// parser, so the job has to check them itself.
TEST_F(BattleRunJobTest, AMissingOrUnplainRecordFailsWithStatusTwoBeforeAnyBattle) {
    for (const std::vector<std::string>& names : {std::vector<std::string>{"campaign_valley", "nowhere"},
                                                 std::vector<std::string>{"campaign_valley", "../battles/arena_plain"}}) {
        for (const bool check : {false, true}) {
            options_.Names = names;
            options_.Check = check;
            EXPECT_EQ(Run(), 2);
            EXPECT_TRUE(player_.played.empty());
            EXPECT_TRUE(player_.checked.empty());
            EXPECT_NE(err_.str().find(names[1]), std::string::npos) << err_.str();
        }
    }
}

TEST_F(BattleRunJobTest, CheckReplaysEachRecordAgainstItsGolden) {
    options_.Check = true;
    options_.All = true;
    options_.Concurrent = 16;
    EXPECT_EQ(Run(), 0) << out_.str() << err_.str();
    EXPECT_TRUE(player_.played.empty());
    EXPECT_EQ(player_.lastOptions.Concurrent, 16);
    // The record's texts as they stand, the golden as the recorded outcome.
    ASSERT_EQ(player_.checked.size(), 2u);
    EXPECT_EQ(player_.checked[0].BattleInfo, R"({"Mode": 3})");
    EXPECT_EQ(player_.checked[0].UserInput, "{}");
    // The step limit of a check is the golden's own step count, 55 here, and not the MaxSteps of
    // the options.
    EXPECT_EQ(player_.checked[0].MaxSteps, 55);
    EXPECT_TRUE(player_.checked[0].IsFinished);
    EXPECT_FALSE(player_.checked[0].IsPlayerWin);
    EXPECT_EQ(player_.checked[0].BattlefieldHash, 9);
    EXPECT_EQ(player_.checked[1].UserInput, R"({"3": []})");
    EXPECT_TRUE(player_.checked[1].IsPlayerWin);
    EXPECT_EQ(out_.str(),
              "arena_plain: Arena, winner Enemy, 55 steps, hash 9\n"
              "campaign_valley: Campaign, winner Player, 40 steps, hash -3\n");

    // A difference prints what the replay found; a record without a golden is not replayed.
    Write("goldens.json", R"({"campaign_valley": {"Winner": "Player", "PlayerWin": true, "Steps": 41, "Hash": -3},
                              "gone": {"Winner": null, "PlayerWin": false, "Steps": 1, "Hash": 1}})");
    player_.found[R"({"Mode": 1})"] = BattleOutcome{BattleMode::None, true, false, 40, -3};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(player_.checked.size(), 1u);
    EXPECT_EQ(out_.str(),
              "no golden for arena_plain\n"
              "campaign_valley: Campaign, differs from its golden\n"
              "  expected winner Player, player win true, 41 steps, hash -3\n"
              "  got      finished, 40 steps run, hash -3\n");
    EXPECT_EQ(err_.str(), "ember: warning: goldens.json holds a golden for gone, which has no record\n");

    fs::remove(dir_ / "battles" / "goldens.json");
    // A run that stops at the missing goldens never reaches CheckRecords, which would otherwise
    // replace this list, so the record of the run before has to be removed by hand.
    player_.checked.clear();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(player_.checked.empty());
    EXPECT_NE(err_.str().find("Cannot read the goldens"), std::string::npos) << err_.str();
}

TEST_F(BattleRunJobTest, ARecordThatCannotBePlayedFailsAloneWithStatusOne) {
    Write("broken.json", "broken");
    Write("goldens.json", R"({"broken": {"Winner": null, "PlayerWin": false, "Steps": 3, "Hash": 3},
                              "arena_plain": {"Winner": "Enemy", "PlayerWin": false, "Steps": 55, "Hash": 9}})");
    options_.Names = {"broken", "arena_plain"};
    for (const bool check : {false, true}) {
        options_.Check = check;
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(err_.str(), "broken: cannot be played: FormatException: no such mode\n");
        EXPECT_EQ(out_.str(), "arena_plain: Arena, winner Enemy, 55 steps, hash 9\n");
    }
    // The names appear once although the job ran twice: the pass with Check set goes through
    // CheckRecords and adds nothing here.
    EXPECT_EQ(player_.played, (std::vector<std::string>{"broken", "arena_plain"}));
}

TEST_F(BattleRunJobTest, WriteGoldensRewritesTheNamedEntriesInTheFilesLayout) {
    options_.WriteGoldens = true;
    options_.Names = {"campaign_valley"};
    options_.MaxSteps = 300;
    // An unfinished battle is written with a null winner, and the hash is the largest 32-bit
    // value, which has to reach the file unchanged.
    player_.outcomes["campaign_valley"] = BattleOutcome{BattleMode::Campaign, false, false, 300, 2147483647};
    EXPECT_EQ(Run(), 0) << err_.str();
    EXPECT_EQ(player_.lastOptions.MaxSteps, 300);
    EXPECT_EQ(out_.str(), "campaign_valley: Campaign, not finished after 300 steps, hash 2147483647\n");
    // Name order; the entry of the record not named stays.
    const std::string written = "{\n"
                                "  \"arena_plain\": {\n"
                                "    \"Winner\": \"Enemy\",\n"
                                "    \"PlayerWin\": false,\n"
                                "    \"Steps\": 55,\n"
                                "    \"Hash\": 9\n"
                                "  },\n"
                                "  \"campaign_valley\": {\n"
                                "    \"Winner\": null,\n"
                                "    \"PlayerWin\": false,\n"
                                "    \"Steps\": 300,\n"
                                "    \"Hash\": 2147483647\n"
                                "  }\n"
                                "}\n";
    EXPECT_EQ(Read("goldens.json"), written);
    EXPECT_FALSE(fs::exists(dir_ / "battles" / "goldens.json.tmp"));

    // A run that matches the file leaves it as it is, whatever its layout.
    player_.outcomes["campaign_valley"] = BattleOutcome{BattleMode::Campaign, true, true, 40, -3};
    Write("goldens.json", kGoldens);
    options_.All = true;
    options_.Names.clear();
    EXPECT_EQ(Run(), 0) << err_.str();
    // Any write would have produced the indented, name-ordered layout above, so finding the
    // compact text again proves that the file was not written.
    EXPECT_EQ(Read("goldens.json"), kGoldens);

    // No file yet: one is made.
    fs::remove(dir_ / "battles" / "goldens.json");
    EXPECT_EQ(Run(), 0) << err_.str();
    // Compared as parsed goldens, since the new file has the job's layout and not that of
    // kGoldens.
    EXPECT_EQ(Battle::ParseBattleGoldens(Read("goldens.json")), Battle::ParseBattleGoldens(kGoldens));
}

TEST_F(BattleRunJobTest, WriteGoldensWritesNothingWhenARecordCannotBePlayed) {
    Write("broken.json", "{}");
    options_.WriteGoldens = true;
    // The unplayable record is named twice and reported twice. arena_plain plays well in between,
    // yet a single failure keeps the whole file unchanged.
    options_.Names = {"broken", "arena_plain", "broken"};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Read("goldens.json"), kGoldens);
    EXPECT_EQ(err_.str(),
              "broken: cannot be played: FormatException: no such mode\n"
              "broken: cannot be played: FormatException: no such mode\n"
              "ember: " + (dir_ / "battles" / "goldens.json").string() + " left unchanged\n");

    // Goldens that cannot be read are not replaced either.
    Write("goldens.json", "[]");
    options_.Names = {"arena_plain"};
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Read("goldens.json"), "[]");
}

}  // namespace
}  // namespace Ember

namespace Ember {
namespace {

// With --auto-tests the names are registry keys and not file names, so "windElemental.nun 1" is
// taken although the record name check refuses a space. MaxStepsGiven tells a limit that was asked
// for from the default.
TEST(BattleRunArgumentsTest, AutoTestsTakeKeysAndConcurrentTakesOneToTwoHundred) {
    const auto parsed = ParseBattleRunArguments(
        {"--auto-tests", "Duel.FootmenVsRaiders", "windElemental.nun 1", "--concurrent", "200", "--max-steps", "50"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_TRUE(parsed.Options->AutoTests);
    EXPECT_EQ(parsed.Options->Names, (std::vector<std::string>{"Duel.FootmenVsRaiders", "windElemental.nun 1"}));
    EXPECT_EQ(parsed.Options->Concurrent, 200);
    EXPECT_TRUE(parsed.Options->MaxStepsGiven);
    const auto defaults = ParseBattleRunArguments({"--auto-tests"});
    ASSERT_TRUE(defaults.Options) << defaults.Error;
    EXPECT_EQ(defaults.Options->Concurrent, 1);
    EXPECT_FALSE(defaults.Options->MaxStepsGiven);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each text only has to occur somewhere in the message. For the pairs of options that exclude
    // each other it is enough that the message names the option at fault.
    for (const Case& c : {Case{{"--concurrent", "0"}, "--concurrent takes a whole number from 1 to 200, not '0'"},
                          Case{{"--concurrent", "201"}, "--concurrent takes a whole number from 1 to 200, not '201'"},
                          Case{{"--concurrent"}, "--concurrent needs a value"},
                          Case{{"--auto-tests", "--all"}, "--auto-tests"},
                          Case{{"--check", "--auto-tests", "Duel.FootmenVsRaiders"}, "--auto-tests"},
                          Case{{"--auto-tests", "--write-goldens"}, "--auto-tests"},
                          Case{{"--all", "--write-goldens", "--check"}, "--write-goldens records the goldens"}}) {
        const auto refused = ParseBattleRunArguments(c.args);
        EXPECT_FALSE(refused.Options) << ::testing::PrintToString(c.args);
        EXPECT_NE(refused.Error.find(c.error), std::string::npos) << refused.Error;
    }
}

TEST(BattleRunJobAutoTestsTest, OneLinePerKeyAndAFailedLineForADifference) {
    BattleRunOptions options;
    options.AutoTests = true;
    options.Concurrent = 16;
    StandInPlayer player;
    std::ostringstream out;
    std::ostringstream err;
    // The status is 1 although "B second" finished with a win: its difference decides, not the
    // outcome of the battle.
    EXPECT_EQ(RunBattleJob(options, player, out, err), 1);
    EXPECT_TRUE(player.asked.empty());
    EXPECT_EQ(player.concurrent, 16);
    EXPECT_EQ(out.str(),
              "A.first: AutoTest, not finished after 7000 steps, hash -5\n"
              "B second: AutoTestBoss, winner Player, 300 steps, hash 8\n"
              "  FAILED pass 1 step 12: hash 3 instead of 4\n");

    // Named keys go in registry order; one the registry lacks plays nothing.
    options.Names = {"B second", "A.first"};
    EXPECT_EQ(RunBattleJob(options, player, out, err), 1);
    EXPECT_EQ(player.asked, (std::vector<std::string>{"A.first", "B second"}));
    options.Names = {"A.first", "Nowhere"};
    // The run before overwrote the marker, so it is set again. It surviving the next run shows
    // that one unknown key stops the batch, even with "A.first" being known.
    player.asked = {"not asked"};
    EXPECT_EQ(RunBattleJob(options, player, out, err), 2);
    EXPECT_EQ(player.asked, std::vector<std::string>{"not asked"});
    EXPECT_NE(err.str().find("no auto test named 'Nowhere'"), std::string::npos) << err.str();

    // A batch that cannot start.
    options.Names.clear();
    player.fail = true;
    // The runs of this test share their streams, and clearing this one makes sure the message
    // found below comes from the run that throws.
    err.str("");
    EXPECT_EQ(RunBattleJob(options, player, out, err), 1);
    EXPECT_NE(err.str().find("has no enemy unit"), std::string::npos) << err.str();
}

// The unplayable record sits in the middle, so the line after it shows that results stay paired
// with their own names. The outcome table is empty here, which is why campaign_valley prints as an
// Arena battle.
TEST(BattleRunJobAutoTestsTest, RecordsGoToThePlayerAsOneBatchAndPrintInRecordOrder) {
    const fs::path dir = fs::path(::testing::TempDir()) / "ember_battle_job_batch";
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    for (const char* name : {"arena_plain", "broken", "campaign_valley"}) {
        std::ofstream(dir / "battles" / (std::string(name) + ".json")) << "{}";
    }
    BattleRunOptions options;
    options.DataDir = dir;
    options.All = true;
    options.Concurrent = 3;
    StandInPlayer player;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBattleJob(options, player, out, err), 1);
    EXPECT_EQ(player.played, (std::vector<std::string>{"arena_plain", "broken", "campaign_valley"}));
    EXPECT_EQ(player.concurrent, 3);
    EXPECT_EQ(out.str(),
              "arena_plain: Arena, winner Enemy, 55 steps, hash 9\n"
              "campaign_valley: Arena, winner Enemy, 55 steps, hash 9\n");
    EXPECT_EQ(err.str(), "broken: cannot be played: FormatException: no such mode\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Ember
