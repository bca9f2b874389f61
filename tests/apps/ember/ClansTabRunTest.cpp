// The program's lobby with the clans page: the clans tab over a save with clans unlocked, once
// with the stand-in player in a clan (the page loads the clan's info, chat, members and chest in
// turn and shows the chat mode) and once without one (the search mode gets the recommended list);
// then a member sends a chat text, and a player without a clan searches clans by name and opens
// one.

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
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

ClansTabRun RunClansTab(const std::string& settings, const std::string& input = "clans_tab", int frames = 500) {
    const fs::path dump = fs::temp_directory_path() / ("ember-" + settings + "-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = frames;
    options.Dt = 0.02;
    options.Trace = true;
    options.StandInServers = true;
    options.PackageDir = fs::path(EMBER_PROGRAM).parent_path() / "package";
    options.Settings = std::string(EMBER_SOURCE_DIR "/data/scenarios/") + settings + ".settings.json";
    options.Input = fs::path(EMBER_SOURCE_DIR) / ("data/scenarios/" + input + ".jsonl");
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
    // The history is empty: the page says so, and none of the list's pooled rows shows.
    const std::string chat = kModes + "PageClanChat(Clone)/";
    EXPECT_NE(run.Ui.find(chat + "Chat/Empty [Label] rect=140,860,800,200 text=\"No messages yet."),
              std::string::npos)
        << run.Ui;
    EXPECT_EQ(run.Ui.find(chat + "Chat/View/Content/Row"), std::string::npos) << run.Ui;
    // The member count follows its caption.
    EXPECT_NE(run.Ui.find(chat + "Header/MembersCaption [Label] rect=140,1730,200,60 text=Members "),
              std::string::npos);
    EXPECT_NE(run.Ui.find(chat + "Header/Members [Label] rect=340,1730,200,60 text=\": 2/30\" "),
              std::string::npos);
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
    // The two rows stand one under the other from the top of the result area (160 to 1560).
    const std::string rows =
        kModes + "PageClansSearch(Clone)/Tabs2/BestForYou/Result/Rows/UIPageClansElement(Clone) ";
    EXPECT_NE(run.Ui.find(rows + "[Image UIPageClansElement] rect=40,1400,1000,140 "), std::string::npos)
        << run.Ui;
    EXPECT_NE(run.Ui.find(rows + "[Image UIPageClansElement] rect=40,1248,1000,140 "), std::string::npos)
        << run.Ui;
}

// The rect (x, y, width, height) of the dump line of the node at the path; all zero without one.
std::array<float, 4> RectAt(const std::string& ui, const std::string& path) {
    std::array<float, 4> rect{};
    const auto at = ui.find(path + " [");
    if (at == std::string::npos)
        return rect;
    const auto field = ui.find(" rect=", at);
    if (field != std::string::npos && field < ui.find('\n', at))
        std::sscanf(ui.c_str() + field, " rect=%f,%f,%f,%f", &rect[0], &rect[1], &rect[2], &rect[3]);
    return rect;
}

// The search page's info button opens the clan rules: their text starts at the top of its
// scroll view and stays inside it, and the caption leaves the close button room.
TEST(ClansTabRunTest, TheRulesTextStandsInsideItsScrollView) {
    const ClansTabRun run = RunClansTab("clans_tab_no_clan", "clans_rules", 400);
    const std::string popup = "LobbyCanvas/Popups/UIPopupLongText(Clone)/";
    const auto view = RectAt(run.Ui, popup + "Target/Scroll");
    const auto text = RectAt(run.Ui, popup + "Target/Scroll/Content/Text");
    ASSERT_GT(view[2], 0) << run.Ui;
    ASSERT_GT(text[3], 0) << run.Ui;
    EXPECT_EQ(text[0], view[0]) << run.Ui;
    EXPECT_LE(text[0] + text[2], view[0] + view[2]);
    EXPECT_GE(text[1], view[1]);
    EXPECT_NEAR(text[1] + text[3], view[1] + view[3], 0.5) << "the text begins at the view's top";
    const auto caption = RectAt(run.Ui, popup + "Caption");
    const auto close = RectAt(run.Ui, popup + "Close");
    EXPECT_LE(caption[0] + caption[2], close[0]) << run.Ui;
}

// The create tab's Create button stands centred under the form, its look two halves of its own
// height side by side and its caption on it; with the button itself for its halves it shrank to
// nothing at the form's right edge, its caption mirrored beside it.
TEST(ClansTabRunTest, TheCreateTabShowsItsCreateButtonInPlaceDrawnAsTwoHalvesOfItsHeight) {
    const ClansTabRun run = RunClansTab("clans_tab_no_clan", "clans_create_tab", 260);
    const std::string form = kModes + "PageClansSearch(Clone)/Tabs2/Create/UIClanSettings(Clone)";
    const auto settings = RectAt(run.Ui, form);
    const auto button = RectAt(run.Ui, form + "/Create");
    ASSERT_GT(settings[2], 0) << run.Ui;
    EXPECT_EQ(button[2], 300) << run.Ui;
    EXPECT_EQ(button[3], 90);
    EXPECT_NEAR(button[0] + button[2] / 2, settings[0] + settings[2] / 2, 0.5) << "centred under the form";
    const auto first = RectAt(run.Ui, form + "/Create/Background1");
    const auto second = RectAt(run.Ui, form + "/Create/Background2");
    // The second half is drawn mirrored: its rect runs back from the button's right edge.
    EXPECT_EQ(first, (std::array<float, 4>{button[0], button[1], 150, 90})) << run.Ui;
    EXPECT_EQ(second, (std::array<float, 4>{button[0] + 300, button[1], -150, 90})) << run.Ui;
    const auto caption = RectAt(run.Ui, form + "/Create/Caption");
    EXPECT_GT(caption[2], 0) << "the caption reads forwards";
    EXPECT_GE(caption[0], button[0]);
    EXPECT_LE(caption[0] + caption[2], button[0] + button[2]);
}

// Without scripted infos the stand-in clan server answers the infos of the clans it suggested:
// the recommended rows leave their loading look and show each clan with its members.
TEST(ClansTabRunTest, TheRecommendedClansShowTheInfosTheServerAnswersWithoutAScript) {
    const ClansTabRun run = RunClansTab("clans_tab_no_clan");
    EXPECT_EQ(run.Printed.find("\nerror: "), std::string::npos) << run.Printed;
    const std::string rows = kModes + "PageClansSearch(Clone)/Tabs2/BestForYou/Result/Rows/UIPageClansElement(Clone)/";
    EXPECT_EQ(run.Ui.find(rows + "Loading ["), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(rows + "Content/Name [Label] rect=270,1460,420,60 text=clan-open-1 "),
              std::string::npos)
        << run.Ui;
    EXPECT_NE(run.Ui.find(rows + "Content/Members [Label] rect=300,1258,200,50 text=7/30 "),
              std::string::npos)
        << run.Ui;
}

// The member opens the Clans tab, taps the message button, types "hello" on the keyboard and
// submits: the post goes out, the chat's next read relays it, and the list shows it as a row.
TEST(ClansTabRunTest, AMemberSendsAChatTextAndSeesItInTheList) {
    const ClansTabRun run = RunClansTab("clans_tab", "clan_chat_send", 600);
    FindInOrder(run.Printed, {"/chat/start", "/chat/read?seq=0", R"({"ClanChatHistory":{"ClanId":"clan-ember-7"}})",
                              R"({"ClanMembers":{"ClanId":"clan-ember-7"}})", "SetModeLoading isVisible=False",
                              R"({"ClanChatMessage":{"ClanId":"clan-ember-7","Message":"hello"}})",
                              "Message sent! Message: hello", R"({"Result":"Messages","List":[{"Seq":1,)",
                              "/chat/read?seq=1"});
    EXPECT_NE(run.Ui.find(kModes + "PageClanChat(Clone) [PageClanChat] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(R"(clan=clan-ember-7 name="Ashen Watch" members=2 chest=4 points=0 rows=1)"), std::string::npos)
        << run.Ui;
    EXPECT_NE(run.Ui.find(kModes + "PageClanChat(Clone)/Header/Chest [UIClanChest] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(R"(state=InProgress fill=0.0000 caption="0.00 %" chest=4)"), std::string::npos) << run.Ui;
    const size_t row = run.Ui.find(kModes + "PageClanChat(Clone)/Chat/View/Content/Row");
    ASSERT_NE(row, std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("text=hello ", row), std::string::npos) << run.Ui;
}

// The player without a clan opens the search tab, types "ra", searches and taps the first row:
// the suggested clans' infos came with the page, the search keeps Raven Guard and AURORA, and
// the tap opens Raven Guard's info popup.
TEST(ClansTabRunTest, APlayerWithoutAClanSearchesByNameAndOpensTheFirstClan) {
    const ClansTabRun run = RunClansTab("clans_search", "clans_search", 420);
    FindInOrder(run.Printed, {R"({"ClanMatching":{"RegionId":"region_europe"}})",
                              R"({"ClanInfo":{"ClanIds":["clan-open-1","clan-open-2"]}})",
                              R"({"ClanSearch":{"Query":"ra"}})", R"({"ClanMembers":{"ClanId":"clan-raven"}})"});
    EXPECT_NE(run.Ui.find(kModes + "PageClansSearch(Clone) [PageClansSearch] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("tab=Search clans=clan-open-1,clan-open-2"), std::string::npos) << run.Ui;
    const std::string results = kModes + "PageClansSearch(Clone)/Tabs2/Search/Result/View/Content/";
    size_t rows = 0;
    for (size_t at = run.Ui.find(results); at != std::string::npos; at = run.Ui.find(results, at + 1)) {
        const std::string line = run.Ui.substr(at, run.Ui.find('\n', at) - at);
        if (line.find("[Image UIPageClansElement]") != std::string::npos) ++rows;
    }
    EXPECT_EQ(rows, 2u) << run.Ui;
    EXPECT_NE(run.Ui.find(R"(clan=clan-raven name="Raven Guard" members=18/)"), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(R"(clan=clan-aurora name=AURORA members=4/)"), std::string::npos) << run.Ui;
    EXPECT_EQ(run.Ui.find("clan=clan-oak"), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find("LobbyCanvas/Popups/UIPopupClanInfo(Clone)/Header/Name [Label] "), std::string::npos) << run.Ui;
    EXPECT_NE(run.Ui.find(R"(text="Raven Guard")"), std::string::npos) << run.Ui;
}

}  // namespace
}  // namespace Ember
