/*
 * Checks that an auto test recording written out as C++ source comes back the same. The table from
 * FixtureAutoTestsContainer.h, compiled into this test, is compared field by field with
 * FixtureRecording(), so both must come from the same recording. The escaping of string literals
 * and the writing of the file are checked on their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FixtureAutoTestsContainer.h"
#include "client/battle/autotests/BattleAutoTestsContainerGenerator.h"
#include "writer/FixtureRecording.h"

namespace Client::Tests {
namespace {

TEST(BattleAutoTestsContainerGenerator, WrittenTableCompilesToTheRecording) {
    const BattleAutoTestRunSession session = FixtureRecording();
    const auto& infos = Battle::AutoTests::BattleAutoTestsContainer::Infos();
    ASSERT_EQ(infos.size(), session.TestRunResults.size());
    for (size_t i = 0; i < infos.size(); ++i) {
        const BattleAutoTestRunResult& result = session.TestRunResults[i];
        EXPECT_EQ(infos[i].Name, "");
        // Quotes, backslashes and control characters come back unchanged.
        EXPECT_EQ(infos[i].BattleInfo, result.BattleInfo);
        EXPECT_EQ(infos[i].UserInput, result.UserInput);
        EXPECT_EQ(infos[i].MaxSteps, result.Output.MaxSteps);
        EXPECT_EQ(infos[i].IsFinished, result.Output.IsFinished);
        EXPECT_EQ(infos[i].IsPlayerWin, result.Output.IsPlayerWin);
        EXPECT_EQ(infos[i].BattlefieldHash, result.Output.BattlefieldHash);
    }
}

TEST(BattleAutoTestsContainerGenerator, LiteralEscapesBackslashesFirst) {
    struct Case {
        std::string Text;
        std::string Literal;
    };
    // Escaping quotes first would double the backslashes that had just been added and leave the
    // quote bare, ending the literal early. The control character takes three octal digits because
    // an escape reads at most three: \17 would be one character, while \0017 is character 1 and
    // then a 7.
    for (const Case& c : {Case{"", "\"\""}, Case{"a\"b", R"("a\"b")"}, Case{R"(\")", R"("\\\"")"},
                          Case{R"(\\)", R"("\\\\")"}, Case{"x\ny\t", R"("x\ny\t")"},
                          Case{std::string("\x01") + "7", R"("\0017")"}}) {
        EXPECT_EQ(BattleAutoTestsContainerGenerator::Literal(c.Text), c.Literal) << c.Text;
    }
}

TEST(BattleAutoTestsContainerGenerator, CreateFileWritesTheSource) {
    const auto path = std::filesystem::temp_directory_path() / ("ember_autotests_container_test_" + std::to_string(::getpid()) + ".h");
    const BattleAutoTestsContainerGenerator generator(FixtureRecording(), path);
    generator.CreateFile();
    // Opened as binary so that the text is compared byte for byte, line endings included.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), generator.CreateSource());
    EXPECT_NE(text.str().find("namespace Battle::AutoTests"), std::string::npos);
    EXPECT_NE(text.str().find(".IsFinished = true"), std::string::npos);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Client::Tests
