// The stages line over the real level service and campaign rewards of a forty-level campaign
// fixture: the block of levels shown, stage kinds and sizes, and the speech bubble's placement,
// texts, tweens, closing and report.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/screens/UIStagesLine.h"
#include "meta/army/PlayerManager.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace ScreenTests {
namespace {

using Client::UIStageInfoType;

constexpr int32_t MaxLevel = 40;
constexpr int32_t RewardLevel = 12;

// Levels 1 to 40; level 12 gives gems and level 25 a troop chest.
std::string Campaign() {
    std::ostringstream out;
    out << "{";
    for (int32_t level = 1; level <= MaxLevel; ++level) {
        const bool gems = level == RewardLevel;
        const bool chest = level == 25;
        out << (level > 1 ? "," : "") << "\"campaign_" << level << "\": {\"Key\": \"campaign_" << level
            << "\", \"Level\": " << level << ", \"Power\": 300, \"HeroLevel\": 1, \"FormationKey\": \"Level1\", "
            << "\"ExtraCurrencyTypeId\": \"" << (gems ? "gems" : chest ? "campaign_chest_troops" : "")
            << "\", \"ExtraCurrencyAmount\": " << (gems ? 5 : chest ? 1 : 0) << ", \"BonusId\": \"\", \"BonusNamedReward\": \"\"}";
    }
    out << "}";
    return out.str();
}

// Hands every bundle sprite out as one recorded sprite.
class OneSprite final : public Client::IBundleSprites {
public:
    std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config) override {
        if (config == nullptr) return nullptr;
        ++loads;
        return sprite;
    }
    std::shared_ptr<const Platform::Sprite> sprite = std::make_shared<Platform::Sprite>();
    int loads = 0;
};

class StagesLineTest : public ScreensFixture {
protected:
    StagesLineTest() { config_.SetFile("/common/campaign.json", Campaign()); }
    void SetUp() override {
        ScreensFixture::SetUp();
        sprites_ = std::make_shared<OneSprite>();
        previousSprites_ = Client::IBundleSprites::Install(sprites_);
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/StagesLine"));
        ASSERT_NE(tmpl, nullptr);
        line_ = Engine().Instantiate(*tmpl, canvas_.Get()).GetComponent<Client::UIStagesLine>();
        ASSERT_NE(line_, nullptr);
        RunFrames(1);
    }
    void TearDown() override {
        Client::IBundleSprites::Install(previousSprites_);
        ScreensFixture::TearDown();
    }
    void SetLevel(int32_t level) {
        Get<Meta::Managers::PlayerManager>().SetCurrentLevel(level, true);
        line_->Refresh();
    }
    Client::UIStageInfo& Stage(size_t index) { return *line_->Stages().at(index); }
    Client::UIStageInfoPopup& Popup(size_t index) { return *Stage(index).Popup(); }
    static const Platform::SceneNode& Child(const Client::UIStageInfo& stage, const std::string& name) {
        for (const auto& child : stage.Node()->Children()) {
            if (child->Name() == name) return *child;
        }
        throw std::runtime_error("no child " + name);
    }
    static std::string Caption(const Client::UIStageInfo& stage) {
        return Child(stage, "Caption").GetComponent<Platform::Label>()->Text();
    }
    static float Size(const Client::UIStageInfo& stage) { return stage.Node()->GetComponent<Platform::LayoutElement>()->MinWidth(); }
    static float DescriptionWidth(const Client::UIStageInfoPopup& popup) {
        const auto& inner = *popup.Node()->Children().at(0);
        return inner.Children().at(1)->GetComponent<Platform::LayoutElement>()->MinWidth();
    }
    static std::string Description(const Client::UIStageInfoPopup& popup) {
        const auto& inner = *popup.Node()->Children().at(0);
        return inner.Children().at(1)->Children().at(0)->GetComponent<Platform::Label>()->Text();
    }
    static bool Shown(const Client::UIStageInfoPopup& popup) { return popup.Node()->ActiveSelf(); }
    static float Scale(const Client::UIStageInfoPopup& popup) { return popup.Node()->GetTransform().LocalScale().x; }

    std::shared_ptr<Client::UIStagesLine> line_;
    std::shared_ptr<OneSprite> sprites_;
    std::shared_ptr<Client::IBundleSprites> previousSprites_;
};

TEST_F(StagesLineTest, TheLineShowsTheBlockOfTenThatHoldsTheCurrentLevel) {
    struct Case {
        int32_t Current;
        int32_t First;
        int32_t CurrentIndex;  // -1: none of the shown levels is the current one
    };
    for (const Case& c : {Case{1, 1, 0}, Case{10, 1, 9}, Case{11, 11, 0}, Case{23, 21, 2}, Case{40, 31, 9},
                          Case{MaxLevel + 5, 31, -1}}) {
        SCOPED_TRACE(c.Current);
        SetLevel(c.Current);
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(Stage(i).Level(), c.First + static_cast<int32_t>(i));
            EXPECT_EQ(Stage(i).Type() == UIStageInfoType::Current, static_cast<int32_t>(i) == c.CurrentIndex);
        }
        EXPECT_EQ(Caption(Stage(0)), std::to_string(c.First));
    }
    EXPECT_EQ(Client::UIStagesLine::FirstLevel(10, 20), 11);
    EXPECT_EQ(Client::UIStagesLine::FirstLevel(10, 21), 21);
}

TEST_F(StagesLineTest, FinishedStagesAreSmallAndAComingRewardIsBigWithItsIcon) {
    SetLevel(14);
    // 11 to 20: 11 to 13 finished, 14 current, 15 to 20 coming without a reward.
    EXPECT_EQ(Stage(0).Type(), UIStageInfoType::Previous);
    EXPECT_EQ(Stage(1).Type(), UIStageInfoType::Previous);
    EXPECT_EQ(Stage(3).Type(), UIStageInfoType::Current);
    EXPECT_EQ(Stage(4).Type(), UIStageInfoType::Next);
    EXPECT_FLOAT_EQ(Size(Stage(1)), 90.0f);
    EXPECT_FLOAT_EQ(Size(Stage(3)), 120.0f);
    EXPECT_FLOAT_EQ(Size(Stage(4)), 90.0f);
    EXPECT_TRUE(Child(Stage(1), "Completed").ActiveSelf());
    EXPECT_FALSE(Child(Stage(1), "NextReward").ActiveSelf());

    SetLevel(11);
    auto& reward = Stage(1);
    EXPECT_EQ(reward.Level(), RewardLevel);
    EXPECT_EQ(reward.Type(), UIStageInfoType::NextReward);
    EXPECT_FLOAT_EQ(Size(reward), 120.0f);
    const auto& mode = Child(reward, "NextReward");
    EXPECT_TRUE(mode.ActiveSelf());
    EXPECT_FALSE(Child(reward, "Completed").ActiveSelf());
    EXPECT_EQ(mode.Children().at(0)->GetComponent<Platform::Image>()->GetSprite(), sprites_->sprite);
    EXPECT_EQ(Caption(reward), "12");
}

TEST_F(StagesLineTest, ALevelGainedWhileTheLineIsHiddenIsShownAtOnce) {
    SetLevel(9);
    Engine().SetActive(*line_->Node(), false);
    Get<Meta::Managers::LevelService>().SetLevel(11);
    Get<Client::BufferedBusPublisher>().Flush();
    EXPECT_EQ(Stage(0).Level(), 11);
    EXPECT_EQ(Stage(0).Type(), UIStageInfoType::Current);
}

TEST_F(StagesLineTest, TheBubbleOpensAwayFromTheEdgeItsStageIsNear) {
    SetLevel(5);
    for (int32_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto data = Popup(static_cast<size_t>(i)).GetPositionData(i);
        const float pivot = i <= 2 ? 0.0f : i >= 7 ? 1.0f : 0.5f;
        const float shift = i <= 2 ? -60.0f : i >= 7 ? 60.0f : 0.0f;
        EXPECT_FLOAT_EQ(data.PivotX, pivot);
        EXPECT_FLOAT_EQ(data.AnchoredX, shift);
        const auto& inner = *Popup(static_cast<size_t>(i)).Node()->Children().at(0);
        EXPECT_FLOAT_EQ(Platform::RectTransform::Of(inner)->Pivot().x, pivot);
        EXPECT_FLOAT_EQ(Platform::RectTransform::Of(*Popup(static_cast<size_t>(i)).Node())->AnchoredPosition().x, shift);
    }
}

TEST_F(StagesLineTest, TheCurrentStageWithARewardKeepsItsBubbleAndGrowsItsDescription) {
    SetLevel(RewardLevel);
    auto& popup = Popup(1);
    ASSERT_EQ(Stage(1).Type(), UIStageInfoType::Current);
    EXPECT_TRUE(popup.IsRewardShown());
    EXPECT_TRUE(Shown(popup));
    EXPECT_FALSE(popup.IsDescriptionShown());

    popup.Show();
    EXPECT_TRUE(popup.IsDescriptionShown());
    EXPECT_FLOAT_EQ(Scale(popup), 1.0f) << "no pop-in while the reward bubble is up";
    EXPECT_FLOAT_EQ(DescriptionWidth(popup), 0.0f);
    EXPECT_FLOAT_EQ(popup.DescriptionRightMargin(), 20.0f);
    EXPECT_EQ(Description(popup), "Win level 12 to get this reward");
    RunFrames(20);
    EXPECT_FLOAT_EQ(DescriptionWidth(popup), 300.0f);
    EXPECT_EQ(Reported().back(), "level_info_shown_after_click Level=12 IsHasReward=true Status=Current");

    // A press anywhere closes the description at once and leaves the reward bubble.
    TestSupport::HeadlessEngineFixture::Send(Platform::InputEvent::Kind::PointerDown, {5.0f, 5.0f});
    RunFrames(1);
    EXPECT_FALSE(popup.IsDescriptionShown());
    EXPECT_TRUE(Shown(popup));
    EXPECT_FLOAT_EQ(DescriptionWidth(popup), 0.0f);
    EXPECT_FLOAT_EQ(popup.DescriptionRightMargin(), 0.0f);
}

TEST_F(StagesLineTest, AComingStagePopsItsBubbleInAndClosesItAfterThreeSecondsOfRealTime) {
    SetLevel(11);
    auto& popup = Popup(4);
    ASSERT_EQ(Stage(4).Type(), UIStageInfoType::Next);
    EXPECT_FALSE(Shown(popup));
    popup.Show();
    EXPECT_TRUE(Shown(popup));
    EXPECT_FLOAT_EQ(Scale(popup), 0.0f);
    EXPECT_FLOAT_EQ(DescriptionWidth(popup), 300.0f);
    EXPECT_FLOAT_EQ(popup.DescriptionRightMargin(), 0.0f);
    EXPECT_EQ(Description(popup), "");
    RunFrames(30);
    EXPECT_NEAR(Scale(popup), 1.0f, 1e-4f);
    EXPECT_EQ(Reported().back(), "level_info_shown_after_click Level=15 IsHasReward=false Status=Next");

    // Game time stopped: the close still comes on real time, then the bubble shrinks away.
    Engine().Clock().SetTimeScale(0.0);
    RunFrames(126);
    EXPECT_FALSE(popup.IsDescriptionShown());
    Engine().Clock().SetTimeScale(1.0);
    RunFrames(30);
    EXPECT_FALSE(Shown(popup));
}

TEST_F(StagesLineTest, ANewShowCancelsThePendingClose) {
    SetLevel(11);
    auto& popup = Popup(5);
    popup.Show();
    RunFrames(100);
    popup.Show();
    RunFrames(100);
    EXPECT_TRUE(popup.IsDescriptionShown()) << "four seconds after the first show, two after the second";
    RunFrames(60);
    EXPECT_FALSE(popup.IsDescriptionShown());
}

TEST_F(StagesLineTest, TheDescriptionNamesTheLevelByKind) {
    SetLevel(11);
    EXPECT_EQ(Description(Popup(0)), "Level 11 is waiting for you") << "current without a reward";
    EXPECT_EQ(Description(Popup(1)), "Win level 12 to get this reward") << "coming with a reward";
    SetLevel(13);
    EXPECT_EQ(Description(Popup(0)), "") << "finished";
}

}  // namespace
}  // namespace ScreenTests
