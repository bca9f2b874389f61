// The program finds its data, templates, bundles and package from where it is installed, so
// that it runs the same from any working folder; what it reports missing names the folder it
// looked in.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"

namespace {

namespace fs = std::filesystem;

struct ProgramOutcome {
    int Status;
    std::string Output;
};

// A working folder of its own, empty, removed at the end.
class RunFromAnyFolderProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("ember_any_folder_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "cwd");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The program with the arguments, started in the empty working folder.
    ProgramOutcome Program(const std::string& arguments) const {
        const fs::path out = folder_ / "out";
        const std::string command = "cd '" + (folder_ / "cwd").string() + "' && '" + EMBER_PROGRAM + "' " + arguments +
                                    " >'" + out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(out, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    fs::path folder_;
};

// The checkout's data, as the program finds it above itself.
const fs::path kInstalledData = fs::canonical(EMBER_SOURCE_DIR) / "data";

TEST_F(RunFromAnyFolderProgramTest, TheMainJobABattleAndTheClientRunFromAnEmptyWorkingFolder) {
    // A device folder of its own, so that no other run of the main job shares it.
    const auto main = Program("--persistent '" + (folder_ / "device").string() + "'");
    EXPECT_EQ(main.Status, 0) << main.Output;
    EXPECT_NE(main.Output.find("data folder: " + kInstalledData.string() + "\n"), std::string::npos) << main.Output;
    EXPECT_NE(main.Output.find("first_day: 9 records"), std::string::npos) << main.Output;

    const auto battle = Program("battle campaign_valley");
    EXPECT_EQ(battle.Status, 0) << battle.Output;
    EXPECT_NE(battle.Output.find("campaign_valley: Campaign, winner Player"), std::string::npos) << battle.Output;

    const auto client = Program("client --stand-in-servers --frames 300");
    EXPECT_EQ(client.Status, 0) << client.Output;
    EXPECT_NE(client.Output.find("loader queue finished at frame"), std::string::npos) << client.Output;
    EXPECT_NE(client.Output.find(", game loaded at frame "), std::string::npos) << client.Output;

    EXPECT_TRUE(fs::is_empty(folder_ / "cwd")) << "nothing written in the working folder";
}

// --data still chooses, and each message about what is missing names where it looked.
TEST_F(RunFromAnyFolderProgramTest, WhatIsMissingIsNamedWithTheFolderLookedIn) {
    const auto battle = Program("battle nosuch");
    EXPECT_EQ(battle.Status, 2) << battle.Output;
    EXPECT_NE(battle.Output.find("no battle record named 'nosuch' in " + (kInstalledData / "battles").string() + "\n"),
              std::string::npos)
        << battle.Output;

    const fs::path elsewhere = folder_ / "elsewhere";
    const auto chosen = Program("battle campaign_valley --data '" + elsewhere.string() + "'");
    EXPECT_EQ(chosen.Status, 2) << chosen.Output;
    EXPECT_NE(chosen.Output.find((elsewhere / "battles").string()), std::string::npos) << chosen.Output;

    // The client's templates come from its data folder.
    fs::create_directories(elsewhere / "battles");
    Ember::ClientRunOptions options;
    options.Frames = 200;
    options.StandInServers = true;
    options.DataDir = elsewhere;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(Ember::RunClientJob(options, out, err), 1);
    const std::string text = out.str() + err.str();
    EXPECT_NE(text.find("Text resource `UserConsentSettings` was not found in " + (elsewhere / "templates").string()),
              std::string::npos)
        << text;
}

}  // namespace
