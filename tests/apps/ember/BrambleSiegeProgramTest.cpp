// The program's headless tower-capture run: its lines, its exit statuses and its repeatability;
// and the client run of a tower-capture battle after the lobby, a bot on the player's side.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One finished run of the program: stdout and stderr merged in the order written, split into lines
// without their newlines. The status stays -1 unless the process exited by itself.
struct ProgramRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Goes through the shell, so arguments are pasted in as they are and a caller must quote paths
// itself. The output file is named by process id alone: parallel test processes keep apart, while
// runs within one process must follow one another, each reading and removing the file before the
// next.
ProgramRun RunCommand(const std::string& arguments) {
    const fs::path out = fs::temp_directory_path() / ("bramble_siege_" + std::to_string(::getpid()) + ".txt");
    const std::string command = std::string("'") + EMBER_PROGRAM + "' " + arguments + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // A run ended by a signal has no exit code; -1 matches none of the statuses expected here, so
    // a crash can't pass as a refusal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    fs::remove(out);
    return run;
}

// The program over the checkout's data folder.
ProgramRun RunProgram(const std::string& arguments) {
    return RunCommand("bramble-siege " + arguments + " --data '" + EMBER_SOURCE_DIR + "/data'");
}

TEST(BrambleSiegeProgramTest, PrintsCapturesThenTheResult) {
    const ProgramRun run = RunProgram("bs_chapter_1_level_1 --seed 3 --self-bot player --enemy-bot enemy --dt 0.0333333");
    ASSERT_EQ(run.status, 0);
    ASSERT_GE(run.lines.size(), 2u);
    const std::regex capture(R"(\d+\.\d{3} capture \d+ (Self|Enemy) from (Self|Neutral|Enemy) \(level \d+\))");
    // Stops before the last line, which is the result: of three lines, 0 and 1 must be captures.
    // The size check above guarantees at least one capture.
    for (size_t i = 0; i + 1 < run.lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(run.lines[i], capture)) << run.lines[i];
    }
    // The star list may be empty, so "stars []", "stars [1]" and "stars [1, 2]" all match.
    const std::regex result(R"((Win|Lose) after \d+\.\d{3} s, captured \d+, stars \[(\d+(, \d+)*)?\])");
    EXPECT_TRUE(std::regex_match(run.lines.back(), result)) << run.lines.back();
    // The same seed and step, the same run.
    EXPECT_EQ(RunProgram("bs_chapter_1_level_1 --seed 3 --self-bot player --enemy-bot enemy --dt 0.0333333").lines,
              run.lines);
}

TEST(BrambleSiegeProgramTest, ExitStatuses) {
    struct StatusCase {
        const char* arguments;
        int status;
    };
    // Status 1 is a battle still undecided at its time limit; status 2 is a refused command line,
    // including bot names given as paths and a second location.
    const StatusCase cases[] = {
        {"bs_chapter_2_level_2 --max-time 1", 1},
        {"", 2},
        {"bs_chapter_1_level_1 --self-bot ../bots/player", 2},
        {"bs_chapter_1_level_1 --enemy-bot /tmp/enemy", 2},
        {"bs_chapter_1_level_1 --enemy-bot no_such_bot", 2},
        {"bs_chapter_1_level_1 --self-bot enemy", 2},
        {"bs_no_such_location", 2},
        {"bs_chapter_1_level_1 --dt 0", 2},
        {"bs_chapter_1_level_1 --seed x", 2},
        {"bs_chapter_1_level_1 --fast", 2},
        {"bs_chapter_1_level_1 bs_chapter_1_level_2", 2},
    };
    for (const StatusCase& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // An unfinished run may print captures first, so its message is looked for on the last
        // line; a refusal must be the very first line.
        if (c.status == 1) {
            ASSERT_FALSE(run.lines.empty());
            EXPECT_EQ(run.lines.back().rfind("Unfinished after ", 0), 0u) << run.lines.back();
        } else {
            ASSERT_FALSE(run.lines.empty());
            EXPECT_EQ(run.lines.front().rfind("ember: ", 0), 0u) << run.lines.front();
        }
    }
}

// Where each line stands in the output, or the end.
size_t Find(const std::vector<std::string>& lines, const std::regex& pattern, size_t from = 0) {
    // Starting at the end is allowed and returns the end again, so in a chain of searches one
    // missing line makes the later ones missing too.
    for (size_t i = from; i < lines.size(); ++i) {
        if (std::regex_search(lines[i], pattern)) return i;
    }
    return lines.size();
}

TEST(ClientBrambleSiegeProgramTest, ABotPlaysTheLocationToTheBattleEndPopup) {
    const fs::path dump = fs::temp_directory_path() / ("bramble_siege_ui_" + std::to_string(::getpid()) + ".txt");
    // 4000 frames of 0.02 s cover 80 s, which must hold the lobby, the whole battle and its popup.
    const ProgramRun run = RunCommand("client --frames 4000 --dt 0.02 --trace --start-bramble-siege bs_chapter_1_level_1 "
                                      "--self-bot player --dump-ui '" + dump.string() + "'");
    ASSERT_EQ(run.status, 0);
    // Each search starts at the previous hit, so finding all four lines also proves their order.
    const size_t screen = Find(run.lines, std::regex(R"(^\[\d+\] ui: screen BrambleSiege$)"));
    const size_t started = Find(run.lines, std::regex(R"(^\[\d+\] journal: \d+ BattleStartedCommand \{"Mode":8\}$)"), screen);
    const size_t ended = Find(run.lines, std::regex(R"(^\[\d+\] ui: battlefield (Win|Lose)$)"), started);
    const size_t popup = Find(run.lines, std::regex(R"(^\[\d+\] ui: open UIPopupBrambleSiegeBattleEnd$)"), ended);
    ASSERT_LT(screen, run.lines.size());
    ASSERT_LT(started, run.lines.size());
    // Must stop the test here, because ended is used as an index below.
    ASSERT_LT(ended, run.lines.size());
    EXPECT_LT(popup, run.lines.size());
    // Either outcome is accepted, but a win must also journal its completion before the popup
    // opens. A missing completion yields the line count, which is never below popup, and fails.
    if (run.lines[ended].ends_with("Win")) {
        const size_t completed = Find(run.lines, std::regex(R"(journal: \d+ BrambleSiegeCompletedCommand \{"Stars":\[)"), ended);
        EXPECT_LT(completed, popup);
    }
    std::ifstream tree(dump);
    const std::string text((std::istreambuf_iterator<char>(tree)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("UIPopupBrambleSiegeBattleEnd"), std::string::npos) << text;
    fs::remove(dump);
}

TEST(ClientBrambleSiegeProgramTest, BadArgumentsAreRefused) {
    // In turn: a bot with no battle to start, a bot name that is a path, and two kinds of battle
    // start at once.
    for (const char* arguments : {"client --frames 10 --self-bot player",
                                  "client --frames 10 --start-bramble-siege bs_chapter_1_level_1 --self-bot ../player",
                                  "client --frames 10 --start-bramble-siege x --battle campaign_valley"}) {
        EXPECT_EQ(RunCommand(arguments).status, 2) << arguments;
    }
}

}  // namespace
