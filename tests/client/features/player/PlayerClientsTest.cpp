// The player-state clients over the whole meta and a loopback game server: the default profile
// at lobby start, nickname rules, avatar changes, the player's ids, content visits, the
// server's restart order, the meta's screen requests and the daily reset.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "client/core/IRateManager.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/features/player/MetaUIEventsListener.h"
#include "client/features/player/NewDayManagerClient.h"
#include "client/features/player/NicknameRules.h"
#include "client/features/player/PlayerDataProvider.h"
#include "client/features/player/ProfileManagerClient.h"
#include "client/features/player/RestartClientManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/util/SecurityHelper.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/InterfaceConfig.h"
#include "client/util/Localization.h"
#include "meta/army/ProfileManager.h"
#include "meta/economy/ExpeditionChestService.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/progression/ContentManager.h"
#include "platform/EngineRandom.h"
#include "platform/PlatformSettings.h"
#include "platform/time/Time.h"
#include "records/economy/ChestEvents.h"

namespace Client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the bus tells about the profile.
struct ProfileEvents {
    // Each handler appends in the order the events arrive, so a test can check how often something
    // was announced as well as what was announced.
    std::vector<std::string> nicknames;
    std::vector<std::string> avatars;
    void OnNickname(EventNicknameChanged& e) { nicknames.push_back(e.Nickname()); }
    void OnAvatar(EventAvatarChanged& e) { avatars.push_back(e.AvatarId()); }
};

// Every test starts from a fresh meta with both profile listeners attached. A test usually sets
// the profile values it wants, calls Client().Initialize(Locator()), lets the requests finish with
// Settle(), and then compares the journal, the requests and the recorded events.
class PlayerClientsTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        ServiceBus::Instance().Subscribe<EventNicknameChanged>(&events_, &ProfileEvents::OnNickname);
        ServiceBus::Instance().Subscribe<EventAvatarChanged>(&events_, &ProfileEvents::OnAvatar);
        // Taken after the base set-up, so commands journalled up to this point stay out of
        // NewJournal().
        born_ = JournalSize();
    }
    void TearDown() override {
        // The bus is reached through a static instance and was given the address of events_, a
        // member that dies with the fixture. Both subscriptions therefore have to end here, with
        // the same handler pairs that SetUp used.
        ServiceBus::Instance().Unsubscribe<EventNicknameChanged>(&events_, &ProfileEvents::OnNickname);
        ServiceBus::Instance().Unsubscribe<EventAvatarChanged>(&events_, &ProfileEvents::OnAvatar);
        ClientMetaFixture::TearDown();
    }

    Meta::Managers::ProfileManager& Profile() { return Get<Meta::Managers::ProfileManager>(); }
    // The client is one shared instance, so Initialize() has to bind it to this test's locator
    // before it is used. Initialize() also fills in a missing nickname or avatar, which is why
    // tests that want no defaults set both values beforehand.
    ProfileManagerClient& Client() {
        auto& client = ProfileManagerClient::Instance();
        return client;
    }
    std::vector<std::string> NewJournal() const { return JournalNames(born_); }

    ProfileEvents events_;
    size_t born_ = 0;
};

// The limits passed below are 3 and 15, both inclusive. They apply to the text after trimming, and
// length is counted in UTF-16 units rather than bytes or visible characters.
TEST(NicknameRules, TrimCountAndRefuseLineBreaks) {
    struct Case {
        std::string text;
        std::optional<std::string> accepted;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600: two UTF-16 units
    // The pieces around "abc" are separate literals because a, b and c are hex digits and would
    // otherwise be read as part of the escape. Thirteen x and the emoji make 13 + 2 = 15 units and
    // pass, although they take 17 bytes; fourteen make 16 and are refused. A line break at the end
    // is trimmed away, while one inside the text refuses the whole name.
    const std::vector<Case> cases{
        {"  ab  ", std::nullopt},
        {"abc", "abc"},
        {" \t abc\r\n", "abc"},
        {"\xE3\x80\x80" "abc" "\xC2\xA0", "abc"},  // ideographic and no-break spaces
        {std::string(15, 'x'), std::string(15, 'x')},
        {std::string(16, 'x'), std::nullopt},
        {std::string(13, 'x') + emoji, std::string(13, 'x') + emoji},
        {std::string(14, 'x') + emoji, std::nullopt},
        {"ab\ncd", std::nullopt},
        {"ab\rcd", std::nullopt},
        {"", std::nullopt},
        {"     ", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AcceptedNickname(c.text, 3, 15), c.accepted) << '"' << c.text << '"';
    }
    // One unit for the letter, two for the emoji and one for the accented letter give 4, while the
    // UTF-8 text is 1 + 4 + 2 = 7 bytes long.
    EXPECT_EQ(Utf16Length("a" + emoji + "\xC3\xA9"), 4);
}

TEST_F(PlayerClientsTest, APlayerWithoutNicknameOrAvatarGetsBothDefaultsAtLobbyStart) {
    Client().Initialize(Locator());
    Settle();
    // The expected name comes from the same helper, fed with the player's id, so the default has
    // to depend on that id and not on a random draw. The pattern below then pins the form: the
    // word and exactly five digits.
    const std::string expected = SecurityHelper::GetObfuscatedPlayerName("u-4242");
    EXPECT_TRUE(std::regex_match(expected, std::regex("Player[0-9]{5}"))) << expected;
    // The order matters here: the nickname is settled before the avatar, in the journal as well as
    // in the requests.
    EXPECT_THAT(NewJournal(), ElementsAre("SetNicknameCommand", "SetAvatarCommand"));
    EXPECT_THAT(Requests(), ElementsAre(R"({"UserInfoSetNickname":{"Nickname":")" + expected + R"("}})",
                                        R"({"UserInfoSetAvatar":{"Avatar":"Infantry"}})"));
    EXPECT_THAT(events_.nicknames, ElementsAre(expected));
    EXPECT_THAT(events_.avatars, ElementsAre("Infantry"));
    EXPECT_EQ(Profile().Nickname(), expected);
    EXPECT_EQ(Profile().AvatarId(), "Infantry");
    EXPECT_TRUE(ConsoleErrors().empty());
}

TEST_F(PlayerClientsTest, TheDefaultProfileStepsAreIndependent) {
    // These setters write the value straight into the profile and journal nothing, so the empty
    // journal below speaks for Initialize() alone.
    Profile().SetNicknameValue("Wanderer");
    Profile().SetAvatarIdValue("avatar_default");
    Client().Initialize(Locator());
    Settle();
    EXPECT_TRUE(NewJournal().empty());
    EXPECT_TRUE(RequestNames().empty());

    // A key without a row in the avatar table counts as no avatar. The second Initialize()
    // replaces it and leaves the valid nickname alone, so one step does not drag the other along.
    Profile().SetAvatarIdValue("no_such_avatar");
    Client().Initialize(Locator());
    Settle();
    EXPECT_THAT(NewJournal(), ElementsAre("SetAvatarCommand"));
    EXPECT_THAT(RequestNames(), ElementsAre("UserInfoSetAvatar"));
    EXPECT_EQ(Profile().Nickname(), "Wanderer");
    EXPECT_TRUE(events_.nicknames.empty());
}

TEST_F(PlayerClientsTest, ARefusedNicknameChangesNothingAndAnAcceptedOneIsStoredTrimmed) {
    Client().Initialize(Locator());
    Settle();
    // Initialize() has already sent the two defaults by now, so the counts are taken here and the
    // later checks compare against them.
    const size_t before = JournalSize();
    const auto requests = Requests().size();
    // Trimming leaves two characters, one short of the minimum. A refusal is reported by the
    // return value alone, without a command.
    EXPECT_FALSE(Client().SetNickname(" ab "));
    EXPECT_FALSE(Client().SetNickname("line\nbreak"));
    EXPECT_EQ(JournalSize(), before);
    // The trailing bytes are an em space, which is trimmed like an ordinary one. The space between
    // the two words stays, and the profile, the request and the event must all carry the trimmed
    // form.
    EXPECT_TRUE(Client().SetNickname("  Ember Lord \xE2\x80\x83"));
    Settle();
    EXPECT_EQ(Profile().Nickname(), "Ember Lord");
    EXPECT_EQ(Requests().size(), requests + 1);
    EXPECT_EQ(Requests().back(), R"({"UserInfoSetNickname":{"Nickname":"Ember Lord"}})");
    EXPECT_EQ(events_.nicknames.back(), "Ember Lord");
}

TEST_F(PlayerClientsTest, TheAvatarEventAndRequestCarryTheKeyTheProfileHolds) {
    // With a nickname and a valid avatar in place, Initialize() adds no commands of its own, so
    // the lists below hold just what the SetAvatar calls caused.
    Profile().SetNicknameValue("Wanderer");
    Profile().SetAvatarIdValue("avatar_default");
    Client().Initialize(Locator());
    // "avatar_footman" needs a footman the player has not found: the command keeps the old key.
    Client().SetAvatar("avatar_footman");
    // The cast selects the overload that takes a config row. A null row is ignored: three calls
    // are made, but only two commands, two requests and two events follow.
    Client().SetAvatar(static_cast<const Model::Configs::AvatarConfig*>(nullptr));
    Client().SetAvatar(config_->AvatarTable()->Item("Infantry"));
    Settle();
    EXPECT_THAT(NewJournal(), ElementsAre("SetAvatarCommand", "SetAvatarCommand"));
    // The first entry names "avatar_default" although "avatar_footman" was asked for. The client
    // reads the key back from the profile after the command, so server and listeners learn what is
    // really stored.
    EXPECT_THAT(Requests(), ElementsAre(R"({"UserInfoSetAvatar":{"Avatar":"avatar_default"}})",
                                        R"({"UserInfoSetAvatar":{"Avatar":"Infantry"}})"));
    EXPECT_THAT(events_.avatars, ElementsAre("avatar_default", "Infantry"));
}

TEST_F(PlayerClientsTest, AFailedRequestIsLoggedAndTheProfileStaysChanged) {
    // Routed before Initialize(), so the default profile requests meet the same error as the
    // nickname set by hand.
    server_.Route("POST", "/game", {.Status = 500, .Body = R"({"ResponseCode":500,"Error":"down"})"});
    Client().Initialize(Locator());
    EXPECT_TRUE(Client().SetNickname("Stormcaller"));
    Settle(6);
    EXPECT_EQ(Profile().Nickname(), "Stormcaller");
    bool logged = false;
    // Other failed requests may have written lines too, so the search looks for one matching line
    // instead of comparing the whole console.
    for (const auto& line : ConsoleErrors()) {
        logged = logged || line.find("UserInfoSetNickname failed") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PlayerClientsTest, TheFirstNameStaysInItsRange) {
    for (int32_t seed : {1, 7, 12345}) {
        // Fixed seeds make a failure repeatable; three seeds with 2000 draws each give 6000 names.
        Platform::EngineRandom::InitState(seed);
        for (int i = 0; i < 2000; ++i) {
            const std::string name = ProfileManagerClient::GetFirstName();
            // Searching backwards from position 0 is a starts-with test. It has to hold before the
            // next line, which skips the six letters of the prefix and parses the rest as a
            // number.
            ASSERT_EQ(name.rfind("Player", 0), 0U) << name;
            const int number = std::stoi(name.substr(6));
            ASSERT_GE(number, 4679) << name;
            ASSERT_LE(number, 83602) << name;
        }
    }
}

TEST_F(PlayerClientsTest, TheSessionIdIsOneGuidAndTheUserIdWaitsForTheHandshake) {
    // An empty id is the state before the handshake. The provider must report it as no value
    // rather than as an empty string.
    authInfo_->SetUserId("");
    PlayerDataProvider provider;
    provider.Initialize(Locator());
    const std::string session = provider.SessionId();
    EXPECT_TRUE(std::regex_match(session, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << session;
    EXPECT_EQ(provider.SessionId(), session);
    // The id belongs to the provider object: repeated reads give the same one, while a second
    // provider makes its own.
    EXPECT_NE(PlayerDataProvider().SessionId(), session);

    EXPECT_FALSE(provider.UserId().has_value());
    EXPECT_FALSE(provider.IsUserIdObtained());
    authInfo_->SetUserId("u-after");
    authInfo_->SetStatUserId("s-after");
    // The earlier empty read was not kept, so the id is picked up as soon as it exists. From this
    // first successful read on, the provider holds its own copy and a later change in the auth
    // info no longer shows.
    EXPECT_EQ(provider.UserId(), "u-after");
    authInfo_->SetUserId("u-later");
    EXPECT_EQ(provider.UserId(), "u-after") << "kept once read";
    EXPECT_EQ(provider.StatisticsUserId(), "s-after");
    EXPECT_FALSE(provider.AppVersion().empty());
    EXPECT_EQ(provider.DeviceId(), Platform::PlatformSettings::Current()->DeviceId);
    EXPECT_FALSE(provider.DeviceName().empty());
    EXPECT_FALSE(provider.OSName().empty());
}

TEST_F(PlayerClientsTest, AVisitIsSentOnceForContentNotVisitedYet) {
    const auto& content = *config_->ContentTable()->Item("expeditions");
    // If the content were already visited, the single command expected below could not appear, so
    // the test stops here in that case.
    ASSERT_FALSE(Get<Meta::Managers::ContentManager>().IsVisited(content));
    ContentManagerClient::Visit(Locator(), content);
    // The first call has marked the content as visited by the time this one runs, so it journals
    // nothing.
    ContentManagerClient::Visit(Locator(), content);
    EXPECT_THAT(NewJournal(), ElementsAre("ContentManagerVisitCommand"));
    EXPECT_EQ(journal_->GetJournal().back()->CommandData, R"({"ContentKey":"expeditions"})");
    EXPECT_TRUE(Get<Meta::Managers::ContentManager>().IsVisited(content));
}

// Keeps the flag of each call, so the length of the list also tells how often an exit was asked
// for.
struct RecordingExit final : ISaveAndExit {
    void SaveAndExit(bool flush) override { flushes.push_back(flush); }
    std::vector<bool> flushes;
};

TEST_F(PlayerClientsTest, ARestartOrderInAnyBatchOpensTheReloadPopupEachTime) {
    // The bundled texts, committed as start-up does, so the popup's texts are translated.
    Tests::WriteFile(TempDir() / "package" / "configs" / "folder.txt", "configs");
    // The texts must be in place before Commit() reads them, and both must happen before the popup
    // is built, since its captions are looked up from them.
    Tests::WriteArchive(TempDir() / "package" / "configs" / "configs.zip", Tests::BundledData());
    Globals::Instance().Commit("configs");
    // Guards the comparisons further down: without the texts, they would only match one bracketed
    // key against another.
    ASSERT_NE(Localization::Get("caption_network_error"), "[caption_network_error]");
    auto exit = std::make_shared<RecordingExit>();
    Locator().Register<ISaveAndExit>(exit);
    RestartClientManager::Instance().Subscribe(Locator());
    // The order arrives inside an ordinary successful reply to a request that has nothing to do
    // with restarting, so the listener has to react to the response whatever the batch asked for.
    server_.Route("POST", "/game",
                  {.Body = R"({"ResponseCode":200,"Responses":[{"RestartClient":{"Reason":"maintenance",)"
                           R"("ReasonMessage":"back soon"}}]})"});
    auto& game = Get<Net::GameServerRequestManager>();
    auto first = game.RequestAsync({Net::NetGetBossSeasonInfo{}});
    Settle();
    ASSERT_TRUE(first.IsCompleted());
    // The same order once more, after the first has been handled completely: it must log and open
    // a popup again instead of being taken as already known.
    auto second = game.RequestAsync({Net::NetGetBossSeasonInfo{}});
    Settle();

    int logged = 0;
    for (const auto& line : ConsoleErrors()) {
        if (line.find("Got Restart Client message from server \nReason:maintenance\nMessage:back soon") !=
            std::string::npos) {
            ++logged;
        }
    }
    EXPECT_EQ(logged, 2);
    const auto& activations = UIManager::Instance()->Activations();
    ASSERT_EQ(activations.size(), 2U);
    const auto* setup = activations[0].SetupAs<UISetupPopupMessage>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(activations[0].PopupName, "Client.UIPopupMessage");
    EXPECT_EQ(setup->WindowCaption, Localization::Get("caption_network_error"));
    EXPECT_EQ(setup->WindowDescription, Localization::Get("caption_button_reload_error"));
    EXPECT_EQ(setup->ButtonOkCaption, Localization::Get("OK_Button_Name"));
    EXPECT_EQ(setup->ButtonOkStyle, UIButtonStyle::Green);
    EXPECT_FALSE(setup->DisableNoClose);
    // Presses OK by hand. The single recorded flush shows that merely opening the two popups did
    // not exit, and that the button asks for the save to be flushed.
    setup->ButtonOkCallback();
    EXPECT_THAT(exit->flushes, ElementsAre(true));
}

struct RecordingRate final : IRateManager {
    void RequestRateUs() override { ++requests; }
    void RateApp() override {}
    int requests = 0;
};

// The listener turns events of the meta into screens, and the alias row decides which interface
// means the rate-us flow.
TEST_F(PlayerClientsTest, TheMetaAsksForTheRateUsFlowOnlyWithItsAliasRowAndForLuckyCardPicks) {
    auto rate = std::make_shared<RecordingRate>();
    Locator().Register<IRateManager>(rate);
    Locator().Register<MetaUIEventsListener>();
    auto listener = Locator().GetInstance<MetaUIEventsListener>();
    auto& bus = ServiceBus::Instance();

    const auto* rateUs = config_->Alias()->RateUsInterfaceIdRef();
    ASSERT_NE(rateUs, nullptr);
    // A copy has the same contents at another address. It must not start the flow, because the row
    // is recognised by its pointer and not by its fields; of the three events published below only
    // the first counts.
    const Model::Configs::InterfaceConfig lookalike(*rateUs);
    bus.Publish(EventShowInterface(rateUs));
    bus.Publish(EventShowInterface(&lookalike));
    bus.Publish(EventShowInterface(nullptr));
    EXPECT_EQ(rate->requests, 1);

    // Held as interface pointers, so they can be compared with the service that the popup's setup
    // carries.
    Meta::Economy::IChestService* lucky = &Get<Meta::Managers::LuckyChestService>();
    Meta::Economy::IChestService* expedition = &Get<Meta::Managers::ExpeditionChestService>();
    bus.Publish(Meta::Managers::EventLuckyChestRewardClaimCall(lucky, Meta::Economy::LuckyCardMeta("north")));
    bus.Publish(
        Meta::Managers::EventExpeditionRewardFactionClaimCall(expedition, Meta::Economy::LuckyCardMeta("south")));
    const auto& activations = UIManager::Instance()->Activations();
    ASSERT_EQ(activations.size(), 2U);
    // Activations are listed in the order of the events: index 0 is the lucky chest with "north",
    // index 1 the expedition chest with "south". A mix-up of service and card would show here.
    for (size_t i = 0; i < 2; ++i) {
        const auto* setup = activations[i].SetupAs<UISetupPopupLuckyCard>();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(activations[i].PopupName, "Client.UIPopupLuckyCard");
        EXPECT_EQ(setup->ChestService, i == 0 ? lucky : expedition);
        EXPECT_FALSE(setup->ButtonBackVisible);
        EXPECT_EQ(setup->LuckyCardMeta.FactionKey, i == 0 ? "north" : "south");
    }

    // After TearDown() the listener no longer hears the bus, so the same event that counted before
    // leaves the total at 1.
    listener->TearDown();
    bus.Publish(EventShowInterface(rateUs));
    EXPECT_EQ(rate->requests, 1);
}

TEST_F(PlayerClientsTest, TheDailyResetIsCheckedOnEveryThirtiethFrameOnly) {
    NewDayManagerClient client;
    client.Initialize(Locator());
    // Moves the server clock three days ahead, 3 * 86400 seconds, so a new day is due from the
    // first pass on and only the frame check holds the command back.
    cloud_->Initialize(FeatureTesting::ServerNow + 3 * 86400);
    std::vector<int64_t> commandFrames;
    for (int i = 0; i < 95; ++i) {
        RunFrames(1);
        // Measured after the frame has run, so a change in length can only come from
        // UpdateService() itself.
        const size_t before = JournalSize();
        client.UpdateService();
        if (JournalSize() != before) {
            commandFrames.push_back(Platform::Time::FrameCount());
            EXPECT_EQ(JournalNames(before), std::vector<std::string>{"NewDayCommand"});
        }
    }
    // The 95 passes also reach frames 60 and 90. Nothing is sent there, because the command at
    // frame 30 has already dealt with the new day.
    ASSERT_THAT(commandFrames, ElementsAre(30));
}

}  // namespace
}  // namespace Client
