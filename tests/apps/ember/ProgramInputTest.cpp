// The program itself over damaged command logs: each refusal names the record, the file and
// the place, on standard error, with exit status 1 and nothing on standard output.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Absolute: the links below are read from another folder.
const fs::path kData = fs::absolute(fs::path(EMBER_SOURCE_DIR) / "data");

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgramInputTest, DamagedCommandLogsAreRefusedWithTheirPlace) {
    struct Case {
        const char* log;
        const char* message;
    };
    const Case cases[] = {
        {R"({"120":[null]})", "x.commands.json: FormatException: step 120, command 0: a command is an object, not null"},
        {R"({"abc":[]})", "x.commands.json: FormatException: step 'abc' is not a step number"},
        {R"({"120":[{"$type":5}]})", "x.commands.json: FormatException: step 120, command 0: Unexpected token"},
        {R"({"120":[{"$type":"PlaceFlagCommand","Position":)", "x.commands.json: FormatException: The command log is not valid JSON"},
        {"", "x.commands.json: FormatException: The command log is empty."},
        {R"({"120":{}})", "x.commands.json: FormatException: step 120: the commands are not a list"},
    };
    const fs::path dir = fs::temp_directory_path() / ("ember_program_input_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "battles");
    fs::create_directory_symlink(kData / "configs", dir / "configs");
    fs::create_directory_symlink(kData / "battle", dir / "battle");
    fs::copy_file(kData / "battles" / "campaign_valley.json", dir / "battles" / "x.json");
    for (const Case& c : cases) {
        std::ofstream(dir / "battles" / "x.commands.json", std::ios::trunc) << c.log;
        const std::string command = std::string("'") + EMBER_PROGRAM + "' battle --workers 1 --data '" +
                                    dir.string() + "' x >'" + (dir / "out").string() + "' 2>'" +
                                    (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.log;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.log;
        EXPECT_EQ(ReadAll(dir / "out"), "") << c.log;
        const std::string err = ReadAll(dir / "err");
        EXPECT_EQ(err.rfind(std::string("x: cannot be played: ") + c.message, 0), 0u) << c.log << "\n" << err;
    }
    fs::remove_all(dir);
}

}  // namespace
