// The data check on the bundled data and on a copy of it with known damage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "DataCheck.h"

namespace {
namespace fs = std::filesystem;

// The bundled data is only read here, directly by the first test and as the source of the copy the
// fixture makes. Damage goes into the copy, so no test can spoil the input of another.
const fs::path kData = fs::path(EMBER_SOURCE_DIR) / "data";

// Gives each test its own full copy of the data to break. A test damages one or more files under
// dir_, runs the check on the whole folder and compares the problems it returns. The bundled data
// has none, which BundledDataPasses pins, so whatever is reported comes from the damage.
class DamagedDataTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Tests within one process reuse the same path one after another.
        dir_ = fs::temp_directory_path() / ("ember-data-check-" + std::to_string(::getpid()));
        // A run that was killed may have left a folder under a reused process id. Without this
        // removal the copy below would throw on the first file that already exists.
        fs::remove_all(dir_);
        fs::copy(kData, dir_, fs::copy_options::recursive);
    }
    // GoogleTest also calls this after a failed ASSERT, so a test that stops early still leaves no
    // folder behind.
    void TearDown() override { fs::remove_all(dir_); }

    // Changes one JSON file of the copy in place: parses it, hands the root object to the callback
    // by reference and writes the result back. The file must exist and hold an object, or parse or
    // as_object throws and the test fails. Edit a file before breaking its syntax, not after.
    void Edit(const std::string& file, const std::function<void(boost::json::object&)>& edit) {
        std::ifstream in(dir_ / file);
        std::stringstream text;
        text << in.rdbuf();
        boost::json::value v = boost::json::parse(text.str());
        edit(v.as_object());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the check that follows reads the complete file.
        std::ofstream(dir_ / file, std::ios::trunc) << boost::json::serialize(v);
    }

    fs::path dir_;
};

TEST(DataCheckTest, BundledDataPasses) {
    std::ostringstream out;
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(Ember::FindDataProblems(kData), std::vector<std::string>{});
    EXPECT_TRUE(Ember::CheckDataFolder(kData, out));
    EXPECT_NE(out.str().find("data check passed"), std::string::npos) << out.str();
}

TEST_F(DamagedDataTest, ListsEveryProblemOnItsOwnLine) {
    Edit("configs/common/bossAbility.json", [](boost::json::object& rows) {
        // operator[] adds a null member when the key is absent, and as_object throws on null. A
        // renamed row therefore stops the test here instead of quietly adding a new one.
        rows["ash_golem_2_tentacle"].as_object()["BossLevelId"] = "ash_golem_9";
        // This id is refused for its kind: it belongs to a boss player ability where the field
        // wants a unit ability.
        rows["ash_golem_3_tentacle"].as_object()["AbilityId"] = "mireKraken_cannon";
    });
    Edit("battles/autotest_duel.json",
         [](boost::json::object& record) { record["LocationKey"] = "locationNowhere"; });
    // The text is 11 characters long and ends before the value, so the error is placed at column
    // 12, just past the end.
    std::ofstream(dir_ / "battle/Configs/ballistic.json", std::ios::trunc) << "{\"broken\": ";

    std::vector<std::string> problems = Ember::FindDataProblems(dir_);
    // Sorting leaves the order out of this test, so the expected list must be in string order:
    // "battle/" comes before "battles/" because '/' sorts below 's'.
    std::sort(problems.begin(), problems.end());
    const std::vector<std::string> expected = {
        "battle/Configs/ballistic.json: does not parse: line 1, column 12, member broken: incomplete JSON",
        "battles/autotest_duel.json: field LocationKey: \"locationNowhere\" is not in the \"locations\" "
        "document",
        "bossAbility.json: row \"ash_golem_2_tentacle\", field BossLevelId: \"ash_golem_9\" names no row",
        "bossAbility.json: row \"ash_golem_3_tentacle\", field AbilityId: \"mireKraken_cannon\" is a boss player "
        "ability, not a unit ability",
    };
    EXPECT_EQ(problems, expected);

    std::ostringstream out;
    EXPECT_FALSE(Ember::CheckDataFolder(dir_, out));
    EXPECT_NE(out.str().find("data check failed: 4 problems"), std::string::npos) << out.str();
}

// Files that do not parse come first in file order wherever they lie, then the rows, then the
// records, however the reading was shared out.
TEST_F(DamagedDataTest, ProblemsKeepTheirOrderAcrossFolders) {
    std::ofstream(dir_ / "battle/Configs/ballistic.json", std::ios::trunc) << "{\"broken\": ";
    // The second "a" spans columns 10 to 12, and the duplicate is reported at its closing quote,
    // column 12.
    std::ofstream(dir_ / "configs/common/statAlias.json", std::ios::trunc) << "{\"a\": 1, \"a\": 2}";
    std::ofstream(dir_ / "templates/Anim/Arena/ArenaLoadingHide.json", std::ios::trunc) << "[1, 2";
    Edit("configs/common/bossAbility.json",
         [](boost::json::object& rows) { rows["ash_golem_2_tentacle"].as_object()["BossLevelId"] = "ash_golem_9"; });
    Edit("battles/autotest_duel.json",
         [](boost::json::object& record) { record["LocationKey"] = "locationNowhere"; });
    const std::vector<std::string> expected = {
        "battle/Configs/ballistic.json: does not parse: line 1, column 12, member broken: incomplete JSON",
        "configs/common/statAlias.json: does not parse: line 1, column 12, member a: duplicate member",
        "templates/Anim/Arena/ArenaLoadingHide.json: does not parse: line 1, column 6, member [2]: incomplete JSON",
        "bossAbility.json: row \"ash_golem_2_tentacle\", field BossLevelId: \"ash_golem_9\" names no row",
        "battles/autotest_duel.json: field LocationKey: \"locationNowhere\" is not in the \"locations\" document",
    };
    // Compared unsorted on purpose: the bossAbility.json row precedes the battles/ record here,
    // the reverse of string order.
    EXPECT_EQ(Ember::FindDataProblems(dir_), expected);
}

// A row that names a location template needs its entry in the "locations" document as much as
// a record does: a battle on it loads that entry.
TEST_F(DamagedDataTest, EveryLocationARowOrARecordNamesIsInTheLocationsDocument) {
    Edit("battle/Configs/locations.json", [](boost::json::object& locations) {
        // Each erased entry causes three of the six problems: this one a location.json row and two
        // headHunt2LevelSet.json rows, location_arena a constants.json field and two records.
        locations.erase("location_ash_gorge");
        locations.erase("location_arena");
    });
    const std::vector<std::string> expected = {
        "constants.json: field ArenaLocationTemplateId: \"location_arena\" is not in the \"locations\" document",
        "location.json: row \"location_ash_gorge\", field LocationTemplateId: \"location_ash_gorge\" is not in the "
        "\"locations\" document",
        "headHunt2LevelSet.json: row \"hh_hard_gorge\", field LocationTemplateId: \"location_ash_gorge\" is not in "
        "the \"locations\" document",
        "headHunt2LevelSet.json: row \"hh_hard_peak\", field LocationTemplateId: \"location_ash_gorge\" is not in "
        "the \"locations\" document",
        "battles/arena_plain.json: field LocationKey: \"location_arena\" is not in the \"locations\" document",
        "battles/arena_skins.json: field LocationKey: \"location_arena\" is not in the \"locations\" document",
    };
    EXPECT_EQ(Ember::FindDataProblems(dir_), expected);
    std::ostringstream out;
    EXPECT_FALSE(Ember::CheckDataFolder(dir_, out));
    EXPECT_NE(out.str().find("data check failed: 6 problems"), std::string::npos) << out.str();
}

// Only a battle set-up finds a record whose auto test has no file: the rows themselves are sound.
TEST_F(DamagedDataTest, RecordsMustSetUpTheirBattle) {
    Edit("battles/autotest_duel.json", [](boost::json::object& record) { record["AutoTestKey"] = "Duel.Missing"; });
    const std::vector<std::string> problems = Ember::FindDataProblems(dir_);
    // ASSERT rather than EXPECT, since problems[0] below would be out of range on an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("battles/autotest_duel.json: its battle cannot be set up: ")) << problems[0];
    EXPECT_NE(problems[0].find("Duel.Missing"), std::string::npos) << problems[0];
}

// Battles are set up on several threads at once; each record's problem still comes in
// record order, the first record's first.
TEST_F(DamagedDataTest, BattleProblemsComeInRecordOrderWhicheverThreadFoundThem) {
    // Listed in the order the report must use, because problems[i] is matched with records[i]
    // below. A record added here has to go in its sorted place.
    const std::vector<std::string> records = {"autotest_archers_wolves", "autotest_duel", "autotest_winds_sleep_fear"};
    for (const std::string& name : records) {
        Edit("battles/" + name + ".json",
             [](boost::json::object& record) { record["AutoTestKey"] = "Duel.Missing"; });
    }
    const std::vector<std::string> problems = Ember::FindDataProblems(dir_);
    ASSERT_EQ(problems.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(problems[i].starts_with("battles/" + records[i] + ".json: its battle cannot be set up: "))
            << problems[i];
    }
}

// Units and battles are built while the other files are still read; a file that does not parse
// still keeps their problems out of the report.
TEST_F(DamagedDataTest, ABrokenFileOutsideTheTablesKeepsBattleProblemsOut) {
    std::ofstream(dir_ / "templates/Anim/Arena/ArenaLoadingHide.json", std::ios::trunc) << "[1, 2";
    // On its own this edit yields one problem, as RecordsMustSetUpTheirBattle shows, so its
    // absence below is due to the broken file. Row and LocationKey problems are not held back this
    // way: the tests above get them alongside files that do not parse.
    Edit("battles/autotest_duel.json", [](boost::json::object& record) { record["AutoTestKey"] = "Duel.Missing"; });
    EXPECT_EQ(Ember::FindDataProblems(dir_),
              std::vector<std::string>{
                  "templates/Anim/Arena/ArenaLoadingHide.json: does not parse: line 1, column 6, member [2]: "
                  "incomplete JSON"});
}

// A shared battle document of the wrong shape parses, so only its load names it, once, and no
// unit or battle is built over it.
TEST_F(DamagedDataTest, SharedBattleDocumentsThatDoNotLoadAreOneProblem) {
    // An empty array is valid JSON, but the loader expects an object and stops at the opening
    // bracket, column 1.
    std::ofstream(dir_ / "battle/Configs/ballistic.json", std::ios::trunc) << "[]";
    EXPECT_EQ(Ember::FindDataProblems(dir_),
              std::vector<std::string>{"battle/Configs: does not load: ballistic.json: line 1, column 1: Unexpected "
                                       "token 'StartArray' <>, expected an object."});
}

TEST_F(DamagedDataTest, KeyListsNameEachMissingKeyAndMissingTablesAreReported) {
    Edit("configs/common/statAlias.json", [](boost::json::object& row) {
        // The file spells the member controlStats, while the report names the field ControlStats.
        row["controlStats"].as_array().emplace_back("petrified");
    });
    fs::remove(dir_ / "configs/common/bossLevel.json");
    std::vector<std::string> problems = Ember::FindDataProblems(dir_);
    // Only the presence of the two messages is checked, so further problems caused by the removed
    // table do not fail the test.
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "statAlias.json: field ControlStats: \"petrified\" names no row"),
              problems.end());
    EXPECT_NE(std::find(problems.begin(), problems.end(), "configs/common/bossLevel.json: missing table file"),
              problems.end());
}

}  // namespace
