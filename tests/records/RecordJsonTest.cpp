#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/Exceptions.h"
#include "records/RecordJson.h"

namespace Meta::Records::Json {
namespace {

struct Row {
    int32_t Place = 0;
    static constexpr auto Fields() { return std::make_tuple(Field("Place", &Row::Place)); }
};

struct Room {
    std::optional<std::vector<Row>> Players;
    static constexpr auto Fields() { return std::make_tuple(Field("Players", &Room::Players)); }
};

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
        ASSERT_EQ(room.Players.has_value(), c.Rows.has_value());
        if (c.Rows) {
            EXPECT_EQ(room.Players->size(), *c.Rows);
        }
        EXPECT_EQ(Write(room), c.Written);
    }
}

TEST(RecordJsonTest, AListThatMayBeNoneRefusesAnythingElse) {
    for (const char* text : {R"({"Players":{}})", R"({"Players":[{"Place":"x"}]})", R"({"Players":3})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read<Room>(text), Ember::FormatException);
    }
}

}  // namespace
}  // namespace Meta::Records::Json
