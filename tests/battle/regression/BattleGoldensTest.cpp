// The goldens file: read back, bad entries refused, and written in the file's own layout.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/Exceptions.h"
#include "battle/regression/BattleGoldens.h"

namespace Battle {
namespace {

TEST(BattleGoldensTest, GoldensReadBackAndBadEntriesAreRefused) {
    const auto goldens = ParseBattleGoldens(
        R"({"a": {"Winner": "Player", "PlayerWin": true, "Steps": 10, "Hash": -2147483648},
            "b": {"Winner": "Enemy", "PlayerWin": false, "Steps": 5, "Hash": 2147483647},
            "c": {"Winner": null, "PlayerWin": false, "Steps": 12000, "Hash": 0}})");
    ASSERT_EQ(goldens.size(), 3u);
    EXPECT_EQ(goldens.at("a"), (BattleGolden{true, true, 10, INT32_MIN}));
    EXPECT_EQ(goldens.at("b"), (BattleGolden{true, false, 5, INT32_MAX}));
    EXPECT_EQ(goldens.at("c"), (BattleGolden{false, false, 12000, 0}));

    for (const char* json : {
             R"([])",
             R"({"a": 1})",
             R"({"a": {"Winner": "Draw", "PlayerWin": false, "Steps": 1, "Hash": 1}})",
             R"({"a": {"Winner": "Player", "PlayerWin": false, "Steps": 1, "Hash": 1}})",
             R"({"a": {"PlayerWin": true, "Steps": 1, "Hash": 1}})",
             R"({"a": {"Winner": "Player", "PlayerWin": true, "Hash": 1}})",
             R"({"a": {"Winner": "Player", "PlayerWin": true, "Steps": 1, "Hash": 2147483648}})",
             R"({"a": {"Winner": "Player", "PlayerWin": true, "Steps": 1.5, "Hash": 1}})",
             R"({"a": {"Winner": "Player", "PlayerWin": 1, "Steps": 1, "Hash": 1}})",
             R"({"a": )",
         }) {
        EXPECT_THROW(ParseBattleGoldens(json), Ember::FormatException) << json;
    }
}

TEST(BattleGoldensTest, WrittenInNameOrderAndReadBackAsWritten) {
    BattleGoldens goldens;
    goldens["zeta"] = {false, false, 12000, INT32_MIN};
    goldens["alpha"] = {true, true, 248, -781131566};
    goldens["quote\"d"] = {true, false, 0, 7};
    const std::string text = FormatBattleGoldens(goldens);
    EXPECT_EQ(text,
              "{\n"
              "  \"alpha\": {\n"
              "    \"Winner\": \"Player\",\n"
              "    \"PlayerWin\": true,\n"
              "    \"Steps\": 248,\n"
              "    \"Hash\": -781131566\n"
              "  },\n"
              "  \"quote\\\"d\": {\n"
              "    \"Winner\": \"Enemy\",\n"
              "    \"PlayerWin\": false,\n"
              "    \"Steps\": 0,\n"
              "    \"Hash\": 7\n"
              "  },\n"
              "  \"zeta\": {\n"
              "    \"Winner\": null,\n"
              "    \"PlayerWin\": false,\n"
              "    \"Steps\": 12000,\n"
              "    \"Hash\": -2147483648\n"
              "  }\n"
              "}\n");
    EXPECT_EQ(ParseBattleGoldens(text), goldens);
    EXPECT_EQ(FormatBattleGoldens({}), "{}\n");
    EXPECT_TRUE(ParseBattleGoldens(FormatBattleGoldens({})).empty());
}

}  // namespace
}  // namespace Battle
