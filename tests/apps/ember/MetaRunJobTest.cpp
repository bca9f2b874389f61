// The meta job of the program: its arguments, the journal and goldens files, the printed
// lines and exit statuses over a stand-in player, and the program itself over the bundled
// tables, where the host services refuse what only the server can check.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "MetaRunArguments.h"
#include "MetaRunJob.h"
#include "base/Exceptions.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Three layers test the same job. Parsing is checked on plain strings, then the job runs in
// process over a temporary data folder with a player that replays nothing, then the built program
// runs through the shell and its exit status and output files are read back. In the middle layer a
// run passes through the argument parser into the job, and the tests compare the returned status,
// the two output streams and the list of journals the player was handed. Status 0 means success, 1
// a failed replay or a problem with the goldens, and 2 a journal that could not be read.
TEST(MetaRunArgumentsTest, OptionsAndRefusals) {
    const auto parsed = ParseMetaRunArguments({"first_day", "--allow-cheats", "new_player", "--check", "--data", "/d"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_EQ(parsed.Options->Names, (std::vector<std::string>{"first_day", "new_player"}));
    EXPECT_TRUE(parsed.Options->AllowCheats);
    EXPECT_TRUE(parsed.Options->Check);
    EXPECT_FALSE(parsed.Options->All);
    EXPECT_EQ(parsed.Options->DataDir, fs::path("/d"));
    EXPECT_TRUE(ParseMetaRunArguments({"--all"}).Options->All);
    EXPECT_TRUE(ParseMetaRunArguments({"--all", "--write-goldens"}).Options->WriteGoldens);
    EXPECT_TRUE(ParseMetaRunArguments({"--help"}).Options->Help);
    EXPECT_TRUE(ParseMetaRunArguments({}).Options->Names.empty());

    // Covers options that exclude each other, an unknown option, an option without its value, and
    // names that are refused outright: those holding a path separator, the name "goldens", and one
    // starting with a dot.
    const std::vector<std::vector<std::string>> refused = {
        {"--all", "first_day"}, {"--check", "--write-goldens"}, {"--bogus"}, {"--data"}, {"../first_day"}, {"a/b"}, {"goldens"}, {".hidden"},
    };
    for (const auto& args : refused) {
        const auto result = ParseMetaRunArguments(args);
        EXPECT_FALSE(result.Options) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.Error.empty()) << ::testing::PrintToString(args);
    }
}

// CommandData stays text and is not parsed further. The backslashes in the second record are JSON
// escapes, so the field comes out as {"A":1}.
TEST(MetaJournalTest, ReadsRecordsAndRefusesAnythingElse) {
    const auto records = ParseMetaJournal(
        R"([{"Id": 1, "Timestamp": 1768024800, "CommandType": "NewDayCommand", "CommandData": "{}"},
            {"Id": 2, "Timestamp": 5, "CommandType": "X", "CommandData": "{\"A\":1}", "StateHash": -7}])");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].Id, 1);
    EXPECT_EQ(records[0].Timestamp, 1768024800);
    EXPECT_EQ(records[0].CommandType, "NewDayCommand");
    // A record without a StateHash yields an empty optional, which keeps "no hash given" apart
    // from a hash of 0.
    EXPECT_FALSE(records[0].StateHash);
    EXPECT_EQ(records[1].CommandData, R"({"A":1})");
    EXPECT_EQ(records[1].StateHash, -7);

    // The last case is one past the largest signed 32-bit number, 2147483647. It gets the same
    // "not a whole number" message as a fraction does for "Id".
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "The journal is not valid JSON"},
        {R"({"Id": 1})", "The journal is not a list of records"},
        {"[1]", "record 0: a record is an object"},
        {R"([{"Timestamp": 1, "CommandType": "X", "CommandData": "{}"}])", "record 0: \"Id\" is missing"},
        {R"([{"Id": 1.5, "Timestamp": 1, "CommandType": "X", "CommandData": "{}"}])", "record 0: \"Id\" is not a whole number"},
        {R"([{"Id": 1, "Timestamp": 1, "CommandType": "X", "CommandData": {}}])", "record 0: \"CommandData\" is not a string"},
        {R"([{"Id": 1, "Timestamp": 1, "CommandType": "X", "CommandData": "{}", "StateHash": 2147483648}])",
         "record 0: \"StateHash\" is not a whole number"},
    };
    for (const auto& c : cases) {
        try {
            ParseMetaJournal(c.text);
            // Reached when the text was accepted. It records a failure and lets the loop go on to
            // the next case.
            ADD_FAILURE() << c.text;
        } catch (const FormatException& e) {
            // rfind from position 0 is a prefix test, so the message may carry further detail
            // after the expected words.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0U) << c.text << "\n" << e.what();
        }
    }
}

// Replays nothing: the hash is the sum of the record ids, and a record whose type is "Fail"
// fails with "refused".
class StandInPlayer final : public MetaJobPlayer {
public:
    // Notes the journal before looking at its records, so a journal that fails is listed in
    // replayed as well. With ids counted from 1, two plain records hash to 1 + 2 = 3 and three to
    // 6; the goldens in the tests rest on these sums.
    MetaReplayResult Replay(const MetaJournal& journal, bool allowCheats) override {
        replayed.push_back(journal.Name);
        cheats = allowCheats;
        MetaReplayResult result;
        for (const auto& record : journal.Records) {
            if (record.CommandType == "Fail") {
                // Stops at the first failing record and drops the sum so far. For X, Fail, Z the
                // result names record 2, and Z is not looked at.
                return {0, true, record.Id, record.CommandType, "GameLogicMetaException: refused"};
            }
            result.StateHash += static_cast<int32_t>(record.Id);
        }
        return result;
    }
    // Leaves replayed alone, so a test can tell a journal that was asked about from one that was
    // replayed.
    bool HoldsCheats(const MetaJournal& journal) override {
        for (const auto& record : journal.Records) {
            if (record.CommandType == "Cheat") return true;
        }
        return false;
    }
    // Grows over all the runs of one test, since nothing clears it; cheats below holds the flag of
    // the latest replay.
    std::vector<std::string> replayed;
    bool cheats = false;
};

std::string Records(std::initializer_list<const char*> types) {
    std::string text = "[";
    int id = 1;
    for (const char* type : types) {
        text += std::string(id > 1 ? "," : "") + R"({"Id": )" + std::to_string(id) +
                R"(, "Timestamp": 10, "CommandType": ")" + type + R"(", "CommandData": "{}"})";
        ++id;
    }
    return text + "]";
}

// GoogleTest makes a new fixture object for each test, so the player starts with nothing replayed.
class MetaRunJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, which is why leftovers are removed before the folder is made.
        dir_ = fs::temp_directory_path() / ("ember_meta_job_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "meta");
        Write("a.journal.json", Records({"X", "Y"}));
        Write("b.journal.json", Records({"X", "Y", "Z"}));
        // A decoy: if --all took in files by ".json" rather than ".journal.json", this text would
        // fail to parse and the runs expecting 0 would return 2.
        Write("a.json", "not a journal");
        Write("goldens.json", R"({"a": {"Records": 2, "StateHash": 3}, "b": {"Records": 3, "StateHash": 6}})");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next run reads it. An existing file is replaced.
        std::ofstream(dir_ / "meta" / file, std::ios::trunc) << text;
    }
    // Takes the arguments by copy to append the test's data folder. The streams are emptied first
    // so that a test compares one run's output alone, but the player's record is kept from run to
    // run.
    int Run(std::vector<std::string> args) {
        args.push_back("--data");
        args.push_back(dir_.string());
        const auto parsed = ParseMetaRunArguments(args);
        EXPECT_TRUE(parsed.Options) << parsed.Error;
        out_.str("");
        err_.str("");
        return RunMetaJob(*parsed.Options, player_, out_, err_);
    }

    fs::path dir_;
    StandInPlayer player_;
    std::ostringstream out_, err_;
};

TEST_F(MetaRunJobTest, NamedAndAllJournalsPrintOneLineEach) {
    // Named journals keep the order of the command line, b before a, whereas the --all run below
    // goes in name order.
    EXPECT_EQ(Run({"b", "a", "--allow-cheats"}), 0);
    EXPECT_EQ(out_.str(), "b: 3 records, state hash 6\na: 2 records, state hash 3\n");
    EXPECT_TRUE(player_.cheats);
    EXPECT_EQ(Run({"--all", "--check"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "a: 2 records, state hash 3\nb: 3 records, state hash 6\n");
    // The flag from the first run must not linger: the second run did not pass --allow-cheats.
    EXPECT_FALSE(player_.cheats);
    // No name: the default journal.
    Write("first_day.journal.json", Records({"X"}));
    // These goldens lack a and b, yet the check passes, because it concerns just the journals of
    // the run.
    Write("goldens.json", R"({"first_day": {"Records": 1, "StateHash": 1}})");
    EXPECT_EQ(Run({"--check"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "first_day: 1 records, state hash 1\n");
}

TEST_F(MetaRunJobTest, AMissingOrMalformedJournalReplaysNothing) {
    Write("bad.journal.json", R"([{"Id": 1}])");
    for (const char* name : {"missing", "bad"}) {
        // The good journal a comes first and still prints nothing, which shows that the journals
        // are all read before the first replay starts.
        EXPECT_EQ(Run({"a", name}), 2) << name;
        EXPECT_EQ(out_.str(), "") << name;
        EXPECT_NE(err_.str().find(name), std::string::npos) << err_.str();
    }
    EXPECT_EQ(Run({"--all"}), 2);
    EXPECT_NE(err_.str().find("bad.journal.json: record 0: \"Timestamp\" is missing"),
              std::string::npos)
        << err_.str();
    // Covers all three runs above, as the player's list is not cleared between them.
    EXPECT_TRUE(player_.replayed.empty());
}

TEST_F(MetaRunJobTest, AFailingRecordIsNamedAndTheOthersStillReplay) {
    Write("f.journal.json", Records({"X", "Fail", "Z"}));
    // One failure sets the status to 1 even though a, replayed after it, succeeds.
    EXPECT_EQ(Run({"f", "a"}), 1);
    EXPECT_EQ(out_.str(), "f: record 2 Fail failed: GameLogicMetaException: refused\na: 2 records, state hash 3\n");
}

TEST_F(MetaRunJobTest, CheckNamesTheDifferenceAndAMissingGolden) {
    // The golden for a is off by one on purpose: its records sum to 1 + 2 = 3, not 4.
    Write("goldens.json", R"({"a": {"Records": 2, "StateHash": 4}})");
    EXPECT_EQ(Run({"a", "b", "--check"}), 1);
    EXPECT_EQ(out_.str(),
              "a: differs from its golden\n"
              "  expected 2 records, state hash 4\n"
              "  got      2 records, state hash 3\n"
              "no golden for b\n");
    // Without a golden to compare against, b is reported and not replayed.
    EXPECT_EQ(player_.replayed, (std::vector<std::string>{"a"}));

    // Not JSON at all, an entry without its hash, and a list in place of an object. Unreadable
    // goldens give status 1, where an unreadable journal gives 2.
    for (const char* goldens : {"", R"({"a": {"Records": 2}})", R"([])"}) {
        Write("goldens.json", goldens);
        EXPECT_EQ(Run({"a", "--check"}), 1) << goldens;
        EXPECT_NE(err_.str().find("goldens.json: "), std::string::npos) << err_.str();
        // The user sees the plain message, without the name of an exception type.
        EXPECT_EQ(err_.str().find("Exception"), std::string::npos) << err_.str();
    }
    // A goldens file that does not exist fails the check too.
    fs::remove(dir_ / "meta" / "goldens.json");
    EXPECT_EQ(Run({"a", "--check"}), 1);
}

TEST_F(MetaRunJobTest, AllLeavesOutJournalsWithCheatRecordsUnlessCheatsAreAllowed) {
    Write("c.journal.json", Records({"X", "Cheat"}));
    Write("goldens.json", R"({"a": {"Records": 2, "StateHash": 3}, "b": {"Records": 3, "StateHash": 6},
                              "c": {"Records": 2, "StateHash": 3}})");
    // Leaving c out is not a failure: the status stays 0 although c has a golden that was not
    // compared.
    EXPECT_EQ(Run({"--all", "--check"}), 0) << err_.str();
    EXPECT_EQ(out_.str(),
              "a: 2 records, state hash 3\nb: 3 records, state hash 6\n"
              "c: holds cheat records, replayed with --allow-cheats only\n");
    EXPECT_EQ(player_.replayed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Run({"--all", "--check", "--allow-cheats"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "a: 2 records, state hash 3\nb: 3 records, state hash 6\nc: 2 records, state hash 3\n");
    // Named, it is replayed: the cheat gate is the player's to apply.
    EXPECT_EQ(Run({"c"}), 0);
    // Looks at the last entry because the list still holds the journals of the two earlier runs.
    EXPECT_EQ(player_.replayed.back(), "c");
}

// Returns the exact bytes, so tests can compare layout and final newline. A file that cannot be
// opened reads as empty text.
std::string ReadGoldens(const fs::path& dir) {
    std::ifstream in(dir / "meta" / "goldens.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(MetaRunJobTest, WriteGoldensWritesTheNamedJournalsInNameOrderAndKeepsTheOthers) {
    // The entry for a is out of date and must be replaced; z has no journal and must survive the
    // write.
    Write("goldens.json", R"({"z": {"Records": 9, "StateHash": 9}, "a": {"Records": 1, "StateHash": 1}})");
    EXPECT_EQ(Run({"b", "a", "--write-goldens"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "b: 3 records, state hash 6\na: 2 records, state hash 3\n");
    // The file is sorted by name even though the run replayed and printed b first.
    EXPECT_EQ(ReadGoldens(dir_),
              "{\n"
              "  \"a\": {\"Records\": 2, \"StateHash\": 3},\n"
              "  \"b\": {\"Records\": 3, \"StateHash\": 6},\n"
              "  \"z\": {\"Records\": 9, \"StateHash\": 9}\n"
              "}\n");
    // Reads the written file back through the job. The golden for z, which has no journal, does
    // not fail the check.
    EXPECT_EQ(Run({"--all", "--check"}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "a: 2 records, state hash 3\nb: 3 records, state hash 6\n");

    // Without a goldens file the run makes one.
    fs::remove(dir_ / "meta" / "goldens.json");
    EXPECT_EQ(Run({"a", "--write-goldens"}), 0) << err_.str();
    EXPECT_EQ(ParseMetaGoldens(ReadGoldens(dir_)), (MetaGoldens{{"a", {2, 3}}}));
}

// Writing is all or nothing: a and b replay well here, but the failure of f keeps their results
// out of the file too.
TEST_F(MetaRunJobTest, WriteGoldensWritesNothingWhenAJournalFails) {
    Write("f.journal.json", Records({"X", "Fail"}));
    const std::string before = ReadGoldens(dir_);
    EXPECT_EQ(Run({"--all", "--write-goldens"}), 1);
    EXPECT_NE(out_.str().find("f: record 2 Fail failed: GameLogicMetaException: refused\n"), std::string::npos)
        << out_.str();
    EXPECT_NE(err_.str().find("goldens.json left unchanged"), std::string::npos) << err_.str();
    EXPECT_EQ(ReadGoldens(dir_), before);

    // A goldens file that cannot be parsed is reported and left as it is, not overwritten with the
    // new results.
    Write("goldens.json", "not json");
    EXPECT_EQ(Run({"a", "--write-goldens"}), 1);
    EXPECT_NE(err_.str().find("goldens.json: The goldens file is not valid JSON: line 1, column 1"), std::string::npos) << err_.str();
    EXPECT_EQ(ReadGoldens(dir_), "not json");
}

// The program over the bundled tables.
struct ProgramRun {
    // Stays -1 when the command did not end with a normal exit, which no expected status equals.
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments go to the shell as they are, so callers put quotes around paths, and no path may
// hold a single quote. The folder must exist beforehand, because the shell opens the two output
// files in it before starting the program. A later run in the same folder overwrites them.
ProgramRun RunProgram(const fs::path& dir, const std::string& args) {
    const std::string command = std::string("'") + EMBER_PROGRAM + "' meta " + args + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // std::system returns a wait status rather than the exit code, so the code has to be unpacked
    // before it is compared with 0 or 1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(dir / "out");
    run.err = ReadAll(dir / "err");
    return run;
}

TEST(MetaProgramTest, TheShippedJournalsMatchTheirGoldens) {
    const fs::path data = fs::path(EMBER_SOURCE_DIR) / "data";
    const fs::path dir = fs::temp_directory_path() / ("ember_meta_program_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto goldens = ParseMetaGoldens(ReadAll(data / "meta" / "goldens.json"));
    // Cheats are allowed here so that journals with cheat records are replayed too, instead of
    // printing the line that says they were left out.
    const auto run = RunProgram(dir, "--all --check --allow-cheats --data '" + data.string() + "'");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::string expected;
    for (const auto& name : ListMetaJournals(data / "meta")) {
        const auto golden = goldens.find(name);
        // Stops the test before the iterator is used, naming the journal that has no golden.
        ASSERT_NE(golden, goldens.end()) << name;
        expected += FormatMetaReplay(name, golden->second.Records, golden->second.StateHash) + "\n";
    }
    // Compares the whole output, so the order of the journals and the absence of any other line
    // are checked as well.
    EXPECT_EQ(run.out, expected);
    fs::remove_all(dir);
}

TEST(MetaProgramTest, TheDeveloperJournalPlaysOnlyWithCheatsAllowed) {
    const fs::path data = fs::path(EMBER_SOURCE_DIR) / "data";
    const fs::path dir = fs::temp_directory_path() / ("ember_meta_cheats_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string where = " --data '" + data.string() + "'";
    // Naming the journal gets it past the --all filter, so the refusal comes from the replay
    // itself, at the first record that needs cheats.
    const auto refused = RunProgram(dir, "developer_tools --check" + where);
    EXPECT_EQ(refused.status, 1) << refused.out << refused.err;
    EXPECT_EQ(refused.out.rfind("developer_tools: record 2 CheatsAddCurrencyCommand failed: CheatsAreNotAllowedException", 0),
              0U)
        << refused.out;
    const auto allowed = RunProgram(dir, "developer_tools --check --allow-cheats" + where);
    EXPECT_EQ(allowed.status, 0) << allowed.out << allowed.err;
    // The hash is left open here, since --check has already compared it with the golden.
    EXPECT_EQ(allowed.out.rfind("developer_tools: 67 records, state hash ", 0), 0U) << allowed.out;
    // Every other journal needs no cheats, and --all leaves this one out without them.
    const auto all = RunProgram(dir, "--all --check" + where);
    EXPECT_EQ(all.status, 0) << all.out << all.err;
    EXPECT_NE(all.out.find("developer_tools: holds cheat records, replayed with --allow-cheats only\n"),
              std::string::npos)
        << all.out;
    fs::remove_all(dir);
}

TEST(MetaProgramTest, TheHostRefusesWhatOnlyTheServerCanCheckAndCheatsNeedTheirFlag) {
    // Absolute: the link below is read from another folder.
    const fs::path data = fs::absolute(fs::path(EMBER_SOURCE_DIR) / "data");
    const fs::path dir = fs::temp_directory_path() / ("ember_meta_host_" + std::to_string(::getpid()));
    // remove_all deletes a symbolic link itself and does not follow it, so clearing this folder
    // leaves the bundled configs untouched.
    fs::remove_all(dir);
    fs::create_directories(dir / "meta");
    // The run needs the real tables but its own journal, so the configs are linked while the meta
    // folder is a fresh one.
    fs::create_directory_symlink(data / "configs", dir / "configs");
    // An unfinished list that ends in a comma: each case below adds its one record and the closing
    // bracket, so the record under test is number 2.
    const std::string start =
        R"([{"Id": 1, "Timestamp": 1768024800, "CommandType": "InitializePlayerStateCommand", "CommandData": "{}"},)";
    // The expected line is matched as a prefix, so successful cases leave out the hash and failing
    // ones may stop at the exception's name.
    const struct {
        const char* record;
        const char* flags;
        int status;
        const char* line;
    } cases[] = {
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "PvpBattleRewardCommand", "CommandData": "{}"})", "",
         1, "j: record 2 PvpBattleRewardCommand failed: InvalidOperationException: Meta.Managers.ISignatureValidator refuses"},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatRewindTimeCommand", "CommandData": "{}"})", "",
         1, "j: record 2 CheatRewindTimeCommand failed: CheatsAreNotAllowedException"},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatRewindTimeCommand", "CommandData": "{}"})",
         "--allow-cheats", 0, "j: 2 records, state hash "},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatHeadHuntAddCounterCommand", "CommandData": "{\"Mode\":1,\"Amount\":100}"})",
         "", 1, "j: record 2 CheatHeadHuntAddCounterCommand failed: CheatsAreNotAllowedException"},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatBrambleSiegeCompleteLocationCommand", "CommandData": "{\"LocationConfigKey\":\"bs_chapter_1_level_1\"}"})",
         "", 1, "j: record 2 CheatBrambleSiegeCompleteLocationCommand failed: CheatsAreNotAllowedException"},
        // The server clock stands at the last record's time, whatever the machine's clock says.
        {R"({"Id": 2, "Timestamp": 4102444800, "CommandType": "NewDayCommand", "CommandData": "{}"})", "", 0,
         "j: 2 records, state hash "},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "NewDayCommand", "CommandData": "{}", "StateHash": 1})",
         "", 1, "j: record 2 NewDayCommand failed: DesyncException"},
        // A record that leaves a state the hash cannot read is named, with or without its own hash.
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatSquadAddNewCommand", "CommandData": "{}"})",
         "--allow-cheats", 1,
         "j: record 2 CheatSquadAddNewCommand failed: KeyNotFoundException: No troop row for the squad name ''"},
        {R"({"Id": 2, "Timestamp": 1768024900, "CommandType": "CheatSquadAddNewCommand", "CommandData": "{}", "StateHash": 1})",
         "--allow-cheats", 1,
         "j: record 2 CheatSquadAddNewCommand failed: KeyNotFoundException: No troop row for the squad name ''"},
    };
    for (const auto& c : cases) {
        // Rewrites the same journal for each case; the stream is closed at the end of the
        // statement, before the program starts.
        std::ofstream(dir / "meta" / "j.journal.json", std::ios::trunc) << start << c.record << "]";
        // The name comes after the options here, so the cases also show that the order of
        // arguments is free.
        const auto run = RunProgram(dir, std::string(c.flags) + " --data '" + dir.string() + "' j");
        EXPECT_EQ(run.status, c.status) << c.record << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.rfind(c.line, 0), 0U) << c.record << "\n" << run.out << run.err;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Ember
