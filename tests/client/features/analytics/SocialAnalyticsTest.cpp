// The profile's social reports: event in, JSON text out.

#include "client/features/analytics/SocialAnalytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/IAnalyticsMail.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/MailEvents.h"
#include "meta/modes/MailEvents.h"
#include "records/modes/MailData.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

class SocialAnalyticsTest : public Testing::AnalyticsFixture {};

// The whole list is compared, so a missing, repeated or swapped report fails the test as well as a
// wrong value.
TEST_F(SocialAnalyticsTest, AvatarAndNicknameChangesReportTheNewValues) {
    Analytics::SocialAnalytics social;
    social.SubscribeAvatarChanged();
    social.SubscribeNicknameChanged();
    EventAvatarChanged avatar("avatar_wolf");
    ServiceBus::Instance().Publish(avatar);
    EventNicknameChanged nickname("Ash Warden");
    ServiceBus::Instance().Publish(nickname);
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(avatar_change {"AvatarID":"avatar_wolf"})",
                                                   R"(nickname_change {"Nickname":"Ash Warden"})"}));
}

// A mailbox whose season text names the letter.
struct FixedMailbox final : IAnalyticsMail {
    std::shared_ptr<const Meta::Modes::IMailData> MailFromCache(const std::string& mailId) const override {
        // An unknown id gives null, which is how a letter outside the cache looks to the code
        // under test.
        const auto it = Cache.find(mailId);
        return it != Cache.end() ? it->second : nullptr;
    }
    std::string SeasonForAnalytics(const Meta::Modes::IMailData& mail) const override {
        // The mail id is built into the season text, so an expected report shows which letter the
        // season was asked for.
        return "season_of_" + mail.DataMailId();
    }
    std::map<std::string, std::shared_ptr<const Meta::Modes::IMailData>> Cache;
};

// The two events reach the letter by different routes: a shared event carries the mail itself,
// while a gathered event carries only an id that has to be found in the mailbox.
TEST_F(SocialAnalyticsTest, SeasonLettersAreReportedWhenSharedAndWhenReadFromTheCache) {
    using namespace Meta::Modes;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto mailbox = std::make_shared<FixedMailbox>();
    // The cast makes the pointer's type the interface, under which the mailbox is registered. The
    // locator is declared before the reporter that takes its address, so it is also destroyed
    // after it.
    locator.Register<IAnalyticsMail>(std::static_pointer_cast<IAnalyticsMail>(mailbox));
    Analytics::SocialAnalytics social(&locator);
    social.SubscribeMails();
    const auto arena = std::make_shared<MailArena>("m_arena", 0, 100, false, nullptr, nullptr, 0, 0, 7, "league", 1,
                                                   "season", 0, 0);
    const auto race = std::make_shared<MailRace>("m_race", 0, 100, false, 1, 2, "race_cfg", "race_9", "g", "l");
    const auto standard = std::make_shared<MailStandard>("m_plain", 0, 100, false, nullptr, nullptr, nullptr, nullptr,
                                                         "icon", "text", "header");
    // The arena letter is left out of the cache on purpose of the two routes: it can be reported
    // when shared, but not when read by id.
    mailbox->Cache = {{"m_race", race}, {"m_plain", standard}};
    auto& bus = ServiceBus::Instance();
    for (const std::shared_ptr<const IMailData>& mail : {std::shared_ptr<const IMailData>(arena),
                                                         std::shared_ptr<const IMailData>(standard)}) {
        // The arena letter is reported although it is not cached. The standard letter has no
        // season and adds nothing.
        EventMailShared shared(mail);
        bus.Publish(shared);
    }
    for (const char* id : {"m_race", "m_arena", "m_plain"}) {  // only the race letter is cached and seasonal
        Meta::BusEvents::EventMailRewardGathered gathered(id);
        bus.Publish(gathered);
    }
    // Five events give two reports. Of the three ids, m_arena finds no letter and m_plain finds
    // one without a season, so only m_race is reported as read.
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(share_season_results {"category":"Arena","season_id":"season_of_m_arena"})",
                             R"(message_read {"category":"Race","season_id":"season_of_m_race"})"}));
}

}  // namespace
}  // namespace Client
