// A table row whose Key is not its row's name is refused where the table is read, so both the
// data check and a battle over the data name it, instead of a lookup by name handing out a row
// that calls itself otherwise.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TextFile.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ReadTextFile;

TEST(RowKeyProgramTest, ARowCallingItselfByAnotherKeyFailsTheDataCheckAndTheBattle) {
    const fs::path data = fs::absolute(fs::path(EMBER_SOURCE_DIR) / "data");
    const fs::path dir = fs::temp_directory_path() / ("ember_row_key_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename() != "configs") fs::create_directory_symlink(entry.path(), dir / "data" / entry.path().filename());
    }
    fs::copy(data / "configs", dir / "data" / "configs", fs::copy_options::recursive);
    // footman's own Key made another troop's.
    const fs::path troops = dir / "data" / "configs" / "common" / "troops.json";
    std::string text = ReadTextFile(troops);
    const size_t row = text.find("\"footman\"");
    ASSERT_NE(row, std::string::npos);
    const size_t key = text.find("\"footman\"", text.find("\"Key\"", row));
    ASSERT_NE(key, std::string::npos);
    text.replace(key, 9, "\"archer\"");
    std::ofstream(troops, std::ios::trunc | std::ios::binary) << text;

    const std::string refusal = R"(row "footman", member Key: "archer" is not the row's name)";
    const auto run = [&](const std::string& arguments) {
        const std::string command = std::string("'") + EMBER_PROGRAM + "' " + arguments + " >'" +
                                    (dir / "out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
        return ReadTextFile(dir / "out");
    };
    const std::string checked = run("--data '" + (dir / "data").string() + "' --persistent '" + (dir / "p").string() + "'");
    EXPECT_NE(checked.find("data check failed"), std::string::npos) << checked;
    EXPECT_NE(checked.find(refusal), std::string::npos) << checked;
    const std::string played = run("battle campaign_valley --data '" + (dir / "data").string() + "'");
    EXPECT_NE(played.find(refusal), std::string::npos) << played;
    fs::remove_all(dir);
}

}  // namespace
