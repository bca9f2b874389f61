// Two runs of the program's client into the lobby over the in-process stand-ins print the same
// bytes, but for the stand-ins' loopback ports and the config work's own time measurements.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program's whole output for the arguments, its status checked.
std::string RunClientProgram(const std::string& arguments, const fs::path& out) {
    const std::string command = std::string("'") + EMBER_PROGRAM + "' " + arguments + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments;
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ports, the three measured times and the run's device folder (named on standard error)
// replaced by fixed marks.
std::string Masked(const std::string& text) {
    static const std::regex port(R"(127\.0\.0\.1:[0-9]+)");
    static const std::regex took(R"((^|\n)(Unzipped configs|Prewarmed config storage|Prewarmed configs) in [0-9]+ms)");
    static const std::regex folder(R"(ember-client-[A-Za-z0-9]{6})");
    return std::regex_replace(
        std::regex_replace(std::regex_replace(text, port, "127.0.0.1:PORT"), took, "$1$2 in Nms"), folder,
        "ember-client-XXXXXX");
}

TEST(ClientRepeatProgramTest, TwoRunsDifferInTheStandInPortsAndTheConfigWorkTimesOnly) {
    const fs::path out = fs::temp_directory_path() / ("ember_client_repeat_" + std::to_string(::getpid()));
    const std::string arguments = "client --frames 400 --stand-in-servers --trace";
    const std::string first = RunClientProgram(arguments, out);
    const std::string second = RunClientProgram(arguments, out);
    fs::remove(out);
    const std::string masked = Masked(first);
    ASSERT_NE(masked.find(", game loaded at frame "), std::string::npos) << masked;
    // The background config work ends within the row that starts it, its lines with it.
    for (const char* lines : {"Loader 'ConfigStoragePrewarmer' started\nStarted prewarming config storage\n"
                              "Unzipped configs in Nms\nPrewarmed config storage in Nms.\n"
                              "Loader 'ConfigStoragePrewarmer' completed in 20 ms\n",
                              "Loader 'ConfigInitializer' started\nPrewarmed configs in Nms.\n"
                              "Loader 'ConfigInitializer' completed in 20 ms\n"}) {
        EXPECT_NE(masked.find(lines), std::string::npos) << lines;
    }
    EXPECT_NE(first.find("127.0.0.1:"), std::string::npos);
    EXPECT_NE(first.find("ember: the device folder of this run is "), std::string::npos);
    EXPECT_EQ(masked, Masked(second));
}

}  // namespace
