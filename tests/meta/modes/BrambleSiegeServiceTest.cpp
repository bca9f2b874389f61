// Bramble Siege progress: chapter availability, first-clear rewards and stars, the reward
// tracks and their claims, premium unlocks and the game count.

#include "meta/modes/BrambleSiegeService.h"

#include <gtest/gtest.h>

#include "BrambleSiegeFixture.h"
#include "records/cheats/CheatCommands.h"
#include "records/serialization/HashEncoder.h"

namespace {

using BrambleSiegeTesting::World;
using Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeChapterVisitedCommand;
using Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeEnablePremiumCommand;
using Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeGatherRewardCommand;
using Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeSaveLastChapterCommand;
using Stars = std::vector<int32_t>;

// Finishes both locations of ch1 without earning a star, so whatever opens afterwards depends on
// completion and not on stars.
void WinChapter1(World& w) {
    w.Win("ch1_a");
    w.Win("ch1_b");
}

TEST(BrambleSiegeChapters, AvailabilityFollowsOrderCampaignLevelAndThePreviousChapter) {
    World w;
    auto& s = w.Service();
    EXPECT_TRUE(s.IsChapterAvailable(w.Chapter("ch1")));
    // Level 25 is below ch2's 30: a finished ch1 is not enough, one of ch2's own wins is.
    WinChapter1(w);
    EXPECT_FALSE(s.IsChapterAvailable(w.Chapter("ch2")));
    // The win is accepted although ch2 is not available at this point: completing a location does
    // not itself check the chapter.
    w.Win("ch2_a");
    EXPECT_TRUE(s.IsChapterAvailable(w.Chapter("ch2")));

    World fresh;
    // Now the level is high enough, which leaves the previous chapter as the remaining condition.
    // It needs both locations of ch1, as one win is not sufficient.
    fresh.AtLevel(30);
    EXPECT_FALSE(fresh.Service().IsChapterAvailable(fresh.Chapter("ch2")));
    fresh.Win("ch1_a");
    EXPECT_FALSE(fresh.Service().IsChapterAvailable(fresh.Chapter("ch2")));
    fresh.Win("ch1_b");
    EXPECT_TRUE(fresh.Service().IsChapterAvailable(fresh.Chapter("ch2")));

    // Past the chapter cap: locked and unavailable though ch3 is finished.
    fresh.Win("ch3_a");
    EXPECT_FALSE(fresh.Service().IsChapterLocked(fresh.Chapter("ch3")));
    // Locking looks at the cap alone: order 3 is within the limit of 3, order 4 is beyond it.
    EXPECT_TRUE(fresh.Service().IsChapterLocked(fresh.Chapter("ch4")));
    EXPECT_FALSE(fresh.Service().IsChapterAvailable(fresh.Chapter("ch4")));
}

TEST(BrambleSiegeChapters, TheModeOpensWithItsContent) {
    World w;
    EXPECT_FALSE(w.Service().IsAvailable());
    w.Content().Unlock(*w.config->ContentTable()->Item("bramble_siege"));
    EXPECT_TRUE(w.Service().IsAvailable());
}

TEST(BrambleSiegeChapters, TheLastChapterFallsBackToTheLowestOrder) {
    World w;
    // ch2 comes first in the table, so the fallback goes by Order and not by position.
    EXPECT_EQ(w.Service().GetLastChapter()->Key(), "ch1");
    w.Run(BrambleSiegeSaveLastChapterCommand(std::string("ch3")));
    EXPECT_EQ(w.Service().GetLastChapter()->Key(), "ch3");
    w.Run(BrambleSiegeSaveLastChapterCommand(std::string("gone")));
    // The unknown key is saved as given. The fallback happens on reading, so it does not overwrite
    // what is stored.
    EXPECT_EQ(w.Data().LastChapterKey, "gone");
    EXPECT_EQ(w.Service().GetLastChapter()->Key(), "ch1");

    // Visiting makes the entry without a look-up.
    EXPECT_FALSE(w.Service().IsChapterVisited(w.Chapter("ch2")));
    w.Run(BrambleSiegeChapterVisitedCommand(std::string("ch2")));
    EXPECT_TRUE(w.Service().IsChapterVisited(w.Chapter("ch2")));
    // Only the visit made an entry. Asking about ch2 beforehand and saving the last chapter added
    // none.
    EXPECT_EQ(w.Data().Progress.Count(), 1);
}

TEST(BrambleSiegeLocations, TheFirstWinPaysOnceAndLaterWinsStillAddStars) {
    World w;
    const int32_t gold = w.Gold();
    // Drops the messages sent so far, so the count below covers this win alone.
    w.bus->messages.clear();
    w.Win("ch1_a", {0, 2});
    EXPECT_EQ(w.Gold(), gold + 100);
    const auto changes = w.bus->CurrencyEvents();
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].Category, "bramble_siege");
    EXPECT_EQ(changes[0].ItemId, "ch1_a");
    EXPECT_EQ(w.Service().GetStarsAchieved(w.Location("ch1_a")), (Stars{0, 2}));
    EXPECT_TRUE(w.Service().IsCompleted(w.Location("ch1_a")));

    w.Win("ch1_a", {1, 2});
    EXPECT_EQ(w.Gold(), gold + 100);
    // New stars are appended in the order they are earned and known ones are skipped: {0, 2}
    // followed by {1, 2} gives {0, 2, 1}.
    EXPECT_EQ(w.Service().GetStarsAchieved(w.Location("ch1_a")), (Stars{0, 2, 1}));
    EXPECT_EQ(w.Service().GetChapterStarsCount(w.Chapter("ch1")), 3);
    // Counts the conditions of both locations, 5 + 4, whether or not they were won.
    EXPECT_EQ(w.Service().GetChapterStarsCountAvailable(w.Chapter("ch1")), 9);
    EXPECT_TRUE(w.Service().GetStarsAchieved(w.Location("ch1_b")).empty());
    const std::vector<const Model::Configs::BsLocationConfig*> locations = {&w.Location("ch1_a"), &w.Location("ch1_b")};
    // Compares pointers, so the service has to return the table's own rows, in table order, and
    // not copies.
    EXPECT_EQ(w.Service().GetChapterLocations(w.Chapter("ch1")), locations);
}

TEST(BrambleSiegeLocations, TheDeveloperCompletionPaysTheFirstClearOnceWithoutStars) {
    using Meta::CommandProcessor::Commands::Cheats::BrambleSiege::CheatBrambleSiegeCompleteLocationCommand;
    World w;
    const int32_t gold = w.Gold();
    w.Run(CheatBrambleSiegeCompleteLocationCommand(std::string("ch1_b")));
    EXPECT_EQ(w.Gold(), gold + 60);
    EXPECT_TRUE(w.Service().IsCompleted(w.Location("ch1_b")));
    EXPECT_TRUE(w.Service().GetStarsAchieved(w.Location("ch1_b")).empty());
    // The location is already completed, so a second run pays nothing, just like a repeated win.
    w.Run(CheatBrambleSiegeCompleteLocationCommand(std::string("ch1_b")));
    EXPECT_EQ(w.Gold(), gold + 60);

    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>(
                  [&] { w.Run(CheatBrambleSiegeCompleteLocationCommand(std::string("nope"))); }),
              "BrambleSiege location is not found: nope");
    EXPECT_EQ(w.Gold(), gold + 60);
}

TEST(BrambleSiegeLocations, UnknownLocationsAndForeignStarsChangeNothing) {
    World w;
    const int32_t gold = w.Gold();
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { w.Win("nope", {0}); }),
              "BrambleSiege location is not found: nope");
    // ch1_b has four conditions, so 3 is the last valid star and 4 is one too many.
    EXPECT_THROW(w.Win("ch1_b", {4}), Ember::GameLogicMetaException);
    // Star 0 is valid by itself, but the -1 beside it rejects the whole win. Progress is still
    // empty afterwards, so the stars are checked before an entry is made or gold is paid.
    EXPECT_THROW(w.Win("ch1_b", {0, -1}), Ember::GameLogicMetaException);
    EXPECT_EQ(w.Gold(), gold);
    EXPECT_EQ(w.Data().Progress.Count(), 0);
}

TEST(BrambleSiegeTracks, LevelsAreReachedOnTheFreeTrack) {
    World w;
    w.Win("ch1_a", {0, 1, 2, 3, 4});
    w.Win("ch1_b", {0, 1, 2, 3});
    const auto& ch1 = w.Chapter("ch1");
    auto& s = w.Service();
    EXPECT_EQ(s.GetCurrentExperience(ch1), 9);
    // The free track's steps are 0, 4, 8 and 12. With 9 stars the step at 8 is reached and the one
    // at 12 is not, which gives level 2.
    EXPECT_EQ(s.GetCurrentLevel(ch1), 2);
    // The search begins at level 1, since level 0 is the start of the track and has nothing to
    // claim.
    EXPECT_EQ(s.GetFirstAvailableRewardId(ch1), 1);
    EXPECT_EQ(s.GetExperienceForNextLevel(ch1, 2), 12);
    // Level 3 is the last one and has no next step, so its own 12 is returned.
    EXPECT_EQ(s.GetExperienceForNextLevel(ch1, 3), 12);
    // Stars gained since the current level was reached: 9 - 8 = 1.
    EXPECT_EQ(s.GetCurrentLevelExperience(ch1), 1);
    // The line ends at level 3; a level past it gives -1 instead of an error.
    EXPECT_EQ(s.GetExperienceForLevel(ch1, 4), -1);
    const auto track = s.GetChapterLevels(ch1, true);
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->size(), 4U);
    EXPECT_EQ((*track)[1]->Key(), "l1p_4");
    // Levels 1 and 2 are reached and unclaimed on the free track. The premium ones don't count
    // until the unlock below.
    EXPECT_EQ(s.GetAvailableRewardsCount(), 2);

    // Exactly the price of ch1, so the unlock also shows that a balance equal to the cost is
    // enough.
    w.Saved("gems") = 100;
    w.Run(BrambleSiegeEnablePremiumCommand(std::string("ch1")));
    // Premium rewards count apart.
    EXPECT_EQ(s.GetAvailableRewardsCount(), 4);
    w.Run(BrambleSiegeGatherRewardCommand(std::string("ch1"), 1, false));
    // Level 1 still has its premium reward open. The level is passed over only once both tracks
    // are claimed.
    EXPECT_EQ(s.GetFirstAvailableRewardId(ch1), 1);
    w.Run(BrambleSiegeGatherRewardCommand(std::string("ch1"), 1, true));
    EXPECT_EQ(s.GetFirstAvailableRewardId(ch1), 2);
    // What remains is level 2 on both tracks.
    EXPECT_EQ(s.GetAvailableRewardsCount(), 2);
}

TEST(BrambleSiegeTracks, ClaimsGrantTheLineRowOnceAndOnlyWhenReached) {
    World w;
    // Five stars reach the step at 4 but not the one at 8, so level 1 is the only claimable level.
    w.Win("ch1_a", {0, 1, 2, 3, 4});
    auto claim = [&](const std::string& chapter, int32_t level, bool premium) {
        w.Run(BrambleSiegeGatherRewardCommand(chapter, level, premium));
    };
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { claim("zz", 1, false); }),
              "BrambleSiege chapter is not found: zz");
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { claim("ch1", 1, true); }),
              "BrambleSiege can't gather premium reward: ch1, level: 1");
    // Read after the win, so the 100 gold of the first clear is already included and the checks
    // see claims alone.
    const int32_t gold = w.Gold();
    // Level 0 is the start of the track, 2 needs 8 stars, 4 is past the line.
    EXPECT_ANY_THROW(claim("ch1", 0, false));
    EXPECT_ANY_THROW(claim("ch1", 2, false));
    EXPECT_ANY_THROW(claim("ch1", 4, false));
    EXPECT_EQ(w.Gold(), gold);
    // The refused claims marked nothing as gathered, so level 1 is still on offer.
    EXPECT_EQ(w.Service().GetFirstAvailableRewardId(w.Chapter("ch1")), 1);

    claim("ch1", 1, false);
    EXPECT_EQ(w.Gold(), gold + 5);
    EXPECT_TRUE(w.Service().IsRewardGathered(w.Chapter("ch1"), 1, false));
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { claim("ch1", 1, false); }),
              "BrambleSiege reward is already found, chapter: ch1, level: 1");
    EXPECT_EQ(w.Gold(), gold + 5);
}

TEST(BrambleSiegePremium, UnlockingSpendsHardCurrencyOnce) {
    World w;
    // One gem short of the price of 100.
    w.Saved("gems") = 99;
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { w.Run(BrambleSiegeEnablePremiumCommand(std::string("ch1"))); }),
              "BrambleSiege not enough currency, type gems, amount: 100");
    EXPECT_FALSE(w.Service().IsPremium(w.Chapter("ch1")));
    EXPECT_EQ(w.ErrorOf<Ember::GameLogicMetaException>([&] { w.Run(BrambleSiegeEnablePremiumCommand(std::string("zz"))); }),
              "BrambleSiege chapter is not found: zz");

    w.Saved("gems") = 250;
    w.bus->messages.clear();
    w.Run(BrambleSiegeEnablePremiumCommand(std::string("ch1")));
    EXPECT_TRUE(w.Service().IsPremium(w.Chapter("ch1")));
    // 250 - 100 = 150, which would still cover a second unlock. The refusal further down therefore
    // comes from the chapter being premium already and not from a lack of gems.
    EXPECT_EQ(w.Gems(), 150);
    const auto changes = w.bus->CurrencyEvents();
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].Category, "bramble_siege_premium");
    EXPECT_EQ(changes[0].ItemId, "ch1");
    // A second unlock would charge for nothing.
    EXPECT_THROW(w.Run(BrambleSiegeEnablePremiumCommand(std::string("ch1"))), Ember::GameLogicMetaException);
    EXPECT_EQ(w.Gems(), 150);
}

TEST(BrambleSiegeCounters, GamesAreCountedAndTheStarOverrideIsNeverSaved) {
    World w;
    w.Service().IncreaseGamesPlayed();
    w.Service().IncreaseGamesPlayed();
    EXPECT_EQ(w.Service().TotalGamesPlayed(), 2);
    EXPECT_EQ(w.Data().Analytics.TotalGamesPlayed, 2);

    Meta::Utils::Serialization::HashEncoder encoder;
    // The hash of the saved section serves as a fingerprint: if the override were stored in a
    // hashed field, the value taken after it would differ.
    const int32_t before = encoder.CalcHash(w.Data());
    w.Service().SetOverrideStars(true, 20);
    EXPECT_EQ(w.Service().GetChapterStarsCount(w.Chapter("ch1")), 20);
    // The override replaces the count for ch3 as well, although that chapter has a single star to
    // earn.
    EXPECT_EQ(w.Service().GetChapterStarsCount(w.Chapter("ch3")), 20);
    // 20 stars exceed the last step of 12, so the level stops at 3, the end of the track.
    EXPECT_EQ(w.Service().GetCurrentLevel(w.Chapter("ch1")), 3);
    Meta::Utils::Serialization::HashEncoder again;
    EXPECT_EQ(again.CalcHash(w.Data()), before);
    // The flag decides: the 20 passed along is ignored and the real count of 0 returns.
    w.Service().SetOverrideStars(false, 20);
    EXPECT_EQ(w.Service().GetChapterStarsCount(w.Chapter("ch1")), 0);
}

}  // namespace
