// The formations visibility check as its program runs it: the printed lines against a golden,
// the pictures it writes, its switches, and its output folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "VisibilityCheckJob.h"
#include "client/config/settings/FormationAssets.h"
#include "support/TextFile.h"
#include "tools/dev/FormationsVisibilityChecker.h"

namespace Ember::Tests {
namespace {

namespace fs = std::filesystem;

// The arguments are taken by value and moved into the config. The result is a pointer to const, so
// code that holds it cannot change a formation between runs.
std::shared_ptr<const Client::CampaignFormationConfig> Formation(
    std::string name, std::vector<Client::CampaignSquadInfoEditor> units, std::vector<Client::CampaignSquadInfoEditor> heroes) {
    auto formation = std::make_shared<Client::CampaignFormationConfig>();
    formation->Name = std::move(name);
    formation->Units = std::move(units);
    formation->Heroes = std::move(heroes);
    return formation;
}

// Each test works below one root folder named by the process id, with its own package and
// persistent folders, and runs the job in-process against streams it reads back. gtest builds a
// new fixture per test, so changes to options_ do not carry over.
class VisibilityCheckJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ember-visibility-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left. The copy below needs this
        // too: copy_file without options fails when its target already exists.
        fs::remove_all(root_);
        // A package of its own: the bundles are copied into it for the run.
        const fs::path package = fs::path(EMBER_PROGRAM).parent_path() / "package";
        fs::create_directories(root_ / "package" / "configs");
        fs::copy_file(package / "configs" / "configs.zip", root_ / "package" / "configs" / "configs.zip");
        options_.PackageDir = root_ / "package";
        options_.PersistentDir = root_ / "persistent";
        options_.Out = "Shots";
        // Unit x reaches 30 in partly_out and 90 in sketch_draft, while empty has neither units
        // nor heroes. The golden test expects one failed formation in total, so its lines and that
        // count depend on these names and positions.
        options_.Formations = std::vector<std::shared_ptr<const Client::CampaignFormationConfig>>{
            Formation("in_view", {{{0, 0, 0}, "lancer", 10}, {{3, 0, 0}, "lancer", 10}}, {{{0, 0, -4.5f}, "ember_knight", 10}}),
            Formation("partly_out", {{{0, 0, 0}, "lancer", 10}, {{30, 0, 0}, "lancer", 10}}, {}),
            Formation("empty", {}, {}),
            Formation("sketch_draft", {{{90, 0, 0}, "lancer", 10}}, {}),
        };
    }
    void TearDown() override { fs::remove_all(root_); }

    // The lines of the check, from its start line to its end line.
    static std::vector<std::string> CheckLines(const std::string& printed) {
        std::vector<std::string> lines;
        std::istringstream in(printed);
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            // The flag goes on before the push and off after it, so both marker lines are kept:
            // the lines x, start, a, end, y give start, a, end. A second run in the same text is
            // appended likewise.
            if (line == "=== Start Check ===") inside = true;
            if (inside) lines.push_back(line);
            if (line == "=== End Check ===") inside = false;
        }
        return lines;
    }

    int Run() {
        // A test may call Run more than once. Without emptying the streams, an exact comparison
        // after the second call would also see the first call's lines.
        out_.str("");
        err_.str("");
        return RunVisibilityCheck(options_, out_, err_);
    }

    fs::path root_;
    VisibilityCheckOptions options_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(VisibilityCheckJobTest, TheCheckPrintsItsGoldenLinesAndOnePicturePerCheck) {
    options_.Runs = 2;
    // Status 0 is expected together with the failed formation below: the job reports such a
    // failure in its text, not in its status.
    ASSERT_EQ(Run(), 0) << err_.str() << out_.str();
    const auto lines = CheckLines(out_.str());
    std::ostringstream joined;
    for (const auto& line : lines) joined << line << "\n";
    const std::string golden = TestSupport::ReadTextFile(EMBER_SOURCE_DIR "/tests/apps/ember/visibility_check.golden.txt");
    // The golden holds one run; the second run lists the first run's failures again.
    EXPECT_EQ(joined.str(), golden + golden);
    EXPECT_NE(out_.str().find("visibility-check: 1 formations failed"), std::string::npos);

    // The second run cleared the folder and wrote its own pictures: one per printed check.
    size_t checks = 0;
    for (const auto& line : lines) checks += line.starts_with("Formation ") ? 1 : 0;
    size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "persistent" / "Shots")) {
        ++pictures;
        EXPECT_TRUE(entry.path().filename().string().starts_with("Formation=")) << entry.path();
    }
    // The lines come from both runs, the pictures from what the folder holds at the end, hence the
    // factor of two.
    EXPECT_EQ(pictures * 2, checks);
    const fs::path shot = root_ / "persistent" / "Shots" /
                          "Formation=in_view_BattleMode=Campaign_fov=50_Camera=Campaign_Resolution = 1080x1920.png";
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png) << shot;
    // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
    // which puts the width at 16 and the height at 20. In a shorter file the zeros stay and the
    // comparisons fail.
    std::string header(24, '\0');
    png.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // PNG integers are big-endian. Plain char may be signed, so each byte becomes unsigned before
    // widening: 960 is stored as 00 00 03 C0, read as 3 * 256 + 192, and C0 would otherwise turn
    // negative.
    auto be32 = [&header](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(header[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(header[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(header[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(header[at + 3]));
    };
    EXPECT_EQ(be32(16), 540U);
    EXPECT_EQ(be32(20), 960U);
}

TEST_F(VisibilityCheckJobTest, WithBothChecksOffNothingFailsAndShowingOnlyFailuresShowsNothing) {
    options_.Adjust = [](DevTools::FormationsVisibilityChecker& checker) {
        checker.isCalculateEnemy_ = false;
        checker.isCalculatePlayer_ = false;
    };
    ASSERT_EQ(Run(), 0) << err_.str();
    for (const auto& line : CheckLines(out_.str())) {
        if (!line.starts_with("Formation ")) continue;
        EXPECT_TRUE(line.ends_with("1080x1920") || line.ends_with("3x4")) << line;
    }
    EXPECT_NE(out_.str().find("All invalid enemy formations: \n"), std::string::npos);

    // Assigning replaces the first hook, so both calculations are switched off again here.
    options_.Adjust = [](DevTools::FormationsVisibilityChecker& checker) {
        checker.isCalculateEnemy_ = false;
        checker.isCalculatePlayer_ = false;
        checker.isShowOnlyNotValid_ = true;
    };
    ASSERT_EQ(Run(), 0) << err_.str();
    EXPECT_EQ(CheckLines(out_.str()),
              (std::vector<std::string>{"=== Start Check ===", "All invalid enemy formations: ", "=== End Check ==="}));
    EXPECT_TRUE(fs::is_empty(root_ / "persistent" / "Shots"));
}

TEST_F(VisibilityCheckJobTest, OnlyAPlainOutputNameIsTakenAndNothingElseIsCleared) {
    // An empty name would resolve to persistent itself and ".." to its parent, and both contain
    // Keep. The surviving note therefore shows that refusing those names cleared nothing.
    fs::create_directories(root_ / "persistent" / "Keep");
    std::ofstream(root_ / "persistent" / "Keep" / "note.txt") << "kept";
    for (const std::string name : {"", "..", "../Keep", "a/b", "/tmp"}) {
        options_.Out = name;
        EXPECT_EQ(Run(), 2) << name;
        EXPECT_NE(err_.str().find("plain folder name"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(root_ / "persistent" / "Keep" / "note.txt"));
    std::ostringstream out, err;
    EXPECT_EQ(RunVisibilityCheckJob({"--out"}, out, err), 2);
    EXPECT_EQ(RunVisibilityCheckJob({"--help"}, out, err), 0);
}

}  // namespace
}  // namespace Ember::Tests
