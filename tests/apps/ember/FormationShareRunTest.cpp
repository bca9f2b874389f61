// The formation slots in the shipped lobby by input alone: after the community popup the home
// page shows at load is closed, Battle, the set-up's inventory and its Formations button open
// the slot list; slot 3 is bought, slot 1 renamed and shared to the clan chat with a
// description, then shared again and the slot list opened over the sharing window. The stand-in
// clan server receives the one post.

#include <gtest/gtest.h>

#include <string>

#include "LobbyBattleWatch.h"
#include "ScenarioRun.h"

namespace Ember {
namespace {

using Testing::DumpText;
using Testing::FindJournalLine;

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(FormationShareRunTest, BuysASlotRenamesAndSharesOneToTheClanFromTheLobbysInventory) {
    const auto run = Testing::RunScenario("formation_share", 530);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;

    const int32_t loaded = Testing::GameLoadedFrame(printed);
    ASSERT_GT(loaded, 0) << printed;
    EXPECT_GT(Testing::TraceFrame(printed, "] ui: close UIPopupCommunity"), loaded) << printed;
    const int32_t list = Testing::TraceFrame(printed, "] ui: open UIPopupFormations");
    EXPECT_GT(list, Testing::TraceFrame(printed, "] analytics: inventory_open ")) << printed;

    // Slot 3 bought, slot 1 renamed.
    const auto bought = FindJournalLine(printed, R"(FormationUnlockCommand {"FormationKey":"formation_2",)");
    const auto renamed =
        FindJournalLine(printed, R"(FormationChangeNameCommand {"FormationKey":"formation_0","NewName":"Spear Iron"})");
    ASSERT_NE(bought, std::string::npos) << printed;
    ASSERT_NE(renamed, std::string::npos) << printed;
    EXPECT_LT(bought, renamed);

    // One post with the description and the slot's hero, accepted; the window closes on it and
    // the second share opens the window again without a post.
    const std::string post = R"("Requests":[{"ClanChatFormation":{)";
    ASSERT_EQ(CountOf(printed, post), 1u) << printed;
    const auto sent = printed.find(post);
    EXPECT_NE(printed.find(R"("ClanId":"c7","Description":"Hold the left")", sent), std::string::npos);
    EXPECT_NE(printed.find(R"(\"Hero\":{\"Id\":1000,\"Name\":\"ember_knight\")", sent), std::string::npos);
    EXPECT_NE(printed.find(R"({"ClanChatFormationMessageResponse":{}})", sent), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Formation share failed"), std::string::npos) << printed;
    EXPECT_GT(printed.find("] ui: close UIWindowFormationSharing\n", sent), printed.find("Parse: </color>ClanChatFormationMessageResponse"));
    EXPECT_EQ(CountOf(printed, "] ui: open UIWindowFormationSharing\n"), 2u) << printed;

    // The slot list over the sharing window: the window's header and slot 1 carry the new name;
    // the bought slot and the free fourth one are filled, none is for sale or locked.
    const std::string& ui = run.Ui;
    EXPECT_EQ(DumpText(ui, "LobbyCanvas/Windows/UIWindowFormationSharing(Clone)/Header"), "Spear Iron") << ui;
    const std::string slot = "LobbyCanvas/Popups/UIPopupFormations(Clone)/Scroll/Content/FormationSlot(Clone)";
    EXPECT_EQ(DumpText(ui, slot + "/Name"), "Spear Iron") << ui;
    EXPECT_EQ(CountOf(ui, slot + "/Filled ["), 4u) << ui;
    EXPECT_EQ(CountOf(ui, slot + "/Buy ["), 0u) << ui;
    EXPECT_EQ(CountOf(ui, slot + "/Locked ["), 0u) << ui;
}

}  // namespace
}  // namespace Ember
