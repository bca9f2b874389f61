// The chapter map after a won mission 1 in a client run: the run's bot wins the mission, the
// player claims, and the map shows the three mission flags apart over their markers; the flag of
// mission 1 opens mission 1 again, the flag of mission 2 opens mission 2, whose Play starts it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "ScenarioRun.h"
#include "config/battle/BsLocationConfig.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMapParts.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kFrames = 3200;
constexpr int32_t kMapShown = 3010;         // after the claim of frame 3002
constexpr int32_t kFirstMissionOpen = 3040;  // after the tap on the flag of mission 1
constexpr int32_t kSecondMissionOpen = 3100;

struct FlagAt {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool active = false;
    bool current = false;
};

// The flags of the open map by their mission's level, each with its screen rect.
std::map<int32_t, FlagAt> LookAtTheFlags() {
    std::map<int32_t, FlagAt> flags;
    auto& engine = *Platform::Engine::Current();
    for (const auto& flag : Platform::FindComponentsOfType<BrambleSiege::Screens::UIWindowBrambleSiegeMapFlag>(engine)) {
        if (flag->Location() == nullptr || flag->Node() == nullptr || !flag->Node()->ActiveInHierarchy()) continue;
        const auto rect = Platform::RectTransform::Of(*flag->Node());
        if (!rect) continue;
        const auto corners = rect->GetWorldCorners();
        flags[flag->Location()->Level()] = {corners[0].x, corners[0].y, corners[2].x, corners[2].y, flag->IsActive(),
                                            flag->IsCurrent()};
    }
    return flags;
}

bool Overlap(const FlagAt& a, const FlagAt& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The caption of the open missions popup, or "".
std::string MissionsCaption() {
    const auto* caption = Platform::UiDump::FindByPath("LobbyCanvas/Popups/UIPopupBrambleSiegeMissions(Clone)/Caption");
    if (caption == nullptr) return {};
    const std::string line = Testing::UiLine(Platform::UiDump::Text(), Platform::UiDump::PathOf(*caption));
    const auto at = line.find(" text=");
    return at == std::string::npos ? line : line.substr(at + 6, line.find(" fontSize=") - at - 6);
}

TEST(BrambleSiegeMapAfterWinScenarioTest, TheFlagsStandApartAndEachOpensItsOwnMission) {
    const std::string name = "bramble_siege_map_after_win";
    const fs::path dump = fs::temp_directory_path() / ("ember-" + name + "-" + std::to_string(::getpid()) + ".txt");
    std::map<int32_t, FlagAt> flags;
    std::string firstCaption;
    std::string secondCaption;
    ClientRunOptions options;
    options.Frames = kFrames;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/bramble_siege.settings.json");
    options.Input = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + name + ".jsonl";
    options.DumpUi = dump;
    options.StartBrambleSiege = "bs_chapter_1_level_1";
    options.SelfBot = "player";
    options.AfterFrame = [&](int32_t frame) {
        if (frame == kMapShown) flags = LookAtTheFlags();
        if (frame == kFirstMissionOpen) firstCaption = MissionsCaption();
        if (frame == kSecondMissionOpen) secondCaption = MissionsCaption();
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    const std::string ui = fs::exists(dump) ? TestSupport::ReadTextFile(dump) : std::string();
    fs::remove(dump);
    ASSERT_EQ(status, 0) << err.str() << out.str();
    const std::string printed = out.str();

    // Mission 1 is won and saved before the claim leads to the map.
    const int32_t won = Testing::TraceFrame(printed, "] ui: battlefield Win");
    const int32_t map = Testing::TraceFrame(printed, "] ui: open UIWindowBrambleSiegeMap");
    ASSERT_GT(won, 0) << printed;
    ASSERT_GT(map, won) << printed;
    ASSERT_LT(map, kMapShown) << printed;
    EXPECT_NE(Testing::FindJournalLine(printed, R"(BrambleSiegeCompletedCommand {"Stars":[1,2],"LocationConfigKey":"bs_chapter_1_level_1"})"),
              std::string::npos)
        << printed;

    // Three flags, none over another; mission 1 stays open to replay, mission 2 is the next.
    ASSERT_EQ(flags.size(), 3u);
    const std::array<int32_t, 3> levels{1, 2, 3};
    for (size_t i = 0; i < levels.size(); ++i) {
        ASSERT_EQ(flags.count(levels[i]), 1u) << levels[i];
        for (size_t j = i + 1; j < levels.size(); ++j) {
            EXPECT_FALSE(Overlap(flags[levels[i]], flags[levels[j]])) << "flags " << levels[i] << " and " << levels[j];
        }
    }
    EXPECT_TRUE(flags[1].active);
    EXPECT_FALSE(flags[1].current);
    EXPECT_TRUE(flags[2].active);
    EXPECT_TRUE(flags[2].current);
    EXPECT_FALSE(flags[3].active);

    // Each flag opens its own mission; Play on mission 2 starts it.
    EXPECT_EQ(firstCaption, "\"Mission 1\"") << printed;
    EXPECT_EQ(secondCaption, "\"Mission 2\"") << printed;
    const size_t secondStart =
        Testing::FindJournalLine(printed, R"(BattleStartedCommand {"Mode":8})", printed.find("] ui: open UIWindowBrambleSiegeMap"));
    EXPECT_NE(secondStart, std::string::npos) << printed;
    EXPECT_NE(Testing::UiLine(ui, "BrambleSiegeBattleManager/Screen/Safe/Mission").find("text=\"Mission 2\""), std::string::npos)
        << ui;
}

}  // namespace
}  // namespace Ember
