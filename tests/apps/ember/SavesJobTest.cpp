// "ember saves" over a persistent folder: one line per client-local section naming where it
// loads from, a damaged file reported with exit status 1, bad arguments with 2, nothing written.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as "", so output that is absent shows up as a failed
// comparison and not as an exception.
std::string ReadFileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Status is the program's exit code, or -1 when it ended without exiting, such as by a signal.
struct Run {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs the program through the shell from the source root, so relative paths in the arguments and
// in the printed messages start there. The arguments go in unquoted, so a caller quotes its own
// paths, and dir must already exist because the two output files are created in it.
Run Saves(const fs::path& dir, const std::string& arguments) {
    const std::string command = "cd '" + std::string(EMBER_SOURCE_DIR) + "' && '" + EMBER_PROGRAM + "' saves " +
                                arguments + " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    // std::system gives a wait status, not an exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(dir / "out"), ReadFileText(dir / "err")};
}

// One persistent folder grows from step to step and each run sees what the earlier steps wrote, so
// the order of the steps matters.
TEST(SavesJobTest, ReportsWhereEachLocalSectionLoadsFromAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("ember_saves_job_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // The persistent folder is the subfolder p, which keeps the captured out and err files outside
    // the tree whose files are counted below.
    const fs::path saves = dir / "p" / "Saves";
    fs::create_directories(saves / "bob");
    // The journal lies in Saves itself and not in bob's folder, hence "root file" in the expected
    // line; its two records are the 2 counted there.
    std::ofstream(saves / "journalSaveData.json")
        << R"({"Journal":[{"Id":1,"Timestamp":2,"CommandType":"A","CommandData":"{}"},)"
           R"({"Id":2,"Timestamp":3,"CommandType":"A","CommandData":"{}"}]})";
    std::ofstream(saves / "bob" / "pvpRoomManager.json") << "{}";
    const std::string persistent = " --persistent '" + (dir / "p").string() + "'";

    auto run = Saves(dir, persistent + " --user bob");
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The whole output is compared, so the order of the sections and the closing count are fixed
    // along with the wording.
    EXPECT_EQ(run.Out,
              "settings: built-in default\n"
              "pvpNicknames: built-in default\n"
              "pvpRoomManager: file\n"
              "pvpLeagueWatcher: new\n"
              "offerPopupAutoOpen: built-in default\n"
              "localNotificationService: new\n"
              "journalSaveData: root file, 2 unconfirmed records\n"
              "saves: 7 local sections, 0 damaged\n");

    // Offset holds text that is no number, which damages this one section; the summary still
    // counts all 7.
    std::ofstream(saves / "pvpNicknames.json") << R"({"Offset":"abc"})";
    run = Saves(dir, persistent);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Out.find("pvpNicknames: damaged: "), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("saves: 7 local sections, 1 damaged\n"), std::string::npos) << run.Out;

    // A user name that climbs out of the folder, an option without its value and an unknown
    // option.
    for (const std::string bad : {" --user ../x", " --user", " --frobnicate"}) {
        run = Saves(dir, persistent + bad);
        EXPECT_EQ(run.Status, 2) << bad;
        EXPECT_EQ(run.Err.rfind("ember: ", 0), 0U) << run.Err;
    }
    // The three files are the journal, bob's pvpRoomManager and the damaged pvpNicknames, all
    // written by the test. The count has to come before preferences.json is added.
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "p")) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3U);

    // Without --user, the override the client stored is the one its next start uses.
    std::ofstream(dir / "p" / "preferences.json") << R"({"AuthPlayerOverride":"bob"})";
    // Only bob's folder holds a pvpRoomManager file, so "file" here shows that the stored override
    // picked him.
    run = Saves(dir, persistent);
    EXPECT_NE(run.Out.find("pvpRoomManager: file\n"), std::string::npos) << run.Out;
    fs::remove_all(dir);
}

// The damaged persistent folders kept in tests/apps/ember/damaged/saves: each section is reported
// damaged with what is wrong and where (exit 1), a damaged preferences file stops the job (exit 2).
TEST(SavesJobTest, DamagedSectionsAndPreferencesAreRefusedNamingTheRecordTheMemberOrThePath) {
    const fs::path dir = fs::temp_directory_path() / ("ember_saves_damaged_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Kept relative because the expected messages quote it that way. The program resolves it from
    // the source root, but the directory listing at the end uses the test's own working folder, so
    // the test must run from the source root as well.
    const fs::path folder = fs::path("tests/apps/ember/damaged/saves");
    struct Case {
        std::string Folder;
        int Status;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"journal_without_id", 1,
         "journalSaveData: damaged: Save section \"SaveData/journalSaveData\", journal record [1], line 1, column 73, "
         "member Journal[1]: Journal record has no \"Id\""},
        {"journal_command_data_not_json", 1, "Journal record 1: \"CommandData\" is not JSON: line 1, column 11, member Gold: incomplete JSON"},
        {"journal_repeated_id", 1,
         "Save section \"SaveData/journalSaveData\" has the journal record Id 1 twice: record [1] at line 1, column 73"},
        {"journal_repeated_id_member", 1,
         "journal record [0], line 2, column 6, member Journal[0].Id: duplicate member"},
        {"float_beyond_fixed_point", 1,
         "settings: damaged: Can't read MusicValue: expected a number from -2147483648 to below 2147483648"},
        {"folder_in_place", 1, "settings: damaged: tests/apps/ember/damaged/saves/folder_in_place/Saves/settings.json is a "
                               "folder, not a file"},
        {"preferences_repeated_member", 2,
         "ember: tests/apps/ember/damaged/saves/preferences_repeated_member/preferences.json: the device preferences "
         "cannot be read: line 2, column 21, member AuthPlayerOverride: duplicate member"},
    };
    std::set<std::string> named;
    for (const auto& c : cases) {
        const auto run = Saves(dir, "--persistent '" + (folder / c.Folder).string() + "'");
        EXPECT_EQ(run.Status, c.Status) << c.Folder << ": " << run.Out << run.Err;
        // Exit status 2 puts its message on the error stream, status 1 in the report; the message
        // need only be a part of that text.
        EXPECT_NE((c.Status == 2 ? run.Err : run.Out).find(c.Message), std::string::npos)
            << c.Folder << ": " << run.Out << run.Err;
        if (c.Status == 1) {
            EXPECT_NE(run.Out.find("saves: 7 local sections, 1 damaged\n"), std::string::npos) << run.Out;
        }
        named.insert(c.Folder);
    }
    // The reverse check: a damaged folder added without a case above fails here.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(named.contains(entry.path().filename().string())) << entry.path();
    }
    // A link to an endless device in a section's place is refused without reading it.
    fs::create_directories(dir / "p" / "Saves");
    // std::system waits without a time limit, so a job that tried to read this device to its end
    // would hang the test.
    fs::create_symlink("/dev/zero", dir / "p" / "Saves" / "settings.json");
    const auto run = Saves(dir, "--persistent '" + (dir / "p").string() + "'");
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Out.find("settings: damaged: " + (dir / "p" / "Saves" / "settings.json").string() +
                           " is not a regular file"),
              std::string::npos)
        << run.Out;
    fs::remove_all(dir);
}

}  // namespace
