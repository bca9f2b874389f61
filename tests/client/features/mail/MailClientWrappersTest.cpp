// The season letter texts with and without their localisation keys, reward records, analytics
// names, the wrapper choice and its failures, chat shares through the loopback clan server,
// share texts as the chat label shows them, and the support e-mail link.

#include "client/features/mail/MailClientWrappers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MailFixture.h"
#include "base/Exceptions.h"
#include "client/features/clans/ClanChatMailShareService.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/util/EMailHelper.h"
#include "meta/army/ProfileManager.h"
#include "platform/Application.h"
#include "platform/app/DeviceServices.h"
#include "platform/ui/Label.h"

namespace MailTesting {
namespace {

using namespace Meta::Modes;

// Exactly 20454 days of 86400 seconds after the Unix epoch, so midnight UTC. The bodies below
// expect this date; shown in a time zone west of UTC it would be the day before.
constexpr int64_t SeasonStart = 1767225600;  // 1/1/2026

// An empty list gives an empty map, not a null pointer; the letters below pass nullptr where a
// reward kind is absent.
MailRewardMapPtr Map(std::initializer_list<std::pair<const char*, int32_t>> items) {
    auto map = std::make_shared<MailRewardMap>();
    for (const auto& [key, amount] : items) map->Add(key, amount);
    return map;
}

// The two reward maps share the key "a" on purpose: the current reward record adds them up while
// the legacy one keeps them apart. The 4 is the season number, shown in the header and body, and
// "s-4" is the season key of the legacy record.
MailArena ArenaLetter(int32_t place = 12, std::string leagueId = "league_bronze") {
    return MailArena("a1", 1, 4000000000, false, Map({{"a", 7}}), Map({{"a", 3}, {"b", 1}}), SeasonStart,
                     SeasonStart + 100, 4, std::move(leagueId), place, "s-4", 900, 300);
}
// Place 5 in season 3. The null maps among the rewards check that a wrapper copes with kinds the
// letter does not carry.
MailBoss BossLetter(std::string bossId = "ash_golem") {
    return MailBoss("b1", 1, 4000000000, false, Map({{"gold", 9}}), nullptr, Map({{"hero_1", 1}}), nullptr, SeasonStart,
                    SeasonStart + 100, 5, 3, std::move(bossId));
}
// Place 2 in the local group and 30 in the global one. A race letter takes no reward maps, which
// is why its wrapper refuses to build reward records.
MailRace RaceLetter(std::string raceConfigId = "race_temple") {
    return MailRace("r1", 1, 4000000000, false, 2, 30, std::move(raceConfigId), "r-77", "g1", "l1");
}

// A letter kind the client does not know.
class StrangeLetter final : public Meta::Modes::IMailData {
public:
    const std::string& DataMailId() const override { return id_; }
    // A value cast into the enum that the wrapper service has no wrapper for, so GetWrapper takes
    // its failure path.
    Meta::Modes::MailDataType DataType() const override { return static_cast<Meta::Modes::MailDataType>(7); }
    int64_t DataLetterCreateAt() const override { return 0; }
    int64_t DataLetterExpireAt() const override { return 0; }
    bool DataIsRewardGathered() const override { return false; }
    // The getters return references, so the null pointer they share has to be a member rather than
    // a temporary.
    const MailRewardMapPtr& DataRewardCurrency() const override { return none_; }
    const MailRewardMapPtr& DataRewardSquad() const override { return none_; }
    const MailRewardMapPtr& DataRewardHero() const override { return none_; }
    const MailRewardMapPtr& DataRewardChest() const override { return none_; }
    int64_t TimeOrder() const override { return 0; }

private:
    std::string id_ = "x";
    MailRewardMapPtr none_;
};

// The defaults repeat the place, season and league of ArenaLetter. The fields can be changed, so a
// test can name a league without a row.
struct ArenaShare final : Client::Net::IClanChatShareMailArenaContent {
    int32_t place = 12, season = 4;
    std::string league = "league_bronze";
    std::string_view ShareMessageType() const override { return "SeasonArena"; }
    int32_t SharePlace() const override { return place; }
    int32_t ShareSeasonNumber() const override { return season; }
    std::string ShareLeagueId() const override { return league; }
};
struct BossShare final : Client::Net::IClanChatShareMailBossContent {
    std::string_view ShareMessageType() const override { return "SeasonBoss"; }
    int32_t SharePlace() const override { return 5; }
    int32_t ShareSeasonNumber() const override { return 3; }
};
struct RaceShare final : Client::Net::IClanChatShareMailRaceContent {
    std::string race = "race_temple";
    std::string_view ShareMessageType() const override { return "SeasonRace"; }
    int32_t SharePlaceGlobal() const override { return 30; }
    std::string ShareRaceConfigId() const override { return race; }
};
// Implements just the base content interface, with a type that no chat wrapper serves.
struct TextShare final : Client::Net::IClanChatShareMailContent {
    std::string_view ShareMessageType() const override { return "Text"; }
};

// Runs the call and returns the message of the E it throws, or "none" if it returns normally;
// comparing with "none" thus checks that it threw at all. Exceptions of another type are not
// caught and fail the test.
template <class E, class F>
std::string FailureOf(F&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    return "none";
}

class MailClientWrappersTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // Needs the registry, so it comes after the base set-up. The bodies greet the player by
        // this name.
        Get<Meta::Managers::ProfileManager>().SetNicknameValue("Eve");
    }
    // Picks the wrapper by the letter and hands it that same letter, so the two match here; the
    // test of mismatched kinds calls the wrappers directly.
    std::string Header(const Meta::Modes::IMailData& letter) { return Wrappers().GetWrapper(letter).GetHeader(letter); }
    std::vector<std::string> Body(const Meta::Modes::IMailData& letter) {
        return Wrappers().GetWrapper(letter).GetBody(letter);
    }
    // `user` is the sender's name as it goes into the chat line, separate from the profile's
    // nickname used in letter bodies.
    std::string Share(const Client::Net::IClanChatShareMailContent& message, const std::string& user) {
        return Wrappers().GetChatWrapper(message).GetBody(message, user);
    }
};

TEST_F(MailClientWrappersTest, WithoutTheirKeysTheTextsAreTheEnglishFallbacksInBrackets) {
    EXPECT_EQ(Header(ArenaLetter()), "[arena season 4 rewards]");
    EXPECT_EQ(Body(ArenaLetter()), std::vector<std::string>{
                                       "[Congratulations Eve!\n\nYou reached 12 place in current season\n\nSeason: 4\n"
                                       "Season start: 1/1/2026\nLeague: Bronze\nResult: 12]"});
    // A league without a row costs only its name: "unknown" takes its place and the rest of the
    // body remains.
    EXPECT_EQ(Body(ArenaLetter(12, "league_gone")).front().find("League: unknown\n") != std::string::npos, true);
    EXPECT_EQ(Header(BossLetter()), "[boss season 3 rewards]");
    EXPECT_EQ(Body(BossLetter()), std::vector<std::string>{
                                      "[Congratulations Eve!\n\nYou reached 5 place in current season\n\nSeason: 3 "
                                      "Ash Golem\nSeason start: 1/1/2026\nResult: 5]"});
    EXPECT_NE(Body(BossLetter("boss_gone")).front().find("Season: 3 unknown\n"), std::string::npos);
    EXPECT_EQ(Header(RaceLetter()), "[Temple Race rewards]");
    // Unlike the league and boss names, a missing race row leaves no "unknown" behind: the whole
    // header is empty.
    EXPECT_EQ(Header(RaceLetter("race_gone")), "");
    // A race body is two separate texts, local group first and global group second, where the
    // arena and boss bodies are one.
    EXPECT_EQ(Body(RaceLetter()), (std::vector<std::string>{"[Dear Eve!\n\nYou reached 2 place in local group]",
                                                            "[Also 30 place in global group]"}));
}

TEST_F(MailClientWrappersTest, TheNicknameInABodyIsShownAsTyped) {
    Get<Meta::Managers::ProfileManager>().SetNicknameValue("<b>Eve</b>");
    Platform::Label label;
    // Without wrapping, the shown text has only the line breaks of the body itself and can be
    // compared exactly.
    label.SetWrapping(false);
    label.SetText(Body(RaceLetter()).front());
    // The tags in the nickname come out as characters. Were they put into the text as markup, the
    // label would swallow them and show a bold name.
    EXPECT_EQ(label.ShownText(), "[Dear <b>Eve</b>!\n\nYou reached 2 place in local group]");
}

TEST_F(MailClientWrappersTest, AnalyticsNamesAndRewardRecords) {
    EXPECT_EQ(Wrappers().GetWrapper(ArenaLetter()).GetSeasonForAnalytics(ArenaLetter()), "4");
    EXPECT_EQ(Wrappers().GetWrapper(BossLetter()).GetSeasonForAnalytics(BossLetter()), "3");
    // For a race the analytics season is the letter's own "r-77", neither a number nor the config
    // id "race_temple".
    EXPECT_EQ(Wrappers().GetWrapper(RaceLetter()).GetSeasonForAnalytics(RaceLetter()), "r-77");

    const auto arena = ArenaLetter();
    auto& arenaWrap = Wrappers().GetWrapper(arena);
    const auto rewards = arenaWrap.CreateRewards(arena);
    // An ASSERT, since the lines below dereference these optionals and would go wrong on an unset
    // one.
    ASSERT_TRUE(rewards.RewardCurrency && rewards.RewardSquad && rewards.RewardHero && rewards.RewardChest);
    // The letter's two maps are summed by key: "a" is 7 + 3 = 10, and "b" is 1 from the second map
    // alone.
    EXPECT_EQ(*rewards.RewardCurrency, *Map({{"a", 10}, {"b", 1}}));
    EXPECT_EQ(rewards.RewardSquad->Count(), 0);
    EXPECT_EQ(rewards.RewardHero->Count(), 0);
    EXPECT_EQ(rewards.RewardChest->Count(), 0);
    const auto legacy = arenaWrap.CreateRewardsLegacy(arena);
    // The legacy record holds the same two maps unsummed, in the letter's order, with the 900 and
    // 300 of the letter next to place and league.
    EXPECT_EQ(legacy, Meta::Modes::MailRewardsMetaLegacy(4, std::string("s-4"), SeasonStart, SeasonStart + 100, 12, 900,
                                                         std::string("league_bronze"), 300, *Map({{"a", 7}}),
                                                         *Map({{"a", 3}, {"b", 1}})));
    EXPECT_FALSE(legacy.BossId.has_value());

    const auto boss = BossLetter();
    const auto bossRewards = Wrappers().GetWrapper(boss).CreateRewards(boss);
    EXPECT_EQ(bossRewards.RewardCurrency, *Map({{"gold", 9}}));
    // Accepts an unset squad reward as well as an empty one, as the letter's map is null.
    EXPECT_EQ(bossRewards.RewardSquad.value_or(MailRewardMap()).Count(), 0);
    EXPECT_EQ(bossRewards.RewardHero, *Map({{"hero_1", 1}}));
    const auto bossLegacy = Wrappers().GetWrapper(boss).CreateRewardsLegacy(boss);
    // Boss and arena letters share one legacy type through different constructors, so each leaves
    // the other's fields unset: no BossId for an arena, no SeasonKey for a boss.
    EXPECT_EQ(bossLegacy, Meta::Modes::MailRewardsMetaLegacy(3, std::string("ash_golem"), SeasonStart,
                                                             SeasonStart + 100, 5));
    EXPECT_FALSE(bossLegacy.SeasonKey.has_value());

    const auto race = RaceLetter();
    auto& raceWrap = Wrappers().GetWrapper(race);
    // A race letter carries no rewards to copy, so both record builders throw instead of returning
    // empty records that could pass for "nothing won".
    EXPECT_EQ(FailureOf<Ember::NotImplementedException>([&] { raceWrap.CreateRewards(race); }),
              "Required to use rewards from ServerConfig");
    EXPECT_EQ(FailureOf<Ember::NotImplementedException>([&] { raceWrap.CreateRewardsLegacy(race); }),
              "Required to use rewards from ServerConfig");
    // The legacy gathered check answers Skip for a race and does not throw, so it can be asked for
    // this kind too.
    EXPECT_EQ(raceWrap.IsLegacyRewardGathered(race), Client::MailDataClientWrapRewardStatus::Skip);
}

TEST_F(MailClientWrappersTest, TheWrapperIsChosenByKindAndOtherKindsFail) {
    // If nothing were thrown, the text would be "none", which lacks the phrase, so this checks the
    // throw and its message together.
    EXPECT_EQ(FailureOf<Ember::ArgumentOutOfRangeException>([&] { Wrappers().GetWrapper(StrangeLetter()); })
                  .find("out of the range") != std::string::npos,
              true);
    // The letter is a temporary, gone after this line, while the wrapper is used again below: it
    // belongs to the service, not to the letter.
    auto& arenaWrap = Wrappers().GetWrapper(ArenaLetter());
    EXPECT_NE(FailureOf<Ember::InvalidCastException>([&] { arenaWrap.GetHeader(BossLetter()); }), "none");
    EXPECT_NE(FailureOf<Ember::ArgumentOutOfRangeException>([&] { Wrappers().GetChatWrapper(TextShare()); }), "none");
    auto& arenaChat = Wrappers().GetChatWrapper(ArenaShare());
    // The chat wrappers check the content's kind as the letter wrappers do: boss content given to
    // the arena wrapper fails its cast instead of being misread.
    EXPECT_NE(FailureOf<Ember::InvalidCastException>([&] { arenaChat.GetBody(BossShare(), "Eve"); }), "none");
}

TEST_F(MailClientWrappersTest, SharesPostToTheClanChatAndReturnTheMessageId) {
    // Letters are held through the base interface, so one loop can run all three kinds.
    struct Case {
        std::shared_ptr<Meta::Modes::IMailData> letter;
        std::string request, answer;
    };
    const std::vector<Case> cases{
        {std::make_shared<MailArena>(ArenaLetter()), "MailArenaSeasonShare", "ResponseMailArenaSeasonShare"},
        {std::make_shared<MailBoss>(BossLetter()), "MailBossSeasonShare", "ResponseMailBossSeasonShare"},
        {std::make_shared<MailRace>(RaceLetter()), "MailRaceSeasonShare", "ResponseMailRaceSeasonShare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        // For the arena letter this gives {"ResponseMailArenaSeasonShare":{"MessageId":"msg-a1"}}.
        // The route is set anew in each pass, before the request that needs it.
        AnswerClan(R"({")" + c.answer + R"(":{"MessageId":"msg-)" + c.letter->DataMailId() + R"("}})");
        auto shared = Wrappers().GetWrapper(*c.letter).ShareRequest(*c.letter);
        // The share completes while frames run, so the result may be read only after this.
        RunUntilDone(shared);
        EXPECT_EQ(shared.Result(), "msg-" + c.letter->DataMailId());
        // Earlier passes have left their requests in the list; the newest is the last, here
        // {"MailArenaSeasonShare":{"MailId":"a1"}} for the arena letter.
        EXPECT_EQ(ClanRequests().back(), R"({")" + c.request + R"(":{"MailId":")" + c.letter->DataMailId() + R"("}})");
    }
}

TEST_F(MailClientWrappersTest, ShareTextsColourThePlaceAndAreEmptyWithoutTheirRow) {
    EXPECT_EQ(Share(ArenaShare(), "Eve"), "[Eve reached <color=#FCEAC9>12</color> place in Bronze Season Arena 4]");
    EXPECT_EQ(Share(BossShare(), "Eve"), "[Eve reached Place <color=#FCEAC9>5</color> in Season Boss 3]");
    EXPECT_EQ(Share(RaceShare(), "Eve"),
              "[Eve reached <color=#FCEAC9>30</color> place at Global Rating in Temple Race event!]");
    ArenaShare goneLeague;
    goneLeague.league = "league_gone";
    // A share line has no "unknown" fallback, unlike the letter body for the same missing league;
    // the whole text is empty.
    EXPECT_EQ(Share(goneLeague, "Eve"), "");
    RaceShare goneRace;
    goneRace.race = "race_gone";
    EXPECT_EQ(Share(goneRace, "Eve"), "");
}

TEST_F(MailClientWrappersTest, ASenderNameWithTagsShowsLiterallyAndAddsNoMarkup) {
    const std::string line = Share(ArenaShare(), "<color=#FF0000>Eve</color>");
    Platform::Label label;
    label.SetWrapping(false);
    label.SetText(line);
    // The sender's tags are shown as typed, while the tag round the place is taken as markup and
    // disappears, leaving a plain 12.
    EXPECT_EQ(label.ShownText(), "[<color=#FF0000>Eve</color> reached 12 place in Bronze Season Arena 4]");
    // The only colour tag the line's markup holds is the place's.
    EXPECT_EQ(Platform::FontMetric::StripTags(line).find("FCEAC9"), std::string::npos);
    size_t tags = 0;
    // Counts the colour tags that do not directly follow "<noparse>", which is 9 characters long.
    // The sender's tag follows it and is passed over; the place's tag does not and counts, giving
    // 1. The `at < 9` test comes first because `at - 9` would wrap round near the start of the
    // line.
    for (size_t at = line.find("<color="); at != std::string::npos; at = line.find("<color=", at + 1)) {
        if (at < 9 || line.compare(at - 9, 9, "<noparse>") != 0) ++tags;
    }
    EXPECT_EQ(tags, 1u);
}

TEST_F(MailClientWrappersTest, TheSupportMailOpensAnEscapedMailtoLink) {
    auto device = std::make_shared<Platform::RecordingDeviceServices>(0);
    // Install hands back the services in use before. They are restored ahead of the first check,
    // so a failing ASSERT cannot leave the recorder installed for later tests.
    auto previous = Platform::DeviceServices::Install(device);
    Client::EMailHelper::SendDefaultSupportHelp("u-1", "help@ember.example");
    Platform::DeviceServices::Install(previous);
    ASSERT_EQ(device->Calls().size(), 1u);
    // Spaces become %20, colons %3A and semicolons %3B, while the "@" of the recipient stays as it
    // is. The version is escaped by the same function, so the check holds for whatever version the
    // build has.
    EXPECT_EQ(device->Calls().front(),
              (Platform::DeviceCall{"OpenUrl",
                                    {"mailto:help@ember.example?subject=Help%20me%20in%20the%20Ember%20Throne&body="
                                     "Platform%3A%20android%3B%20UserId%3A%20u-1%3B%20App%20version%3A%20" +
                                     Client::EMailHelper::EscapeURL(Platform::Application::Version()) + "%3B%20"}}));
    EXPECT_EQ(Client::EMailHelper::GetDefaultEmailBody("u-1"),
              "Platform: android; UserId: u-1; App version: " + Platform::Application::Version() + "; ");
    // A literal plus must become %2B and a space %20; a space written as "+" could be shown as a
    // plus by a mail program.
    EXPECT_EQ(Client::EMailHelper::EscapeURL("a+b c"), "a%2Bb%20c");
}

TEST_F(MailClientWrappersTest, TheChatsShareRecordsAreReadThroughTheirContent) {
    Client::ClanChatMailShareSeasonArenaMessage arena;
    arena.Type = "SeasonArena";
    arena.Place = 3;
    arena.SeasonNumber = 9;
    arena.LeagueId = "league_bronze";
    Client::ClanChatMailShareSeasonRaceMessage race;
    race.Type = "SeasonRace";
    race.PlaceGlobal = 30;
    race.RaceConfigId = "race_temple";
    Client::ClanChatMailShareSeasonBossMessage boss;
    boss.Type = "SeasonBoss";
    boss.Place = 5;
    boss.SeasonNumber = 3;
    const auto arenaContent = Client::ShareMailContent(arena);
    const auto raceContent = Client::ShareMailContent(race);
    const auto bossContent = Client::ShareMailContent(boss);
    // Checked before use, as the contents are dereferenced below.
    ASSERT_TRUE(arenaContent && raceContent && bossContent);
    // Place 3 and season 9 differ from the defaults of ArenaShare, so the text can come only from
    // the record.
    EXPECT_EQ(Share(*arenaContent, "Eve"), "[Eve reached <color=#FCEAC9>3</color> place in Bronze Season Arena 9]");
    // The race and boss records hold the same values as the hand-written contents, so both routes
    // must give the same line.
    EXPECT_EQ(Share(*raceContent, "Eve"), Share(RaceShare(), "Eve"));
    EXPECT_EQ(Share(*bossContent, "Eve"), Share(BossShare(), "Eve"));
}

// The same letters with the mail keys in the texts.
class MailClientWrappersKeysTest : public MailClientWrappersTest {
protected:
    // Runs after the base constructor and before SetUp. UseTexts replaces the whole table, so the
    // list starts from BaseTexts; otherwise the league, boss and race names would be lost.
    MailClientWrappersKeysTest() {
        auto texts = BaseTexts();
        texts.emplace_back("caption_mail_header_arena_format", "Arena season {0} is over");
        texts.emplace_back("mail_generic_body_chat_boss_format", "{0} took place {1} against boss {2}");
        UseTexts(texts);
    }
};

TEST_F(MailClientWrappersKeysTest, ATextOfTheTableIsFilledInsteadOfTheFallback) {
    EXPECT_EQ(Header(ArenaLetter()), "Arena season 4 is over");
    // The place is put in with its colour tag already round it, so a text from the table gets the
    // same markup as the fallback.
    EXPECT_EQ(Share(BossShare(), "Eve"), "Eve took place <color=#FCEAC9>5</color> against boss 3");
    // The fallback is chosen for each key by itself: the boss header has no text here and keeps
    // its brackets.
    EXPECT_EQ(Header(BossLetter()), "[boss season 3 rewards]");
}

}  // namespace
}  // namespace MailTesting
