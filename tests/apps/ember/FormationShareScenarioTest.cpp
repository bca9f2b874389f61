// The program's client run of the formation slots over the army set-up: the slot list opened from
// the inventory, slot 3 bought, slot 1 renamed and shared to the clan chat, then shared again and
// the slot list opened over the sharing window. The dump shows the slot looks, the new name and
// the window's header; the clan server received the post.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationFixture.h"
#include "base/Format.h"
#include "client/util/Localization.h"
#include "meta/army/FormationService.h"
#include "records/army/FormationSaveData.h"
#include "records/army/PlayerData.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ArmyTests {
namespace {

using FormationShareScenarioTest = FormationFixture;

TEST_F(FormationShareScenarioTest, BuysASlotRenamesAndSharesOne) {
    // The slots, level and crystals of the program's formation_share save (data/scenarios/formation_share/).
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("player_formation");
    SetCampaignLevel(6);
    auto& saved = Section<Meta::Managers::SaveData::Formations::FormationSaveData>().Formations;
    saved.clear();
    for (const char* key : {"formation_0", "formation_1"})
        saved.push_back(std::make_shared<Meta::Managers::SaveData::Formations::FormationDataEntry>(key));
    Saved("formation_0")->SetName("Spear");
    Saved("formation_0")->SetHeroId("ember_knight");
    Saved("formation_0")->SetHeroPointId(1);
    Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem("hard", 150);
    HoldCommandClock();
    AnswerClan(R"({"ClanMyClanResponse":{"ClanId":"c7"}},{"ClanChatFormationMessageResponse":{}})");

    const size_t journal = JournalSize();
    const auto run = RunArmyScenario("formation_share", 320);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(JournalNames(journal),
              (std::vector<std::string>{"FormationUnlockCommand", "FormationChangeNameCommand"}))
        << run.Out;

    const std::string newName = "Spear Iron";
    const std::string& dumped = run.Dump;
    const auto header = DumpLines(dumped, "UIWindowFormationSharing(Clone)/Header [Label]");
    ASSERT_EQ(header.size(), 1u) << dumped;
    EXPECT_NE(header[0].find("text=\"" + newName + "\""), std::string::npos) << header[0];
    // Slot 3 was bought: three rows show the filled look and the last one is up for purchase.
    EXPECT_EQ(DumpLines(dumped, "FormationSlot(Clone)/Filled [").size(), 3u) << dumped;
    EXPECT_EQ(DumpLines(dumped, "FormationSlot(Clone)/Buy [").size(), 1u) << dumped;
    EXPECT_TRUE(DumpLines(dumped, "FormationSlot(Clone)/Locked [").empty()) << dumped;
    const auto names = DumpLines(dumped, "FormationSlot(Clone)/Name [Label]");
    ASSERT_FALSE(names.empty()) << dumped;
    EXPECT_NE(names[0].find("text=\"" + newName + "\""), std::string::npos) << names[0];

    const auto requests = ClanRequests();
    std::vector<std::string> posts;
    for (const auto& request : requests) {
        if (request.find("\"ClanChatFormation\"") != std::string::npos) posts.push_back(request);
    }
    ASSERT_EQ(posts.size(), 1u) << run.Out;
    EXPECT_NE(posts[0].find(R"("ClanId":"c7","Description":"Hold the left")"), std::string::npos) << posts[0];
    EXPECT_NE(posts[0].find(R"(\"Hero\":{\"Id\":1000,\"Name\":\"ember_knight\")"), std::string::npos) << posts[0];
}

}  // namespace
}  // namespace ArmyTests
