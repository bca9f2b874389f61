// A recorded chat history with one message of each kind, composed by the chat history service
// from the loopback clan server's answer, bound to the varying-size list over the shipped row
// layout in a headless canvas; every row read back from the UI dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClanChatRowsFixture.h"
#include "UiTestViews.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/ui/clans/chat/UIPageClanChatElement.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/util/SecurityHelper.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace ClanChatTesting {
namespace {

using namespace Client;
using Mode = UIPageClanChatElement::ElementMode;

// Builds the history response oldest first, with ids m01 to m09 in the same order. The size check
// at the end of the test turns these ids back into list indices, so a new message has to keep the
// numbering without gaps.
std::string Recorded(int64_t now) {
    // Times are given as ages in seconds before now, which keeps relative captions such as "13m
    // ago" the same whenever the test runs.
    const auto at = [now](int64_t age) { return std::to_string(now - age); };
    return R"({"ClanChatHistoryResponse":{"Messages":[)"
           R"({"Type":"SystemClanCreate","ClanId":"A","MessageId":"m01","CreatedAt":)" +
           at(900) +
           R"(,"UserId":"mate"},)"
           R"({"Type":"Text","ClanId":"A","MessageId":"m02","SenderId":"mate","CreatedAt":)" +
           at(800) +
           R"(,"Message":"Hello all"},)"
           R"({"Type":"Text","ClanId":"A","MessageId":"m03","SenderId":"mate","CreatedAt":)" +
           at(790) +
           R"(,"Message":"Anyone up?"},)"
           R"({"Type":"Text","ClanId":"A","MessageId":"m04","SenderId":"u-4242","CreatedAt":)" +
           at(700) +
           R"(,"Message":"Me"},)"
           R"({"Type":"Emoji","ClanId":"A","MessageId":"m05","SenderId":"mate","CreatedAt":)" +
           at(650) +
           R"(,"EmojiId":1},)"
           R"({"Type":"Formation","MessageId":"m06","SenderId":"u-4242","CreatedAt":)" +
           at(600) +
           R"(,"Formation":"{}","Description":"Try it"},)"
           R"({"Type":"SeasonBoss","MessageId":"m07","SenderId":"mate","CreatedAt":)" +
           at(500) +
           R"(,"ClanId":"A","Place":2,"SeasonNumber":4,"BossId":"boss_1"},)"
           R"({"Type":"SystemKick","ClanId":"A","MessageId":"m08","CreatedAt":)" +
           at(400) +
           R"(,"UserId":"u-4242","ToUserId":"mate"},)"
           R"({"Type":"SystemClanRevenge","MessageId":"m09","UserId":"mate","CreatedAt":)" +
           at(300) + R"(,"MatchToken":"mt","RevengedBattleId":"b1","EnemyId":"enemy"}]}})";
}

// Adds the history service, the user and arena answers and a hand-built list to the row fixture,
// so that a message travels from the server's JSON to the text of a row.
class ClanChatListTest : public ClanChatRowsFixture {
protected:
    void SetUp() override {
        ClanChatRowsFixture::SetUp();
        meta_->Register<ClanChatHistoryService>();
        // Messages carry user ids only. This answer is where the name Mara for "mate" comes from,
        // and the one below supplies Eve and her power for the revenge row's "enemy".
        AnswerUsers({R"({"UserInfoResponse":{"UserId":"mate","Avatar":"Infantry","Nickname":"Mara"}})"});
        AnswerArena(
            R"({"GetOpponentsInfoResult":{"Opponents":[{"UserId":"enemy","Power":1500,"Points":900,"Nickname":"Eve","Avatar":"Archer"}]}})");
    }
    // A 1080 x 1920 list over ten rows of the shipped layout.
    void MakeList() {
        // Assembles the view by hand: scroll view, content, rows, measuring scene and list. It
        // needs canvas_ from the fixture and fills scroll_, sizes_ and list_, which are empty
        // until it has run.
        auto engine = Platform::Engine::Current();
        auto& view = engine->CreateNode("ChatView");
        engine->SetParent(view, canvas_, false);
        auto viewRect = std::make_shared<Platform::RectTransform>();
        engine->AddComponent(view, viewRect);
        viewRect->SetSizeDelta({1080, 1920});
        engine->AddComponent(view, std::make_shared<Platform::Image>());
        scroll_ = std::make_shared<InfinityScrollRect2>();
        engine->AddComponent(view, scroll_);
        scroll_->SetVertical(true);
        scroll_->SetHorizontal(false);
        auto& content = engine->CreateNode("Content");
        engine->SetParent(content, &view, false);
        auto contentRect = std::make_shared<Platform::RectTransform>();
        engine->AddComponent(content, contentRect);
        // Anchors and pivot share the top left corner, so the size delta is the content's actual
        // size and positions are measured from the top of the list.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({0, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({1080, 1920});
        scroll_->SetContent(contentRect);
        auto rowTemplate = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("UI/Clans/UIPageClanChatElement"));
        // Weak pointers, because the row nodes own their components; the list merely refers to
        // them.
        std::vector<std::weak_ptr<UIPageClanChatElement>> rows;
        // Ten rows for nine messages: each message can have a row of its own and one row stays
        // without content, which is why the loops in the test check Content() first.
        for (int i = 0; i < 10; ++i) {
            auto& row = engine->Instantiate(*rowTemplate, &content);
            // Distinct names let a row be picked out of the dump by its path.
            row.SetName("Row" + std::to_string(i));
            rows.push_back(row.GetComponent<UIPageClanChatElement>());
        }
        auto sizeTemplate = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("UI/Clans/ClanChatSizeProvider"));
        auto& measuring = engine->Instantiate(*sizeTemplate, canvas_);
        // The measuring scene is asked for sizes and is not meant to be seen, so it stays
        // inactive.
        engine->SetActive(measuring, false);
        sizes_ = measuring.GetComponent<ClanChatSizeProviderScene>();
        auto& holder = engine->CreateNode("ChatList");
        engine->SetParent(holder, canvas_, false);
        list_ = std::make_shared<UIClanChat>();
        engine->AddComponent(holder, list_);
        list_->SetElements(std::move(rows));
        list_->SetLayout(holder.Handle(), scroll_, 30);
    }
    // The dump line of the visible row part whose path ends so, "" when none shows.
    static std::string Line(const std::string& dump, const std::string& row, const std::string& part) {
        std::istringstream lines(dump);
        // The slashes and the trailing space make the names match whole: "Header/Text" does not
        // find a part below it or one whose name merely starts the same.
        const std::string needle = "/" + row + "/" + part + " ";
        for (std::string line; std::getline(lines, line);) {
            if (line.find(needle) != std::string::npos)
                return line;
        }
        // An empty result serves both kinds of check: it equals "" where a part must be hidden,
        // and any find in it gives npos, so a check for a caption fails when the part is missing.
        return "";
    }

    std::shared_ptr<InfinityScrollRect2> scroll_;
    std::shared_ptr<ClanChatSizeProviderScene> sizes_;
    std::shared_ptr<UIClanChat> list_;
    // Outlives the list, which reads it until the engine goes.
    std::unique_ptr<PageClanChatRequester> requester_;
};

TEST_F(ClanChatListTest, EveryKindOfARecordedHistoryShowsInItsRow) {
    // Answers the /clan post whose body mentions ClanChatHistory, with the recorded response
    // wrapped in the batch envelope.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChatHistory")",
                             {.Body = R"({"ResponseCode":200,"Responses":[)" + Recorded(Now()) + "]}"});
    auto& history = Get<ClanChatHistoryService>();
    auto fill = history.FillHistory("A");
    // Filling is asynchronous, so the composed history is read only after the task has finished.
    RunUntilDone(fill);
    const auto composed = history.GetComposedHistory();
    // Stops here if a message was dropped, since the row checks below rely on all nine.
    ASSERT_EQ(composed.size(), 9U);
    ClanMembersDto::Members members;
    // The role given here is what the header shows as its title, "Member" for mate.
    members.Add("mate", Member("mate", "member"));
    members.Add(PlayerId, Member(PlayerId, "owner"));
    requester_ = std::make_unique<PageClanChatRequester>(Locator());
    requester_->UpdateData(composed, members);
    MakeList();
    // The size provider gets its requester before the list gets its content, because sizes are
    // looked up by index in that requester's data.
    sizes_->SetRequester(requester_.get());
    list_->SetContent(requester_.get(), sizes_.get(), 0);
    // The names arrive through the list's paging; the 30th-frame rebind shows them.
    for (int i = 0; i < 70; ++i)
        RunFrames(1);

    // Which row takes which message is left open, so both lists are sorted and compared as
    // multisets. Notification is expected twice, for the clan's creation (m01) and the kick (m08).
    std::vector<Mode> modes;
    for (const auto& row : list_->GetElements()) {
        if (row->Content())
            modes.push_back(row->CurrentMode());
    }
    std::vector<Mode> expected = {Mode::Notification, Mode::HeaderOther,  Mode::MessageOther,
                                  Mode::HeaderPlayer, Mode::EmojiOther,   Mode::FormationPlayer,
                                  Mode::MailOther,    Mode::Notification, Mode::UtilityVengeanceOther};
    std::sort(modes.begin(), modes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(modes, expected);

    // One snapshot serves all the text checks, so they describe the same frame.
    const std::string dump = Platform::UiDump::Text();
    // Rows by the record they hold, so the check does not depend on which view took which row.
    std::map<std::string, std::string> rowOf;
    for (const auto& row : list_->GetElements()) {
        if (row->Content())
            rowOf[std::string(row->Content()->ClanChatMessage->Id())] = row->Node()->Name();
    }
    EXPECT_NE(Line(dump, rowOf["m01"], "Notifications/ClanCreated/Caption").find("Mara founded"),
              std::string::npos)
        << dump;
    EXPECT_NE(Line(dump, rowOf["m02"], "Header/Text").find("Hello all"), std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m02"], "Header/Name").find("Mara"), std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m02"], "Header/Title").find("Member"), std::string::npos);
    // m02 is 800 seconds old, and 800 / 60 gives 13 whole minutes. The caption stays the same
    // until the age reaches 840.
    EXPECT_NE(Line(dump, rowOf["m02"], "Header/Time").find("13m ago"), std::string::npos);
    // m03 comes from the same sender ten seconds after m02, so it is shown as a bare message
    // without header or portrait.
    EXPECT_EQ(Line(dump, rowOf["m03"], "Header/Text"), "") << "the follow-up shows no header";
    EXPECT_NE(Line(dump, rowOf["m03"], "Message/Text").find("Anyone up?"), std::string::npos);
    EXPECT_EQ(Line(dump, rowOf["m03"], "Portrait"), "");
    // The player's own info comes from his profile, whose nickname is blank here.
    EXPECT_NE(Line(dump, rowOf["m04"], "Header/Name").find(SecurityHelper::GetObfuscatedPlayerName(PlayerId)),
              std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m04"], "Header/Text").find("Me"), std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m06"], "Formation/Content/Description").find("Try it"), std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m07"], "Mail/Content/SharedTheir").find("Mara shared result"),
              std::string::npos);
    // The caption names the member who was removed, ToUserId, and not the player in UserId who did
    // it.
    EXPECT_NE(Line(dump, rowOf["m08"], "Notifications/Default/Caption").find("Mara was removed"),
              std::string::npos);
    EXPECT_NE(Line(dump, rowOf["m09"], "Vengeance/Panel/Enemy/Name").find("Eve"), std::string::npos);
    // The power 1500 from the arena answer is shown with its thousands set apart by a space.
    EXPECT_NE(Line(dump, rowOf["m09"], "Vengeance/Panel/Enemy/Power").find("1 500"), std::string::npos);

    // Bubble sizes: the header text row takes the template's width plus 50, the follow-up its text's.
    for (const auto& row : list_->GetElements()) {
        if (!row->Content())
            continue;
        const std::string id(row->Content()->ClanChatMessage->Id());
        // The digits of the id give the index: "m03" becomes 3 - 1 = 2. std::stoi reads base ten
        // by default, so the leading zero does no harm.
        const auto size = sizes_->GetElementSize(std::stoi(id.substr(1)) - 1);
        // The row itself spans the full width of the list in all modes; the measured size applies
        // to the bubble inside it.
        EXPECT_EQ(row->LayoutRect()->SizeDelta().x, 1080) << id;
        if (row->CurrentMode() == Mode::HeaderOther || row->CurrentMode() == Mode::HeaderPlayer) {
            EXPECT_EQ(Platform::RectTransform::Of(UiTests::NodeAt(*row->Node(), "Header"))->SizeDelta(),
                      Platform::Vector2(size.x + 50, size.y))
                << id;
        }
        // A follow-up has its bubble under Message instead of Header, with the same 50 added to
        // the measured width and the height taken as it is.
        if (row->CurrentMode() == Mode::MessageOther) {
            EXPECT_EQ(Platform::RectTransform::Of(UiTests::NodeAt(*row->Node(), "Message"))->SizeDelta(),
                      Platform::Vector2(size.x + 50, size.y))
                << id;
        }
    }
}

}  // namespace
}  // namespace ClanChatTesting
