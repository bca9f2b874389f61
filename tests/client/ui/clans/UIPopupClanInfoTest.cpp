// The clan info popup over the real clan services, the user info cache and a loopback server:
// the actions that fit the viewer, the member order, the rows, join and leave, and the events.

#include "client/ui/clans/UIPopupClanInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanJoinService.h"
#include "client/features/clans/ClanLeaveService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace ClanTesting {
namespace {

using namespace Client;
using Style = UIPopupClanInfoElement::Style;

// Opens the clan info popup through UIManager and checks its buttons, header, member rows,
// sorting, join and leave, and its reaction to events. A test routes the server's answers first,
// then calls Open, which shows the popup with a setup made by Info and waits for the member list.
// Actions are started by calling the popup's click methods, and AwaitAction runs frames until they
// end. What happened is read from the node tree, from the popups the manager still finds and from
// the requests the loopback server received. Answers are wrapped in the envelope that Reply
// builds.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// Members of clan A: the viewer (u-4242) with the given role first, then others.
std::string MembersOf(const std::string& clanId, int count, const std::string& viewerRole = "") {
    std::string members;
    // The viewer counts towards count. With a role given, 4 makes u-4242 and p1 to p3; without one
    // it makes p0 to p3.
    int listed = 0;
    if (!viewerRole.empty()) {
        members += R"({"UserId":"u-4242","RoleId":")" + viewerRole + R"("})";
        ++listed;
    }
    for (; listed < count; ++listed) {
        // The comma depends on what is already in the list and not on the index, so it is right
        // whether the viewer or p0 comes first.
        members += std::string(members.empty() ? "" : ",") + R"({"UserId":"p)" + std::to_string(listed) + R"(","RoleId":"member"})";
    }
    return R"({"ClanMembersResponse":{"ClanId":")" + clanId + R"(","Members":[)" + members + "]}}";
}

// Name and hash are built from the id, so the header tells which clan is shown: A gives the name
// Clan A and the hash HA, drawn as #HA.
Net::NetGetClanInfoResponse Info(const std::string& clanId) {
    Net::NetGetClanInfoResponse info;
    info.ClanId = clanId;
    info.Name = "Clan " + clanId;
    info.Description = "We hold the pass";
    info.HashCode = "H" + clanId;
    info.Avatar = 1;
    info.AvatarColor = 2;
    info.RegionId = "country_fr";
    return info;
}

class UIPopupClanInfoTest : public ClanFixture {
protected:
    void SetUp() override {
        // The limit of 20 members is what the tests count against: 19 leaves room to join, 20 is
        // full, and the header reads 19/20 or 20/20.
        config_.SetTable("clanConstants",
                         R"({"MaxMembersCount":20,"NameMinCharacters":3,"NameMaxCharacters":16,"DescriptionMinCharacters":0,)"
                         R"("DescriptionMaxCharacters":120,"ChatMinMessageLength":1,"ChatMaxMessageLength":200,)"
                         R"("CreateCurrencyId":"gems","CreateCurrencyAmount":500,"EditCurrencyId":"gems","EditCurrencyAmount":100})");
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        meta_->Register<ClanJoinService>();
        meta_->Register<ClanLeaveService>();
        meta_->Register<Boss::UserInfoManager>();
        previousBundles_ = InstallClanIcons(*meta_, config_.Manager());
        meta_->Register<IAvatarCollection>(std::make_shared<UiTests::TableAvatars>(*config_.Manager()));
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        UiTests::MakeCoreCanvas(Engine());
        // The globals name themselves the text source when first made: made here, then replaced.
        Globals::Instance();
        Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // The popups close and two frames run while the bundles and the services the views were
        // opened with are still in place.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // playerClanId is the viewer's own clan, empty when he has none, and need not be the clan
    // shown. Returns null when no such popup is found, which is why callers check it. With a clan
    // info popup already open, the same object comes back showing the new clan.
    std::shared_ptr<UIPopupClanInfo> Open(const std::string& clanId, const std::string& playerClanId) {
        UIManager::Instance()->ActivatePopup<UIPopupClanInfo>(std::make_shared<UISetupPopupClanInfo>(Info(clanId), playerClanId));
        RunFrames(2);
        auto popup = UIManager::Instance()->FindPopup<UIPopupClanInfo>();
        if (popup != nullptr) AwaitLoad(*popup);
        return popup;
    }
    // Having no load to wait for is not an error here. Otherwise it runs at most 300 frames and
    // leaves it to the caller's checks to notice a load that did not finish.
    void AwaitLoad(UIPopupClanInfo& popup) {
        if (!popup.LastLoad().has_value()) return;
        for (int i = 0; i < 300 && !popup.LastLoad()->IsCompleted(); ++i) RunFrames(1);
        Settle(3);
    }
    // Unlike AwaitLoad this fails when nothing was started, because the click before it must have
    // begun an action. The ASSERT ends this helper, not the calling test.
    void AwaitAction(UIPopupClanInfo& popup) {
        ASSERT_TRUE(popup.LastAction().has_value());
        for (int i = 0; i < 300 && !popup.LastAction()->IsCompleted(); ++i) RunFrames(1);
        Settle(3);
    }
    // Follows a path with slashes from a given node, one direct child per step, so that rows and
    // confirmation popups can be searched like the clan popup itself. The last of several siblings
    // with the same name wins, and a missing step throws with the whole path.
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path) {
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            // find gives npos after the last slash and min cuts it to the path's length.
            // Header/Name has 11 characters: the pieces run from 0 to 6 and from 7 to 11, then
            // start is 12 and the loop ends.
            const size_t end = std::min(path.find('/', start), path.size());
            Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(start, end - start)) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    static bool Shown(UIPopupClanInfo& popup, const std::string& path) { return Child(*popup.Node(), path).ActiveSelf(); }
    static std::string Text(UIPopupClanInfo& popup, const std::string& path) {
        return Child(*popup.Node(), path).GetComponent<Platform::Label>()->Text();
    }
    // The row nodes are numbered from 0, while the index a row shows starts at 1.
    static std::shared_ptr<UIPopupClanInfoElement> Row(UIPopupClanInfo& popup, int i) {
        return Child(*popup.Node(), "Members/List/Content/Row" + std::to_string(i)).GetComponent<UIPopupClanInfoElement>();
    }
    // Collects the texts of visible labels that have UIHintGradient somewhere in their node path.
    // It searches every visible node and not just the popup's, and leaves out labels without text.
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (!label || label->Text().empty()) continue;
            if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
        }
        return out;
    }
    // Builds a member without the server, with points that the sorting and the rows can be checked
    // against.
    static std::shared_ptr<ClanMembersEntry> Entry(const std::string& id, const std::string& role, int32_t points) {
        auto entry = std::make_shared<ClanMembersEntry>(id, role);
        entry->ArenaPoints = points;
        return entry;
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

TEST_F(UIPopupClanInfoTest, TheButtonsFollowTheViewersClanRoleAndTheClansRoom) {
    struct Case {
        const char* What;
        std::string PlayerClanId;
        std::string ViewerRole;  // in the shown clan A
        int Members;
        bool Join, Leave, Settings, Menu;
    };
    // The first two rows stand on either side of the limit of 20. Leaving goes with belonging to
    // the shown clan and the settings with owning it. A viewer from another clan gets the menu
    // button but can neither join nor leave.
    const std::vector<Case> cases{
        {"no clan, room left", "", "", 19, true, false, false, false},
        {"no clan, full", "", "", 20, false, false, false, false},
        {"the owner of the clan", "shown", "owner", 4, false, true, true, true},
        {"a member of the clan", "shown", "member", 4, false, true, false, true},
        {"a member of another clan", "B", "", 4, false, false, false, true},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // A clan of its own for each case: the members service keeps a clan's list for a while.
        const std::string clanId = "A" + std::to_string(++round);
        server_.Route("POST", "/clan", {.Body = Reply(MembersOf(clanId, c.Members, c.ViewerRole))});
        // The word shown in the table stands for the clan id made up for this round, which the
        // table cannot hold itself. An empty or foreign id is passed on as it is.
        auto popup = Open(clanId, c.PlayerClanId == "shown" ? clanId : c.PlayerClanId);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(*popup, "Join"), c.Join);
        EXPECT_EQ(Shown(*popup, "Menu/Leave"), c.Leave);
        EXPECT_EQ(Shown(*popup, "Settings"), c.Settings);
        EXPECT_EQ(Shown(*popup, "ShowMenu"), c.Menu);
        EXPECT_EQ(Text(*popup, "Header/Players"), std::to_string(c.Members) + "/20");
        // An open popup would be taken over by the next Open, so each case closes its own to start
        // with a new one.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

TEST_F(UIPopupClanInfoTest, TheHeaderShowsTheClanAndAFailedMemberLoadShowsAnEmptyList) {
    // The member request is answered with an error. The header's name, hash, description and
    // location come from the setup, so they are complete all the same.
    server_.Route("POST", "/clan", {.Body = Reply(R"({"ClanMembersErrorResponse":{"Code":3}})")});
    auto popup = Open("A", "");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup, "Header/Name"), "Clan A");
    EXPECT_EQ(Text(*popup, "Header/Hash"), "#HA");
    EXPECT_EQ(Text(*popup, "Header/Description"), "We hold the pass");
    EXPECT_EQ(Text(*popup, "Header/Location"), Localization::Get("clan_region_fr"));
    EXPECT_TRUE(popup->ClanMembers().empty());
    EXPECT_EQ(Text(*popup, "Header/Players"), "0/20");
    // A failed load counts as 0 members, which is under the limit of 20, and the viewer has no
    // clan, so joining is offered.
    EXPECT_TRUE(Shown(*popup, "Join")) << "the buttons follow the empty list";
}

TEST_F(UIPopupClanInfoTest, RolesThenPointsThenIdsOrTheRatingAlone) {
    const auto a = Entry("a", "leader", 50);
    const auto b = Entry("b", "leader", 80);
    const auto c = Entry("c", "officer", 900);
    const auto d = Entry("d", "officer", 900);
    // This order matches neither expected result, so a list returned unsorted would fail both
    // checks.
    const std::vector<std::shared_ptr<ClanMembersEntry>> members{d, a, c, b};
    using Sort = UIPopupClanInfo::ClanPlayersSortType;
    const auto ids = [](const std::vector<std::shared_ptr<ClanMembersEntry>>& sorted) {
        std::vector<std::string> out;
        for (const auto& m : sorted) out.push_back(m->UserId);
        return out;
    };
    // Leaders stand before officers although the officers have 900 points each. Among the leaders
    // 80 comes before 50, and c and d with equal points are ordered by id.
    EXPECT_EQ(ids(UIPopupClanInfo::Sorted(members, Sort::ByRoles)), (std::vector<std::string>{"b", "a", "c", "d"}));
    // Without roles the points run 900, 900, 80, 50, and the tie between c and d is again settled
    // by id.
    EXPECT_EQ(ids(UIPopupClanInfo::Sorted(members, Sort::ByRating)), (std::vector<std::string>{"c", "d", "b", "a"}));
    // A value with no sort behind it must throw instead of giving back the members in some order.
    EXPECT_THROW(UIPopupClanInfo::Sorted(members, static_cast<Sort>(7)), std::out_of_range);
}

TEST_F(UIPopupClanInfoTest, TheSortSwitchCyclesAndReordersWithoutARequest) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 3, "owner"))});
    auto popup = Open("A", "A");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ClanMembers().front()->UserId, "u-4242") << "the owner's rank comes first";
    // Counted once the popup is loaded. The same count at the end shows that switching reorders
    // the list already held.
    const size_t sent = ClanRequests().size();
    EXPECT_EQ(Text(*popup, "Members/Sort/Caption"), Localization::Get("caption_clan_sort_roles"));
    popup->ButtonSortClicked();
    EXPECT_EQ(Text(*popup, "Members/Sort/Caption"), Localization::Get("caption_clan_sort_rating"));
    EXPECT_EQ(popup->ClanMembers().front()->UserId, "p1") << "equal points: the ids in order";
    // The second click leads from the rating back to the roles, and the owner returns to the top
    // with them.
    popup->ButtonSortClicked();
    EXPECT_EQ(Text(*popup, "Members/Sort/Caption"), Localization::Get("caption_clan_sort_roles"));
    EXPECT_EQ(popup->ClanMembers().front()->UserId, "u-4242");
    EXPECT_EQ(ClanRequests().size(), sent);
}

TEST_F(UIPopupClanInfoTest, RowsAlternateTheViewersIsThePlayersAndATapOpensTheMembersProfile) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 4, "member"))});
    auto popup = Open("A", "A");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ClanMembers().size(), 4u);
    // All members: the ids order them, u-4242 last.
    std::vector<std::optional<Style>> styles;
    for (int i = 0; i < 4; ++i) styles.push_back(Row(*popup, i)->CurrentStyle());
    // The last row would be odd by its position, but the viewer's own style takes the place of the
    // alternation.
    EXPECT_EQ(styles, (std::vector<std::optional<Style>>{Style::Even, Style::Odd, Style::Even, Style::Player}));
    auto& first = Child(*popup->Node(), "Members/List/Content/Row0");
    EXPECT_EQ(Child(first, "Index").GetComponent<Platform::Label>()->Text(), "1");
    EXPECT_EQ(Child(first, "Title").GetComponent<Platform::Label>()->Text(), Localization::Get("clan_role_member"));
    // No nickname was loaded for p1, so the row shows the name that SecurityHelper makes from the
    // user id.
    EXPECT_EQ(Child(first, "Name").GetComponent<Platform::Label>()->Text(), SecurityHelper::GetObfuscatedPlayerName("p1"));
    EXPECT_EQ(popup->PlayerRoleId(), std::optional<std::string>("member"));

    Row(*popup, 0)->UserInfoClicked();
    RunFrames(3);
    auto profile = UIManager::Instance()->FindPopup<UIPopupProfile>();
    ASSERT_NE(profile, nullptr);
    const auto& setup = *profile->CurrentSetup();
    EXPECT_EQ(setup.PlayerRoleId, "member");
    // The tapped member is p1 and the viewer is u-4242, so the profile opens without editing.
    EXPECT_FALSE(setup.EnableEditing);
    ASSERT_NE(setup.ProfileData, nullptr);
    EXPECT_EQ(setup.ProfileData->UserId, "p1");
    EXPECT_EQ(setup.ProfileData->ClanRoleId, "member");
    EXPECT_EQ(setup.ProfileData->PlayerClanId, "A");
    EXPECT_EQ(setup.ProfileData->ClanInfo.Name, std::optional<std::string>("Clan A"));
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanInfo>(), popup) << "the profile opens over the clan info";
}

TEST_F(UIPopupClanInfoTest, ARecycledRowWithoutAnInfoShowsItsOwnMemberNotThePreviousOne) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 2))});
    auto popup = Open("A", "");
    ASSERT_NE(popup, nullptr);
    auto row = Row(*popup, 0);
    auto& node = *row->Node();
    // Bound first to a member whose info is cached, then to one without.
    server_.RouteWhenBodyHas("POST", "/game", R"("UserInfo")",
                             {.Body = Reply(R"({"UserInfoResponse":{"UserId":"cached","Avatar":"Infantry","Nickname":"Cached Name"}})")});
    // The info is requested ahead and awaited in the manager's cache, so that the first binding of
    // the row finds the nickname there.
    Get<Boss::UserInfoManager>().MakeUsersRequest({"cached"});
    Net::NetGetUserInfoResult loaded;
    for (int i = 0; i < 200 && !Get<Boss::UserInfoManager>().GetLoadedInfo("cached", loaded); ++i) RunFrames(1);
    ASSERT_EQ(loaded.Nickname, std::optional<std::string>("Cached Name"));
    auto cached = Entry("cached", "member", 70);
    auto bare = Entry("bare", "member", 30);
    auto content = std::make_shared<const UISetupPopupClanInfo>(Info("A"), "");
    row->SetContent(*cached, content, "", 1);
    EXPECT_EQ(Child(node, "Name").GetComponent<Platform::Label>()->Text(), "Cached Name");
    EXPECT_EQ(Child(node, "Points").GetComponent<Platform::Label>()->Text(), "70");
    // The same row object is bound a second time. Name and points must both be replaced, though
    // nothing is cached for the new member; a row that only wrote what it found would still say
    // Cached Name.
    row->SetContent(*bare, content, "", 2);
    EXPECT_EQ(Child(node, "Name").GetComponent<Platform::Label>()->Text(), SecurityHelper::GetObfuscatedPlayerName("bare"));
    EXPECT_EQ(Child(node, "Points").GetComponent<Platform::Label>()->Text(), "30");
    // The tap has to follow the latest binding as well. The profile gets the id bare, with name
    // and avatar empty because no info is held for it, and not those of the member before.
    row->UserInfoClicked();
    RunFrames(3);
    auto profile = UIManager::Instance()->FindPopup<UIPopupProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->UserId, "bare");
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->Name, "");
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->AvatarId, "");
}

TEST_F(UIPopupClanInfoTest, JoinClosesOnSuccessAndAFullClanOrABanShowsItsHint) {
    struct Case {
        const char* What;
        std::string Answer;
        bool Closes;
        std::string Hint;
    };
    const std::vector<Case> cases{
        {"accepted", R"({"ClanJoinResponse":{"UserId":"u-4242","ClanId":"A","RoleId":"member"}})", true, ""},
        {"full", R"({"ClanJoinErrorResponse":{"Code":3}})", false, "caption_max_clan_capacity_reached"},
        {"banned", R"({"ClanJoinErrorResponse":{"Code":4}})", false, "caption_user_is_banned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // This broad route serves the member list, and the one after it picks out the join request
        // by the quoted name in its body.
        server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 3))});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanJoin")", {.Body = Reply(c.Answer)}, 1);
        auto popup = Open("A", "");
        ASSERT_NE(popup, nullptr);
        popup->ButtonJoinClicked();
        AwaitAction(*popup);
        EXPECT_NE(ClanRequests().back().find(R"({"ClanJoin":{"ClanId":"A"}})"), std::string::npos) << ClanRequests().back();
        // One comparison covers both outcomes: the popup must be gone when the join was accepted
        // and still be there when it was refused.
        EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanInfo>() == nullptr, c.Closes);
        if (!c.Hint.empty()) {
            const auto hints = Hints();
            // A full clan's hint carries its codes on a second line; a ban's comes without codes.
            const std::string text = Localization::Get(c.Hint);
            const bool banned = c.Hint == "caption_user_is_banned";
            // rfind with position 0 can match only at the very start, so it works as a prefix
            // test: the text, a line break, then whatever follows. The ban must match in full.
            const bool found = std::any_of(hints.begin(), hints.end(), [&](const std::string& h) {
                // Codes, when the handler has any, follow on a second line.
                return banned ? h == text : h == text || h.rfind(text + "\n", 0) == 0;
            });
            EXPECT_TRUE(found) << (hints.empty() ? "no hint" : "[" + hints.front() + "]");
        }
        // After a refusal the popup is still open, and closing it lets the next case begin with a
        // new one.
        UIManager::Instance()->CloseAllPopups();
        RunFrames(5);
    }
}

TEST_F(UIPopupClanInfoTest, TheOwnerLeavesOnlyWhenAloneAndAMemberIsAskedFirst) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 4, "owner"))});
    auto popup = Open("A", "A");
    ASSERT_NE(popup, nullptr);
    const size_t sent = ClanRequests().size();
    // With three others in the clan the owner gets a hint straight away: there is no question to
    // confirm and no request is sent.
    popup->ButtonLeaveClicked();
    RunFrames(3);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupConfirmation>(), nullptr);
    const auto hints = Hints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), Localization::Get("caption_you_clan_owner_error")), hints.end());
    EXPECT_EQ(ClanRequests().size(), sent);
    UIManager::Instance()->CloseAllPopups();
    RunFrames(3);

    // A clan with the owner as its one member. Now the click leads to a question, under a title of
    // its own that warns the owner.
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("Solo", 1, "owner"))});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanLeave")", {.Body = Reply(R"({"ClanLeaveResponse":{}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")",
                             {.Body = Reply(R"({"ClanInfoResponse":{"ClanId":"Solo","Name":"Solo","Avatar":1,"AvatarColor":2,"RegionId":"country_fr"}})")});
    popup = Open("Solo", "Solo");
    ASSERT_NE(popup, nullptr);
    popup->ButtonLeaveClicked();
    RunFrames(3);
    auto ask = UIManager::Instance()->FindPopup<UIPopupConfirmation>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Child(*ask->Node(), "Caption").GetComponent<Platform::Label>()->Text(),
              Localization::Get("owner_leave_clan_warning_title"));
    ask->ButtonConfirmClicked();
    // AwaitAction fails when no action has begun, so the confirmation gets two frames to take
    // effect first.
    RunFrames(2);
    AwaitAction(*popup);
    const auto requests = ClanRequests();
    // The leave request is looked for among all requests and not just at the end, since others may
    // come after it. The comparison is with the whole body.
    EXPECT_NE(std::find(requests.begin(), requests.end(), R"({"ClanLeave":{"ClanId":"Solo"}})"), requests.end());
    // The test still holds the popup's object, so the check is that the manager no longer finds
    // it.
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanInfo>(), nullptr);
}

TEST_F(UIPopupClanInfoTest, AMemberLeavingHisClanIsAskedAndDecliningSendsNothing) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 4, "member"))});
    auto popup = Open("A", "A");
    ASSERT_NE(popup, nullptr);
    const size_t sent = ClanRequests().size();
    popup->ButtonLeaveClicked();
    RunFrames(3);
    auto ask = UIManager::Instance()->FindPopup<UIPopupConfirmation>();
    ASSERT_NE(ask, nullptr);
    // An ordinary member is asked with the plain leave texts, not with the owner's warning.
    EXPECT_EQ(Child(*ask->Node(), "Caption").GetComponent<Platform::Label>()->Text(), Localization::Get("caption_clans_leave"));
    EXPECT_EQ(Child(*ask->Node(), "Message").GetComponent<Platform::Label>()->Text(),
              Localization::Get("caption_clans_leave_description"));
    ask->ButtonDeclineClicked();
    RunFrames(3);
    // Declining must leave no trace: the number of requests is unchanged and the clan info stays
    // open beneath the question.
    EXPECT_EQ(ClanRequests().size(), sent);
    EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupClanInfo>(), nullptr);
}

TEST_F(UIPopupClanInfoTest, TheViewersMembersEventReloadsAndAnInfoEventRedrawsTheHeader) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 3, "member"))});
    auto popup = Open("A", "A");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ClanMembers().size(), 3u);
    // The members service's list of the clan loses a member; its event says which clan changed.
    auto held = Get<ClanMembersService>().GetClanMembers("A");
    for (int i = 0; i < 200 && !held.IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(held.IsCompleted());
    // Changes the list the service itself holds, with no answer from the server. The popup goes on
    // showing three members until an event names its clan, which the event for B does not.
    held.Result()->RemoveUser("p1");
    ServiceBus::Instance().Publish(EventClanMembersChanged("B"));
    RunFrames(5);
    EXPECT_EQ(popup->ClanMembers().size(), 3u) << "another clan's event";
    ServiceBus::Instance().Publish(EventClanMembersChanged("A"));
    RunFrames(2);
    AwaitLoad(*popup);
    // The route would still answer with three members, so a count of 2 shows that the reload took
    // the service's held list and not a new answer.
    EXPECT_EQ(popup->ClanMembers().size(), 2u);
    EXPECT_EQ(Text(*popup, "Header/Players"), "2/20");
    auto renamed = Info("A");
    renamed.Name = "Owls";
    // The event carries the info before and after the change. The header takes the new name, while
    // the member list and the viewer's clan id in the content stay as they were.
    ServiceBus::Instance().Publish(EventClanInfoChanged("A", Info("A"), renamed));
    RunFrames(1);
    EXPECT_EQ(Text(*popup, "Header/Name"), "Owls");
    EXPECT_EQ(popup->ClanMembers().size(), 2u);
    EXPECT_EQ(popup->Content()->PlayerClanId, "A");
}

TEST_F(UIPopupClanInfoTest, ShowingClosesTheOpenPopupsAndAReopeningReusesTheShownOne) {
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("A", 3))});
    auto data = std::make_shared<PopupPlayerProfileData>();
    data->UserId = "p1";
    data->PlayerClanId = "A";
    // A popup of another type is opened first, so that there is something for the clan info to
    // close when it shows.
    UIManager::Instance()->ActivatePopup<UIPopupClanMemberInfo>(std::make_shared<UISetupPopupClanMemberInfo>(data));
    RunFrames(2);
    ASSERT_NE(UIManager::Instance()->FindPopup<UIPopupClanMemberInfo>(), nullptr);
    auto popup = Open("A", "");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupClanMemberInfo>(), nullptr) << "closed when the clan info showed";

    // Clan C has two members against the three of A, so the list as well as the name tells that
    // the content changed.
    server_.Route("POST", "/clan", {.Body = Reply(MembersOf("C", 2))});
    auto again = Open("C", "");
    // Both pointers must lead to the same object, and the count of one popup below shows that no
    // second one was stacked on it.
    EXPECT_EQ(again, popup) << "the open popup takes the new clan";
    EXPECT_EQ(UIManager::Instance()->OpenedPopups().size(), 1u);
    EXPECT_EQ(Text(*again, "Header/Name"), "Clan C");
    EXPECT_EQ(again->ClanMembers().size(), 2u);
}

}  // namespace
}  // namespace ClanTesting
