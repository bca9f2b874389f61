// The journal recorder: its scripts, and the bundled journals as the recordings of theirs, so a
// journal under data/meta is only ever changed by recording it again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MetaJournalRecorder.h"
#include "tools/meta_host/HeadlessMetaHost.h"
#include "tools/meta_host/MetaJournalFiles.h"
#include "base/Exceptions.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, since the journals are compared byte for byte. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MetaScriptTest, StepsTakeTheirTimeFromAtOrAfter) {
    const auto steps = ParseMetaScript(R"({"Steps": [
        {"At": "2026-01-10T06:00:00Z", "Command": "InitializePlayerStateCommand"},
        {"After": 60, "Command": "BattleStartedCommand", "Data": {"Mode": 1}},
        {"At": "2026-01-11T00:00:30Z", "Command": "NewDayCommand"}]})");
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[0].Timestamp, 1768024800);
    // A step without "Data" gets an empty object, not an empty string.
    EXPECT_EQ(steps[0].CommandData, "{}");
    EXPECT_EQ(steps[1].Timestamp, 1768024860);
    // The data is parsed and written out again, so the space after the colon is gone.
    EXPECT_EQ(steps[1].CommandData, R"({"Mode":1})");
    // An "At" stands on its own: 18 hours and 30 seconds after the first step, 1768024800 + 64830.
    EXPECT_EQ(steps[2].Timestamp, 1768089630);

    // Each message is the beginning of the expected text, so the wording after it is free to
    // change. 30 February has the right shape and fails as a date, while the space in place of the
    // "T" fails on shape.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[]", "The script is an object"},
        {R"({"Steps": []})", "The script has no steps"},
        {R"({"Steps": [{"After": 1, "Command": "X"}]})", "step 1: a step gives either"},
        {R"({"Steps": [{"At": "2026-01-10T06:00:00Z", "After": 1, "Command": "X"}]})", "step 1: a step gives either"},
        {R"({"Steps": [{"At": "2026-02-30T06:00:00Z", "Command": "X"}]})", "step 1: \"At\" is not a UTC time"},
        {R"({"Steps": [{"At": "2026-01-10 06:00:00", "Command": "X"}]})", "step 1: \"At\" is not a UTC time"},
        {R"({"Steps": [{"At": "2026-01-10T06:00:00Z"}]})", "step 1: \"Command\" is not a journal name"},
        {R"({"Steps": [{"At": "2026-01-10T06:00:00Z", "Command": "X", "Data": "{}"}]})", "step 1: \"Data\" is not an object"},
        {R"({"Steps": [{"At": "2026-01-10T06:00:00Z", "Command": "X"}, {"After": -5, "Command": "X"}]})",
         "step 2: \"After\" is not a number"},
        {R"({"Steps": [{"At": "2026-01-10T06:00:00Z", "Command": "X"}, {"At": "2026-01-09T06:00:00Z", "Command": "X"}]})",
         "step 2: goes back in time"},
    };
    for (const auto& c : cases) {
        try {
            ParseMetaScript(c.text);
            // Reached when the parser accepts a script it had to refuse.
            ADD_FAILURE() << c.text;
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0U) << c.text << "\n" << e.what();
        }
    }
}

// Loads the configs once for all tests of the suite. They are shared between recordings, while
// each recording builds its own player state.
class MetaJournalRecorderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { configs_ = LoadMetaConfigs(fs::path(EMBER_SOURCE_DIR) / "data" / "configs", log_); }
    static void TearDownTestSuite() { configs_.reset(); }

    static std::ostringstream log_;
    static std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

std::ostringstream MetaJournalRecorderTest::log_;
std::shared_ptr<Model::Configs::IConfigManager> MetaJournalRecorderTest::configs_;

TEST_F(MetaJournalRecorderTest, EveryBundledJournalIsTheRecordingOfItsScript) {
    const fs::path meta = fs::path(EMBER_SOURCE_DIR) / "data" / "meta";
    const fs::path scripts = fs::path(EMBER_SOURCE_DIR) / "tools" / "meta" / "journals";
    const auto journals = ListMetaJournals(meta);
    ASSERT_FALSE(journals.empty());
    // Names come without an extension: the same name leads to the script in one folder and to the
    // journal in the other.
    for (const auto& name : journals) {
        SCOPED_TRACE(name);
        const auto recording = RecordMetaJournal(ParseMetaScript(ReadAll(scripts / (name + ".json"))), configs_, log_);
        // A recording that fails ends the test here, whereas a differing journal in the next check
        // lets the loop go on and show the others.
        ASSERT_EQ(recording.Error, "");
        // The whole text is compared, so spacing and line breaks written by the recorder count as
        // much as the values.
        EXPECT_EQ(recording.Journal, ReadAll(meta / (name + ".journal.json")));
    }
}

TEST_F(MetaJournalRecorderTest, AFailingStepIsNamedAndNothingIsWritten) {
    const auto recording = RecordMetaJournal(ParseMetaScript(R"({"Steps": [
        {"At": "2026-01-10T06:00:00Z", "Command": "InitializePlayerStateCommand"},
        {"After": 60, "Command": "CardChestOpenCommand", "Data": {"CardChestKey": "card_chest_bronze"}}]})"),
                                             configs_, log_);
    EXPECT_EQ(recording.Error,
              "step 2 CardChestOpenCommand failed: GameLogicMetaException: No troops to drop in card chest (card_chest_bronze) "
              "for attempt 0");
    // Step 1 had succeeded by then, yet its record is not handed out either: a recording is
    // complete or empty.
    EXPECT_EQ(recording.Journal, "");

    const auto unknown = RecordMetaJournal(
        ParseMetaScript(R"({"Steps": [{"At": "2026-01-10T06:00:00Z", "Command": "NoSuchCommand"}]})"), configs_, log_);
    // An unknown name is found when the step runs, not when the script is parsed, and it is
    // reported in the same form as a failing command.
    EXPECT_EQ(unknown.Error.rfind("step 1 NoSuchCommand failed: KeyNotFoundException", 0), 0U) << unknown.Error;
}

TEST_F(MetaJournalRecorderTest, EveryRecordCarriesTheStateHashAfterIt) {
    const auto recording = RecordMetaJournal(ParseMetaScript(R"({"Steps": [
        {"At": "2026-01-10T06:00:00Z", "Command": "InitializePlayerStateCommand"},
        {"After": 60, "Command": "SetNicknameCommand", "Data": {"Nickname": "Emberwing"}}]})"),
                                             configs_, log_, true);
    ASSERT_EQ(recording.Error, "");
    const auto records = ParseMetaJournal(recording.Journal);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].StateHash, 656028629);  // a new player, as new_player holds it
    // The hash in a record is taken after its command, so the last one has to equal the hash of
    // the final state.
    EXPECT_EQ(records[1].StateHash, recording.StateHash);
    EXPECT_EQ(records[1].CommandData, R"({"Nickname":"Emberwing"})");
    // The dump has one line per section, path first, and is filled because the last argument asked
    // for it.
    EXPECT_NE(recording.StateDump.find("arena: {\"Nickname\":\"Emberwing\""), std::string::npos) << recording.StateDump;
}

}  // namespace
}  // namespace Ember
