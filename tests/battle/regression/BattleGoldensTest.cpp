// The goldens file: read back, bad entries refused, and written in the file's own layout.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "battle/regression/BattleGoldens.h"

namespace Battle {
namespace {

// Checks the goldens parser and formatter against literal JSON text, in both directions. Parsing
// turns an object of named entries into a map of goldens or throws a FormatException, and
// formatting must give a fixed text that parses back to an equal map. Later cases look at the
// exception's message, which has to lead a reader to the damaged place without repeating an
// overlong name in full.
TEST(BattleGoldensTest, GoldensReadBackAndBadEntriesAreRefused) {
    const auto goldens = ParseBattleGoldens(
        R"({"a": {"Winner": "Player", "PlayerWin": true, "Steps": 10, "Hash": -2147483648},
            "b": {"Winner": "Enemy", "PlayerWin": false, "Steps": 5, "Hash": 2147483647},
            "c": {"Winner": null, "PlayerWin": false, "Steps": 12000, "Hash": 0}})");
    ASSERT_EQ(goldens.size(), 3u);
    // The first flag tells whether there is a winner and the second whether it is the player, so a
    // null Winner gives false, false. The hashes of the first two entries are the two ends of the
    // 32-bit range.
    EXPECT_EQ(goldens.at("a"), (BattleGolden{true, true, 10, INT32_MIN}));
    EXPECT_EQ(goldens.at("b"), (BattleGolden{true, false, 5, INT32_MAX}));
    EXPECT_EQ(goldens.at("c"), (BattleGolden{false, false, 12000, 0}));

    // One rule is broken per text: the root or an entry is no object, the winner is unknown or
    // contradicts PlayerWin, a field is missing, the hash is one above INT32_MAX, the steps are
    // fractional, a number stands for a boolean, or the text is cut off.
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
    // Put in out of order, with a quote in one name, so that sorting and escaping both show in the
    // text.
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


TEST(BattleGoldensTest, DamagedGoldensSayWhereAndARepeatedNameIsRefused) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        try {
            ParseBattleGoldens(bad.Text);
            ADD_FAILURE() << bad.Name << " was read";
        } catch (const Ember::FormatException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the line.
            EXPECT_EQ(message.rfind("line ", 0), 0u) << bad.Name << ": " << message;
            EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
        }
    }
    // A damaged copy put first no longer hides behind the good one.
    const std::string entry = R"({"Winner": "Player", "PlayerWin": true, "Steps": 10, "Hash": 7})";
    const std::string bad = R"({"Winner": "Player", "PlayerWin": true, "Steps": 11, "Hash": 8})";
    // The two entries differ in steps and hash, so keeping either one would silently pick a
    // result.
    EXPECT_THROW(ParseBattleGoldens("{\"a\": " + bad + ",\n\"a\": " + entry + "}"), Ember::FormatException);
    // A long name is echoed cut.
    try {
        ParseBattleGoldens("{\"" + std::string(5000, 'n') + "\": 3}");
        ADD_FAILURE() << "read";
    } catch (const Ember::FormatException& e) {
        // The first 200 characters stay, followed by the full length.
        EXPECT_EQ(std::string(e.what()), "Golden " + std::string(200, 'n') + "... (5000 characters) must be an object");
    }
}

}  // namespace
}  // namespace Battle
