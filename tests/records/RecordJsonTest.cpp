/*
 * Reads small JSON texts into local record types and checks the values, the text written back or
 * the exact error message. Each record type pairs JSON names with its members in a static
 * Fields(), and Read and Write work from such a type. The last test sends the shared set of
 * damaged texts through the save section reader instead, where the same faults must appear behind
 * a section prefix.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "records/army/FormationSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/RecordJson.h"

namespace Meta::Records::Json {
namespace {

struct Row {
    int32_t Place = 0;
    static constexpr auto Fields() { return std::make_tuple(Field("Place", &Row::Place)); }
};

// The optional tells a list that is none from a list that is empty. A plain vector could not hold
// that difference.
struct Room {
    std::optional<std::vector<Row>> Players;
    static constexpr auto Fields() { return std::make_tuple(Field("Players", &Room::Players)); }
};

// A missing key and a null both read as none and are written as null, while [] stays an empty
// list. A null element is not dropped: it becomes a default Row, so the last case has 2 rows and
// the second is written with Place 0.
TEST(RecordJsonTest, AListThatMayBeNoneKeepsNoneApartFromEmpty) {
    const struct {
        const char* Text;
        std::optional<size_t> Rows;
        const char* Written;
    } cases[] = {
        {R"({})", std::nullopt, R"({"Players":null})"},
        {R"({"Players":null})", std::nullopt, R"({"Players":null})"},
        {R"({"Players":[]})", 0, R"({"Players":[]})"},
        {R"({"Players":[{"Place":2},null]})", 2, R"({"Players":[{"Place":2},{"Place":0}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto room = Read<Room>(c.Text);
        // Must come before the size check, which dereferences Players whenever rows are expected.
        ASSERT_EQ(room.Players.has_value(), c.Rows.has_value());
        if (c.Rows) {
            EXPECT_EQ(room.Players->size(), *c.Rows);
        }
        EXPECT_EQ(Write(room), c.Written);
    }
}

// Covers an object and a number in place of the list, and a proper list whose element holds a
// string where an integer belongs.
TEST(RecordJsonTest, AListThatMayBeNoneRefusesAnythingElse) {
    for (const char* text : {R"({"Players":{}})", R"({"Players":[{"Place":"x"}]})", R"({"Players":3})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read<Room>(text), Ember::FormatException);
    }
}


struct Bonus {
    float Health = 0;
    int32_t Level = 0;
    static constexpr auto Fields() { return std::make_tuple(Field("Health", &Bonus::Health), Field("Level", &Bonus::Level)); }
};

// Turns the outcome into a string, so that a text read without error fails a comparison as "no
// error". Only FormatException is caught; another exception type leaves the helper and fails the
// test.
std::string ErrorOf(const std::string& text) {
    try {
        Read<Bonus>(text);
    } catch (const Ember::FormatException& e) {
        return e.what();
    }
    return "no error";
}

TEST(RecordJsonTest, DamagedTextsAndNumbersBeyondTheirFieldFail) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        // Only the fault has to occur somewhere in the message, so the wording around it may
        // change without breaking this check.
        EXPECT_NE(ErrorOf(bad.Text).find(bad.Fault), std::string::npos) << bad.Name << ": " << ErrorOf(bad.Text);
    }
    // Here the whole message must match, including the field's name. 18446744073709551616 is 2^64
    // and -9223372036854775809 is one below -2^63, so neither fits a 64-bit integer, yet both must
    // get the same message as a value just past the field's range.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {R"({"Health": 1e300})", "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        {R"({"Health": -1e39})", "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        {R"({"Health": 18446744073709551616})",
         "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        {R"({"Health": -9223372036854775809})",
         "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        // Nearer to 2^31 than to the float below it, so it would become 2^31 itself.
        {R"({"Health": 2147483600})", "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        {R"({"Health": -2147483649})", "Can't read Health: expected a number from -2147483648 to below 2147483648"},
        {R"({"Level": 2147483648})", "Can't read Level: expected an integer of 32 bits"},
        {R"({"Level": 18446744073709551616})", "Can't read Level: expected an integer of 32 bits"},
        {R"({"Level": -9223372036854775809})", "Can't read Level: expected an integer of 32 bits"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Text), c.Message) << c.Text;
    // The ends a fixed-point number holds.
    EXPECT_EQ(Read<Bonus>(R"({"Health": -2147483648})").Health, -2147483648.0f);
    // Floats just below 2^31 are 128 apart, so 2147483520, which is 2^31 - 128, is the largest one
    // still in range.
    EXPECT_EQ(Read<Bonus>(R"({"Health": 2147483520})").Health, 2147483520.0f);
}

TEST(RecordJsonTest, ASaveSectionWithARepeatedMemberIsRefused) {
    using Meta::Managers::SaveData::Formations::FormationSaveData;
    namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        try {
            SaveDataFile::Read<FormationSaveData>(bad.Text);
            // Records the failure without leaving the loop, so the remaining damaged texts are
            // still tried.
            ADD_FAILURE() << bad.Name << " was read";
        } catch (const Ember::FormatException& e) {
            const std::string message = e.what();
            // A search with rfind from position 0 can match only at the start, so a result of 0
            // means that the message begins with this prefix.
            EXPECT_EQ(message.rfind("Invalid JSON in save section", 0), 0u) << bad.Name << ": " << message;
            EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
        }
    }
}

}  // namespace
}  // namespace Meta::Records::Json
