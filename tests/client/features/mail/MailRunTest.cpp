// The mailbox from game loaded to the support link, against the loopback game and clan servers:
// the list fetched after the lobby is up, a letter expiring, one gathered through the meta's
// command, an arena letter shared, the texts read, and the help mail opened on the device.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MailFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/util/EMailHelper.h"
#include "meta/army/ProfileManager.h"
#include "platform/Application.h"
#include "platform/app/DeviceServices.h"
#include "records/modes/ModesCommands.h"

namespace MailTesting {
namespace {

using FeatureTesting::ServerNow;

class MailRunTest : public MailFixture {};

// Runs one mailbox through its whole life in order, so each step builds on the cache the step
// before it left: three letters, then two, then one still to gather.
TEST_F(MailRunTest, ALetterListIsLoadedExpiresGathersSharesAndReads) {
    // The recording device only notes what it is asked to do. Install hands back the services it
    // replaces, which are put back once the help mail has been sent.
    auto device = std::make_shared<Platform::RecordingDeviceServices>(0);
    auto previous = Platform::DeviceServices::Install(device);
    // The arena letter's text greets the player by nickname, so it has to be set before the text
    // is read.
    Get<Meta::Managers::ProfileManager>().SetNicknameValue("Eve");
    // One second past the fixture's server time, so this letter alone can expire during the test;
    // the others run to 4000000000.
    const std::string expiring = std::to_string(ServerNow + 1);
    AnswerGame(R"({"MailListResponse":{"ArenaLetters":[{"mailId":"arena-1","letterExpireAt":4000000000,)"
               R"("rankReward":{"gold":7},"pointsReward":{"gold":3},"seasonNumber":4,"leagueId":"league_bronze",)"
               R"("place":12,"seasonKey":"s-4","seasonStartAt":1767225600,"seasonFinishAt":1767830400}],)"
               R"("StandardLetters":[{"mailId":"std-1","expireAt":)" + expiring +
               R"(,"rewardCurrency":{"gold":5},"text":"Welcome","header":"Hello"},)"
               R"({"mailId":"std-2","expireAt":4000000000,"rewardCurrency":{"gems":2},"text":"Gift","header":"Gift"}]}})");
    AnswerClan(R"({"ResponseMailArenaSeasonShare":{"MessageId":"msg-1"}})");
    // The mail client has to exist before the game-loaded event is published, as it is its own
    // listening that starts the fetch.
    auto& mail = Mail();

    Client::ServiceBus::Instance().Publish(Client::EventGameLoaded());
    Settle();
    std::vector<std::string> ids;
    for (const auto& letter : mail.Cache()) ids.push_back(letter->DataMailId());
    // The reply names the arena letter first, yet the cache puts standard letters ahead of it.
    EXPECT_EQ(ids, (std::vector<std::string>{"std-1", "std-2", "arena-1"}));
    EXPECT_EQ(mail.GetMailWithAvailableRewardsCount(), 3);

    // The unscaled 3 s tick drops the letter once the server clock is past its expiry.
    SetNow(ServerNow + 2);
    // Two frames of 1.6 s make 3.2 s, just enough for one 3 s tick. The clock stands at ServerNow
    // + 2 and the letter expired at ServerNow + 1.
    RunFrames(2, 1.6);
    EXPECT_EQ(mail.GetMailFromCache("std-1"), nullptr);
    EXPECT_EQ(mail.GetMailWithAvailableRewardsCount(), 2);

    const auto arena = mail.GetMailFromCache("arena-1");
    ASSERT_NE(arena, nullptr);
    auto& wrap = Wrappers().GetWrapper(*arena);
    // The command carries the rewards the wrapper works out from the letter, in both forms.
    Send(Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommand(
        arena->DataMailId(), arena->DataType(), wrap.CreateRewards(*arena), wrap.CreateRewardsLegacy(*arena)));
    Settle();
    EXPECT_TRUE(mail.IsRewardGathered("arena-1"));
    // Only std-2 is left to gather: std-1 expired and arena-1 has just been taken.
    EXPECT_EQ(mail.GetMailWithAvailableRewardsCount(), 1);

    auto shared = wrap.ShareRequest(*arena);
    RunUntilDone(shared);
    // The share's result is the MessageId from the clan server's reply.
    EXPECT_EQ(shared.Result(), "msg-1");

    EXPECT_EQ(mail.GetMailHeader(*arena), "[arena season 4 rewards]");
    // The text joins the nickname with the letter's own fields: place 12, season 4, and the start
    // 1767225600, which is midnight UTC on 1 January 2026.
    EXPECT_EQ(mail.GetMailText(*arena).front(),
              "[Congratulations Eve!\n\nYou reached 12 place in current season\n\nSeason: 4\nSeason start: 1/1/2026\n"
              "League: Bronze\nResult: 12]");
    EXPECT_EQ(mail.GetMailHeader(*mail.GetMailFromCache("std-2")), "Gift");

    Client::EMailHelper::SendDefaultSupportHelp("u-4242", "help@ember.example");
    Platform::DeviceServices::Install(previous);

    EXPECT_EQ(RequestNames("/game").front(), "MailList");
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{R"({"MailArenaSeasonShare":{"MailId":"arena-1"}})"});
    ASSERT_EQ(device->Calls().size(), 1u);
    EXPECT_EQ(device->Calls().front().Name, "OpenUrl");
    // The addressee stays plain while subject and body are percent-encoded: "; " becomes %3B%20.
    // The version comes from the running build, so it is escaped here with the same helper instead
    // of being written out.
    EXPECT_EQ(device->Calls().front().Arguments.front(),
              "mailto:help@ember.example?subject=Help%20me%20in%20the%20Ember%20Throne&body=Platform%3A%20android%3B%20"
              "UserId%3A%20u-4242%3B%20App%20version%3A%20" +
                  Client::EMailHelper::EscapeURL(Platform::Application::Version()) + "%3B%20");
}

}  // namespace
}  // namespace MailTesting
