// The chat row in its message modes over the shipped row layout: placements and colours by
// side, sizes, emoji, system notifications, shared formations and results, unknown records,
// the profile tap, and the revenge request part with its enemy lookup and battle set-up.

#include "client/ui/clans/chat/UIPageClanChatElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanChatRowsFixture.h"
#include "base/Exceptions.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/ui/clans/chat/ClanChatElementVengeance.h"
#include "client/ui/clans/chat/ClanChatElements.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/framework/FormationSharingViewer.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "client/util/SecurityHelper.h"
#include "meta/army/ProfileManager.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace ClanChatTesting {
namespace {

using namespace Client;
using Mode = UIPageClanChatElement::ElementMode;
using Platform::Vector2;

// Expected colours of the shipped layout. The first pair is for the bubble's background and the
// second for the side strip; they are compared exactly, so a change in the layout has to be
// repeated here.
const Platform::Color PlayerColor{0.95f, 0.85f, 0.55f, 1.0f};
const Platform::Color OtherColor{0.85f, 0.9f, 1.0f, 1.0f};
const Platform::Color SidePlayer{1.0f, 0.7f, 0.2f, 1.0f};
const Platform::Color SideOther{0.4f, 0.6f, 1.0f, 1.0f};

// Collects the user id of each revenge event in order, so one comparison checks both how many came
// and for whom. The bus is given this object's address, so it must be unsubscribed before it goes
// away.
struct RevengeSeen {
    std::vector<std::string> UserIds;
    void On(const EventClanRevengeTake& event) { UserIds.push_back(event.UserId); }
};

// Holds a single row that tests bind again and again, much as a recycled list row would be.
// Rebinding is part of what is tested, because whatever an earlier mode switched on has to be
// undone by the next. The helpers take paths relative to the row's node.
class UIPageClanChatElementTest : public ClanChatRowsFixture {
protected:
    void SetUp() override {
        ClanChatRowsFixture::SetUp();
        row_ = MakeRow();
        ASSERT_NE(row_, nullptr);
        node_ = row_->Node();
        RunFrames(1);
    }
    // Builds what the requester would deliver for a resolved sender: the message, the member entry
    // and the user info. An empty role gives no member entry, and a sender without an id gets no
    // user info.
    ClanChatCompositeDto Row(std::shared_ptr<const IClanChatMessage> message, bool header = true,
                             const std::string& nickname = "Nick", const std::string& role = "member") {
        ClanChatCompositeDto row(
            message, role.empty() ? nullptr : Member(std::string(message->MessageSenderId()), role), header);
        Net::NetGetUserInfoResult info;
        info.UserId = std::string(message->MessageSenderId());
        info.Nickname = nickname;
        info.Avatar = "Infantry";
        if (!info.UserId->empty())
            row.SetFullData(info);
        return row;
    }
    // The base class is named outright because this shorter overload hides the base's version of
    // the same name.
    std::string Text(const std::string& path) { return ClanChatRowsFixture::Text(*node_, path); }
    bool Shown(const std::string& path) { return ClanChatRowsFixture::Shown(*node_, path); }
    Platform::RectTransform& Rect(const std::string& path) {
        return *Platform::RectTransform::Of(Child(*node_, path));
    }
    Platform::Color ColorOf(const std::string& path) {
        return Child(*node_, path).GetComponent<Platform::Graphic>()->GetColor();
    }
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (!label || label->Text().empty())
                continue;
            if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos)
                out.push_back(label->Text());
        }
        return out;
    }

    std::shared_ptr<UIPageClanChatElement> row_;
    Platform::SceneNode* node_ = nullptr;
};

TEST_F(UIPageClanChatElementTest, TextModesFollowTheSenderAndTheGroup) {
    struct Case {
        const char* What;
        bool IsPlayer;
        bool Header;
        Mode Expected;
        const char* Part;
        Vector2 Anchor;
        Vector2 Position;
        bool Mirrored;
        Platform::Color Bubble;
        UIPageClanChatElement::PortraitMode Portrait;
        Platform::Color Side;
    };
    using P = UIPageClanChatElement::PortraitMode;
    // The side strip's colour goes with the portrait, not simply with the sender. Just the
    // right-hand portrait gives the player's colour, so the player's own follow-up, which has no
    // portrait, expects SideOther.
    const std::vector<Case> cases = {
        {"the player's header",
         true,
         true,
         Mode::HeaderPlayer,
         "Header",
         {1, 1},
         {-130, 0},
         true,
         PlayerColor,
         P::Right,
         SidePlayer},
        {"another's header",
         false,
         true,
         Mode::HeaderOther,
         "Header",
         {0, 1},
         {130, 0},
         false,
         OtherColor,
         P::Left,
         SideOther},
        {"the player's follow-up",
         true,
         false,
         Mode::MessagePlayer,
         "Message",
         {1, 1},
         {-130, 0},
         true,
         PlayerColor,
         P::Invisible,
         SideOther},
        {"another's follow-up",
         false,
         false,
         Mode::MessageOther,
         "Message",
         {0, 1},
         {130, 0},
         false,
         OtherColor,
         P::Invisible,
         SideOther},
    };
    for (const auto& c : cases) {
        // A marker in the time labels shows which binds leave them alone.
        for (const char* time : {"Header/Time", "Formation/Content/Time", "Mail/Content/Time"}) {
            Child(*node_, time).GetComponent<Platform::Label>()->SetText("untouched");
        }
        const std::string sender = c.IsPlayer ? PlayerId : "other";
        // The same row is bound in turn through the four cases, so a part left over from the
        // previous case shows up as a failure here.
        row_->SetContent(Row(TextOf("m", sender, Now() - 120, "Hello"), c.Header), 0);
        EXPECT_EQ(row_->CurrentMode(), c.Expected) << c.What;
        EXPECT_EQ(Shown("Header"), c.Header) << c.What;
        EXPECT_EQ(Shown("Message"), !c.Header) << c.What;
        const std::string part = c.Part;
        auto& rect = Rect(part);
        // Pivot and both anchors move to the same top corner. The offset is therefore counted from
        // that side's edge: -130 is 130 units in from the right, and 130 the same from the left.
        EXPECT_EQ(rect.Pivot(), c.Anchor) << c.What;
        EXPECT_EQ(rect.AnchorMin(), c.Anchor) << c.What;
        EXPECT_EQ(rect.AnchorMax(), c.Anchor) << c.What;
        EXPECT_EQ(rect.AnchoredPosition(), c.Position) << c.What;
        // The player's bubble is the same picture flipped by a negative x scale. The flip sits on
        // the background alone, because the text beside it would otherwise read backwards.
        EXPECT_EQ(Child(*node_, part + "/Background").GetTransform().LocalScale().x,
                  c.Mirrored ? -1.0f : 1.0f)
            << c.What;
        EXPECT_EQ(ColorOf(part + "/Background"), c.Bubble) << c.What;
        EXPECT_EQ(Text(part + "/Text"), "Hello") << c.What;
        EXPECT_EQ(row_->CurrentPortraitMode(), c.Portrait) << c.What;
        EXPECT_EQ(Shown("Portrait"), c.Portrait != P::Invisible) << c.What;
        // A hidden portrait may keep its old position, so it is checked just when shown. The two
        // places mirror each other in the 1080-wide row: 1080 - 65 = 1015.
        if (c.Portrait != P::Invisible) {
            EXPECT_EQ(Rect("Portrait").AnchoredPosition(),
                      c.Portrait == P::Right ? Vector2(1015, -15) : Vector2(65, -15));
        }
        EXPECT_EQ(ColorOf("Header/Side"), c.Side) << c.What;
        EXPECT_EQ(ColorOf("Message/Side"), c.Side) << c.What;
        // A header bind writes the time, 120 seconds giving "2m ago", and a follow-up leaves the
        // label as it was.
        EXPECT_EQ(Text("Header/Time"), c.Header ? "2m ago" : "untouched") << c.What;
        // The player's own rows say "You" even though the bound user info carries the nickname
        // "Nick".
        EXPECT_EQ(Text("Header/Name"), c.IsPlayer ? "You" : "Nick") << c.What;
        EXPECT_EQ(Text("Header/Title"), "Member") << c.What;
        EXPECT_FALSE(row_->IsRequireRequest()) << c.What;
    }
}

TEST_F(UIPageClanChatElementTest, SizesWidenTheBubbleByFiftyAndTheRowIsAlways1080Wide) {
    row_->SetContent(Row(TextOf("h", "other", Now())), 0);
    // The size passed in is the text's: the bubble gets 300 + 50 = 350 in width, and the height of
    // 140 goes unchanged to both the bubble and the row.
    row_->SetSize({300, 140});
    EXPECT_EQ(row_->LayoutRect()->SizeDelta(), Vector2(1080, 140));
    EXPECT_EQ(Rect("Header").SizeDelta(), Vector2(350, 140));
    EXPECT_FALSE(Shown("Header/Time")) << "under a minute there is no time to show";
    row_->SetContent(Row(TextOf("f", "other", Now()), false), 1);
    row_->SetSize({120, 130});
    EXPECT_EQ(row_->LayoutRect()->SizeDelta(), Vector2(1080, 130));
    EXPECT_EQ(Rect("Message").SizeDelta(), Vector2(170, 130));
    EXPECT_EQ(Rect("Header").SizeDelta(), Vector2(350, 140)) << "the hidden header keeps its size";
}

TEST_F(UIPageClanChatElementTest, UnresolvedSendersAndUnknownRecordsAndTitles) {
    // No user info yet: the row asks to be bound again, and a portrait tap opens nothing.
    ClanChatCompositeDto bare(TextOf("b", "stranger", Now()), nullptr, true);
    row_->SetContent(bare, 0);
    EXPECT_TRUE(row_->IsRequireRequest());
    EXPECT_EQ(Text("Header/Name"), SecurityHelper::GetObfuscatedPlayerName(""));
    // The missing member entry decides the title, separately from the missing user info.
    EXPECT_EQ(Text("Header/Title"), "Not a member");
    // Calls the handler directly while the row has no user info; the two frames give a popup the
    // chance to appear before its absence is checked.
    row_->ShowProfile();
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupProfile>(), nullptr);
    // Resolved: the profile opens with this binding's info.
    row_->SetContent(Row(TextOf("r", "other", Now()), true, "Olga", "owner"), 0);
    EXPECT_EQ(Text("Header/Title"), "Owner");
    Child(*node_, "Portrait").GetComponent<UIButton>()->OnClick.Raise();
    RunFrames(3);
    auto profile = UIManager::Instance()->FindPopup<UIPopupProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->UserId, "other");
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->Name, "Olga");
    EXPECT_EQ(profile->CurrentSetup()->ProfileData->ClanRoleId, "");
    // The popup is closed so that it does not stay open over the rest of the test.
    UIManager::Instance()->CloseAllPopups();
    RunFrames(2);

    // A removal record is an instruction and not something to draw, so no display mode fits it and
    // the row falls back to None.
    auto removal = std::make_shared<ClanChatRemoveMessages>();
    removal->MessageId = "x";
    // Counted beforehand, so that an error logged earlier cannot pass for the one expected from
    // this bind.
    const size_t errors = ConsoleErrors().size();
    row_->SetContent(ClanChatCompositeDto(removal, nullptr, false), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::None);
    const auto logged = ConsoleErrors();
    ASSERT_GT(logged.size(), errors);
    EXPECT_NE(logged.back().find("UIPageClanChatElement has not found view mode"), std::string::npos)
        << logged.back();
    // Written as try and catch instead of EXPECT_THROW because the parameter name inside the
    // exception is checked as well. ADD_FAILURE covers the case in which nothing is thrown.
    try {
        row_->SwitchMode(static_cast<Mode>(14));
        ADD_FAILURE() << "a mode outside the table";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "elementMode");
    }
}

TEST_F(UIPageClanChatElementTest, EmojiRowsDrawEvenIdZeroAndKeepThePictureForAnUnknownId) {
    auto emojis = ClanChatEmojis::Instance();
    // The emoji table belongs to a shared instance, so a copy is kept and put back at the end;
    // otherwise the extra entry would still be there for later tests.
    const auto shipped = emojis->emojis_;
    ASSERT_FALSE(shipped.empty());
    auto picture = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
        Platform::Engine::Current()->LoadResource("UI/Tests/ClanChatEmoji"));
    ASSERT_NE(picture, nullptr);
    emojis->emojis_.push_back({0, picture, false});
    auto message = std::make_shared<ClanChatEmojiMessage>();
    message->MessageId = "e";
    message->SenderId = PlayerId;
    // Id 0 is the telling case: a row that took 0 for its already drawn emoji would skip the
    // drawing.
    message->EmojiId = 0;
    Child(*node_, "Header/Time").GetComponent<Platform::Label>()->SetText("untouched");
    row_->SetContent(Row(message), 0);
    auto emoji = Child(*node_, "Emoji").GetComponent<ClanChatElementEmoji>();
    EXPECT_EQ(row_->CurrentMode(), Mode::EmojiPlayer);
    EXPECT_TRUE(Shown("Emoji"));
    EXPECT_EQ(emoji->EmojiKey(), 0) << "id 0 is drawn on a fresh row";
    ASSERT_NE(emoji->EmojiInstance(), nullptr);
    EXPECT_EQ(Text("Emoji/Name"), "You");
    EXPECT_EQ(Rect("Emoji/Root").AnchorMin(), Vector2(1, 1));
    EXPECT_EQ(Text("Header/Time"), "untouched") << "no time for emoji";
    // Comparing the instance pointer later shows that the picture was kept, not rebuilt to look
    // the same.
    auto* first = emoji->EmojiInstance();
    auto other = std::make_shared<ClanChatEmojiMessage>(*message);
    other->SenderId = "other";
    other->EmojiId = 999;
    row_->SetContent(Row(other), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::EmojiOther);
    // The row still changes sides for the new sender even though its emoji is unknown, so
    // placement does not depend on finding a picture.
    EXPECT_EQ(Rect("Emoji/Root").AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(emoji->EmojiInstance(), first) << "an unknown id leaves the picture";
    EXPECT_EQ(emoji->EmojiKey(), 0);
    emojis->emojis_ = shipped;
}

TEST_F(UIPageClanChatElementTest, SystemRowsShowTheirNotification) {
    auto created = std::make_shared<ClanChatSystemCreateMessage>();
    created->MessageId = "c";
    created->UserId = "founder";
    created->CreatedAt = Now() - 7200;
    // System rows come from the real requester here rather than from the Row helper, because it is
    // the requester that resolves the names they need from the caches.
    PageClanChatRequester requester(Locator());
    requester.UpdateData({created}, {});
    row_->SetContent(requester.GetItem(0), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::Notification);
    EXPECT_TRUE(row_->IsRequireRequest()) << "the founder's name is not cached";
    EXPECT_TRUE(Shown("Notifications/ClanCreated"));
    EXPECT_FALSE(Shown("Notifications/Default"));
    // Neither the founder's nor the clan's name is known yet, so the caption is left with just the
    // words between them.
    EXPECT_EQ(Text("Notifications/ClanCreated/Caption"), " founded ");
    EXPECT_TRUE(Shown("Notifications/ClanCreated/Date"));
    // 7200 seconds are two hours, and the minutes are written out even at zero.
    EXPECT_EQ(Text("Notifications/ClanCreated/Date"), "02h 00m ago");
    EXPECT_FALSE(Shown("Portrait"));

    AnswerUsers({R"({"UserInfoResponse":{"UserId":"founder","Avatar":"Infantry","Nickname":"Fred"}})"});
    CacheUsers({"founder"});
    auto kick = std::make_shared<ClanChatSystemKickMessage>();
    kick->MessageId = "k";
    kick->ToUserId = "founder";
    auto avenged = std::make_shared<ClanChatRevengeSuccessMessage>();
    avenged->MessageId = "v";
    avenged->UserId = "founder";
    // User and third party are the same person, so the one cached name is enough to fill both
    // places in the caption.
    avenged->ThirdPartyId = "founder";
    // The data is handed over again after the name was cached, so row 0 is read afresh: the
    // founder's name is now in it, while the clan's is still waited for.
    requester.UpdateData({created, kick, avenged}, {});
    row_->SetContent(requester.GetItem(0), 0);
    EXPECT_TRUE(row_->IsRequireRequest()) << "the clan's name is not cached yet";
    EXPECT_EQ(Text("Notifications/ClanCreated/Caption"), "Fred founded ");
    row_->SetContent(requester.GetItem(1), 1);
    // A removal needs just the one user's name, which is cached, so this row is complete and does
    // not ask to be bound again.
    EXPECT_FALSE(row_->IsRequireRequest());
    EXPECT_TRUE(Shown("Notifications/Default"));
    EXPECT_FALSE(Shown("Notifications/ClanCreated"));
    EXPECT_EQ(Text("Notifications/Default/Caption"), "Fred was removed");
    row_->SetContent(requester.GetItem(2), 2);
    EXPECT_TRUE(Shown("Notifications/Vengeance"));
    EXPECT_FALSE(Shown("Notifications/Default"));
    EXPECT_EQ(Text("Notifications/Vengeance/Caption"), "Fred avenged Fred");
}

TEST_F(UIPageClanChatElementTest, AFormationRowOpensTheSharedFormationOrHintsItIsUnreadable) {
    std::vector<std::string> opened;
    // The opener replaces the real viewer and records calls. It refers to a local vector, so it
    // has to be taken out again before the test returns.
    FormationSharingViewer::SetOpener(
        [&opened](Meta::Modes::PvpFormationSquad, std::string by, std::string description) {
            opened.push_back(by + ": " + description);
        });
    auto message = std::make_shared<ClanChatFormationMessage>();
    message->MessageId = "f";
    message->SenderId = "other";
    message->CreatedAt = Now() - 300;
    // Text that cannot be read as a formation. The description is a separate field and is still
    // shown, so the fault comes to light when the button is pressed, not at the bind.
    message->Formation = "not a formation";
    message->Description = "Archers first";
    row_->SetContent(Row(message, true, "Olga"), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::FormationOther);
    EXPECT_EQ(Text("Formation/Content/Description"), "Archers first");
    EXPECT_EQ(Text("Formation/Content/Name"), "Olga");
    EXPECT_EQ(Text("Formation/Content/Time"), "5m ago");
    EXPECT_TRUE(Shown("Formation/BackgroundOther"));
    EXPECT_FALSE(Shown("Formation/BackgroundPlayer"));
    Child(*node_, "Formation/Content/Show").GetComponent<UIButton>()->OnClick.Raise();
    RunFrames(3);
    // The viewer must not be opened with an unreadable formation; the player gets a hint in its
    // place.
    EXPECT_TRUE(opened.empty());
    const auto hints = Hints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), "Units are missing"), hints.end());
    FormationSharingViewer::SetOpener(nullptr);
}

TEST_F(UIPageClanChatElementTest, MailSharesReadWithINameAndTheSharedCaptionOnlyForOthers) {
    auto message = std::make_shared<ClanChatMailShareSeasonArenaMessage>();
    message->Type = "SeasonArena";
    message->MessageId = "a";
    message->SenderId = PlayerId;
    message->CreatedAt = Now() - 600;
    message->Place = 3;
    message->SeasonNumber = 7;
    message->LeagueId = "league_gold";
    // A marker, since the player's own share must leave this caption alone while another member's
    // share fills it.
    Child(*node_, "Mail/Content/SharedTheir").GetComponent<Platform::Label>()->SetText("untouched");
    row_->SetContent(Row(message, true, "Me"), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::MailPlayer);
    EXPECT_EQ(Text("Mail/Content/Name"), "You");
    EXPECT_EQ(Text("Mail/Content/SharedTheir"), "untouched");
    EXPECT_EQ(Text("Mail/Content/Time"), "10m ago");
    const std::string ownBody = Text("Mail/Content/Description");
    EXPECT_FALSE(ownBody.empty());
    // Copies the first message and changes just the sender, so any difference in the row comes
    // from whose share it is.
    auto other = std::make_shared<ClanChatMailShareSeasonArenaMessage>(*message);
    other->SenderId = "other";
    row_->SetContent(Row(other, true, "Olga"), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::MailOther);
    EXPECT_EQ(Text("Mail/Content/SharedTheir"), "[Olga shared result]");
    EXPECT_TRUE(Shown("Mail/BackgroundOther"));
    // An arena share has neither icon, which also gives the boss and race binds below a clean
    // start.
    EXPECT_FALSE(Shown("Mail/Content/Icon/Boss"));
    EXPECT_FALSE(Shown("Mail/Content/Icon/Race"));
    // The boss and race shares show their kind's icon.
    auto boss = std::make_shared<ClanChatMailShareSeasonBossMessage>();
    boss->Type = "SeasonBoss";
    boss->MessageId = "b";
    boss->SenderId = "other";
    boss->BossId = "boss_1";
    row_->SetContent(Row(boss, true, "Olga"), 0);
    EXPECT_TRUE(Shown("Mail/Content/Icon/Boss"));
    EXPECT_FALSE(Shown("Mail/Content/Icon/Race"));
    auto race = std::make_shared<ClanChatMailShareSeasonRaceMessage>();
    race->Type = "SeasonRace";
    race->MessageId = "c";
    race->SenderId = "other";
    row_->SetContent(Row(race, true, "Olga"), 0);
    // The boss icon was switched on by the bind before, so this also checks that a new kind turns
    // the old icon off.
    EXPECT_FALSE(Shown("Mail/Content/Icon/Boss"));
    EXPECT_TRUE(Shown("Mail/Content/Icon/Race"));
    EXPECT_EQ(row_->CurrentMode(), Mode::MailOther);
}

// ---- the revenge request part

class ClanChatElementVengeanceTest : public UIPageClanChatElementTest {
protected:
    void SetUp() override {
        UIPageClanChatElementTest::SetUp();
        ServiceBus::Instance().Subscribe<EventClanRevengeTake>(&seen_, &RevengeSeen::On);
        // A default answer that knows two opponents; tests needing something else script their own
        // with another AnswerArena call before binding.
        AnswerArena(Enemy("enemy", "Eve", 12345, 2500) + "," + Enemy("self", "", 1, 1));
    }
    void TearDown() override {
        // The bus holds the address of seen_, so the handler goes before the fixture and its
        // members are destroyed.
        ServiceBus::Instance().Unsubscribe<EventClanRevengeTake>(&seen_, &RevengeSeen::On);
        UIPageClanChatElementTest::TearDown();
    }
    // Returns a single result object without an outer wrapper, so several can be joined with
    // commas into one answer, as SetUp does.
    static std::string Enemy(const std::string& id, const std::string& nickname, int power, int points) {
        return R"({"GetOpponentsInfoResult":{"Opponents":[{"UserId":")" + id + R"(","Power":)" +
               std::to_string(power) + R"(,"Points":)" + std::to_string(points) + R"(,"Nickname":")" +
               nickname + R"(","Avatar":"Archer"}]}})";
    }
    // The token is made from the message id, "r1" giving "token-r1", which makes it easy to
    // recognise in the recorded battle call.
    static std::shared_ptr<StatusWrapperClanChatRevenge> Request(const std::string& id,
                                                                 const std::string& asker,
                                                                 const std::string& enemy) {
        ClanChatRevengeMessage message;
        message.Type = "SystemClanRevenge";
        message.MessageId = id;
        message.UserId = asker;
        message.EnemyId = enemy;
        message.MatchToken = "token-" + id;
        return std::make_shared<StatusWrapperClanChatRevenge>(message, true);
    }
    ClanChatElementVengeance& Vengeance() { return *row_->Vengeance(); }
    // Polls for up to 300 frames instead of assuming how long the lookup takes, then runs one more
    // frame so the part can show the result. The lookup is read anew in each round, so a newer one
    // replaces the one waited for.
    void AwaitLookup() {
        ASSERT_TRUE(Vengeance().LastLookup().has_value());
        for (int i = 0; i < 300 && !Vengeance().LastLookup()->IsCompleted(); ++i)
            RunFrames(1);
        RunFrames(1);
    }
    // Counts arena requests containing the given text. Compare two counts taken at different
    // times; the total also includes what earlier binds sent.
    size_t ArenaRequestCount(const std::string& what) const {
        size_t count = 0;
        for (const auto& request : Requests("/mm"))
            count += request.find(what) != std::string::npos ? 1 : 0;
        return count;
    }
    UIButtonStyle Style() {
        return Child(*node_, "Vengeance/Panel/Button").GetComponent<UIButtonStyleSwitcher>()->CurrentStyle();
    }
    // Raises the click event itself, so the handler's own checks are tested even while the button
    // is gray or the lookup is still running.
    void Tap() { Child(*node_, "Vengeance/Panel/Button").GetComponent<UIButton>()->OnClick.Raise(); }

    RevengeSeen seen_;
};

TEST_F(ClanChatElementVengeanceTest, TheOwnRequestShowsTheSelfPartAndTheEnemyWithoutAButton) {
    row_->SetContent(Row(Request("r1", PlayerId, "enemy"), true, "Me"), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::UtilityVengeancePlayer);
    EXPECT_TRUE(Shown("Vengeance/Panel/Self"));
    EXPECT_FALSE(Shown("Vengeance/Panel/Clanmate"));
    // The player cannot answer their own request, so the button is absent altogether and not just
    // gray.
    EXPECT_FALSE(Shown("Vengeance/Panel/Button"));
    EXPECT_EQ(Rect("Vengeance/Panel").AnchorMin(), Vector2(1, 1));
    EXPECT_FALSE(Shown("Vengeance/Panel/Enemy")) << "hidden while the lookup runs";
    AwaitLookup();
    EXPECT_TRUE(Shown("Vengeance/Panel/Enemy"));
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Name"), "Eve");
    // Thousands are set apart by a space: 12345 becomes "12 345".
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Power"), "12 345");
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Rank"), "2 500");
    EXPECT_EQ(Text("Vengeance/Panel/Name"), "You");
}

TEST_F(ClanChatElementVengeanceTest, AClanmatesRequestStartsTheRevengeOnceTheEnemyIsKnown) {
    // Replaces the default answer, adding the season and the player's own arena data to the
    // enemy's, since this test goes on to start a battle.
    AnswerArena(Enemy("enemy", "", 12345, 2500) + "," +
                R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":3,"EndAt":)" +
                std::to_string(Now() + 100000) +
                R"(}},{"GetPlayerInfoResult":{"Points":1200,"MaxPoints":1300,"Nickname":"Me","Power":650}})");
    row_->SetContent(Row(Request("r1", "mate", "enemy"), true, "Mate"), 0);
    EXPECT_EQ(row_->CurrentMode(), Mode::UtilityVengeanceOther);
    EXPECT_TRUE(Shown("Vengeance/Panel/Clanmate"));
    EXPECT_TRUE(Shown("Vengeance/Panel/Button"));
    EXPECT_EQ(Rect("Vengeance/Panel").AnchorMin(), Vector2(0, 1));
    Tap();
    RunFrames(2);
    // The tap has to be dropped, not stored: the frames run here would let a delayed start show
    // itself.
    EXPECT_TRUE(flow_->Calls.empty()) << "a tap before the enemy info does nothing";
    EXPECT_FALSE(Vengeance().LastAction().has_value());
    AwaitLookup();
    EXPECT_EQ(Style(), UIButtonStyle::Gold);
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Name"), SecurityHelper::GetObfuscatedPlayerName("enemy"));
    Tap();
    ASSERT_TRUE(Vengeance().LastAction().has_value());
    // The start runs over several frames, so its action is polled like the lookup, with the same
    // limit of 300 frames.
    for (int i = 0; i < 300 && !Vengeance().LastAction()->IsCompleted(); ++i)
        RunFrames(1);
    ASSERT_EQ(flow_->Calls.size(), 1U);
    const auto profile = Locator().GetInstance<Meta::Managers::ProfileManager>();
    // Ties the battle call to its sources: the token of request "r1", the enemy's avatar, power
    // 12345 and points 2500 from the lookup, and "mate" as the one who asked.
    EXPECT_EQ(flow_->Calls[0],
              profile->Nickname().value_or("") +
                  " 4321 1200 vs token-r1  Archer 12345 2500 enemy enemy asked by mate type 4 battle -1");
    // The event is published once and names the player who takes the revenge, not the clanmate who
    // asked for it.
    EXPECT_EQ(seen_.UserIds, std::vector<std::string>{PlayerId});
}

TEST_F(ClanChatElementVengeanceTest, ARequestAgainstThePlayerTurnsTheButtonGray) {
    AnswerArena(Enemy(PlayerId, "Me", 650, 1200));
    row_->SetContent(Row(Request("r1", "mate", PlayerId), true, "Mate"), 0);
    AwaitLookup();
    // The asker is a clanmate, so the button is there, but the enemy looked up is the player. Gray
    // marks this, and the tap below gives a hint where it would otherwise start a battle.
    EXPECT_EQ(Style(), UIButtonStyle::Gray);
    Tap();
    RunFrames(3);
    EXPECT_TRUE(flow_->Calls.empty());
    const auto hints = Hints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), "Not yourself"), hints.end());
}

TEST_F(ClanChatElementVengeanceTest, OnlyTheNewestLookupFillsThePartAndARebindWaitsForItsOwnInfo) {
    AnswerArena(Enemy("enemy", "Eve", 10, 20));
    // A second request in the same frame, while the first lookup runs: the first answer is ignored.
    row_->SetContent(Row(Request("r1", "mate", "enemy"), true, "Mate"), 0);
    // The test needs both lookups to overlap; if the first had already finished, nothing would be
    // left to ignore.
    ASSERT_FALSE(Vengeance().LastLookup()->IsCompleted());
    row_->SetContent(Row(Request("r2", "mate", "other-enemy"), true, "Mate"), 0);
    AwaitLookup();
    // The scripted answer describes "enemy", whom the first request asked about. The row now
    // stands for "other-enemy", so showing Eve here would offer revenge on the wrong opponent.
    EXPECT_FALSE(Vengeance().IsVengeanceOpponentInfoReceived());
    EXPECT_FALSE(Shown("Vengeance/Panel/Enemy"));
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Name"), "");

    // Binding the same request again while its lookup runs: a tap still does nothing.
    AnswerArena(Enemy("enemy3", "Ivy", 30, 40));
    // One request object is kept and bound repeatedly, so the part can recognise the bind as the
    // same request.
    auto request = Request("r3", "mate", "enemy3");
    row_->SetContent(Row(request, true, "Mate"), 0);
    row_->SetContent(Row(request, true, "Mate"), 0);
    ASSERT_FALSE(Vengeance().LastLookup()->IsCompleted());
    // Binding again must not mark the info as present before it has come, or the tap below would
    // start a battle without an enemy.
    EXPECT_FALSE(Vengeance().IsVengeanceOpponentInfoReceived());
    Tap();
    EXPECT_FALSE(Vengeance().LastAction().has_value());
    AwaitLookup();
    EXPECT_TRUE(Vengeance().IsVengeanceOpponentInfoReceived());
    EXPECT_EQ(Vengeance().EnemyInfo().UserId, std::optional<std::string>("enemy3"));
    EXPECT_EQ(Text("Vengeance/Panel/Enemy/Name"), "Ivy");
    // Once present, a re-bind of the same request and a re-showing keep it and look nothing up.
    const size_t after = ArenaRequestCount("OpponentsInfo");
    row_->SetContent(Row(request, true, "Mate"), 0);
    row_->SetVisibility(false);
    row_->SetVisibility(true);
    // Gives a needless lookup time to be sent before the requests are counted again.
    RunFrames(3);
    EXPECT_TRUE(Vengeance().IsVengeanceOpponentInfoReceived());
    EXPECT_EQ(ArenaRequestCount("OpponentsInfo"), after);
}

TEST_F(ClanChatElementVengeanceTest, TheButtonHandlerIsAddedOnEnableAndRemovedOnDisable) {
    row_->SetContent(Row(Request("r1", "mate", "enemy"), true, "Mate"), 0);
    EXPECT_EQ(Vengeance().ButtonHandlerCount(), 1U);
    for (int i = 0; i < 3; ++i) {
        // Switching to a mode without this part disables it, which has to remove the handler.
        // Three rounds would show a count above one if enabling added a handler that disabling
        // left behind.
        row_->SwitchMode(Mode::HeaderOther);
        EXPECT_EQ(Vengeance().ButtonHandlerCount(), 0U);
        row_->SwitchMode(Mode::UtilityVengeanceOther);
        EXPECT_EQ(Vengeance().ButtonHandlerCount(), 1U);
    }
}

}  // namespace
}  // namespace ClanChatTesting
