// The bought-card presentation over its own scene of fake timelines (open card 0.4 s, star
// timelines 0.5 s, stars delay 0.7 s): which star timeline plays, when the scene says it is
// done, the card sound, and what it takes to finish.

#include <gtest/gtest.h>

#include "GachaFixture.h"
#include "client/core/ISfxClipPlayer.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"

namespace Client::GachaTests {
namespace {

// The panel's half of the finish condition. A test flips completed by hand, and the presentation
// sees the change because both hold the same object.
class Panel final : public IGachaManagerUICard {
public:
    bool IsCompleted() const override { return completed; }
    bool completed = false;
};

class GachaBuyCardTest : public GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        sounds_ = std::make_shared<RecordingSfxClipPlayer>();
        // Install hands back the player it replaces. TearDown puts that one back, so later tests
        // do not record into this list.
        previousSounds_ = ISfxClipPlayer::Install(sounds_);
        auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Gacha/TestBuyCardScene"));
        ASSERT_NE(tmpl, nullptr);
        card_ = Engine().Instantiate(*tmpl).GetComponent<GachaSceneDefinitionBuyCard>().get();
        ASSERT_NE(card_, nullptr);
        // Hidden at the start, so the later ActiveSelf check proves that the presentation itself
        // showed the card.
        Engine().SetActive(*card_->Node(), false);
    }
    void TearDown() override {
        ISfxClipPlayer::Install(previousSounds_);
        GachaFixture::TearDown();
    }
    const Model::Configs::TroopsConfig* Row(const std::string& key) const { return config_->TroopsTable()->Item(key); }
    // Each call builds a new presentation over the same scene, panel and icon loads, so two of
    // them in one test share timelines and the completion event.
    std::unique_ptr<GachaSceneGameControllerBuyCard> Presentation(int32_t stars) {
        return std::make_unique<GachaSceneGameControllerBuyCard>(card_, panel_, troops_, Row("footman"), stars);
    }
    int StarPlays(size_t index) const { return card_->StarsTimelines[index].lock()->PlayCount(); }

    GachaSceneDefinitionBuyCard* card_ = nullptr;
    std::shared_ptr<Panel> panel_ = std::make_shared<Panel>();
    std::shared_ptr<RecordingSfxClipPlayer> sounds_;
    std::shared_ptr<ISfxClipPlayer> previousSounds_;
};

TEST_F(GachaBuyCardTest, TheStarCountChoosesTheStarTimelineTheLastForMoreStarsThanTimelines) {
    dt_ = 0.1f;
    struct Case {
        int32_t Stars;
        size_t Timeline;
    };
    // Star count n takes timeline n - 1: 3 stars give index 2 and 1 star gives 0. 5 stars would
    // give index 4, past the end, and fall back to 2, the last.
    for (const auto& c : std::vector<Case>{{3, 2}, {1, 0}, {5, 2}}) {
        auto presentation = Presentation(c.Stars);
        const int before = StarPlays(c.Timeline);
        presentation->Play();
        presentation->Update();
        // Ten frames of 0.1 s pass the 0.7 s stars delay. Frame updates sequence_, which is null
        // here, so the star timeline has to start with no Update beyond the one above.
        Frames(10);
        EXPECT_EQ(StarPlays(c.Timeline), before + 1) << c.Stars;
        EXPECT_EQ(card_->CardLevelLabel.lock()->Text(), std::to_string(c.Stars));
        presentation->Dispose();
    }
}

TEST_F(GachaBuyCardTest, TheSceneSaysItIsDoneAfterTheStarsDelayAndTheStarTimelineAndTheSoundPlaysAtOnce) {
    dt_ = 0.05f;
    auto presentation = Presentation(3);
    float completedAt = -1.0f;
    presentation->OnTimelineCompleted().Add([&] { completedAt = Platform::Time::GameTime(); });
    Frame();
    const float start = Platform::Time::GameTime();
    presentation->Play();
    presentation->Update();
    EXPECT_TRUE(card_->Node()->ActiveSelf());
    EXPECT_EQ(card_->CardTitle.lock()->Text(), "name:footman");
    EXPECT_EQ(sounds_->Calls, (std::vector<RecordingSfxClipPlayer::Call>{{"card", 0.0f}}));
    // Forty frames of 0.05 s run 2 s, past the expected 1.2 s. A second event in that time would
    // overwrite completedAt and break the check below, whose tolerance is one frame plus rounding.
    for (int i = 0; i < 40; ++i) {
        Frame();
        presentation->Update();
    }
    EXPECT_NEAR(completedAt - start, 0.7f + 0.5f, 0.051f);
    EXPECT_EQ(card_->OpenCardTimeline.lock()->PlayCount(), 1) << "filled and started once";
    EXPECT_EQ(sounds_->Calls.size(), 1u);
}

TEST_F(GachaBuyCardTest, ThePresentationNeedsItsStartAndThePanelAndLeavesNoHandlerBehind) {
    auto presentation = Presentation(2);
    presentation->Play();
    panel_->completed = true;
    EXPECT_FALSE(presentation->IsFinished()) << "not started yet";
    // Held before the second presentation is built: a load that starts earlier finishes at once
    // and leaves nothing to fail.
    troops_->icons.held.insert("footman");
    auto waiting = Presentation(2);
    waiting->Play();
    waiting->Update();
    EXPECT_FALSE(waiting->IsFinished()) << "the icon is still out";
    troops_->icons.Fail("footman");
    waiting->Update();
    EXPECT_TRUE(waiting->IsFinished()) << "a failed icon still lets the card come";
    EXPECT_EQ(card_->CardFaceImage.lock()->GetSprite(), nullptr);
    // The finished state is not latched. Taking the panel's completion back turns it false again,
    // even after another 1.5 s of frames.
    panel_->completed = false;
    Frames(30);
    EXPECT_FALSE(waiting->IsFinished()) << "the panel is not done";
    // The first presentation was played but not updated. One handler here, and none once waiting
    // alone is disposed, show that Play by itself adds none.
    EXPECT_EQ(card_->OnTimelineCompleted.Count(), 1u);
    waiting->Dispose();
    EXPECT_EQ(card_->OnTimelineCompleted.Count(), 0u);
    presentation->Dispose();
}

TEST_F(GachaBuyCardTest, ClearStopsEveryTimelineAndHidesTheObjectsToHide) {
    // Everything is first put into the state that Clear has to undo.
    for (const auto& node : card_->ObjectsToHide) Engine().SetActive(*node.Get(), true);
    for (const auto& timeline : card_->Timelines()) timeline.lock()->Play();
    ASSERT_EQ(card_->Timelines().size(), 4u);
    card_->Clear();
    for (const auto& timeline : card_->Timelines()) EXPECT_EQ(timeline.lock()->State(), Platform::PlayState::Paused);
    for (const auto& node : card_->ObjectsToHide) EXPECT_FALSE(node.Get()->ActiveSelf());
}

}  // namespace
}  // namespace Client::GachaTests
