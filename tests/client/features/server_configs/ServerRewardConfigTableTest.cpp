// The server's reward tables: brackets in the "Config" object's order, looked up by league and
// place, listed per league by their first place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include "base/Exceptions.h"
#include "client/features/server_configs/ServerRewardConfigTable.h"

namespace {

using Client::ServerConfigs::ServerRewardConfigTable;
using Client::ServerConfigs::ServerRewardConfigTableEntry;

// The text must be valid JSON with an object at the top; only then does a failure come from the
// table's own Parse.
ServerRewardConfigTable Table(const std::string& json) {
    return ServerRewardConfigTable::Parse(boost::json::parse(json).as_object());
}

// Lists the Key member, not the name an entry is stored under; an entry without one shows as "?".
std::vector<std::string> Keys(const std::vector<ServerRewardConfigTableEntry>& entries) {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.Key.value_or("?"));
    return keys;
}

// The order matters: "b" stands before "a" although its first place is later, and all three
// brackets of "L" hold place 4. Only the entry with the empty name has a different Key, and "L"
// and "l" are separate leagues.
const char* const Brackets = R"({
  "b": {"Key": "b", "LeagueId": "L", "PlaceMinIn": 4, "PlaceMaxIn": 10, "Currency": {"soft": 50, "hard": 2}},
  "a": {"Key": "a", "LeagueId": "L", "PlaceMinIn": 1, "PlaceMaxIn": 5, "Hero": {"h1": 1}},
  "c": {"Key": "c", "LeagueId": "L", "PlaceMinIn": 4, "PlaceMaxIn": 4},
  "": {"Key": "nameless", "LeagueId": "N", "PlaceMinIn": 1, "PlaceMaxIn": 3},
  "g": {"key": "g", "leagueid": "G", "placeminin": 1, "PLACEMAXIN": 100, "chest": {"c1": 3}, "SQUAD": {"t1": 2}},
  "low": {"Key": "low", "LeagueId": "l", "PlaceMinIn": 1, "PlaceMaxIn": 100}
})";

TEST(ServerRewardConfigTableTest, APlaceTakesTheFirstBracketOfItsLeagueInTableOrder) {
    const auto table = Table(Brackets);
    struct Case {
        std::string League;
        int32_t Place;
        bool Found;
        std::string Key;
    };
    const std::vector<Case> cases = {
        {"L", 4, true, "b"},   // b, a and c all hold 4; b comes first
        {"L", 2, true, "a"},   //
        {"L", 11, false, ""},  // in no bracket
        {"L", 0, false, ""},   //
        {"N", 2, false, ""},   // the only bracket is stored under an empty name
        {"G", 50, true, "g"},  //
        {"g", 50, false, ""},  // leagues compare by their exact bytes
        {"l", 1, true, "low"},
    };
    for (const auto& c : cases) {
        ServerRewardConfigTableEntry rewards;
        // A leftover value shows that the lookup overwrites its output even when it finds nothing.
        rewards.Key = "stale";
        // Both ends of a bracket count: place 4 falls in "b" because 4 is its first place.
        EXPECT_EQ(table.GetLeaguePlaceRewards(c.League, c.Place, rewards), c.Found) << c.League << " " << c.Place;
        EXPECT_EQ(rewards.Key.value_or(""), c.Key) << c.League << " " << c.Place;
        if (!c.Found) {
            EXPECT_FALSE(rewards.LeagueId || rewards.Currency || rewards.Squad || rewards.Hero || rewards.Chest);
            EXPECT_EQ(rewards.PlaceMinIn + rewards.PlaceMaxIn, 0);
        }
    }
}

TEST(ServerRewardConfigTableTest, ALeagueListsItsBracketsByFirstPlaceWithTiesInTableOrder) {
    const auto table = Table(Brackets);
    // First places are 1 for "a" and 4 for both "b" and "c"; the tie keeps "b" ahead because it is
    // stored earlier.
    EXPECT_EQ(Keys(table.GetLeagueRewards("L")), (std::vector<std::string>{"a", "b", "c"}));
    // The listing includes the bracket with the empty name, which the lookup by place passes over.
    EXPECT_EQ(Keys(table.GetLeagueRewards("N")), (std::vector<std::string>{"nameless"}));
    EXPECT_TRUE(table.GetLeagueRewards("none").empty());
    EXPECT_TRUE(Table("{}").GetLeagueRewards("L").empty());
}

TEST(ServerRewardConfigTableTest, BracketMembersAreReadWhateverTheirCaseAndKeepTheirOrder) {
    const auto table = Table(Brackets);
    ASSERT_EQ(table.Entries().Count(), 6);
    // Sorted names would put the empty one first, so this shows that the document's order is kept.
    EXPECT_EQ(table.Entries().Keys()[0], "b");
    const auto& g = table.Entries()["g"];
    EXPECT_EQ(g.Key, "g");
    EXPECT_EQ(g.LeagueId, "G");
    EXPECT_EQ(g.PlaceMinIn, 1);
    EXPECT_EQ(g.PlaceMaxIn, 100);
    // Must be an ASSERT, since the lines below dereference both optionals.
    ASSERT_TRUE(g.Chest && g.Squad);
    EXPECT_EQ((*g.Chest)["c1"], 3);
    EXPECT_EQ((*g.Squad)["t1"], 2);
    EXPECT_FALSE(g.Hero || g.Currency);

    const auto& b = table.Entries()["b"];
    ASSERT_TRUE(b.Currency);
    std::vector<std::string> currencies;
    for (const auto& [id, amount] : *b.Currency) currencies.push_back(id + "=" + std::to_string(amount));
    // Sorting by name or by amount would put "hard" first, so this order can only be that of the
    // JSON.
    EXPECT_EQ(currencies, (std::vector<std::string>{"soft=50", "hard=2"}));
}

TEST(ServerRewardConfigTableTest, ABracketOfAnotherShapeFailsTheParse) {
    // In turn: a number for a bracket, text for a place, an array for a reward map, a number for a
    // key, and 3000000000, which is above the int32 maximum of 2147483647.
    for (const char* json : {R"({"a": 5})", R"({"a": {"PlaceMinIn": "one"}})", R"({"a": {"Hero": [1]}})",
                             R"({"a": {"Key": 3}})", R"({"a": {"PlaceMaxIn": 3000000000}})"}) {
        // Each text is valid JSON, so the exception comes from reading the brackets and not from
        // the JSON parser.
        EXPECT_THROW(Table(json), Ember::FormatException) << json;
    }
}

}  // namespace
