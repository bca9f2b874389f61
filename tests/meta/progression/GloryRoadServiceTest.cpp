// The glory road: the experience follows the army rating while the road is unlocked, claims
// count against the best rating ever reached, and the searches the window scrolls with.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "BattlePassFixture.h"
#include "config/economy/GloryRoadConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/progression/processors/GloryRoadGatherRewardCommandProcessor.h"
#include "records/MetaSaveDataList.h"
#include "records/RecordJson.h"
#include "records/economy/NamedRewardsSaveData.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::GloryRoadService;
using Meta::Managers::SaveData::MetaSaveDataList;

// The section written and read again through its registered type.
template <class S>
auto ReadBack(const std::string& name, const S& section) {
    // Finds the type by its saved path, then writes and reads the section with that type's own
    // functions. The result is pointer-like, and callers dereference it.
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (std::string(type.Entry.SavablePath) == name) return type.Read(type.Write(section));
    }
    // A misspelt or unregistered name ends the test here with the name in the message.
    throw std::runtime_error("no section " + name);
}
using Meta::Managers::SaveData::GloryRoadManagerSaveData;
using namespace Meta::BusEvents;

// Replaces the real calculation with a number that each test sets before an update.
struct Rating final : Meta::Managers::ArmyPowerCalculator {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    int32_t CalculatePlayerRating() override { return value; }
    int32_t value = 0;
};

// Builds one table row as JSON text. Level(2, 50) gives the key "gr2" with Power 50, and the last
// two arguments mark a row with a named reward and a shortcut.
inline std::string Level(int index, int power, const std::string& named = "", bool shortcut = false) {
    const std::string key = "gr" + std::to_string(index);
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "Power": )" + std::to_string(power) +
           R"(, "RewardId": "reward_gold_small", "NamedReward": ")" + named + R"(", "IsShortcut": )" +
           (shortcut ? "true" : "false") + R"(, "PlacementStyle": "", "EffectStyle": ""})";
}

// Puts a road of five levels, starting at 0, 50, 120, 300 and 500, on top of the battle pass
// fixture. The number in each key equals the level once the rows are ordered by power.
struct GloryRoadTest : ::testing::Test, BattlePassTesting::BattlePasses {
    GloryRoadTest() {
        // Table order differs from power order on purpose.
        config.SetTable("gloryRoad", "{" + Level(3, 120) + ",\n" + Level(1, 0) + ",\n" + Level(2, 50) + ",\n" +
                                         Level(4, 300, "glory_road_ash_mage", true) + ",\n" + Level(5, 500) + "}");
        real = std::make_shared<GloryRoadService>();
        // In front of the pass fixture's recording stand-in.
        locator.Wrap<GloryRoadService>(std::function<std::shared_ptr<GloryRoadService>()>([this] { return real; }));
        EXPECT_EQ(locator.GetInstance<GloryRoadService>(), real);
        locator.Register<Meta::Managers::ArmyPowerCalculator>(
            std::function<std::shared_ptr<Meta::Managers::ArmyPowerCalculator>()>([this] { return rating; }));
    }

    GloryRoadService& Road() { return *real; }
    GloryRoadManagerSaveData& Save() { return Section<GloryRoadManagerSaveData>(); }
    void Unlock() {
        Get<Meta::Managers::ContentManager>().Unlock(*config->ContentTable()->Item("glory_road"));
    }
    // Runs the claim through the command processor, so the tests cover that path as well as the
    // service.
    void Claim(int32_t level) {
        Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommandProcessor processor;
        processor.Initialize(locator);
        // A refused claim comes back as a faulted result. It has to be turned into an exception
        // here, or ExpectFailure would have nothing to catch.
        processor.Process(Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommand(level))
            .ThrowIfFaulted();
    }
    // Keeps the order on the bus and drops other messages, such as those from unlocking or
    // rewards.
    std::vector<std::type_index> RoadEvents() {
        std::vector<std::type_index> types;
        for (const auto& type : bus->Types()) {
            if (type == typeid(EventGloryRoadExperienceChanged) || type == typeid(EventGloryRoadMaxExperienceChanged) ||
                type == typeid(EventGloryRoadLevelChanged))
                types.push_back(type);
        }
        return types;
    }
    void ExpectFailure(int32_t level, const std::string& message) {
        try {
            Claim(level);
            ADD_FAILURE() << message;
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }

    // Set up before the constructor body runs. The locator's factory hands out this same object,
    // so changing value is enough to change the rating.
    std::shared_ptr<Rating> rating = std::make_shared<Rating>();
    std::shared_ptr<GloryRoadService> real;
};

TEST_F(GloryRoadTest, NothingUpdatesWhileLockedAndTheUnlockStartsTheRoad) {
    Road().InitializeSystem();
    rating->value = 200;
    // While the road is locked this call saves nothing and publishes nothing, even with a rating
    // of 200.
    Road().UpdateExperience();
    EXPECT_EQ(Save().Experience, 0);
    EXPECT_TRUE(RoadEvents().empty());
    EXPECT_FALSE(Road().IsAvailable());

    Unlock();
    EXPECT_TRUE(Road().IsAvailable());
    // There was no UpdateExperience after the unlock: unlocking by itself takes over the current
    // rating.
    EXPECT_EQ(Save().Experience, 200);
    EXPECT_EQ(Save().MaxReachedExperience, 200);
    // 200 lies between 120 and 300, hence level 3.
    EXPECT_EQ(Road().GetCurrentLevel(), 3);
    EXPECT_EQ(Road().CurrentMaxLevel(), 5);
    EXPECT_EQ(Road().GetExperienceForLevel(3), 120);
    EXPECT_EQ(Road().GetExperienceForLevel(6), -1);
    EXPECT_EQ(Road().GetExperienceForNextLevel(3), 300);
    // The last level has no next one and answers with its own threshold.
    EXPECT_EQ(Road().GetExperienceForNextLevel(5), 500);
    // 200 minus the 120 at which level 3 starts.
    EXPECT_EQ(Road().GetCurrentLevelExperience(), 80);

    // A revoked unlock leaves it running.
    Get<Meta::Managers::ContentManager>().RevokeUnlock("glory_road");
    rating->value = 210;
    Road().UpdateExperience();
    EXPECT_EQ(Save().Experience, 210);
}

TEST_F(GloryRoadTest, TheMaximumKeepsReachedLevelsAndOnlyARecordLevelIsAnnounced) {
    // The save begins with a best rating of 120, which is level 3, before any update runs.
    Save().MaxReachedExperience = 120;
    Save().Experience = 120;
    Unlock();
    bus->messages.clear();

    // 60 is below the best of 120, so only the experience moves: the current level reads 2 while
    // the reached level stays 3.
    rating->value = 60;
    Road().UpdateExperience();
    EXPECT_EQ(RoadEvents(), std::vector<std::type_index>{typeid(EventGloryRoadExperienceChanged)});
    EXPECT_EQ(Road().GetCurrentLevel(), 2);
    EXPECT_EQ(Road().GetMaxReachedLevel(), 3);
    // Level 3 is above the current level but was reached before, so the claim goes through.
    Claim(3);
    EXPECT_TRUE(Road().IsRewardGathered(3));

    bus->messages.clear();
    // 300 beats the old best and lifts the reached level from 3 to 4, so all three events come,
    // the new maximum first.
    rating->value = 300;
    Road().UpdateExperience();
    EXPECT_EQ(RoadEvents(), (std::vector<std::type_index>{typeid(EventGloryRoadMaxExperienceChanged),
                                                          typeid(EventGloryRoadExperienceChanged),
                                                          typeid(EventGloryRoadLevelChanged)}));
    const auto levels = bus->All<EventGloryRoadLevelChanged>();
    // The previous level is the best one reached, 3, and not the current level 2 from just before
    // the update.
    EXPECT_EQ(levels[0]->PrevLevel, 3);
    EXPECT_EQ(levels[0]->CurrentLevel, 4);
    EXPECT_EQ(bus->All<EventGloryRoadMaxExperienceChanged>()[0]->MaxExperience, 300);
}

TEST_F(GloryRoadTest, ClaimsAreCheckedBeforeAnyChangeAndTheSearchesSkipGatheredLevels) {
    // Enough for all five levels, so the refusals that follow do not come from a lack of rating.
    Save().MaxReachedExperience = 500;
    Unlock();
    ExpectFailure(0, "Invalid glory road level 0");
    Claim(2);
    Claim(4);
    ExpectFailure(2, "Reward is already gathered, level 2");
    // The refused second claim of level 2 added no duplicate.
    EXPECT_EQ(Save().GatheredRewards, (std::vector<int32_t>{2, 4}));
    const auto gathered = bus->All<EventGloryRoadRewardGathered>();
    ASSERT_EQ(gathered.size(), 2U);
    EXPECT_EQ(gathered[1]->Level, 4);
    EXPECT_EQ(gathered[1]->Config->Key(), "gr4");

    // Levels 1, 3 and 5 are open, and the search returns the highest of them.
    EXPECT_EQ(Road().GetFirstEligibleRewardLevel(), 5);
    // "Next" walks down from 4 to 3, while "Prev" walks up to 5. Swapping the two would turn the
    // scrolling around.
    EXPECT_EQ(Road().GetNextFirstEligibleRewardLevel(4), (std::pair<int32_t, bool>{3, true}));
    EXPECT_EQ(Road().GetPrevFirstEligibleRewardLevel(4), (std::pair<int32_t, bool>{5, true}));
    // From position 0 the answer is level 0, not the open level 1.
    EXPECT_EQ(Road().GetPrevFirstEligibleRewardLevel(0), (std::pair<int32_t, bool>{0, true}));
    EXPECT_EQ(Road().CountEligibleRewards(), 3);
    EXPECT_TRUE(Road().HasAnyEligibleRewards());
    // Level 4 is the only row with a named reward, and it has been claimed, so no special level is
    // left.
    EXPECT_EQ(Road().GetFirstEligibleSpecialRewardLevel(), 0);
    EXPECT_TRUE(Road().GetSpecialRewards().empty());

    // Lowers the best to level 3 directly in the save. The next claim is checked against this
    // value, not against one remembered earlier.
    Save().MaxReachedExperience = 120;
    ExpectFailure(5, "Level is not enough, requested: 5, current: 3");
    EXPECT_EQ(Save().GatheredRewards, (std::vector<int32_t>{2, 4}));
}

TEST_F(GloryRoadTest, AGatheredLevelWithoutItsNamedRewardIsClaimableAfterTheNextStart) {
    Save().MaxReachedExperience = 300;
    Unlock();
    Claim(4);
    // Claiming the level also registers its named reward; this link is what the restart below
    // compares.
    EXPECT_TRUE(Get<Meta::Managers::NamedRewardsManager>().Contains(
        *config->NamedRewardTable()->Item("glory_road_ash_mage")));
    // The named reward is lost (an older save), the claim stays.
    auto fresh = std::make_shared<GloryRoadService>();
    // Has to happen before the new service starts, because the mismatch is settled during its
    // start. The gathered mark of level 4 is left in place.
    Section<Meta::Managers::SaveData::NamedRewardsSaveData>().RegisteredRewards.clear();
    fresh->Initialize(locator);
    fresh->InitializeSystem();
    // The start gave up the mark because the named reward was gone, so the level counts as open
    // again.
    EXPECT_FALSE(fresh->IsRewardGathered(4));
    EXPECT_EQ(fresh->GetFirstEligibleSpecialRewardLevel(), 4);
    EXPECT_EQ(fresh->GetSpecialRewards(), std::vector<int32_t>{4});
}

TEST_F(GloryRoadTest, TheSectionHashesItsContentAndReadsBackAlike) {
    Save().Experience = 60;
    Save().MaxReachedExperience = 120;
    // All three fields hold values other than their defaults, so a field lost in writing or
    // reading would change the hash.
    Save().GatheredRewards = {1, 3};
    Meta::Utils::Serialization::HashEncoder encoder;
    const auto hash = encoder.CalcHash(Save());
    const auto read = ReadBack("gloryRoadManager", Save());
    // A new encoder must give the same hash for the section read back, so the result rests on the
    // content and not on the object or on earlier use of an encoder.
    EXPECT_EQ(Meta::Utils::Serialization::HashEncoder().CalcHash(*read), hash);
    Save().MaxReachedExperience = 121;
    // A change of one in a single field is enough to alter the hash.
    EXPECT_NE(Meta::Utils::Serialization::HashEncoder().CalcHash(Save()), hash);
}

}  // namespace
