// The clans page over the real clan services and a loopback clan server: the lock, the two
// modes with the requests each sends in order, the events it follows while shown, a failing or
// cancelled load, the back key and the tab's reminder.

#include "client/ui/clans/PageClans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "RecordingClanChatPage.h"
#include "UiTestViews.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/ClanSearchService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/ui/clans/ClanModePages.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "config/IConfigManager.h"
#include "platform/resources/ResourceTypes.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "platform/Resource.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Wraps one or more response objects, comma-separated, in the server's envelope. Reply(NotInClan)
// gives {"ResponseCode":200,"Responses":[{"ClanNotInClanResponse":{}}]}.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// The answer to ClanMyClan decides the mode: this one leads to the chat, NotInClan to the search.
const std::string InClanA = R"({"ClanMyClanResponse":{"ClanId":"A"}})";
const std::string NotInClan = R"({"ClanNotInClanResponse":{}})";
const std::string InfoA = R"({"ClanInfoResponse":{"ClanId":"A","Name":"Alpha","Avatar":1,"AvatarColor":2,"RegionId":"country_de"}})";
const std::string HistoryA = R"({"ClanChatHistoryResponse":{"Messages":[]}})";
const std::string MembersA = R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"o","RoleId":"owner"}]}})";
// Carries the chest's range but no current points; those come from ClanChestPointsService, so
// tests set StoredPoints there.
const std::string ChestA =
    R"({"ClanGetChestResponse":{"ChestId":3,"ClaimToken":"t","StartPoints":0,"EndPoints":500,"ConfigChestKey":"chest_troops_small"}})";
// Names clan B, not A, so a follow-up ClanInfo request shows that its id came from this list.
const std::string Matching = R"({"ClanMatchingResponse":{"Clans":[{"ClanId":"B","MembersCount":5,"Rating":10}]}})";

// Holds the state shared by the page's tests. The page is made on the first call of Page(), so a
// test can unlock the content and set up the replies before any page exists.
class PageClansTest : public ClanFixture {
protected:
    // Services, lobby and component types all have to be in place before Page() loads the layout,
    // because the layout names the types and the page looks up the services once it runs.
    void SetUp() override {
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        meta_->Register<ClanMatchingService>();
        meta_->Register<ClanSearchService>();
        meta_->Register<ClanChestPointsService>();
        meta_->Register<ClanChestService>();
        meta_->Register<ClanChatHistoryService>();
        lobby_ = std::make_shared<FixedLobbyScreens>();
        // Starts on Clans so that a later move to Main can be seen as a change.
        lobby_->Page = PageIdentifier::Clans;
        previousLobby_ = ILobbyScreens::Install(lobby_);
        RegisterSharedControlTypes();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        // Registered here because the test layout refers to this type by name when Page()
        // instantiates it.
        Platform::ResourceTypes::Register<Tests::RecordingClanChatPage>();
        auto& core = UiTests::MakeCoreCanvas(Engine());
        root_ = &UiTests::Stretched(Engine(), "Pages", *core.Node());
    }
    // The page goes first, and one frame runs while the lobby and the locator's parent still
    // stand, so work the page has left in that frame still finds them. Only then are both put
    // back. A test that never called Page() has no node to destroy.
    void TearDown() override {
        if (page_ != nullptr) Engine().Destroy(*page_->Node());
        page_.reset();
        RunFrames(1);
        ILobbyScreens::Install(previousLobby_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    void UnlockClans() {
        // The content id is read from the alias config. The flush follows at once so that buffered
        // bus events go out here and not in the middle of a test's later steps.
        Get<Meta::Managers::ContentManager>().Unlock(*Get<Model::Configs::IConfigManager>().Alias()->ContentClanIdRef());
        Get<BufferedBusPublisher>().Flush();
    }
    // The page made from its template, shown.
    std::shared_ptr<Tests::RecordingClanChatPage> Chat() {
        // Null until the page has made its chat mode, since a cast of a null pointer stays null;
        // tests use that to prove the chat was never made. Calling this also makes the page if
        // there is none yet.
        return std::dynamic_pointer_cast<Tests::RecordingClanChatPage>(Page().InstanceChat());
    }
    PageClans& Page() {
        // Later calls return the same page, so mode pages and recorded calls carry over between
        // the loads of one test.
        if (page_ == nullptr) {
            // The shipped layout with a recording chat page in place of the real one.
            const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
                Engine().LoadResource("UI/Tests/PageClansRecordingChat"));
            page_ = Engine().Instantiate(*tmpl, root_).GetComponent<PageClans>();
            RunFrames(1);
        }
        return *page_;
    }
    // Each kind of request has its own reply.
    void Serve(const std::string& myClan) {
        // The quotes belong to the pattern, so a whole JSON key has to match and not just part of
        // a longer name.
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(myClan)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChatHistory")", {.Body = Reply(HistoryA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")", {.Body = Reply(MembersA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanGetChest")", {.Body = Reply(ChestA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMatching")", {.Body = Reply(Matching)});
    }
    // Returns when the page stops updating, whether the load succeeded or failed, so the caller
    // has to check the outcome.
    void Load() {
        Page().RefreshContent();
        Until([this] { return !Page().IsUpdating(); });
    }
    template <class F>
    void Until(F done) {
        // Gives up after 300 frames without failing the test, so a condition that never holds
        // shows up in the caller's next expectation and not as a hang. The settling runs in either
        // case.
        for (int i = 0; i < 300 && !done(); ++i) RunFrames(1);
        Settle(3);
    }
    // The request kinds the clan server received, in order.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        const auto all = ClanRequests();
        // A request starts with a brace and a quote, so the kind begins at index 2 and runs to the
        // next quote. In {"ClanInfo":{...}} that quote is at 10, which gives 8 characters,
        // ClanInfo.
        for (size_t i = mark_; i < all.size(); ++i) out.push_back(all[i].substr(2, all[i].find('"', 2) - 2));
        return out;
    }
    // Later reads of the requests start after those sent so far.
    void Mark() { mark_ = ClanRequests().size(); }
    // Looks at direct children only and returns the first with that name, or null.
    static Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name) {
        for (const auto& child : node.Children()) {
            if (child->Name() == name) return child.get();
        }
        return nullptr;
    }
    // Keeps the page's loading and content lines in order and cuts off whatever the console put
    // before the method name, so they compare as plain text. Mark() has no effect here: the lines
    // go back to the start of the test.
    std::vector<std::string> PageLog() {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text.find("SetModeLoading") != std::string::npos ||
                line.Text.find("SetupClanContentAsync") != std::string::npos) {
                out.push_back(line.Text.substr(line.Text.find(line.Text.find("SetModeLoading") != std::string::npos
                                                                  ? "SetModeLoading"
                                                                  : "SetupClanContentAsync")));
            }
        }
        return out;
    }
    // Counts loads that began, by their switching the loading view on; a load cancelled later
    // still counts.
    int Loads() {
        int count = 0;
        for (const auto& line : PageLog()) count += line == "SetModeLoading isVisible=True" ? 1 : 0;
        return count;
    }
    // Reads the node's own active flag, not whether it can be seen, so it can stay true while the
    // page itself is hidden.
    bool LoadingShown() { return Child(*Page().Node(), "Loading")->ActiveSelf(); }
    bool LockShown() { return Child(*Page().Node(), "Locked")->ActiveSelf(); }
    // SetupAs gives null for a setup of another type, so other popups are not counted.
    size_t ExceptionPopups() {
        size_t count = 0;
        for (const auto& activation : UIManager::Instance()->Activations()) {
            if (activation.SetupAs<UISetupPopupException>() != nullptr) ++count;
        }
        return count;
    }
    // Takes the latest exception popup in activation order, or null. The pointer is borrowed, so
    // use it at once.
    const UISetupPopupException* LastExceptionPopup() {
        const UISetupPopupException* last = nullptr;
        for (const auto& activation : UIManager::Instance()->Activations()) {
            if (const auto* setup = activation.SetupAs<UISetupPopupException>()) last = setup;
        }
        return last;
    }

    std::shared_ptr<FixedLobbyScreens> lobby_;
    // What Install returned in SetUp, handed back in TearDown so that the next test does not
    // inherit this lobby.
    std::shared_ptr<ILobbyScreens> previousLobby_;
    Platform::SceneNode* root_ = nullptr;
    std::shared_ptr<PageClans> page_;
    // Index of the first request Kinds() reports. The server's list is never cut, so code reading
    // ClanRequests() directly still sees all of it.
    size_t mark_ = 0;
};

TEST_F(PageClansTest, LockedContentShowsTheOverlayAndSendsNothing) {
    // Replies are ready although none should be needed: a request sent by mistake would be
    // answered and could bring up the chat, which the checks below would catch.
    Serve(InClanA);
    Page().RefreshContent();
    RunFrames(5);
    EXPECT_TRUE(LockShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(ClanRequests().empty());
    EXPECT_EQ(Chat(), nullptr);
    EXPECT_EQ(Page().InstanceSearch(), nullptr);
}

TEST_F(PageClansTest, ALockedRefreshLeavesTheModeShownBeforeUnderneath) {
    UnlockClans();
    Serve(InClanA);
    Load();
    ASSERT_NE(Chat(), nullptr);
    // Compared again after the locked refresh; an equal count means the refresh stopped at the
    // lock before asking the server.
    const size_t sent = ClanRequests().size();
    Get<Meta::Managers::ContentManager>().RevokeUnlock("clans");
    Page().RefreshContent();
    RunFrames(5);
    EXPECT_TRUE(LockShown());
    EXPECT_TRUE(Chat()->IsVisible());
    EXPECT_EQ(ClanRequests().size(), sent);
}

TEST_F(PageClansTest, InAClanTheFiveRequestsGoInOrderAndTheChatGetsThem) {
    UnlockClans();
    Serve(InClanA);
    // The chest reply has no current points, so the 120 expected below can only have come from
    // this service.
    Get<ClanChestPointsService>().StoredPoints = 120;
    Load();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"ClanMyClan", "ClanInfo", "ClanChatHistory", "ClanMembers", "ClanGetChest"}));
    // Nothing was claimed yet, which the request states as a null clan and chest id -1.
    EXPECT_EQ(ClanRequests().back(), R"({"ClanGetChest":{"LastClaimedClanId":null,"LastClaimedChestId":-1}})");
    auto chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->IsVisible());
    // One call hands over everything together, after the last answer; the chat never sees a
    // half-loaded clan.
    EXPECT_EQ(chat->Calls(), std::vector<std::string>{"SetContent"});
    EXPECT_EQ(chat->MyClan(), "A");
    EXPECT_EQ(chat->ClanInfo().Name, std::optional<std::string>("Alpha"));
    ASSERT_NE(chat->Members(), nullptr);
    ASSERT_NE(chat->Chest(), nullptr);
    EXPECT_EQ(chat->Chest()->Points, 120);
    EXPECT_EQ(chat->Chest()->Chest.ChestId, 3);
    EXPECT_FALSE(chat->Chest()->ChestInCooldown);
    EXPECT_EQ(Page().InstanceSearch(), nullptr);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(LockShown());
    // The cooldown step has its own log line but no request, so there are five requests and yet
    // more steps than that in the log.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"SetModeLoading isVisible=True", "SetupClanContentAsync isInClan=True",
                                                   "SetupClanContentAsync _playerClanInfo received",
                                                   "SetupClanContentAsync _chatHistory received",
                                                   "SetupClanContentAsync _clanMembers received",
                                                   "SetupClanContentAsync clanChest received",
                                                   "SetupClanContentAsync chestInCooldown received",
                                                   "SetModeLoading isVisible=False"}));
}

TEST_F(PageClansTest, WithoutAClanTheSearchGetsTheListOfTheArenaRegionOrTheFirstRow) {
    struct Case {
        const char* ArenaRegion;
        const char* Request;
    };
    // The region is matched with case: DE finds country_de, while de matches nothing and falls
    // back to region_europe, just as the unknown XX does.
    const std::vector<Case> cases{
        {"DE", R"({"ClanMatching":{"RegionId":"country_de"}})"},
        {"de", R"({"ClanMatching":{"RegionId":"region_europe"}})"},
        {"XX", R"({"ClanMatching":{"RegionId":"region_europe"}})"},
    };
    UnlockClans();
    Serve(NotInClan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ArenaRegion);
        Get<Arena::PvpRegionManager>().SetRegion(c.ArenaRegion);
        Mark();
        // Past the cooldown the service asks again. Within it the answer of the previous case
        // would be reused and no request with the new region would go out.
        Step(ClanMatchingService::ReserveCooldown + 1);
        Load();
        // The matching, then the search page's ask for the infos of the clans it suggests.
        const auto requests = ClanRequests();
        ASSERT_GE(requests.size(), 2u);
        // Read from the end, because the number of requests before these two differs between the
        // first case and the later ones.
        EXPECT_EQ(requests[requests.size() - 2], c.Request);
        EXPECT_EQ(requests.back(), R"({"ClanInfo":{"ClanIds":["B"]}})");
        auto search = Page().InstanceSearch();
        ASSERT_NE(search, nullptr);
        EXPECT_TRUE(search->IsVisible());
        ASSERT_NE(search->ClanListResponse(), nullptr);
        ASSERT_EQ(search->ClanListResponse()->size(), 1u);
        EXPECT_EQ(search->ClanListResponse()->front().ClanId, "B");
        // An empty id tells the search page that the player has no clan.
        EXPECT_EQ(search->PlayerClanId(), "");
    }
    EXPECT_EQ(Chat(), nullptr);
    EXPECT_FALSE(Page().HandleBack());
}

TEST_F(PageClansTest, AClanChangeDuringALoadIsDropped) {
    UnlockClans();
    Serve(InClanA);
    Page().RefreshContent();
    // RefreshContent returns before the answers are in, so the event published next falls inside
    // the running load. Were the load already over, the test would prove nothing.
    ASSERT_TRUE(Page().IsUpdating());
    ServiceBus::Instance().Publish(EventClanMyClanChanged());
    Until([this] { return !Page().IsUpdating(); });
    // Five requests and one SetContent, not two rounds: the event neither restarts the load nor
    // queues another.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"ClanMyClan", "ClanInfo", "ClanChatHistory", "ClanMembers", "ClanGetChest"}));
    EXPECT_EQ(Chat()->Calls(), std::vector<std::string>{"SetContent"});
}

TEST_F(PageClansTest, HidingDuringALoadShowsNoPopupAndShowingAgainStartsOver) {
    UnlockClans();
    Serve(InClanA);
    Page().RefreshContent();
    Page().SetVisibility(false);
    // Gives the cancelled load time to unwind. A cancel is not treated as a failure, so no popup
    // may appear.
    RunFrames(20);
    EXPECT_EQ(ExceptionPopups(), 0u);
    EXPECT_EQ(Chat(), nullptr);
    EXPECT_TRUE(LoadingShown());
    Mark();
    Step(ClanMyClanService::ReserveCooldown + 1);
    Page().SetVisibility(true);
    Load();
    // The first load and one more: showing the page and the RefreshContent inside Load() together
    // start a single new load.
    EXPECT_EQ(Loads(), 2);
    // The cancelled run never ended its loading view; only the second one did.
    const auto log = PageLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "SetModeLoading isVisible=False"), 1);
    ASSERT_NE(Chat(), nullptr);
    EXPECT_TRUE(Chat()->IsVisible());
}

TEST_F(PageClansTest, AFailingLoadOpensTheClanErrorPopupOnceAndItsOkGoesToMain) {
    UnlockClans();
    // Every clan request fails, so the load already breaks at its first one, ClanMyClan.
    server_.Route("POST", "/clan", {.Status = 500, .Body = "broken"});
    Load();
    ASSERT_EQ(ExceptionPopups(), 1u);
    // A failed load leaves the loading view up but ends the updating state, which is what lets the
    // next Load() start.
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(Page().IsUpdating());
    // The same kind of failure is not shown again until the OK.
    Step(ClanMyClanService::ReserveCooldown + 1);
    Load();
    EXPECT_EQ(ExceptionPopups(), 1u);
    // Runs the callback directly instead of tapping the button; it has to move the lobby to Main.
    LastExceptionPopup()->ButtonOkCallback();
    EXPECT_EQ(lobby_->Page, PageIdentifier::Main);
    EXPECT_TRUE(LoadingShown());
}

TEST_F(PageClansTest, EventsWhileShownUpdateOnlyTheirOwnPart) {
    UnlockClans();
    Serve(InClanA);
    Load();
    auto chat = Chat();
    ASSERT_NE(chat, nullptr);
    // Taken before the event, so the page's own history can be compared with its earlier size.
    const auto own = Page().ChatHistory();
    Mark();

    // A members event for another clan is ignored.
    ServiceBus::Instance().Publish(EventClanMembersChanged("Z"));
    RunFrames(5);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(chat->Calls().size(), 1u);

    // A history the event carries is shown without a request, the page's own left unchanged.
    auto brought = ClanChatHistoryService::ComposedHistory(Page().ChatHistory());
    // The extra entry makes the brought history one longer, so the size shows which list reached
    // the chat.
    brought.push_back(nullptr);
    ServiceBus::Instance().Publish(EventClanChatHistoryChanged(brought));
    RunFrames(5);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(chat->Calls().back(), "UpdateChatMessages");
    EXPECT_EQ(chat->ChatMessages().size(), brought.size());
    EXPECT_EQ(Page().ChatHistory().size(), own.size());

    // A chest points event reads the clan again, then the chest.
    Step(ClanChestService::ReserveCooldown + 1);
    Step(ClanMyClanService::ReserveCooldown + 1);
    Mark();
    // The stored value and the event agree on 77, and both differ from the points of the first
    // load.
    Get<ClanChestPointsService>().StoredPoints = 77;
    ServiceBus::Instance().Publish(EventClanChestPointsChanged(77));
    // The update needs answers from the server and so takes several frames. Calls() already holds
    // SetContent, so back() is valid.
    Until([&] { return chat->Calls().back() == "UpdateChestInformation"; });
    EXPECT_EQ(chat->Calls().back(), "UpdateChestInformation");
    EXPECT_EQ(chat->Chest()->Points, 77);
}

TEST_F(PageClansTest, WithoutAClanAChestEventReadsTheClanAndStops) {
    UnlockClans();
    Serve(NotInClan);
    Load();
    // Leaves out the requests of the load itself, among them the ClanMatching of the search mode.
    Mark();
    Step(ClanMyClanService::ReserveCooldown + 1);
    ServiceBus::Instance().Publish(EventClanChestChanged());
    RunFrames(20);
    // A ClanGetChest here would mean the page went on to the chest without a clan.
    for (const auto& kind : Kinds()) EXPECT_EQ(kind, "ClanMyClan");
    EXPECT_EQ(Chat(), nullptr);
}

TEST_F(PageClansTest, BackKeyInChatModeIsTheChatsAnswer) {
    UnlockClans();
    Serve(InClanA);
    Load();
    auto chat = Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(Page().HandleBack());
    // An open input takes one back key and closes, so the first call is consumed and the second is
    // not.
    chat->SetInputOpen(true);
    EXPECT_TRUE(Page().HandleBack());
    EXPECT_FALSE(Page().HandleBack());
}

TEST_F(PageClansTest, ChoosingTheCurrentTabLoadsAndScrollsTheChatAtOnce) {
    UnlockClans();
    Serve(InClanA);
    Load();
    auto chat = Chat();
    // The services still hold their answers, so this load ends within the call.
    Page().RefreshOpenedContent();
    Until([this] { return !Page().IsUpdating(); });
    // The same chat instance got the content twice, and the scroll comes after the second content
    // so that it reaches the end of the new messages.
    EXPECT_EQ(chat->Calls(), (std::vector<std::string>{"SetContent", "SetContent", "ButtonScrollToEnd"}));
    EXPECT_EQ(Loads(), 2);
}

// The composite is made once per page; a second call must return the same object and not a fresh
// one.
TEST_F(PageClansTest, TheReminderIsOneCompositeOverTheChestSource) {
    auto first = Page().ReminderSource();
    ASSERT_NE(std::dynamic_pointer_cast<ReminderCompositeSource>(first), nullptr);
    EXPECT_EQ(Page().ReminderSource(), first);
}

}  // namespace
}  // namespace ClanTesting
