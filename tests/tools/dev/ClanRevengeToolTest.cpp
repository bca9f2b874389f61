// The clan revenge tool over the client's clan chat history: fake requests with their
// numbered battle ids, the two switches, a bad user id, and the success for the last request.

#include "tools/dev/ClanRevengeTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "ClanFixture.h"
#include "DevMenuFixture.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/resources/Assets.h"

namespace DevTools::Tests {
namespace {

using Client::ClanChatHistoryService;

// Walks from root one child per path segment and returns the node it ends on, so
// "Content/Panels/ClanRevenge" takes three steps. A missing segment records a test failure and
// returns the deepest node reached, which keeps the result a valid reference. Only direct children
// are compared at each step, and among siblings with the same name the last one wins, as the loop
// does not stop at a match.
Platform::SceneNode& Below(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->Name() == name) next = child.get();
        }
        EXPECT_NE(next, nullptr) << name;
        if (next == nullptr) return *node;
        node = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return *node;
}

// Runs the tool inside the real developer menu, with its own history service over the clan
// fixture's locator. The menu and panel pointers refer to nodes the engine holds, so they must not
// be used after TearDown destroys the menu.
class ClanRevengeToolTest : public ClanTesting::ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        DevMenuFixture::RegisterMenuTypes();
        auth_->SetFlags(8);
        history_ = std::make_shared<ClanChatHistoryService>();
        history_->Initialize(Locator());
        Client::ServiceLocator::Instance().SetParent(&Locator());
        Client::ServiceLocator::Instance().Register<ClanChatHistoryService>(history_);
        // The id needs the form of text, underscore and number: the user id switch later turns 500
        // into 499.
        authInfo_->SetUserId("user_500");
        // The scripted history is empty, so what the tests later see in it comes from the tool
        // itself.
        Answer(R"({"ClanChatHistoryResponse":{"Messages":[]}})");
        auto layout = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("dev/DevkeysMenu"));
        menu_ = &Engine().Instantiate(*layout);
        panel_ = &Below(*menu_, "Content/Panels/ClanRevenge");
        Engine().SetActive(*panel_, true);
    }
    // Undoes SetUp from the outside in: the menu goes first and a frame runs while the history and
    // the locators are still in place, then the history is torn down, and the global locator lets
    // go of the fixture's locator before the base class ends.
    void TearDown() override {
        Engine().Destroy(*menu_);
        RunFrames(1);
        history_->TearDown();
        Client::ServiceLocator::Instance().Wipe();
        Client::ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    void Click(const std::string& path) {
        Below(*panel_, path).GetComponent<Client::UIButton>()->PerformNormalClick();
    }
    // The clickable part of a switch is its "Button" child, so the switch is flipped through the
    // same click path as a plain button.
    void Switch(const std::string& name) { Click(name + "/Button"); }
    UICheatsEditorClanRevenge& Tool() { return *panel_->GetComponent<UICheatsEditorClanRevenge>(); }
    // Runs frames until the history call has completed, so a test can go on as if the call were
    // synchronous.
    ClanChatHistoryService::ComposedHistory Composed() {
        auto call = history_->GetComposedHistoryAsync(std::string());
        RunUntilDone(call);
        return call.Result();
    }

    std::shared_ptr<ClanChatHistoryService> history_;
    Platform::SceneNode* menu_ = nullptr;
    Platform::SceneNode* panel_ = nullptr;
};

TEST_F(ClanRevengeToolTest, FakeRequestsCountTheirBattleIdsAndFollowTheSwitches) {
    Composed();
    Client::BusEavesdropperList<Client::EventClanChatMessageReceived> sent;
    // The counter is static and keeps its value between tests, so the expected ids are taken
    // relative to it. If it reads 4 here, the two requests must carry fake_battle_id_5 and
    // fake_battle_id_6.
    const int32_t first = UICheatsEditorClanRevenge::FakeBattleId() + 1;
    Click("AddRequest");
    // Both switches change between the two clicks, so the first message shows the plain values and
    // the second the altered ones.
    Switch("MinusUserId");
    Switch("MinusOneHour");
    Click("AddRequest");
    ASSERT_EQ(sent.Result().size(), 2u);
    const auto& one = sent.Result()[0].RawMessage.as_object();
    const auto& two = sent.Result()[1].RawMessage.as_object();
    EXPECT_EQ(one.at("Type").as_string(), "SystemClanRevenge");
    EXPECT_EQ(one.at("MessageId").as_string(), "test1_messageid");
    // The message id is the same for both requests; the battle id is what tells them apart.
    EXPECT_EQ(two.at("MessageId").as_string(), "test1_messageid");
    EXPECT_EQ(one.at("RevengedBattleId").as_string(), "fake_battle_id_" + std::to_string(first));
    EXPECT_EQ(two.at("RevengedBattleId").as_string(), "fake_battle_id_" + std::to_string(first + 1));
    EXPECT_EQ(one.at("UserId").as_string(), "user_500");
    // The switch takes one from the number and also changes the prefix: user_500 becomes test_499.
    EXPECT_EQ(two.at("UserId").as_string(), "test_499");
    EXPECT_EQ(one.at("MatchToken").as_string(), "fake_match_token");
    EXPECT_EQ(one.at("EnemyId").as_string(), "fake_target_id");
    EXPECT_EQ(one.at("CreatedAt").as_int64(), cloud_->NotRewoundTimestamp());
    EXPECT_EQ(two.at("CreatedAt").as_int64(), cloud_->NotRewoundTimestamp() - 3600);

    // A user id without '_' fails before anything is published or counted.
    authInfo_->SetUserId("nounderscore");
    // Read again after the two clicks, which moved the counter, so that the comparison below
    // covers the failing call alone.
    const int32_t before = UICheatsEditorClanRevenge::FakeBattleId();
    EXPECT_THROW(Tool().AddNewRequest(), Ember::FormatException);
    EXPECT_EQ(sent.Result().size(), 2u);
    EXPECT_EQ(UICheatsEditorClanRevenge::FakeBattleId(), before);
}

TEST_F(ClanRevengeToolTest, TheSuccessAnswersTheLastRevengeRequestOfTheHistory) {
    Composed();
    Client::BusEavesdropperList<Client::EventClanChatMessageReceived> sent;
    // With no request in the history the call must still complete, and it must do so without a
    // message.
    auto none = Tool().MarkLastRequestFinished();
    RunUntilDone(none);
    EXPECT_TRUE(sent.Result().empty()) << "no open request: nothing published";

    // The requests now come from test_499 while the success further down carries user_500, so the
    // two senders can be told apart.
    Switch("MinusUserId");
    Click("AddRequest");
    Step(1);
    Click("AddRequest");
    ASSERT_EQ(sent.Result().size(), 2u);
    // Copied into a string of its own, since the list it is read from receives another message
    // before the comparison.
    const std::string lastBattle = std::string(sent.Result()[1].RawMessage.as_object().at("RevengedBattleId").as_string());
    auto marked = Tool().MarkLastRequestFinished();
    RunUntilDone(marked);
    ASSERT_EQ(sent.Result().size(), 3u);
    const auto& success = sent.Result()[2].RawMessage.as_object();
    EXPECT_EQ(success.at("Type").as_string(), "SystemClanRevengeSuccess");
    EXPECT_EQ(success.at("MessageId").as_string(), "test1_messageid");
    EXPECT_EQ(success.at("UserId").as_string(), "user_500");
    EXPECT_EQ(success.at("RevengedBattleId").as_string(), lastBattle);
    // The id of the revenge battle is built from the one it answers: for fake_battle_id_7 it is
    // R-fake_battle_id_7.
    EXPECT_EQ(success.at("BattleId").as_string(), "R-" + lastBattle);
    EXPECT_EQ(success.at("ThirdPartyId").as_string(), "tamok");
    EXPECT_EQ(success.at("CreatedAt").as_int64(), cloud_->NotRewoundTimestamp());
}

}  // namespace
}  // namespace DevTools::Tests
