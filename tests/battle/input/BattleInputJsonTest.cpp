/*
 * Pins down the JSON form of recorded battle input and of battle descriptions by writing values
 * through one shared serializer, comparing the text and reading it back. Input is an ordered map
 * from step number to that step's commands, and a command's concrete class travels in a "$type"
 * member. Unknown names, repeated members and damaged text must fail with errors that say what is
 * wrong or where. One test leaves JSON aside and runs commands against a fake battle found through
 * a service locator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "battle/input/CommandLog.h"
#include "battle/input/AutoUseAbilityCommand.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/PlaceFlagCommand.h"
#include "battle/input/UseAbilityCommand.h"
#include "math/OrderedDictionary.h"
#include "records/modes/BattleInfo.h"
#include "services/ServiceLocatorCore.h"

using Battle::AutoUseAbilityCommand;
using Battle::IBattleCommand;
using Battle::PlaceFlagCommand;
using Battle::UseAbilityCommand;
using Battle::Utils::JsonConverters::BattleInfoJsonSettings;
using Battle::Utils::OrderedCollections::OrderedDictionary;
using FixMath::F64;
using FixMath::F64Vec3;

namespace {

using Input = OrderedDictionary<int32_t, std::vector<std::shared_ptr<IBattleCommand>>>;

const auto& Json() { return BattleInfoJsonSettings::Serializer(); }

TEST(BattleInputJson, WritesBareTypeNamesFirst) {
    Input input;
    input.Add(7, {std::make_shared<AutoUseAbilityCommand>(true), std::make_shared<UseAbilityCommand>("fireball")});
    // Fixed-point numbers are written as their raw value in quotes, with 1.0 being 2^32: x = 1
    // becomes "4294967296" and z = -Half becomes "-2147483648".
    input.Add(120, {std::make_shared<PlaceFlagCommand>(F64Vec3(1, 0, -F64::Half))});
    const std::string json = Json().Serialize(input);
    EXPECT_EQ(json,
              R"({"7":[{"$type":"AutoUseAbilityCommand","AutoUse":true},{"$type":"UseAbilityCommand","Key":"fireball"}],)"
              R"("120":[{"$type":"PlaceFlagCommand","Position":{"x":"4294967296","y":"0","z":"-2147483648"}}]})");

    const Input back = Json().Deserialize<Input>(json);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Keys()[0], 7);  // file order
    const auto& step7 = back[7];
    ASSERT_EQ(step7.size(), 2u);
    // A null result here would mean that "$type" was not turned back into the right class, so each
    // cast is asserted before its pointer is used.
    const auto* autoUse = dynamic_cast<const AutoUseAbilityCommand*>(step7[0].get());
    ASSERT_NE(autoUse, nullptr);
    EXPECT_TRUE(autoUse->AutoUse());
    const auto* use = dynamic_cast<const UseAbilityCommand*>(step7[1].get());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->Key(), "fireball");
    const auto* flag = dynamic_cast<const PlaceFlagCommand*>(back[120][0].get());
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Position(), F64Vec3(1, 0, -F64::Half));
    // Writing the copy again compares keys, order and members in one go, including what the casts
    // above did not look at.
    EXPECT_EQ(Json().Serialize(back), json);
}

TEST(BattleInputJson, TypeNamesOutsideTheTableFail) {
    try {
        Json().Deserialize<Input>(R"({"1":[{"$type":"DropAllCommand","Key":"x"}]})");
        FAIL() << "expected a failure";
    } catch (const Ember::FormatException& e) {
        // The message has to carry the unknown name. The lookup failure behind it is kept as the
        // inner exception and rethrown here so that its type can be tested.
        EXPECT_NE(std::string(e.what()).find("DropAllCommand"), std::string::npos);
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), Ember::KeyNotFoundException);
    }
    EXPECT_THROW(Json().Deserialize<Input>(R"({"1":[{"Key":"x"}]})"), Ember::FormatException);  // no "$type"

    // Implements the interface but has no entry in the table of type names. Writing it has to
    // fail, and there the lookup failure arrives directly as KeyNotFoundException, whereas reading
    // wraps it in a FormatException.
    class RogueCommand final : public IBattleCommand {
    public:
        void Execute(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    };
    Input input;
    input.Add(1, {std::make_shared<RogueCommand>()});
    EXPECT_THROW(Json().Serialize(input), Ember::KeyNotFoundException);
}

// The battle description carries no "$type": its declared and actual types agree.
struct BattleInfoShell {
    int32_t Seed = 0;
    F64 Speed;
    F64Vec3 Spawn;
    std::string LocationKey;

    // Pairs each JSON name with its field. The expected text below lists the members in the order
    // of this tuple, so moving an entry breaks the comparison.
    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("Seed", &BattleInfoShell::Seed),
                               JsonConverters::Member("Speed", &BattleInfoShell::Speed),
                               JsonConverters::Member("Spawn", &BattleInfoShell::Spawn),
                               JsonConverters::Member("LocationKey", &BattleInfoShell::LocationKey));
    }
};

TEST(BattleInputJson, BattleDescriptionUsesTheSameForms) {
    // Filled by position, in the order the fields are declared. In the text Half is 2^31 =
    // 2147483648, and y = 2 is 2 * 2^32 = 8589934592.
    const BattleInfoShell info{42, F64::Half, F64Vec3(0, 2, 0), "forest"};
    const std::string json = Json().Serialize(info);
    EXPECT_EQ(json, R"({"Seed":42,"Speed":"2147483648","Spawn":{"x":"0","y":"8589934592","z":"0"},"LocationKey":"forest"})");
    const auto back = Json().Deserialize<BattleInfoShell>(json);
    EXPECT_EQ(back.Seed, 42);
    EXPECT_EQ(back.Speed, F64::Half);
    EXPECT_EQ(back.Spawn, info.Spawn);
    EXPECT_EQ(back.LocationKey, "forest");
}

TEST(BattleInputJson, BattleRecordReadsAndWritesAsWithDefaultSettings) {
    Meta::Modes::BattleInfo info;
    info.Mode = Meta::Modes::BattleMode::Campaign;
    info.CampaignLevel = 4;
    info.PlayerSquad = Meta::Modes::PvpFormationSquad({Meta::Army::SquadData(1, "footman_1", 2, 24)}, std::nullopt,
                                                      std::nullopt, std::nullopt,
                                                      Meta::Modes::PvpFormationSquad::ModifierMap());
    // The record's own writer is the reference: the shared serializer has to produce the same
    // text, and read that text back to an equal record.
    const std::string text = info.ToJsonString();
    EXPECT_EQ(Json().Serialize(info), text);
    EXPECT_EQ(Json().Deserialize<Meta::Modes::BattleInfo>(text), info);
}

TEST(BattleInputJson, ModeReadsByNameOrNumberAndIsWrittenAsItsNumber) {
    using Meta::Modes::BattleInfo;
    using Meta::Modes::BattleMode;
    struct Case {
        const char* json;
        BattleMode mode;
    };
    for (const Case& c : {Case{R"({"Mode":"AutoTestBoss"})", BattleMode::AutoTestBoss},
                          Case{R"({"Mode":10})", BattleMode::AutoTestBoss}, Case{R"({"Mode":"None"})", BattleMode::None},
                          Case{R"({"Mode":"TournamentPvP"})", BattleMode::TournamentPvP}}) {
        EXPECT_EQ(Json().Deserialize<BattleInfo>(c.json).Mode, c.mode) << c.json;
    }
    BattleInfo info;
    info.Mode = BattleMode::AutoTest;
    // Reading takes a name or a number, but writing gives the number, 9 for AutoTest.
    EXPECT_NE(Json().Serialize(info).find(R"("Mode":9)"), std::string::npos);

    // An unknown name is named in the error; names are case-sensitive.
    for (const char* name : {"Skirmish", "autotest"}) {
        try {
            // Builds texts such as {"Mode":"Skirmish"}. If one is accepted, ADD_FAILURE lets the
            // loop go on to the next name, where FAIL would leave the test.
            Json().Deserialize<BattleInfo>(std::string(R"({"Mode":")") + name + "\"}");
            ADD_FAILURE() << name;
        } catch (const Ember::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Json().Deserialize<BattleInfo>(R"({"Mode":true})"), Ember::FormatException);
}

// Implements both input interfaces and notes each call as text in one list, so the order of calls
// across the two interfaces can be compared as well.
class FakeBattle final : public Battle::IPlayerAbilitiesInput, public Battle::IFlagPositionInput {
public:
    void SetAutoUseAbilities(bool autoUse) override { calls.push_back(autoUse ? "auto on" : "auto off"); }
    void UsePlayerAbility(const std::string& key) override { calls.push_back("use " + key); }
    void SetFlagPosition(F64Vec3 position) override { calls.push_back("flag " + position.ToString()); }
    std::vector<std::string> calls;
};

TEST(BattleCommands, ExecuteReachesTheBattle) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto battle = std::make_shared<FakeBattle>();
    locator.Register<Battle::IPlayerAbilitiesInput>(battle);
    locator.Register<Battle::IFlagPositionInput>(battle);
    AutoUseAbilityCommand(false).Execute(locator);
    UseAbilityCommand("heal").Execute(locator);
    PlaceFlagCommand(F64Vec3(1, 2, 3)).Execute(locator);
    EXPECT_EQ(battle->calls, (std::vector<std::string>{"auto off", "use heal", "flag (1, 2, 3)"}));

    Meta::Core::ServiceLocation::ServiceLocatorCore empty;
    // With nothing registered the command must fail rather than be dropped silently; the type of
    // the exception is left open.
    EXPECT_ANY_THROW(UseAbilityCommand("heal").Execute(empty));
}


TEST(BattleInputJson, DamagedCommandLogsAndRecordsSayWhere) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        if (bad.Name == "empty") continue;  // "The command log is empty."
        try {
            Battle::ReadCommandLog(bad.Text);
            ADD_FAILURE() << bad.Name << " was read";
        } catch (const Ember::FormatException& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so this is a
            // starts-with test. The fault itself may stand anywhere after that.
            EXPECT_EQ(message.rfind("The command log is not valid JSON: line ", 0), 0u) << bad.Name << ": " << message;
            EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
        }
        // The token reader keeps numbers as text: 1e999 in a member nobody reads fills no field.
        if (bad.Name == "1e999" || bad.Name == "-1e999") continue;
        try {
            BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
                bad.Text, "arena.json");
            ADD_FAILURE() << bad.Name << " was read";
        } catch (const Ember::Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind("arena.json: line ", 0), 0u) << bad.Name << ": " << e.what();
        }
    }
    // The same step twice in one log is an error; the two lists are neither merged nor does the
    // last one win.
    EXPECT_THROW(Battle::ReadCommandLog("{\"120\": [], \"120\": []}"), Ember::FormatException);
    try {
        BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
            "{\"LocationKey\": \"a\",\n\"LocationKey\": \"b\"}", "arena.json");
        ADD_FAILURE() << "read";
    } catch (const Ember::FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "arena.json: line 2, column 13, member LocationKey: duplicate member");
    }
}

}  // namespace
