// The clan chest panel over a loopback clan API: the empty labels, the claim's availability
// from the chest bounds and the known points, the claim through the meta command, the points
// cheat with its journal flush, the missing answers, and the throbber in every case.

#include "tools/dev/ClanChestTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "DevMenuFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/responses/ClanResponses.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "support/UnsignedToken.h"

namespace DevTools::Tests {
namespace {

// Wraps response objects in a successful envelope. An empty argument gives an empty Responses
// array: the request succeeds but carries no answer, which differs from a failed request.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// Only the point bounds vary. The chest number 3, the token "claim-1" and the config key are
// fixed, and the tests below expect exactly these values.
std::string Chest(int64_t start, int64_t end) {
    return R"({"ClanGetChestResponse":{"ChestId":3,"ClaimToken":"claim-1","StartPoints":)" + std::to_string(start) +
           R"(,"EndPoints":)" + std::to_string(end) + R"(,"ConfigChestKey":"chest_troops_small"}})";
}

// Searches direct children only and returns null when the name is absent, so deeper nodes are
// reached by nesting calls.
Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

// Runs the real clan and journal services against a loopback server, with the panel already
// showing when a test begins.
class ClanChestToolTest : public ClanTesting::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        DevMenuFixture::RegisterMenuTypes();
        auth_->SetFlags(8);
        meta_->Register<Client::ClanMyClanService>();
        meta_->Register<Client::ClanChestPointsService>();
        meta_->Register<Client::JournalSaveService>();
        // The global locator is linked to the fixture's own before the menu is made, so the panel
        // is created with the services registered above in reach. TearDown wipes and unlinks it.
        Client::ServiceLocator::Instance().SetParent(&Locator());
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")",
                                 {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})")});
        auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
        menu_ = &Engine().Instantiate(*layout);
        panel_ = Child(*Child(*Child(*menu_, "Content"), "Panels"), "ClanChest");
        ASSERT_NE(panel_, nullptr);
        Engine().SetActive(*panel_, true);
    }
    // The order matters: the menu goes first, one frame runs, and only then are the locator's
    // services wiped and its parent removed, so the panel never outlives what it uses.
    void TearDown() override {
        Engine().Destroy(*menu_);
        RunFrames(1);
        Client::ServiceLocator::Instance().Wipe();
        Client::ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // The route is put in front of earlier ones, so a test can call this repeatedly and the latest
    // answer wins.
    void AnswerChest(const std::string& responses) {
        server_.RouteFirstWhenBodyHas("POST", "/clan", R"("ClanGetChest")", {.Body = Reply(responses)});
    }
    std::string Text(const std::string& name) {
        return Child(*panel_, name)->GetComponent<Platform::Label>()->Text();
    }
    // Expected lists must follow this order: points, claim token, start, end, chest id, last
    // claimed.
    std::vector<std::string> Labels() {
        return {Text("Points"), Text("ClaimToken"), Text("Start"), Text("End"), Text("ChestId"), Text("LastClaimed")};
    }
    bool ClaimClickable() { return Child(*panel_, "Claim")->GetComponent<Client::UIButton>()->ReceiveClicks(); }
    bool ThrobberShown() { return Child(*panel_, "Throbber")->ActiveSelf(); }
    void Click(const std::string& name) { Child(*panel_, name)->GetComponent<Client::UIButton>()->PerformNormalClick(); }
    // Takes a pointer to one of the panel's asynchronous methods. The throbber must be up as soon
    // as the call returns and down once the task is done, whether it succeeded or failed. Result()
    // rethrows a failed task's error, whose text is kept in failure_; a later successful run does
    // not clear that text.
    template <class Call>
    void Run(Call call) {
        auto task = (Tool().*call)();
        EXPECT_TRUE(ThrobberShown());
        RunUntilDone(task);
        EXPECT_FALSE(ThrobberShown());
        try {
            task.Result();
        } catch (const std::exception& error) {
            failure_ = error.what();
        }
    }
    UICheatsClanChest& Tool() { return *panel_->GetComponent<UICheatsClanChest>(); }
    size_t RequestsOf(const std::string& name) const {
        size_t count = 0;
        for (const auto& request : ClanRequests()) count += request.rfind("{\"" + name + "\"", 0) == 0 ? 1 : 0;
        return count;
    }
    bool LogHas(const std::string& text) const {
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* panel_ = nullptr;
    std::string failure_;
};

TEST_F(ClanChestToolTest, TheClaimOpensOnlyOnARedrawWithEnoughPoints) {
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Clan points:0", "Claim token:", "Start:", "End:", "Chest id:",
                                                  "Last claimed:"}));
    EXPECT_FALSE(ClaimClickable());

    // The chest ends at 500, so 499 points are one short and the claim stays shut. With exactly
    // 500 it opens on the next refresh, so the bound is inclusive.
    Client::ServiceBus::Instance().Publish(Client::Net::NetGetClanChestPointsResponse{499});
    AnswerChest(Chest(0, 500));
    Run(&UICheatsClanChest::Refresh);
    // With nothing claimed yet, the request carries a null clan and the chest number -1.
    EXPECT_EQ(ClanRequests().back(), R"({"ClanGetChest":{"LastClaimedClanId":null,"LastClaimedChestId":-1}})");
    // The chest id label shows the config key "chest_troops_small", not the number 3.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Clan points:499", "Claim token:claim-1", "Start:0", "End:500",
                                                  "Chest id:chest_troops_small", "Last claimed:"}));
    EXPECT_FALSE(ClaimClickable());

    // A points report alone rewrites the points, not the claim.
    Client::ServiceBus::Instance().Publish(Client::Net::NetGetClanChestPointsResponse{500});
    EXPECT_EQ(Text("Points"), "Clan points:500");
    EXPECT_FALSE(ClaimClickable());
    Run(&UICheatsClanChest::Refresh);
    EXPECT_TRUE(ClaimClickable());
    EXPECT_TRUE(failure_.empty()) << failure_;
}

TEST_F(ClanChestToolTest, AClaimSendsTheTokenThenJournalsTheSignedClaim) {
    // The points have to be known and the chest refreshed before the claim, because the claim
    // sends the token that the refresh brought.
    Client::ServiceBus::Instance().Publish(Client::Net::NetGetClanChestPointsResponse{600});
    AnswerChest(Chest(0, 500));
    Run(&UICheatsClanChest::Refresh);
    const std::string signedClaim =
        TestSupport::UnsignedToken(R"({"clanId":"A","chestId":3,"chestConfigKey":"chest_heroes"})");
    server_.RouteWhenBodyHas(
        "POST", "/clan", R"("ClanClaimChest")",
        {.Body = Reply(R"({"ClanClaimChestResponse":{"ClanChestJournalClaimToken":")" + signedClaim +
                       R"(","ChestId":"3"}})")});
    const size_t journal = JournalSize();
    Run(&UICheatsClanChest::Claim);
    EXPECT_TRUE(failure_.empty()) << failure_;
    // Two tokens are in play: the chest's "claim-1" goes to the server, and the signed one that
    // comes back is what the journal command must contain.
    EXPECT_EQ(ClanRequests().back(), R"({"ClanClaimChest":{"ClaimToken":"claim-1"}})");
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"ClanClaimChestCommand"});
    EXPECT_NE(journal_->GetJournal().back()->CommandData.find(signedClaim), std::string::npos);
    // The chest stays shown as it was.
    EXPECT_EQ(Text("ClaimToken"), "Claim token:claim-1");
}

TEST_F(ClanChestToolTest, MissingAnswersAreLoggedAndTheChestIsReset) {
    // A filled chest is shown first, so that the return to empty labels after the missing answer
    // is a visible change.
    AnswerChest(Chest(100, 500));
    Run(&UICheatsClanChest::Refresh);
    AnswerChest("");
    Run(&UICheatsClanChest::Refresh);
    EXPECT_TRUE(LogHas("No NetClanGetChestResponse"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Clan points:0", "Claim token:", "Start:", "End:", "Chest id:",
                                                  "Last claimed:"}));
    server_.RouteFirstWhenBodyHas("POST", "/clan", R"("ClanClaimChest")", {.Body = Reply("")});
    // The journal is measured before the claim; without a signed token in the answer no command
    // may be added to it.
    const size_t journal = JournalSize();
    Run(&UICheatsClanChest::Claim);
    EXPECT_TRUE(LogHas("No NetClanClaimChestResponse"));
    EXPECT_EQ(JournalSize(), journal);

    // A failed clan request ends the refresh with its error; the labels keep what they showed.
    AnswerChest(Chest(100, 500));
    Run(&UICheatsClanChest::Refresh);
    // Unlike the empty answer above, an HTTP error surfaces as an exception from the task, and the
    // start label still reads 100 from the refresh before it.
    server_.RouteFirstWhenBodyHas("POST", "/clan", R"("ClanGetChest")", {.Status = 500, .Body = "{}"});
    Run(&UICheatsClanChest::Refresh);
    EXPECT_FALSE(failure_.empty());
    EXPECT_EQ(Text("Start"), "Start:100");
}

TEST_F(ClanChestToolTest, AddingPointsJournalsTheCheatAndSendsTheJournal) {
    auto* field = Child(*panel_, "PointsInput")->GetComponent<Platform::InputField>().get();
    field->SetText("25");
    const size_t journal = JournalSize();
    // The command is in the journal as soon as the click returns, before any frame runs. Sending
    // it comes later, which is why the test settles before it looks for the synchronize request.
    Click("Add");
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"CheatAddClanPointsCommand"});
    EXPECT_NE(FirstCommandData("CheatAddClanPointsCommand").find("25"), std::string::npos);
    Settle(90);
    const auto names = RequestNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "JournalSynchronize"), names.end());

    field->SetText("ten");
    // Called directly instead of through the button so that the exception reaches the test. The
    // journal still holds just the one entry from the 25 points, so text that is no number adds
    // nothing.
    EXPECT_THROW(Tool().AddPoints(), Ember::FormatException);
    EXPECT_EQ(JournalSize(), journal + 1);
}

}  // namespace
}  // namespace DevTools::Tests
