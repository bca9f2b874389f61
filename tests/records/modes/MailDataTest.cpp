/*
 * Builds mail letters of the Arena, Race, Boss, Standard and Tournament kinds and checks what they
 * expose through the common letter interface: reward maps, kind and time order. Small builders
 * supply ordered reward maps and letters with fixed filler values, so a test states just the
 * rewards it is about. The extension functions are then run on the same letters to ask whether
 * there is anything to claim and to get back the concrete kind. The last test takes the claim
 * command through JSON and back, where a null map and an empty map must stay distinct.
 */
#include "records/modes/MailData.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "records/RecordJson.h"
#include "records/modes/ModesCommands.h"

using Meta::Modes::IMailData;
using Meta::Modes::MailArena;
using Meta::Modes::MailBoss;
using Meta::Modes::MailDataType;
using Meta::Modes::MailRace;
using Meta::Modes::MailRewardMap;
using Meta::Modes::MailRewardMapPtr;
using Meta::Modes::MailStandard;
using Meta::Modes::MailTournament;
namespace Ext = Meta::Modes::MailDataExtensions;

namespace {

MailRewardMapPtr Map(std::initializer_list<std::pair<const std::string, int32_t>> pairs) {
    auto map = std::make_shared<MailRewardMap>();
    for (const auto& [key, count] : pairs) {
        map->Add(key, count);
    }
    return map;
}

// Flattens the map in iteration order, so comparing the result checks the order of the currencies
// as well as their amounts. The pointer is dereferenced unchecked and must not be null.
std::vector<std::pair<std::string, int32_t>> Pairs(const MailRewardMapPtr& map) {
    std::vector<std::pair<std::string, int32_t>> pairs;
    for (const auto& [key, count] : *map) {
        pairs.emplace_back(key, count);
    }
    return pairs;
}

// Only the two reward maps vary. Of the fixed values the tests rely on 100, which comes back as
// TimeOrder, and "s7", which comes back as SeasonKey.
MailArena Arena(MailRewardMapPtr rank, MailRewardMapPtr points) {
    return MailArena("a1", 10, 20, false, std::move(rank), std::move(points), 100, 200, 7, "gold", 3, "s7",
                     900, 50);
}

// A race letter takes its rewards as two strings, not as maps; an empty string stands for no
// reward.
MailRace Race(std::string global, std::string local) {
    return MailRace("r1", 10, 20, false, 2, 40, "race_cfg", "race_9", std::move(global), std::move(local));
}

}  // namespace

TEST(MailData, ArenaMergesRankRewardFirstAndAddsAmountsOfOneCurrency) {
    const auto arena = Arena(Map({{"B", 2}, {"A", 1}}), Map({{"A", 4}, {"C", 3}}));
    using P = std::vector<std::pair<std::string, int32_t>>;
    // The rank map goes in first and fixes the order B, A. The points map then raises A in place
    // from 1 to 1 + 4 = 5 and appends C.
    EXPECT_EQ(Pairs(arena.DataRewardCurrency()), (P{{"B", 2}, {"A", 5}, {"C", 3}}));
    EXPECT_EQ(Pairs(Arena(Map({{"A", 10}}), Map({{"A", 5}, {"B", 1}})).DataRewardCurrency()),
              (P{{"A", 15}, {"B", 1}}));
    // The given maps are kept apart from the merged one.
    EXPECT_EQ(Pairs(arena.RankReward()), (P{{"B", 2}, {"A", 1}}));
    EXPECT_EQ(arena.DataType(), MailDataType::Arena);
    EXPECT_EQ(arena.TimeOrder(), 100);
    EXPECT_EQ(arena.DataRewardSquad()->Count(), 0);
    // This compares pointers, not contents: the unused reward slots share one empty map, and the
    // next line shows that a race letter uses it as well. A write through one of them would appear
    // in the others.
    EXPECT_EQ(arena.DataRewardSquad(), arena.DataRewardChest());
    EXPECT_EQ(arena.DataRewardSquad(), Race("", "").DataRewardHero());
}

TEST(MailData, NullMapsBecomeEmptyExceptOnTournamentLetters) {
    const MailStandard standard("m1", 1, 2, true, nullptr, Map({{"troop_1", 2}}), nullptr, nullptr, "icon",
                                "t", "h");
    // The null currency map must have been replaced by an empty one before the next line follows
    // the pointer.
    ASSERT_NE(standard.DataRewardCurrency(), nullptr);
    EXPECT_EQ(standard.DataRewardCurrency()->Count(), 0);
    EXPECT_EQ(standard.DataRewardSquad()->Item("troop_1"), 2);
    EXPECT_EQ(standard.DataType(), MailDataType::None);
    // -1 is what a letter kind without a time of its own reports.
    EXPECT_EQ(standard.TimeOrder(), -1);

    const MailTournament tournament("t1", 1, 2, false, nullptr, nullptr, nullptr, nullptr, 5, 6, 1, 3, 2);
    // A tournament letter passes its null maps through unchanged, so callers must test for null
    // before they read them.
    EXPECT_EQ(tournament.DataRewardCurrency(), nullptr);
    EXPECT_EQ(tournament.DataType(), MailDataType::None);
    EXPECT_EQ(tournament.TimeOrder(), -1);

    const MailBoss boss("b1", 1, 2, false, nullptr, nullptr, nullptr, Map({{"chest_a", 1}}), 300, 400, 2, 11,
                        "ogre");
    EXPECT_EQ(boss.DataRewardHero()->Count(), 0);
    EXPECT_EQ(boss.DataType(), MailDataType::Boss);
    // Of the two times 300 and 400 given to the constructor, the first one sets the order.
    EXPECT_EQ(boss.TimeOrder(), 300);
    // With both inputs null the merge still yields a map, with no entries.
    EXPECT_EQ(Arena(nullptr, nullptr).DataRewardCurrency()->Count(), 0);

    const auto race = Race("g", "l");
    EXPECT_EQ(race.DataType(), MailDataType::Race);
    // A race letter reports 0 here, not the -1 of the standard and tournament letters.
    EXPECT_EQ(race.TimeOrder(), 0);
}

TEST(MailData, AnyRewardsPerKind) {
    EXPECT_FALSE(Ext::AnyRewards(Race("", "")));
    // One non-empty string is enough, whichever of the two it is.
    EXPECT_TRUE(Ext::AnyRewards(Race("global_1", "")));
    EXPECT_TRUE(Ext::AnyRewards(Race("", "local_1")));
    EXPECT_FALSE(Ext::AnyRewards(Arena(nullptr, Map({}))));
    EXPECT_TRUE(Ext::AnyRewards(Arena(nullptr, Map({{"A", 1}}))));
    // A tournament letter keeps null maps, so AnyRewards has to cope with null and empty maps side
    // by side.
    EXPECT_FALSE(Ext::AnyRewards(
        MailTournament("t1", 1, 2, false, nullptr, Map({}), nullptr, nullptr, 5, 6, 1, 3, 2)));
    EXPECT_TRUE(Ext::AnyRewards(
        MailBoss("b1", 1, 2, false, nullptr, nullptr, Map({{"hero_x", 1}}), nullptr, 3, 4, 1, 1, "o")));
}

TEST(MailData, CastCopiesTheRequestedKindAndRefusesAnother) {
    const auto arena = Arena(Map({{"A", 1}}), nullptr);
    // Viewed through the interface, the letter's concrete type is known only at run time, which is
    // what Cast has to check.
    const IMailData& letter = arena;
    EXPECT_EQ(Ext::Cast<MailArena>(letter).SeasonKey(), "s7");
    // Written as try and catch because the message is checked too; EXPECT_THROW would look at the
    // type alone.
    try {
        (void)Ext::Cast<MailBoss>(letter);
        FAIL() << "expected an argument error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "MailData is not MailBoss");
    }
    const MailTournament tournament("t1", 1, 2, false, nullptr, nullptr, nullptr, nullptr, 5, 6, 1, 3, 2);
    // Standard and tournament letters both report the kind None, so comparing DataType could not
    // tell them apart. The refusal has to rest on the actual class.
    EXPECT_THROW((void)Ext::Cast<MailStandard>(tournament), Ember::ArgumentException);
}

TEST(MailData, TypeNamesReadAsInMessages) {
    EXPECT_EQ(Meta::Modes::MailDataTypeName(MailDataType::None), "None");
    EXPECT_EQ(Meta::Modes::MailDataTypeName(MailDataType::Race), "Race");
    // A value without a name comes out as its decimal number instead of failing.
    EXPECT_EQ(Meta::Modes::MailDataTypeName(static_cast<MailDataType>(3)), "3");
}

TEST(MailCommandJson, ClaimWritesItsRewardsWithNullMapsAndReadsBack) {
    using Meta::CommandProcessor::Commands::Mail::MailGatherRewardCommand;
    using Meta::Modes::MailRewardsMeta;
    using Meta::Modes::MailRewardsMetaLegacy;
    namespace Json = Meta::Records::Json;

    // A default command still writes its full set of keys, with null for absent texts and maps.
    // The adjacent literals join into one string, so key order counts as well.
    EXPECT_EQ(
        Json::Write(MailGatherRewardCommand{}),
        R"({"MailId":null,"MailDataType":0,)"
        R"("MailRewardsMeta":{"RewardCurrency":null,"RewardSquad":null,"RewardHero":null,"RewardChest":null},)"
        R"("MailRewardsMetaLegacy":{"SeasonNumber":0,"SeasonKey":null,"StartAt":0,"FinishAt":0,"Place":0,)"
        R"("BossId":null,"MaxPoints":0,"LeagueId":null,"RewardPointsThreshold":0,"CurrencyLeague":null,)"
        R"("CurrencyPoints":null}})");

    MailRewardMap currency;
    currency.Add("gems", 5);
    currency.Add("gold", 2);
    // The squad map is absent while the hero map is present but empty, which must come out as null
    // and {} respectively.
    const MailGatherRewardCommand claim("b1", MailDataType::Boss,
                                        MailRewardsMeta(currency, std::nullopt, MailRewardMap(), {}),
                                        MailRewardsMetaLegacy(9, std::string("ogre"), 100, 200, 3));
    const std::string text = Json::Write(claim);
    EXPECT_NE(text.find(R"("MailDataType":4)"), std::string::npos);
    EXPECT_NE(text.find(R"("RewardCurrency":{"gems":5,"gold":2},"RewardSquad":null,"RewardHero":{})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("BossId":"ogre")"), std::string::npos);
    const auto read = Json::Read<MailGatherRewardCommand>(text);
    EXPECT_EQ(read.MailRewardsMeta, claim.MailRewardsMeta);
    EXPECT_EQ(read.MailRewardsMetaLegacy, claim.MailRewardsMetaLegacy);
    // Comparing the whole text also covers the mail id and kind, which the two comparisons above
    // leave out.
    EXPECT_EQ(Json::Write(read), text);
}
