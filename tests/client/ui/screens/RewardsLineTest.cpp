// The rewards line: the bars of reached, next and later levels, the amount label, where the
// progress popup anchors, the count check of the level elements and the tap on a level.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/ui/screens/UIRewardsLine.h"
#include "meta/progression/ExperienceLineHelper.h"

namespace ScreenTests {
namespace {

using Client::UIRewardsLineBase;
using Client::UIRewardsLineContentData;
using RaceCommand = Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand;
namespace Line = Meta::Support::ExperienceLine;

// The two bounds are totals counted from the start of the track, while experience counts from the
// start of the current level. With bounds 200 and 400, an experience of 50 therefore means 50 /
// 200 = 0.25 of the way.
UIRewardsLineContentData Entry(int32_t currentLevel, int32_t experience, int32_t from, int32_t to) {
    UIRewardsLineContentData entry;
    entry.CurrentLevel = currentLevel;
    entry.CurrentLevelExperience = experience;
    entry.ExperienceForLevel = from;
    entry.ExperienceForNextLevel = to;
    return entry;
}

// A level up to the current one is full, the next one shows experience / (to - from), and anything
// above is empty. The quotient is clamped to 0..1, so 500 / 200 = 2.5 becomes 1.
TEST(RewardsLineBarsTest, ReachedNextAndLaterLevels) {
    struct Case {
        UIRewardsLineContentData Data;
        int32_t Level;
        float Value;
    };
    for (const auto& c : std::vector<Case>{
             {Entry(3, 50, 100, 200), 3, 1.0f},   // reached
             {Entry(3, 50, 100, 200), 1, 1.0f},
             {Entry(3, 50, 200, 400), 4, 0.25f},  // being earned
             {Entry(3, 50, 200, 400), 5, 0.0f},   // two above
             {Entry(0, 0, -1, 100), 1, 0.0f},
             {Entry(3, 0, 200, 200), 4, 0.0f},     // zero width, nothing earned: NaN lands at 0
             {Entry(3, 10, 200, 200), 4, 1.0f},    // zero width with experience: infinity is full
             {Entry(3, 500, 200, 400), 4, 1.0f},   // never past full
         }) {
        const float value = UIRewardsLineBase::SliderValue(c.Data, c.Level);
        // The comparison below would fail on NaN as well; this check names the cause when a
        // zero-width level slips through as 0 / 0.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.Value) << c.Level << " " << c.Data.CurrentLevelExperience;
    }
}

// Below the maximum both numbers appear. At or above it the current amount stands alone, so 250 of
// 200 reads "250" and is not cut to the maximum.
TEST(RewardsLineAmountTest, ShortAndFullForms) {
    EXPECT_EQ(UIRewardsLineBase::AmountText(150, 200, false), "150/200");
    EXPECT_EQ(UIRewardsLineBase::AmountText(200, 200, false), "200");
    EXPECT_EQ(UIRewardsLineBase::AmountText(250, 200, false), "250");
    // With equal arguments the function returns one shortened number, which supplies the two
    // halves expected in the combined text below.
    const std::string shortCurrent = UIRewardsLineBase::AmountText(15000, 15000, true);
    const std::string shortMax = UIRewardsLineBase::AmountText(20000, 20000, true);
    EXPECT_EQ(UIRewardsLineBase::AmountText(15000, 20000, true), shortCurrent + "/" + shortMax);
    EXPECT_EQ(shortCurrent, "15k");
    EXPECT_EQ(UIRewardsLineBase::AmountText(25000, 20000, true), "25k");
}

// A track over fixed thresholds whose command generator makes race claims.
struct Track final : Line::IExperienceLineDataProvider,
                     Line::IExperienceLineDataRewardProvider,
                     Line::IExperienceLineReceiveCommandGenerator {
    int32_t experience = 0;
    // Index 0 belongs to level 1, so level N starts at thresholds[N - 1]. With 150 experience the
    // track is on level 2, which began at 100, and level 3 comes at 300.
    std::vector<int32_t> thresholds{0, 100, 300, 600};
    // Indexed by the level itself, not by level - 1 as the thresholds are. Eight entries cover
    // levels 0 to 7, and the access is unchecked.
    std::vector<bool> gathered = std::vector<bool>(8, false);
    const Model::Configs::IRewardLine* reward = nullptr;

    int32_t GetExperience() const override { return experience; }
    int32_t GetLevelData(int32_t index) const override { return thresholds[static_cast<size_t>(index)]; }
    int32_t GetAvailableRewardsCount() const override { return 0; }
    int32_t Length() const override { return static_cast<int32_t>(thresholds.size()); }
    // Levels count from 1, so the highest level equals the number of thresholds.
    int32_t MaxLevel() const override { return Length(); }
    const Model::Configs::IRewardLine* GetLevelReward(int32_t) const override { return reward; }
    bool IsRewardGathered(int32_t level) const override { return gathered[static_cast<size_t>(level)]; }
    // The level is ignored: each call makes a fresh race claim that the caller owns.
    std::unique_ptr<Line::IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(int32_t) const override {
        return std::make_unique<RaceCommand>();
    }
};

// A race line that needs no scene nodes. It opens the protected BuildContent to the test and
// replaces the claim itself with a note of the level.
class RecordingLine final : public Client::UIRewardsLine<RaceCommand> {
public:
    std::vector<int32_t> claimed;
    std::vector<UIRewardsLineContentData> Content() const { return BuildContent(); }

protected:
    void ClaimLevel(int32_t level) override { claimed.push_back(level); }
};

TEST(RewardsLineContentTest, LevelOneCarriesOnlyTheLevelAndTheElementCountMustMatch) {
    Track track;
    track.experience = 150;
    const Line::ExperienceLineHelper<RaceCommand> helper(track, track, track, "race_rewards_key");
    auto line = std::make_shared<RecordingLine>();
    // The line keeps the helper before it compares the counts, so the content can still be built
    // after this exception.
    EXPECT_THROW(line->SetContent(helper), Ember::ArgumentException);  // four levels, no elements

    const auto content = line->Content();
    ASSERT_EQ(content.size(), 4u);
    // 150 lies between 100 and 300, hence level 2 with 50 experience gained inside it.
    EXPECT_EQ(content[0].CurrentLevel, 2);
    EXPECT_FALSE(content[0].IsRewardAvailable);
    // The first level has no level below it to start from, so its bounds are left at zero.
    EXPECT_EQ(content[0].ExperienceForNextLevel, 0);
    // Level 2 is reached and not gathered, which is enough to make it available here; the track's
    // reward pointer is null.
    EXPECT_TRUE(content[1].IsRewardAvailable);
    EXPECT_FALSE(content[2].IsRewardAvailable);
    // The entry for level 3 spans the way to it, from the start of level 2 at 100 to its own start
    // at 300. The bar is then (150 - 100) / (300 - 100) = 0.25.
    EXPECT_EQ(content[2].ExperienceForLevel, 100);
    EXPECT_EQ(content[2].ExperienceForNextLevel, 300);
    EXPECT_FLOAT_EQ(UIRewardsLineBase::SliderValue(content[2], 3), 50.0f / 200.0f);
}

// The pair holds the popup's horizontal pivot and its horizontal offset. They depend on the level
// alone: the line has no content here, and the ends are fixed at levels 0 and 6, not taken from a
// track's length.
TEST(RewardsLinePopupTest, PopupAnchorsAtBothEnds) {
    RecordingLine line;
    EXPECT_EQ(line.GetPositionData(0), (std::pair<float, float>{0.0f, -60.0f}));
    for (int32_t level = 1; level <= 5; ++level) {
        EXPECT_EQ(line.GetPositionData(level), (std::pair<float, float>{0.5f, 0.0f})) << level;
    }
    EXPECT_EQ(line.GetPositionData(6), (std::pair<float, float>{1.0f, 60.0f}));
}

}  // namespace
}  // namespace ScreenTests

// ---- the line over a template

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "config/economy/IRewardLine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/DelayedRewardEvents.h"

namespace ScreenTests {
namespace {

// A reward that shows, grants and checks nothing. It lets a level have a non-null reward without
// any effect on the game.
class PlainRewardLine final : public Model::Configs::IRewardLine {
    void SetupRewardView(Model::Configs::IUIReward&) const override {}
    void GrantLine(Locator&, Meta::Progression::RewardLineSource, int32_t) const override {}
    void CheckLine(Locator&, Meta::Progression::RewardLineSource, int32_t) const override {}
};

// Three levels at 0, 100 and 300 experience; every level has a plain reward.
struct RewardTrack {
    RewardTrack() {
        track.thresholds = {0, 100, 300};
        // Points at this object's own member, so a copied RewardTrack would still refer to the
        // original's reward. The tests take its track by reference.
        track.reward = &reward;
    }
    PlainRewardLine reward;
    Track track;
};

class RewardsLineViewTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Registered ahead of loading and instantiating the template, which contains a Popup node.
        Platform::ResourceTypes::Register<Client::UISimplePopup>();
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/RewardsLine"));
        // A fatal failure leaves SetUp before the pointer is dereferenced, and gtest then skips
        // the test body.
        ASSERT_NE(tmpl, nullptr);
        view_ = &Engine().Instantiate(*tmpl, canvas_.Get());
        // Gives the new nodes a frame before the tests fill the line.
        RunFrames(1);
        line_ = view_->GetComponent<Client::UIRewardsLineRace>();
    }
    Platform::SceneNode& Node(const std::string& path) { return UiTests::NodeAt(*view_, path); }
    float Bar(const std::string& level) { return Node(level + "/Slider").GetComponent<Platform::Slider>()->Value(); }

    Platform::SceneNode* view_ = nullptr;
    std::shared_ptr<Client::UIRewardsLineRace> line_;
};

TEST_F(RewardsLineViewTest, BarsClaimStatesDimmedGraphicsAndThePopup) {
    RewardTrack rewards;
    Track& track = rewards.track;
    track.experience = 150;
    // The index is the level, so this marks level 2 as already claimed.
    track.gathered[2] = true;
    const Line::ExperienceLineHelper<RaceCommand> helper(track, track, track, "race_points_needed");
    line_->SetContent(helper);

    // The label shows totals: all 150 experience against the 300 at which level 3 starts, not the
    // 50 of 200 that its bar is drawn from.
    EXPECT_EQ(Node("Amount").GetComponent<Platform::Label>()->Text(), "150/300");
    EXPECT_FLOAT_EQ(Bar("L2"), 1.0f);
    EXPECT_FLOAT_EQ(Bar("L3"), 0.25f);
    EXPECT_TRUE(Node("L2/Gathered").ActiveSelf());
    // Level 2 is reached, but a gathered reward is no longer offered.
    EXPECT_FALSE(Node("L2/Available").ActiveSelf());
    EXPECT_FALSE(Node("L3/Gathered").ActiveSelf());
    const Platform::Color dimmed = Node("L2/Icon").GetComponent<Platform::Image>()->GetColor();
    // A gathered level's graphics have red, green and blue multiplied by 0.75 while alpha is kept.
    // Level 3 is not gathered, and its icon below keeps the full 0.8.
    EXPECT_FLOAT_EQ(dimmed.r, 0.8f * 0.75f);
    EXPECT_FLOAT_EQ(dimmed.g, 0.6f * 0.75f);
    EXPECT_FLOAT_EQ(dimmed.a, 1.0f);
    const Platform::Color plain = Node("L3/Icon").GetComponent<Platform::Image>()->GetColor();
    EXPECT_FLOAT_EQ(plain.r, 0.8f);

    // An unreached level shows the popup with the experience it needs, centred for level 3.
    Node("L3/Button").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_TRUE(Node("Popup").ActiveSelf());
    // The text names the level's total of 300, not the 150 still lacking.
    EXPECT_EQ(Node("Popup/Text").GetComponent<Platform::Label>()->Text(),
              Ember::Format(Client::Localization::Get("race_points_needed"), 300));
    const auto layout = Platform::RectTransform::Of(Node("Popup"));
    // Levels 1 to 5 use pivot 0.5 and offset 0, so these values are the pair GetPositionData(3)
    // returns, applied to the popup.
    EXPECT_FLOAT_EQ(layout->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(layout->AnchoredPosition().x, 0.0f);
}

TEST_F(RewardsLineViewTest, AnElementCountOtherThanTheLevelsFails) {
    RewardTrack rewards;
    Track& track = rewards.track;
    // Four levels against the three elements of the template; the earlier count test covers a line
    // with no elements at all.
    track.thresholds = {0, 100, 300, 600};
    const Line::ExperienceLineHelper<RaceCommand> helper(track, track, track, "race_points_needed");
    EXPECT_THROW(line_->SetContent(helper), Ember::ArgumentException);
}

TEST_F(RewardsLineViewTest, ADelayedRewardFliesFromTheElementOfItsLevelOnly) {
    RewardTrack rewards;
    const Line::ExperienceLineHelper<RaceCommand> helper(rewards.track, rewards.track, rewards.track,
                                                          "race_points_needed");
    line_->SetContent(helper);
    auto recorder = std::make_shared<Client::RecordingCurrencyFlyIn>();
    // Install hands back the fly-in that was active, which must be put back because it is shared
    // beyond this test.
    const auto previous = Client::ICurrencyFlyIn::Install(recorder);
    const auto token = std::make_shared<Meta::Core::PlacementToken>();
    auto publish = [&](int32_t level) {
        Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventRewardLineDelayed(
            Meta::Progression::RewardLineSource::Race, level, token, "race_reward"));
    };
    ASSERT_NE(Node("L3").GetComponent<Client::UIDelayedRewardEmitSource>(), nullptr);
    // The event is matched by this level, so it is checked before publishing; a wrong value here
    // would otherwise look like a lost event.
    ASSERT_EQ(Node("L3").GetComponent<Client::UIRewardLineElement>()->ContentLevel(), 3);
    publish(3);
    publish(7);  // no element of that level
    // Restored before the next assertion, which ends the test early when it fails.
    Client::ICurrencyFlyIn::Install(previous);

    // Two events and one call: level 7 found no element, and the elements of the other levels
    // ignored the event for level 3.
    ASSERT_EQ(recorder->Calls.size(), 1u);
    // Compares pointers, so the fly-in must receive the very token that was published.
    EXPECT_EQ(recorder->Calls[0].Placement, token);
    EXPECT_EQ(recorder->Calls[0].EmitSource, Node("L3").GetComponent<Client::UIDelayedRewardEmitSource>().get());
}

}  // namespace
}  // namespace ScreenTests
