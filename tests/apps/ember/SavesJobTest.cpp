// "ember saves" over a persistent folder: one line per client-local section naming where it
// loads from, a damaged file reported with exit status 1, bad arguments with 2, nothing written.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Run {
    int Status;
    std::string Out;
    std::string Err;
};

Run Saves(const fs::path& dir, const std::string& arguments) {
    const std::string command = "cd '" + std::string(EMBER_SOURCE_DIR) + "' && '" + EMBER_PROGRAM + "' saves " +
                                arguments + " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(dir / "out"), ReadFileText(dir / "err")};
}

TEST(SavesJobTest, ReportsWhereEachLocalSectionLoadsFromAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("ember_saves_job_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path saves = dir / "p" / "Saves";
    fs::create_directories(saves / "bob");
    std::ofstream(saves / "journalSaveData.json")
        << R"({"Journal":[{"Id":1,"Timestamp":2,"CommandType":"A","CommandData":"{}"},)"
           R"({"Id":2,"Timestamp":3,"CommandType":"A","CommandData":"{}"}]})";
    std::ofstream(saves / "bob" / "pvpRoomManager.json") << "{}";
    const std::string persistent = " --persistent '" + (dir / "p").string() + "'";

    auto run = Saves(dir, persistent + " --user bob");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "settings: built-in default\n"
              "pvpNicknames: built-in default\n"
              "pvpRoomManager: file\n"
              "pvpLeagueWatcher: new\n"
              "offerPopupAutoOpen: built-in default\n"
              "localNotificationService: new\n"
              "journalSaveData: root file, 2 unconfirmed records\n"
              "saves: 7 local sections, 0 damaged\n");

    std::ofstream(saves / "pvpNicknames.json") << R"({"Offset":"abc"})";
    run = Saves(dir, persistent);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Out.find("pvpNicknames: damaged: "), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("saves: 7 local sections, 1 damaged\n"), std::string::npos) << run.Out;

    for (const std::string bad : {" --user ../x", " --user", " --frobnicate"}) {
        run = Saves(dir, persistent + bad);
        EXPECT_EQ(run.Status, 2) << bad;
        EXPECT_EQ(run.Err.rfind("ember: ", 0), 0U) << run.Err;
    }
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "p")) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3U);

    // Without --user, the override the client stored is the one its next start uses.
    std::ofstream(dir / "p" / "preferences.json") << R"({"AuthPlayerOverride":"bob"})";
    run = Saves(dir, persistent);
    EXPECT_NE(run.Out.find("pvpRoomManager: file\n"), std::string::npos) << run.Out;
    fs::remove_all(dir);
}

}  // namespace
