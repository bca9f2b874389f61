// Formation texts from the clan chat read back against the bundled game data: the text a slot
// exports, and each way a shared formation is refused.

#include "client/features/clans/NetClanChatPvpFormationSquadParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClanFixture.h"

namespace ClanTesting {
namespace {

// A formation text; one that is not JSON at all is kept as a .txt, out of the data check's way.
std::string Fixture(const std::string& name) {
    const std::string stem = EMBER_SOURCE_DIR "/data/tests/formations/" + name;
    std::ifstream file(stem + ".json");
    if (!file) file.open(stem + ".txt");
    EXPECT_TRUE(file.is_open()) << stem;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using ParserTest = ClanFixture;

TEST_F(ParserTest, AReadableFormationParsesAndIsValid) {
    Client::NetClanChatPvpFormationSquadParser parser(*config_.Manager());
    std::optional<Meta::Modes::PvpFormationSquad> formation;
    ASSERT_TRUE(parser.TryParse(Fixture("valid"), formation));
    ASSERT_TRUE(formation.has_value());
    ASSERT_TRUE(formation->Hero.has_value());
    EXPECT_EQ(formation->Hero->Name, "ember_knight");
    EXPECT_EQ(formation->Squads.size(), 2u);
    // What it reads writes back the same text.
    EXPECT_EQ(formation->SerializedString() + "\n", Fixture("valid"));
}

TEST_F(ParserTest, EveryRefusedTextIsRefused) {
    Client::NetClanChatPvpFormationSquadParser parser(*config_.Manager());
    for (const std::string name : {"hero_null", "hero_unknown", "troop_unknown", "too_many_squads",
                                   "squad_cell_outside_grid", "squad_cell_negative", "hero_point_outside",
                                   "squad_level_zero", "hero_level_zero"}) {
        std::optional<Meta::Modes::PvpFormationSquad> formation;
        EXPECT_FALSE(parser.TryParse(Fixture(name), formation)) << name;
    }
    EXPECT_FALSE(parser.IsValid(std::nullopt));
}

TEST_F(ParserTest, MalformedJsonIsLoggedAndLeavesNoFormation) {
    Client::NetClanChatPvpFormationSquadParser parser(*config_.Manager());
    std::optional<Meta::Modes::PvpFormationSquad> formation = Meta::Modes::PvpFormationSquad();
    EXPECT_FALSE(parser.TryParse(Fixture("malformed"), formation));
    EXPECT_FALSE(formation.has_value());
    const auto errors = ConsoleErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Can't parse formation! Exception e: "), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace ClanTesting
