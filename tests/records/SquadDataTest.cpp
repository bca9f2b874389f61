/*
 * Checks a single squad record and the section that holds the player's squads. The record is
 * compared by equality, hash code, text, JSON and state hash. The section keeps stored lists,
 * which go to the file, and run-time lists, which Initialize builds from them through a name
 * translation. OnSerializing carries the run-time lists back into the stored ones before a write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "records/RecordJson.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/army/SquadData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Army::SquadData;
using Meta::Managers::SaveData::PlayerSquadsSaveData;

TEST(SquadData, EqualByEveryFieldWithItsTextAndJsonForms) {
    const SquadData squad(3, "footman", 2, 17);
    EXPECT_EQ(squad, SquadData(squad));
    // Each of these differs from the squad in exactly one field, so an equality that skipped a
    // field would fail on the matching entry.
    for (const SquadData& other : {SquadData(4, "footman", 2, 17), SquadData(3, "footmen", 2, 17),
                                   SquadData(3, "footman", 3, 17), SquadData(3, "footman", 2, 16)}) {
        EXPECT_NE(squad, other) << other.ToString();
    }
    EXPECT_EQ(squad.GetHashCode(), SquadData(3, "footman", 2, 17).GetHashCode());
    // Extreme values wrap instead of overflowing.
    const SquadData extreme(std::numeric_limits<int32_t>::max(), "", std::numeric_limits<int32_t>::min(), -1);
    EXPECT_EQ(extreme.GetHashCode(), SquadData(extreme).GetHashCode());

    EXPECT_EQ(squad.ToString(), "Id: 3, Name: footman, Level: 2, FieldPosition: 17");
    const std::string text = boost::json::serialize(Meta::Records::Json::ToJsonObject(squad));
    EXPECT_EQ(text, R"({"Id":3,"Name":"footman","Level":2,"FieldPosition":17})");
    SquadData read;
    Meta::Records::Json::FromJsonObject(boost::json::parse(text), read, "squad");
    EXPECT_EQ(read, squad);

    Meta::Utils::Serialization::HashEncoder encoder;
    EXPECT_EQ(encoder.CalcHash(squad), encoder.CalcHash(SquadData(squad)));
    EXPECT_NE(encoder.CalcHash(squad), encoder.CalcHash(SquadData(3, "footmen", 2, 17)));
}

// Follows one section through its life: a write before Initialize, a load, edits to the run-time
// lists, a write, and a load that throws. The steps build on each other, so their order matters.
TEST(SquadsSaveData, RunTimeListsFollowTheTranslationsAndAFailedLoadKeepsThem) {
    PlayerSquadsSaveData data;
    data.StoredInventorySquads = {SquadData(0, "a_stored", 1, 0)};
    data.StoredBattlefieldSquads = {SquadData(7, "b_stored", 2, 5)};
    // Before a write translation is known the stored lists are written as they were read.
    data.OnSerializing();
    EXPECT_EQ(data.StoredInventorySquads[0].Name, "a_stored");

    // The two translations undo each other for one-letter names: "a_stored" is cut to "a" on load,
    // and "a" becomes "a_stored" again on write.
    const auto load = [](const std::string& name) { return name.substr(0, 1); };
    data.Initialize(load, [](const std::string& key) { return key + "_stored"; });
    ASSERT_EQ(data.InventorySquads.size(), 1U);
    // The stored Id 0 is replaced by a new one, 1, and the counter ends at that number. The
    // battlefield squad already has Id 7 and keeps it.
    EXPECT_EQ(*data.InventorySquads[0], SquadData(1, "a", 1, 0));
    EXPECT_EQ(*data.BattlefieldSquads[0], SquadData(7, "b", 2, 5));
    EXPECT_EQ(data.SquadDataIdCounter, 1);

    // The edits go to the run-time lists only. OnSerializing must then rebuild both stored lists,
    // so the cleared battlefield empties its stored list as well.
    data.InventorySquads[0]->Level = 4;
    data.BattlefieldSquads.clear();
    data.OnSerializing();
    EXPECT_EQ(data.StoredInventorySquads, (std::vector<SquadData>{SquadData(1, "a_stored", 4, 0)}));
    EXPECT_TRUE(data.StoredBattlefieldSquads.empty());

    data.StoredBattlefieldSquads = {SquadData(1, "c_stored", 1, 0)};
    EXPECT_THROW(data.Initialize(load, nullptr), Ember::GameLogicMetaException);
    // The values from before the failed load are still there: level 4, the emptied battlefield and
    // the counter at 1. Nothing of "c_stored" has reached the run-time lists.
    EXPECT_EQ(data.InventorySquads[0]->Level, 4);
    EXPECT_TRUE(data.BattlefieldSquads.empty());
    EXPECT_EQ(data.SquadDataIdCounter, 1);
}

}  // namespace
