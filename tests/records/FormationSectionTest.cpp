/*
 * Tests that the formation section's hash follows its content and survives a save. Fill builds one
 * standard section with a complete slot and a nearly empty one; the tests alter it, or send it
 * through Reload, and compare hashes from HashEncoder. Further tests read the default data file
 * and the unlock command's JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "records/RecordJson.h"
#include "records/army/ArmyCommands.h"
#include "records/army/FormationSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::SaveData::Formations::FormationDataEntry;
using Meta::Managers::SaveData::Formations::FormationSaveData;
using Meta::Managers::SaveData::Formations::FormationSquad;
using Meta::Utils::Serialization::HashEncoder;
namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;

// Read hands back an owning pointer to a base type. release() gives up that ownership and the new
// unique_ptr takes it at once; the downcast holds because the same section type was named in the
// Read call.
std::unique_ptr<FormationSaveData> Reload(const FormationSaveData& section) {
    auto read = SaveDataFile::Read<FormationSaveData>(SaveDataFile::Write<FormationSaveData>(section));
    return std::unique_ptr<FormationSaveData>(static_cast<FormationSaveData*>(read.release()));
}

// The second slot gets only its key, so unset optional members are hashed and saved alongside set
// ones. Callers pass a fresh section, as slots are appended.
void Fill(FormationSaveData& section) {
    auto first = std::make_shared<FormationDataEntry>("formation_0");
    first->SetName(std::string("Vanguard"));
    first->MutableSquads() = {{3, 10}, {7, 2}};
    first->SetHeroId(std::string("mira"));
    first->SetHeroPointId(2);
    section.Formations.push_back(first);
    section.Formations.push_back(std::make_shared<FormationDataEntry>("formation_3"));
    section.CurrentFormationId = "formation_0";
}

TEST(FormationSection, EveryMemberOfEverySlotTakesPartInTheHash) {
    HashEncoder encoder;
    FormationSaveData section;
    const int32_t fresh = encoder.CalcHash(section);
    Fill(section);
    const int32_t filled = encoder.CalcHash(section);
    EXPECT_NE(filled, fresh);

    // The unary plus turns each captureless lambda into a plain function pointer. Without it every
    // lambda has its own type and the braced list could not be deduced.
    const auto changes = {
        +[](FormationSaveData& s) { s.CurrentFormationId = "formation_3"; },
        +[](FormationSaveData& s) { s.Formations[0]->SetName(std::nullopt); },
        +[](FormationSaveData& s) { s.Formations[0]->MutableSquads()[1] = FormationSquad(7, 3); },
        +[](FormationSaveData& s) { s.Formations[0]->MutableSquads()[1] = FormationSquad(8, 2); },
        +[](FormationSaveData& s) { s.Formations[0]->SetHeroId(std::string("bram")); },
        +[](FormationSaveData& s) { s.Formations[0]->SetHeroPointId(3); },
        +[](FormationSaveData& s) { s.Formations.pop_back(); },
    };
    int index = 0;
    for (const auto change : changes) {
        // Each change starts from a newly filled section, so the hash differs by that one change
        // alone. Squad {7, 2}, for instance, becomes {7, 3} in one case and {8, 2} in another,
        // which covers its two numbers separately.
        FormationSaveData changed;
        Fill(changed);
        change(changed);
        EXPECT_NE(encoder.CalcHash(changed), filled) << index++;
    }
}

TEST(FormationSection, HashesTheSameAfterASaveAndReload) {
    HashEncoder encoder;
    FormationSaveData section;
    Fill(section);
    const auto reloaded = Reload(section);
    EXPECT_EQ(encoder.CalcHash(*reloaded), encoder.CalcHash(section));
    // Equal text after a second write also catches a member that is saved but left out of the
    // hash.
    EXPECT_EQ(SaveDataFile::Write<FormationSaveData>(*reloaded), SaveDataFile::Write<FormationSaveData>(section));
    ASSERT_EQ(reloaded->Formations.size(), 2U);
    EXPECT_EQ(reloaded->Formations[0]->Squads(), section.Formations[0]->Squads());
    // A name that was never set must come back as absent, not as empty text.
    EXPECT_FALSE(reloaded->Formations[1]->Name().has_value());

    // A null slot in a file is dropped rather than kept as a hole.
    const auto read = SaveDataFile::Read<FormationSaveData>(
        R"({"Formations":[null,{"Key":"a","Squads":[{"SquadId":4,"FieldPosition":9}]}],"CurrentFormationId":"a"})");
    const auto& typed = static_cast<const FormationSaveData&>(*read);
    ASSERT_EQ(typed.Formations.size(), 1U);
    EXPECT_EQ(typed.Formations[0]->Squads(), (std::vector<FormationSquad>{{4, 9}}));
}

TEST(FormationSection, TheNewPlayerDefaultReadsAsAFreshSection) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/formationData.json");
    // Stops here if the file can't be opened, before its text is parsed.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    HashEncoder encoder;
    const FormationSaveData fresh;
    EXPECT_EQ(encoder.CalcHash(*SaveDataFile::Read<FormationSaveData>(text.str())), encoder.CalcHash(fresh));
}

TEST(FormationSection, TheUnlockCommandCarriesItsAnalytics) {
    using Meta::CommandProcessor::Commands::Formations::FormationUnlockCommand;
    const auto command = Meta::Records::Json::Read<FormationUnlockCommand>(
        R"({"FormationKey":"f","AnalyticsData":{"Reason":2,"LevelReached":5,"CurrencyAmount":-1}})");
    // Reason travels as the number 2 and must become LevelReached; the amount of -1 must keep its
    // sign both ways.
    EXPECT_EQ(command.AnalyticsData,
              Meta::Army::FormationAnalyticsData(Meta::Army::FormationUnlockReason::LevelReached, 5, -1));
    EXPECT_EQ(Meta::Records::Json::Write(command),
              R"({"FormationKey":"f","AnalyticsData":{"Reason":2,"LevelReached":5,"CurrencyAmount":-1}})");
}

}  // namespace
