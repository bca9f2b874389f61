// The program's lobby with the clans page: the clans tab over a save with clans unlocked, once
// with the stand-in player in a clan (the page loads the clan's info, chat, members and chest in
// turn and shows the chat mode) and once without one (the search mode gets the recommended list).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunArguments.h"
#include "ClientRunJob.h"
#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

struct ClansTabRun {
    std::string Printed;
    std::string Ui;
};

ClansTabRun RunClansTab(const std::string& settings) {
    const fs::path dump = fs::temp_directory_path() / ("ember-" + settings + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 500;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + settings + ".settings.json";
    options.Input = fs::path(EMBER_SOURCE_DIR) / "data/scenarios/clans_tab.jsonl";
    options.DumpUi = dump;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err);
    ClansTabRun run;
    run.Printed = out.str();
    if (fs::exists(dump)) run.Ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    EXPECT_EQ(status, 0) << err.str() << run.Printed;
    return run;
}

// Each of the lines in order, each after the one before; the place after the last, or npos.
size_t FindInOrder(const std::string& text, const std::vector<std::string>& lines, size_t from = 0) {
    for (const auto& line : lines) {
        const size_t at = text.find(line, from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no \"" << line << "\" after offset " << from << " in\n" << text;
            return std::string::npos;
        }
        from = at + line.size();
    }
    return from;
}

const std::string kModes = "LobbyCanvas/Screens/LobbyScreens/Menu/Pages/Clans/Modes/";

// The lobby's start-up already asks for the player's clan, its chest, info, history and members;
// the page's load, after the tap, is answered from what the clan services hold.
TEST(ClansTabRunTest, AMemberSeesTheChatModeAfterTheFiveRequestsInTurn) {
    const ClansTabRun run = RunClansTab("clans_tab");
    ASSERT_NE(run.Printed.find("] ui: page Clans"), std::string::npos) << run.Printed;
    for (const char* request : {"ClanMyClan", "ClanInfo", "ClanChatHistory", "ClanMembers", "ClanGetChest"}) {
        EXPECT_NE(run.Printed.find(std::string("Command: </color>") + request + "\n"), std::string::npos) << request;
    }
    EXPECT_NE(run.Printed.find(R"({"ClanGetChest":{"LastClaimedClanId":"clan-ember-7","LastClaimedChestId":3}})"), std::string::npos);
    FindInOrder(run.Printed,
                {"SetModeLoading isVisible=True", "SetupClanContentAsync isInClan=True",
                 "SetupClanContentAsync _playerClanInfo received", "SetupClanContentAsync _chatHistory received",
                 "SetupClanContentAsync _clanMembers received", "SetupClanContentAsync clanChest received",
                 "SetModeLoading isVisible=False", "] ui: page Clans"});
    EXPECT_NE(run.Ui.find(kModes + "PageClanChat(Clone) [PageClanChat] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("clan=clan-ember-7 name=\"Ashen Watch\" members=2 chest=4 "), std::string::npos)
        << run.Ui;
    EXPECT_EQ(run.Ui.find("[PageClansSearch]"), std::string::npos);
}

TEST(ClansTabRunTest, APlayerWithoutAClanSeesTheSearchModeWithTheRecommendedClans) {
    const ClansTabRun run = RunClansTab("clans_tab_no_clan");
    ASSERT_NE(run.Printed.find("] ui: page Clans"), std::string::npos) << run.Printed;
    FindInOrder(run.Printed, {"SetModeLoading isVisible=True", "SetupClanContentAsync isInClan=False",
                              R"({"ClanMatching":{"RegionId":"region_europe"}})", "SetModeLoading isVisible=False"});
    // The only clan infos asked for are those of the suggested clans, after the matching.
    FindInOrder(run.Printed, {R"({"ClanMatching":{"RegionId":"region_europe"}})",
                              R"({"ClanInfo":{"ClanIds":["clan-open-1","clan-open-2"]}})"});
    EXPECT_NE(run.Ui.find(kModes + "PageClansSearch(Clone) [PageClansSearch] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("tab=BestForYou clans=clan-open-1,clan-open-2 shown=0,1 playerClanId=\"\""), std::string::npos) << run.Ui;
    EXPECT_EQ(run.Ui.find("[PageClanChat]"), std::string::npos);
}

}  // namespace
}  // namespace Ember
