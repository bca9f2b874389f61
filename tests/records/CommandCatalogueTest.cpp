/*
 * Holds the compiled command records against the text catalogue, row by row, and pins details of
 * their JSON form. CatalogueRows parses the list, CheckAll pairs row n with the nth type in
 * CommandCatalogue, and CheckCommand compares names and fields before a JSON round trip on a
 * record that Fill has populated. The pairing is by position, so the catalogue and the type list
 * must keep the same order. The remaining tests cover spellings, number forms and rejected input.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/CommandCatalogue.h"
#include "records/RecordJson.h"

namespace {

using namespace Meta::CommandProcessor;
namespace Json = Meta::Records::Json;

struct Row {
    std::string name;
    std::vector<std::string> fields;
};

// Strips spaces only, not tabs. For "  a b " the first and last other characters sit at 2 and 4,
// so three characters, "a b", are kept. Blank input gives an empty string, since find_first_not_of
// finds nothing.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The catalogue list the records are generated from.
std::vector<Row> CatalogueRows() {
    // The path is relative, so the test must run from the directory that holds tools.
    std::ifstream in("tools/meta/command_catalogue.txt");
    EXPECT_TRUE(in.good());
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        for (std::string cell; std::getline(cellStream, cell, '|');) {
            cells.push_back(Trim(cell));
        }
        // The first cell is the command name and the fourth holds the fields; at() throws on a row
        // with fewer than four cells.
        Row row{cells.at(0), {}};
        if (cells.at(3) != "-") {
            std::stringstream fieldStream(cells[3]);
            for (std::string field; std::getline(fieldStream, field, ';');) {
                // Keeps what stands before the colon, so a cell "Option:int; Key:string" gives
                // Option and Key. A field without a colon is kept whole.
                row.fields.push_back(Trim(field.substr(0, field.find(':'))));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// T::Fields() returns a tuple of descriptors; the comma fold visits them in declaration order,
// which the comparisons with the catalogue rely on.
template <class T>
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    std::apply([&](const auto&... f) { (names.emplace_back(f.Name), ...); }, T::Fields());
    return names;
}

// A value unlike the default for every field type the commands use.
template <class V>
void Fill(V& v, int seed) {
    // bool and int64_t are also integral types, so they must be tested before the general integral
    // branch.
    if constexpr (std::is_same_v<V, bool>) {
        v = true;
    } else if constexpr (std::is_enum_v<V>) {
        // The seed grows with the row, so the number may match no enumerator; that is fine here
        // because enumerations travel as plain numbers.
        v = static_cast<V>(2 + seed);
    } else if constexpr (std::is_same_v<V, int64_t>) {
        // Needs more than 32 bits, so a narrowing read or write would change the text.
        v = (int64_t{1} << 40) + seed;
    } else if constexpr (std::is_integral_v<V>) {
        v = -7 - seed;
    } else if constexpr (std::is_same_v<V, float>) {
        v = 1.5F;
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::optional<std::string>>) {
        // The two escaped bytes are one UTF-8 letter, which puts non-ASCII text through the round
        // trip.
        v = "text \xC3\xA9 " + std::to_string(seed);
    } else if constexpr (std::is_same_v<V, Meta::Vector3>) {
        v = Meta::Vector3{1.0F, -2.5F, 0.25F};
    } else if constexpr (Json::IsVector<V>::value) {
        v.resize(2);
        // Different seeds keep integer elements apart: with seed 5 they become -13 and -14.
        Fill(v[0], seed + 1);
        Fill(v[1], seed + 2);
    } else if constexpr (Json::IsOptional<V>::value) {
        v.emplace();
        Fill(*v, seed);
    } else if constexpr (Json::IsSharedPtr<V>::value) {
        v = std::make_shared<typename V::element_type>();
        Fill(*v, seed);
    } else if constexpr (Json::IsStringMap<V>::value) {
        std::remove_cvref_t<decltype(v.Item(std::string()))> item{};
        Fill(item, seed);
        // Keys go in as "b" then "a", out of alphabetical order.
        v.SetItem("b", item);
        v.SetItem("a", item);
    } else {
        int i = 0;
        // A nested record or a command is filled through its own descriptors. The counter gives
        // each field its own seed, so two integer fields swapped by mistake would show.
        std::apply([&](const auto&... f) { (Fill(v.*(f.Member), seed + i++), ...); }, V::Fields());
    }
}

template <class T>
void CheckCommand(const Row& row, int index) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(T::CommandName, row.name) << "row " << index + 1;
    EXPECT_EQ(Ember::ShortTypeName(Ember::TypeName<T>()), row.name);
    EXPECT_EQ(FieldNames<T>(), row.fields);

    T filled{};
    Fill(filled, index);
    const std::string text = Json::Write(filled);
    // Comparing texts spares the commands an equality operator.
    EXPECT_EQ(Json::Write(Json::Read<T>(text)), text);
    // Members in catalogue order.
    const auto object = boost::json::parse(text).as_object();
    std::vector<std::string> members;
    for (const auto& m : object) {
        members.emplace_back(m.key());
    }
    EXPECT_EQ(members, row.fields);
    // Every member missing: every default kept.
    EXPECT_EQ(Json::Write(Json::Read<T>("{}")), Json::Write(T{}));
}

template <class... Commands>
void CheckAll(const std::vector<Row>& rows, CommandList<Commands...>) {
    // Must come before the loop: rows are indexed by type position, and a shorter list would be
    // read past its end.
    ASSERT_EQ(rows.size(), sizeof...(Commands));
    int index = 0;
    (
        [&] {
            // The fold calls this lambda once per type, left to right, so index stays in step with
            // the pack.
            CheckCommand<Commands>(rows[static_cast<size_t>(index)], index);
            ++index;
        }(),
        ...);
}

TEST(CommandCatalogue, EveryRowHasItsNameFieldsAndJsonForm) {
    EXPECT_EQ(CommandCatalogue::Count, 139);
    CheckAll(CatalogueRows(), CommandCatalogue{});
}

TEST(CommandCatalogue, NamesAndFieldsThatAreEasyToGetWrong) {
    EXPECT_EQ(Commands::Cheats::CheatAddBattlePassExperience::CommandName, "CheatAddBattlePassExperience");
    // These spellings are part of the JSON form, so they must stay exactly as they are.
    EXPECT_EQ(FieldNames<Commands::Offers::OfferPayoutCommand>(),
              (std::vector<std::string>{"sku", "OfferConfigKey"}));
    EXPECT_EQ(FieldNames<Commands::ExpeditionChest::ExpeditionChestPickCommand>(),
              (std::vector<std::string>{"Option", "LuckyCardMeat"}));
    EXPECT_EQ(FieldNames<Commands::LuckyChest::LuckyChestPickCommand>(),
              (std::vector<std::string>{"Option", "LuckyCardMeat"}));
}

TEST(CommandJson, ShapesOfTheWrittenText) {
    EXPECT_EQ(Json::Write(Commands::NewDayCommand{}), "{}");
    EXPECT_NO_THROW(Json::Read<Commands::NewDayCommand>("{}"));

    const Commands::Player::SetFlagPositionCommand flag(Meta::Vector3{1.0F, 0.5F, -2.0F});
    // Floats are written with an exponent, 0.5 as 5E-1, while the reader also takes the plain form
    // below.
    EXPECT_EQ(Json::Write(flag), R"({"Position":{"X":1E0,"Y":5E-1,"Z":-2E0}})");
    const auto back =
        Json::Read<Commands::Player::SetFlagPositionCommand>(R"({"Position":{"X":1,"Y":0.5,"Z":-2}})");
    EXPECT_EQ(back.Position, flag.Position);

    // Enumerations as numbers, absent strings as null.
    Commands::Battle::BattleStartedCommand started;
    started.Mode = Meta::Modes::BattleMode::Arena;
    EXPECT_EQ(Json::Write(started), R"({"Mode":3})");
    EXPECT_EQ(Json::Write(Commands::Profile::SetNicknameCommand{}), R"({"Nickname":null})");

    // The read-only mode is read back like any other field.
    const auto autoBattle = Json::Read<Commands::ConsumeAutoBattleCommand>(R"({"Mode":4})");
    EXPECT_EQ(autoBattle.Mode, Meta::Modes::BattleMode::HonorHunt);
}

TEST(CommandJson, UnreadableTextFailsWithAClearError) {
    using Squad = Commands::Squads::SquadMoveFromInventoryWithLogicCommand;
    // In turn: no text, a cut-off object, an array at the top, text for a number, a fraction,
    // 2^32, which is one past the unsigned 32-bit range, and a number for a bool.
    const char* bad[] = {
        "",
        "{",
        "[]",
        R"({"SquadId":"one"})",
        R"({"SquadId":1.5})",
        R"({"SquadId":4294967296})",
        R"({"AllowMerge":1})",
    };
    for (const char* text : bad) {
        EXPECT_THROW(Json::Read<Squad>(text), Ember::FormatException) << text;
    }
    // A null number and an unknown member are both accepted, and reading goes on to the members
    // after them.
    EXPECT_EQ(Json::Read<Squad>(R"({"SquadId":null,"Unknown":true,"PriorityCell":3})").PriorityCell, 3);
}

}  // namespace
