// The saved formations' stored text and the removal's name matching.

#include "tools/dev/TestBattleFormations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace DevTools::Tests {
namespace {

using Client::TestBattleFormation;
using Client::TestBattleFormationUnit;

// A formation with a name and no units on either side, which is all that the name matching needs.
TestBattleFormation Named(const std::string& name) {
    TestBattleFormation formation;
    formation.FormationName = name;
    return formation;
}

TEST(TestBattleFormationsTextTest, WritesCompactMembersInOrderAndReadsThemBack) {
    TestBattleFormation formation = Named("Line");
    formation.Player.push_back(TestBattleFormationUnit{"footman", 3, {1.5f, 0.0f, -2.25f}});
    formation.Enemy.push_back(TestBattleFormationUnit{"ember_knight", 10, {0.1f, 2.0f, 3.0f}});
    const std::string text = WriteTestBattleFormations({formation, Named("Empty")});
    // The text has no blanks, and its members stand in a fixed order. Whole floats keep a
    // fraction, as in 2.0, and 0.1f is written as 0.1 and not with the digits of its double value.
    // Empty sides are written as [] and not left out.
    EXPECT_EQ(text,
              R"([{"FormationName":"Line","Player":[{"UnitKey":"footman","UnitLevel":3,"Position":{"x":1.5,"y":0.0,)"
              R"("z":-2.25}}],"Enemy":[{"UnitKey":"ember_knight","UnitLevel":10,"Position":{"x":0.1,"y":2.0,"z":3.0}}]},)"
              R"({"FormationName":"Empty","Player":[],"Enemy":[]}])");
    const auto back = ReadTestBattleFormations(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].FormationName, "Line");
    ASSERT_EQ(back[0].Player.size(), 1u);
    EXPECT_EQ(back[0].Player[0].UnitKey, "footman");
    EXPECT_EQ(back[0].Player[0].UnitLevel, 3);
    // These coordinates have exact binary forms, so they are compared for equality; 0.1 has none
    // and gets the tolerant comparison below.
    EXPECT_EQ(back[0].Player[0].Position, (Platform::Vector3{1.5f, 0.0f, -2.25f}));
    EXPECT_FLOAT_EQ(back[0].Enemy[0].Position.x, 0.1f);
    EXPECT_TRUE(back[1].Player.empty());
    EXPECT_TRUE(back[1].Enemy.empty());
    EXPECT_EQ(WriteTestBattleFormations({}), "[]");
}

TEST(TestBattleFormationsTextTest, ReadsMemberNamesInAnyCaseAndNullOrEmptyAsNoFormations) {
    // Whole numbers are accepted as coordinates, and a null side reads as a side without units.
    const auto read = ReadTestBattleFormations(
        R"([{"formationname":"a","PLAYER":[{"unitkey":"archer","UNITLEVEL":2,"position":{"X":1,"Y":2,"Z":3}}],"enemy":null}])");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].FormationName, "a");
    ASSERT_EQ(read[0].Player.size(), 1u);
    EXPECT_EQ(read[0].Player[0].UnitKey, "archer");
    EXPECT_EQ(read[0].Player[0].UnitLevel, 2);
    EXPECT_EQ(read[0].Player[0].Position, (Platform::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(read[0].Enemy.empty());
    EXPECT_TRUE(ReadTestBattleFormations("null").empty());
    // Empty text counts as no formations, although it is not valid JSON.
    EXPECT_TRUE(ReadTestBattleFormations("").empty());
}

TEST(TestBattleFormationsTextTest, TextsOfAnotherFormDoNotRead) {
    // In turn: a cut-off object, an object in place of the list, a number in place of a formation,
    // an object in place of a side, a text as level, a number as name, and a level with a
    // fraction. Each must throw and not yield a partly read list.
    for (const char* text : {"{", "{}", "[1]", R"([{"Player":{}}])", R"([{"Player":[{"UnitLevel":"x"}]}])",
                             R"([{"FormationName":5}])", R"([{"Player":[{"UnitLevel":1.5}]}])"}) {
        EXPECT_THROW(ReadTestBattleFormations(text), Ember::FormatException) << text;
    }
}

TEST(TestBattleFormationsNameTest, RemovalFindsTheExactNameFirstThenOneEqualUnderCaseFolding) {
    const std::vector<TestBattleFormation> list{Named("Alpha"), Named("alpha"), Named("Щит"), Named("Straße"),
                                                Named("ÆON")};
    struct Case {
        const char* typed;
        int32_t found;
    };
    // An exact match wins even over an earlier entry, so "alpha" finds 1 although "Alpha" at 0 is
    // equal when folded. "ALPHA" has no exact match and takes the first folded one, 0. Folding
    // goes character by character, so ß never equals SS, and "Alph" shows that a prefix is not
    // enough.
    for (const Case& c : {Case{"alpha", 1}, Case{"Alpha", 0}, Case{"ALPHA", 0}, Case{"щит", 2}, Case{"ЩИТ", 2},
                          Case{"STRASSE", -1}, Case{"straße", 3}, Case{"æon", 4}, Case{"beta", -1}, Case{"Alph", -1}}) {
        EXPECT_EQ(FindFormationToRemove(list, c.typed), c.found) << c.typed;
    }
    EXPECT_EQ(FoldCase("ÀÉÎ ĀĹŸ ΣΑΣ ЁЖ Ա"), "àéî āĺÿ σασ ёж ա");
    // Plain lower-casing would leave the final sigma as it is; folding joins it with σ, so that
    // both forms match a capital Σ.
    EXPECT_EQ(FoldCase("ς"), "σ");
}

}  // namespace
}  // namespace DevTools::Tests
