// The profile popup of another player over the real clan services and a loopback clan server:
// the role actions the viewer's rank allows, the kick, removal, promotion and ownership calls,
// the shared record the popup fills in, failures, and a reopening while answers are held.

#include "client/ui/clans/profile/UIPopupProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "client/config/Globals.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "ClientMetaFixture.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/clans/ClanManageService.h"
#include "client/core/IArmyPowerCache.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "meta/army/ProfileManager.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Label.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Wraps one response object, or several joined by commas, in the server's envelope. Error
// responses go through it too, so the failures in these tests arrive under ResponseCode 200 and
// must be recognised by the response's own name.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// A < B < C < D, D the owner; the rows' order in the file is not their rank order.
const std::string Roles = R"({
    "role_c": {"Key": "role_c", "Rank": 30, "Title_Localized": "clan_role_leader"},
    "role_a": {"Key": "role_a", "Rank": 10, "Title_Localized": "clan_role_member"},
    "owner": {"Key": "owner", "Rank": 40, "Title_Localized": "clan_role_owner"},
    "role_b": {"Key": "role_b", "Rank": 20, "Title_Localized": "clan_role_officer"}})";

// Stands in for the army power with a constant, so the own card's number and its formatted text
// can be compared exactly.
class FixedPower final : public IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return 4321; }
};

// The answer to a ClanInfo request. Its name, avatar and colour agree with the record Member
// builds, so clan A looks the same whether it was given or fetched.
const std::string InfoA = R"({"ClanInfoResponse":{"ClanId":"A","Name":"Alpha","Avatar":1,"AvatarColor":2,"RegionId":"country_de"}})";

// Registers the clan services in meta_ and makes meta_ the parent of the global locator, through
// which the popups reach them. Requests end at the loopback server_, where each test routes the
// answers it needs.
class ProfilePopupTest : public ClanFixture {
protected:
    void SetUp() override {
        // The role table has to be in the config before the base set-up runs, as everything after
        // it works with that config.
        config_.SetTable("clanRole", Roles);
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        meta_->Register<ClanManageService>();
        // The call hands back the bundles that were installed before the clan icons; they are kept
        // so that TearDown can put them back for later tests.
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
    // Undoes the set-up from the outside in: popups go first, with two frames to finish, then the
    // icons they drew from, then the locator's link to meta_, and the base fixture last.
    void TearDown() override {
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // Builds a record whose clan is already known, which lets the popup show its content without a
    // request. An empty role stands for somebody who is no longer a member, an empty clanId for a
    // record without a clan.
    std::shared_ptr<PopupPlayerProfileData> Member(const std::string& userId, const std::string& role,
                                                   const std::string& clanId = "A") {
        auto data = std::make_shared<PopupPlayerProfileData>();
        data->UserId = userId;
        data->Name = "Name of " + userId;
        data->ClanRoleId = role;
        data->PlayerClanId = clanId;
        data->ClanInfo.ClanId = clanId;
        data->ClanInfo.Name = "Alpha";
        data->ClanInfo.Avatar = 1;
        data->ClanInfo.AvatarColor = 2;
        return data;
    }
    // Opens the profile with editing off and waits until it has left Loading, for content or for
    // an error. After a timeout the popup may still be loading or be null, so tests check both the
    // pointer and the mode.
    std::shared_ptr<UIPopupProfile> Open(const std::string& viewerRole, std::shared_ptr<PopupPlayerProfileData> data) {
        UIManager::Instance()->ActivatePopup<UIPopupProfile>(std::make_shared<UISetupPopupProfile>(viewerRole, std::move(data), false));
        auto popup = Until<UIPopupProfile>([](UIPopupProfile& p) { return p.CurrentMode() != UIPopupProfile::Mode::Loading; });
        return popup;
    }
    // Runs up to 300 frames, one before each look, until the popup exists and done accepts it. On
    // a timeout it returns whatever is there, null included, so the caller has to check. A done
    // that returns true just waits for the popup to appear.
    template <class T, class F>
    std::shared_ptr<T> Until(F done) {
        for (int i = 0; i < 300; ++i) {
            RunFrames(1);
            auto popup = UIManager::Instance()->FindPopup<T>();
            if (popup != nullptr && done(*popup)) return popup;
        }
        return UIManager::Instance()->FindPopup<T>();
    }
    // Follows the path through direct children, inactive ones too, and throws when a segment is
    // missing. "Content/Actions" is looked up as "Content", then as "Actions" below it; npos from
    // the last search is cut to the path's length, which ends the loop after that segment.
    static Platform::SceneNode& Child(Platform::SceneNode& node, const std::string& path) {
        Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            Platform::SceneNode* next = nullptr;
            // Without a break the last of several children with the same name is taken.
            for (const auto& child : at->Children()) {
                if (child->Name() == path.substr(start, end - start)) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            at = next;
            start = end + 1;
        }
        return *at;
    }
    // Asks only the node's own flag. An entry of the actions menu can thus count as shown whether
    // or not the nodes above it are active.
    static bool Shown(UIPopupProfile& popup, const std::string& path) { return Child(*popup.Node(), path).ActiveSelf(); }
    // The label must sit on the named node itself; it isn't searched for further down.
    static std::string Text(UIPopupProfile& popup, const std::string& path) {
        return Child(*popup.Node(), path).GetComponent<Platform::Label>()->Text();
    }
    // Raises the click event directly, with no pointer input and no look at visibility, so menu
    // entries can be pressed without opening the menu first.
    static void Tap(UIPopupProfile& popup, const std::string& path) {
        Child(*popup.Node(), path).GetComponent<UIButton>()->OnClick.Raise();
    }
    // A profile action outlives its popup, so it is followed through LastAction on the pointer the
    // test still holds. The wait ends after 300 frames at most, then Settle lets the follow-up
    // work finish. The ASSERT leaves only this helper, not the calling test.
    void AwaitAction(UIPopupProfile& popup) {
        ASSERT_TRUE(popup.LastAction().has_value());
        for (int i = 0; i < 300 && !popup.LastAction()->IsCompleted(); ++i) RunFrames(1);
        Settle(3);
    }
    // The clan requests since the mark, whole.
    std::vector<std::string> Since(size_t mark) const {
        // Kept in a local so that both iterators come from the same list. The mark has to be an
        // earlier size of that list.
        const auto all = ClanRequests();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

TEST_F(ProfilePopupTest, TheLadderGivesEachViewerTheActionsHisRankAllows) {
    // One viewer and one shown player for each row, with the roles the buttons would lead to;
    // nullopt means that the button isn't offered.
    struct Case {
        const char* What;
        std::string Viewer;
        std::string Shown;
        std::string ShownClan;
        std::optional<std::string> Demotion;
        std::optional<std::string> Promotion;
        bool Kick;
    };
    // With ranks 10, 20, 30 and 40, C (30) may lift A (10) to role_b (20) but not B, whose next
    // step is C's own rank. The owner is the exception and may offer his own role. A has no lower
    // step, so no demotion. A former member or a record without a clan id leaves only the kick,
    // and a viewer with no role, or one not above the shown player, gets nothing.
    const std::vector<Case> cases{
        {"C on A", "role_c", "role_a", "A", std::nullopt, "role_b", true},
        {"C on B", "role_c", "role_b", "A", "role_a", std::nullopt, true},
        {"owner on C", "owner", "role_c", "A", "role_b", "owner", true},
        {"owner on A", "owner", "role_a", "A", std::nullopt, "role_b", true},
        {"A on anyone", "role_a", "role_a", "A", std::nullopt, std::nullopt, false},
        {"B on C", "role_b", "role_c", "A", std::nullopt, std::nullopt, false},
        {"B on a former member", "role_b", "", "A", std::nullopt, std::nullopt, true},
        {"C on A without a clan id", "role_c", "role_a", "", std::nullopt, std::nullopt, true},
        {"no viewer role", "", "role_a", "A", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto actions = ComputeRoleActions(c.Viewer, c.Shown, c.ShownClan);
        EXPECT_EQ(actions.DemotionRole, c.Demotion);
        EXPECT_EQ(actions.PromotionRole, c.Promotion);
        EXPECT_EQ(actions.Kick, c.Kick);
    }
    // A role key missing from the table is an error, unlike the empty key, which stands for a
    // former member.
    EXPECT_THROW(ComputeRoleActions("role_c", "no_such_role", "A"), std::exception);
}

TEST_F(ProfilePopupTest, AnotherPlayersCardShowsTheActionsButtonsTheLadderGives) {
    auto popup = Open("role_c", Member("m", "role_a"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->CurrentMode(), UIPopupProfile::Mode::Content);
    EXPECT_FALSE(Shown(*popup, "Content/Edit"));
    EXPECT_TRUE(Shown(*popup, "Content/Actions"));
    EXPECT_TRUE(Shown(*popup, "Content/ActionsMenu/Promote"));
    // The caption's key is made from the role the button leads to, here role_b, the next step
    // above role_a.
    EXPECT_EQ(Text(*popup, "Content/ActionsMenu/Promote/Caption"), Localization::Get("button_promote_to_role_b"));
    EXPECT_FALSE(Shown(*popup, "Content/ActionsMenu/Demote"));
    EXPECT_TRUE(Shown(*popup, "Content/ActionsMenu/Kick"));
    EXPECT_TRUE(Shown(*popup, "Content/ActionsMenu/ClearMessages"));
    EXPECT_TRUE(Shown(*popup, "Content/Card/Clan"));
    // The title is that of the shown player's role, role_a, not of the viewer's.
    EXPECT_EQ(Text(*popup, "Content/Card/Clan/Title"), Localization::Get("clan_role_member"));
    // Power is shown on the viewer's own card only.
    EXPECT_FALSE(Shown(*popup, "Content/Card/Power"));
    EXPECT_TRUE(ClanRequests().empty()) << "a given clan id fetches nothing";

    // The viewer now ranks below the shown player, so no action is left and the button for the
    // menu goes as well.
    popup = Open("role_a", Member("m", "role_b"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(*popup, "Content/Actions"));
}

TEST_F(ProfilePopupTest, KickAsksWithTheSwitchAndSendsTheRemovalFirstOnlyWhenItIsOn) {
    // All clan requests are posted to the same path, so the routes tell them apart by the
    // request's name in the body.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChatRemoveMessages")", {.Body = Reply(R"({"ClanChatRemoveMessagesResponse":{}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanKick")", {.Body = Reply(R"({"ClanKickResponse":{}})")});
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        // The profile closes with each action, so each round opens it again.
        auto popup = Open("role_c", Member("m", "role_a"));
        ASSERT_NE(popup, nullptr);
        // Marked after the opening, so the comparison below covers this round's action and not the
        // round before.
        const size_t mark = ClanRequests().size();
        Tap(*popup, "Content/ActionsMenu/Kick");
        auto confirm = Until<UIPopupBanConfirmation>([](auto&) { return true; });
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(Child(*confirm->Node(), "Caption").GetComponent<Platform::Label>()->Text(),
                  Localization::Get("kick_member_warning_title"));
        EXPECT_EQ(Child(*confirm->Node(), "Message").GetComponent<Platform::Label>()->Text(),
                  Ember::Format(Localization::Get("kick_member_warning_desc"), "Name of m"));
        // Set in both rounds, so the result doesn't depend on the switch's initial state.
        confirm->ClearMessagesToggle()->SetIsOn(clear);
        confirm->ButtonConfirmClicked();
        RunFrames(2);
        EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupProfile>(), nullptr) << "the action closes the profile first";
        AwaitAction(*popup);
        std::vector<std::string> expected;
        // The removal is expected ahead of the kick, and since whole lists are compared, a
        // reversed order fails too.
        if (clear) expected.push_back(R"({"ClanChatRemoveMessages":{"ClanId":"A","UserIdMessagesToRemove":"m"}})");
        expected.push_back(R"({"ClanKick":{"ClanId":"A","ToUserId":"m"}})");
        auto sent = Since(mark);
        // Lookups of the viewer's clan and its members may be mixed in with the action and are
        // dropped here. rfind with position 0 is a starts-with test, so only requests of those two
        // kinds go.
        std::erase_if(sent, [](const std::string& r) { return r.rfind(R"({"ClanMyClan")", 0) == 0 || r.rfind(R"({"ClanMembers")", 0) == 0; });
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(ProfilePopupTest, PromotionToOwnerAsksFirstAndOtherMovesGoAtOnce) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanTransferOwnership")", {.Body = Reply(R"({"ClanTransferOwnershipResponse":{}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChangeRole")", {.Body = Reply(R"({"ClanChangeRoleResponse":{}})")});
    // The member list is there for lookups around the role changes. u-4242 is the viewer himself,
    // the owner in this clan.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")",
                             {.Body = Reply(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"u-4242","RoleId":"owner"},)"
                                            R"({"UserId":"c","RoleId":"role_c"},{"UserId":"m","RoleId":"role_a"}]}})")});

    auto popup = Open("owner", Member("c", "role_c"));
    ASSERT_NE(popup, nullptr);
    // From role_c (30) the step down is role_b (20), while the step up is the owner's role, which
    // is why Promote has to ask here.
    EXPECT_EQ(Text(*popup, "Content/ActionsMenu/Demote/Caption"), Localization::Get("button_demote_to_role_b"));
    Tap(*popup, "Content/ActionsMenu/Promote");
    auto ask = Until<UIPopupConfirmation>([](auto&) { return true; });
    ASSERT_NE(ask, nullptr);
    // Declining leaves the profile open and sends nothing.
    UIManager::Instance()->Deactivate(*ask, true);
    RunFrames(2);
    // The profile closes only once an action really starts, so after a refusal the same popup can
    // be tapped again below.
    EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupProfile>(), nullptr);
    EXPECT_TRUE(ClanRequests().empty());

    Tap(*popup, "Content/ActionsMenu/Promote");
    ask = Until<UIPopupConfirmation>([](auto&) { return true; });
    ASSERT_NE(ask, nullptr);
    ask->ButtonConfirmClicked();
    RunFrames(2);
    AwaitAction(*popup);
    ASSERT_FALSE(ClanRequests().empty());
    // Looks at the first request only, since lookups may follow the transfer.
    EXPECT_EQ(ClanRequests().front(), R"({"ClanTransferOwnership":{"ClanId":"A","ToUserId":"c"}})");

    popup = Open("role_c", Member("m", "role_a"));
    ASSERT_NE(popup, nullptr);
    // The ownership transfer is already in the list; without this mark the count at the end would
    // find it.
    const size_t mark = ClanRequests().size();
    Tap(*popup, "Content/ActionsMenu/Promote");
    // One frame is given so that a confirmation, had the tap asked for one, could come up before
    // its absence is checked.
    RunFrames(1);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupConfirmation>(), nullptr);
    AwaitAction(*popup);
    const auto sent = Since(mark);
    // Searched for anywhere after the mark, as other clan requests may surround it.
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"({"ClanChangeRole":{"ClanId":"A","ToUserId":"m","NewRoleId":"role_b"}})"),
              sent.end());
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& r) { return r.find("ClanTransferOwnership") != std::string::npos; }), 0);
}

TEST_F(ProfilePopupTest, WithoutAClanIdTheRolesComeFromTheViewersClanAndGoIntoTheSharedRecord) {
    // Answers the three lookups the popup needs: the viewer's clan, that clan's info, and its
    // members, which hold the roles of both the viewer (u-4242) and the shown player (m).
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})")});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")",
                             {.Body = Reply(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"u-4242","RoleId":"role_c"},)"
                                            R"({"UserId":"m","RoleId":"role_a"}]}})")});
    auto data = std::make_shared<PopupPlayerProfileData>();
    data->UserId = "m";
    data->Name = "Mira";
    // The setup is kept because the viewer's role is written into it, while the shown player's
    // role and clan go into data. Both start out empty.
    auto setup = std::make_shared<UISetupPopupProfile>("", data, false);
    UIManager::Instance()->ActivatePopup<UIPopupProfile>(setup);
    auto popup = Until<UIPopupProfile>([](UIPopupProfile& p) { return p.CurrentMode() != UIPopupProfile::Mode::Loading; });
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->CurrentMode(), UIPopupProfile::Mode::Content);
    EXPECT_EQ(setup->PlayerRoleId, "role_c");
    EXPECT_EQ(data->ClanRoleId, "role_a");
    EXPECT_EQ(data->PlayerClanId, "A");
    EXPECT_EQ(data->ClanInfo.Name, std::optional<std::string>("Alpha"));
    // Comparing shared pointers compares addresses, so an equal copy would fail here.
    EXPECT_EQ(popup->Card()->Data(), data) << "the card shows the caller's record itself";
    // The fetched roles drive the ladder: role_c over role_a allows the promotion.
    EXPECT_TRUE(Shown(*popup, "Content/ActionsMenu/Promote"));
}

TEST_F(ProfilePopupTest, AFailingLoadShowsTheErrorWithItsCodes) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(R"({"ClanMyClanErrorResponse":{"Code":5}})")});
    auto data = Member("m", "");
    // Member fills in clan A, and with a clan given nothing would be fetched and nothing could
    // fail. Clearing PlayerClanId is enough to force the lookup that gets the error.
    data->PlayerClanId.clear();
    auto popup = Open("", data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentMode(), UIPopupProfile::Mode::Error);
    EXPECT_FALSE(Text(*popup, "Error/Description").empty());
    EXPECT_FALSE(Shown(*popup, "Content"));
}

TEST_F(ProfilePopupTest, AReopeningForAnotherPlayerIsNotPaintedByTheFirstOnesLateAnswers) {
    // Held keeps this answer back until ReleaseHeld, which leaves the first opening stuck on its
    // first lookup. The two routes after it answer at once, so once released that opening could
    // run to its end if it were still alive.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")",
                             {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})"), .Held = true});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMembers")",
                             {.Body = Reply(R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"u-4242","RoleId":"role_c"},)"
                                            R"({"UserId":"first","RoleId":"role_a"}]}})")});
    auto first = std::make_shared<PopupPlayerProfileData>();
    first->UserId = "first";
    first->Name = "First";
    UIManager::Instance()->ActivatePopup<UIPopupProfile>(std::make_shared<UISetupPopupProfile>("", first, false));
    // Enough frames for the first opening to start its lookup before the popup is reused.
    RunFrames(5);
    // The unique popup is reused for B, whose clan is given, while A's answer is held.
    auto second = Member("second", "role_b");
    second->Name = "Second";
    auto popup = Open("role_c", second);
    ASSERT_NE(popup, nullptr);
    // The second record has its clan, so its content is up while the first answer is still held.
    ASSERT_EQ(popup->Card()->Data(), second);
    server_.ReleaseHeld();
    // Nothing is supposed to change, so there is no condition to wait for; a fixed number of
    // frames gives the late answers time to do harm.
    for (int i = 0; i < 60; ++i) RunFrames(1);
    EXPECT_EQ(popup->Card()->Data(), second);
    EXPECT_EQ(popup->CurrentSetup()->ProfileData, second);
    // The member list names "first" as role_a, so a continued load would have filled this in.
    EXPECT_TRUE(first->ClanRoleId.empty()) << "the cancelled opening writes nothing";
    // The buttons too must still belong to the second player: role_c over role_b gives the
    // demotion to role_a.
    EXPECT_EQ(Text(*popup, "Content/ActionsMenu/Demote/Caption"), Localization::Get("button_demote_to_role_a"));
}

TEST_F(ProfilePopupTest, TheViewersOwnIdFromTheChatShowsTheOwnCardWithoutEditing) {
    // The arena client on its own path of the loopback server: a running season and the profile.
    auto api = std::make_shared<Net::ServerRequestManager>(Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    api->SetToken(server_.Url("/mm"), "tok");
    // One fixed reply serves both arena requests, with the season's and the player's results side
    // by side. The season ends 100000 after the fixture's server time, so it counts as running.
    server_.Route("POST", "/mm",
                  {.Body = Reply(R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":1,"EndAt":)" +
                                 std::to_string(FeatureTesting::ServerNow + 100000) +
                                 R"(}},{"GetPlayerInfoResult":{"Points":1234}})")});
    // The season and player managers share one request manager, and the player manager also gets
    // the seasons, so the season manager has to exist first.
    auto seasons = std::make_shared<Arena::PvpSeasonManager>(api);
    seasons->Initialize(Locator());
    meta_->Register<Arena::PvpSeasonManager>(seasons);
    meta_->Register<Arena::PvpPlayerManager>(std::make_shared<Arena::PvpPlayerManager>(api, seasons));
    // Not being in a clan is a regular answer, not an error: the card shows its NoClan part and
    // the popup still reaches Content.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(R"({"ClanNotInClanResponse":{}})")});
    Get<Meta::Managers::ProfileManager>().SetNicknameValue("Wanderer");
    meta_->Register<IArmyPowerCache>(std::make_shared<FixedPower>());

    auto self = std::make_shared<PopupPlayerProfileData>();
    // The same id stands for the viewer in the member lists of the other tests. The popup
    // recognises the player by it, as the setup says nothing about whose card this is.
    self->UserId = "u-4242";
    self->Name = "as the chat knows him";
    auto popup = Open("", self);
    ASSERT_NE(popup, nullptr);
    // The streamed part is evaluated only on a failure and then shows the popup's error text and
    // the last console error.
    ASSERT_EQ(popup->CurrentMode(), UIPopupProfile::Mode::Content) << Text(*popup, "Error/Description") << " "
                                                                     << (ConsoleErrors().empty() ? "" : ConsoleErrors().back());
    EXPECT_FALSE(Shown(*popup, "Content/Edit")) << "the chat passes no editing";
    EXPECT_FALSE(Shown(*popup, "Content/Actions"));
    EXPECT_TRUE(Shown(*popup, "Content/Card/Power"));
    EXPECT_TRUE(Shown(*popup, "Content/Card/NoClan"));
    // The name comes from the player's profile and not from the record the chat passed.
    EXPECT_EQ(Text(*popup, "Content/Card/Portrait/Name"), "Wanderer");
    // Points come from the arena reply and power from FixedPower, neither of which the passed
    // record held.
    EXPECT_EQ(popup->Card()->Data()->Points, 1234);
    EXPECT_EQ(popup->Card()->Data()->Power, 4321);
    // The value is grouped by thousands with a space, so 4321 reads "4 321".
    EXPECT_EQ(Text(*popup, "Content/Card/Power/Value"), "4 321");
    EXPECT_TRUE(popup->Card()->IsPlayer());
}

TEST_F(ProfilePopupTest, ClearMessagesGoesWithoutAskingAndAFailedActionOpensTheClanErrorPopup) {
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(R"({"ClanMyClanResponse":{"ClanId":"A"}})")});
    // An error inside a delivered reply: the request itself succeeds and only the clan action
    // fails.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChatRemoveMessages")",
                             {.Body = Reply(R"({"ClanChatRemoveMessagesErrorResponse":{"Code":3}})")});
    auto popup = Open("role_c", Member("m", "role_a"));
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Content/ActionsMenu/ClearMessages");
    RunFrames(1);
    // Unlike the kick, this action has no question in between, so one frame after the tap the
    // profile is gone and no confirmation is up.
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBanConfirmation>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupProfile>(), nullptr);
    AwaitAction(*popup);
    const auto requests = ClanRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), R"({"ClanChatRemoveMessages":{"ClanId":"A","UserIdMessagesToRemove":"m"}})"),
              requests.end());
    // Counts all activations of the error popup instead of looking for an open one, so a failure
    // reported twice would be noticed.
    size_t errorPopups = 0;
    for (const auto& activation : UIManager::Instance()->Activations()) {
        errorPopups += activation.PopupType == typeid(UIPopupException) ? 1 : 0;
    }
    EXPECT_EQ(errorPopups, 1u);
}

TEST_F(ProfilePopupTest, OnlyTheOwnCardFollowsTheAvatarAndNicknameEvents) {
    auto other = Member("m", "role_a");
    UIManager::Instance()->ActivatePopup<UIPopupClanMemberInfo>(std::make_shared<UISetupPopupClanMemberInfo>(other));
    auto info = Until<UIPopupClanMemberInfo>([](auto&) { return true; });
    ASSERT_NE(info, nullptr);
    // Looks the label up on each call, so it gives the text after the latest event.
    const auto name = [&info] { return Child(*info->Node(), "Card/Portrait/Name").GetComponent<Platform::Label>()->Text(); };
    ASSERT_EQ(name(), "Name of m");
    EXPECT_FALSE(Child(*info->Node(), "Card/Power").ActiveSelf());
    // Checked without running a frame. The second half shows that a card which listens changes
    // within Publish, so a missing change here means that the card ignored the event.
    ServiceBus::Instance().Publish(EventNicknameChanged("Renamed"));
    ServiceBus::Instance().Publish(EventAvatarChanged("Infantry"));
    EXPECT_EQ(name(), "Name of m") << "another player's card";
    // The record must stay untouched as well, not just the label.
    EXPECT_EQ(other->AvatarId, "");

    // The same card showing the player himself follows both.
    auto own = std::make_shared<PopupPlayerProfileData>();
    own->Name = "Wanderer";
    // The second argument marks the record as the player's own. It turns on the power, and since
    // the record has no clan, the NoClan part takes the place of the clan.
    info->Card()->SetContent(own, true);
    EXPECT_TRUE(Child(*info->Node(), "Card/Power").ActiveSelf());
    EXPECT_FALSE(Child(*info->Node(), "Card/Clan").ActiveSelf());
    EXPECT_TRUE(Child(*info->Node(), "Card/NoClan").ActiveSelf());
    ServiceBus::Instance().Publish(EventNicknameChanged("Mira"));
    ServiceBus::Instance().Publish(EventAvatarChanged("Infantry"));
    EXPECT_EQ(name(), "Mira");
    // On the own card the event is also written into the record, which the test sees through its
    // own pointer.
    EXPECT_EQ(own->AvatarId, "Infantry");
}

}  // namespace
}  // namespace ClanTesting
