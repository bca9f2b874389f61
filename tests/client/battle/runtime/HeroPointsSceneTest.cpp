#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/IMetaCellManager.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {

namespace {

// A grid five cells wide and four deep, from column 1.
class StandInGrid final : public Battle::IMetaCellManager {
public:
    bool IsCellAvailable(int32_t) override { return true; }
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override { return {{1, 0}, {5, 4}}; }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
};

std::shared_ptr<Platform::NodeTemplate> PointTemplate(const std::string& name) {
    auto point = std::make_shared<Platform::NodeTemplate>();
    point->Name = name;
    point->Components.emplace_back([] { return std::make_shared<Platform::BoxCollider>(); });
    point->Components.emplace_back([] { return std::make_shared<Gameplay::HeroPoint>(); });
    return point;
}

}  // namespace

class HeroPointsSceneTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        locator.Register<Battle::IMetaCellManager>(std::make_shared<StandInGrid>());
        auto settings = std::make_shared<Gameplay::HeroPointsSettings>();
        settings->heroPointTemplate_ = PointTemplate("PlayerPoint");
        settings->enemyPointTemplate_ = PointTemplate("EnemyPoint");
        points_ = std::make_shared<Gameplay::HeroPointsManager>(settings);
        locator.Register<Gameplay::HeroPointsManager>(points_);
        locator.GetInstance<Gameplay::HeroPointsManager>();
        locator.GetInstance<Battle::LocationWrap>()->LoadLocationData("location_ember_valley");
    }
    void TearDown() override {
        points_.reset();
        ViewsFixture::TearDown();
    }

    Platform::Vector3 At(int32_t index, bool isEnemy) const {
        return points_->GetHeroPoint(index, isEnemy).Node()->GetTransform().Position();
    }

    std::shared_ptr<Gameplay::HeroPointsManager> points_;
};

TEST_F(HeroPointsSceneTest, ThreePointsASideArePlacedAroundTheGridsMiddle) {
    points_->EnsureHeroPoints(false);
    ASSERT_EQ(points_->Points(false).size(), 3u);
    ASSERT_EQ(points_->Points(true).size(), 3u);
    const Platform::Vector3 right = At(0, false);
    const Platform::Vector3 back = At(1, false);
    const Platform::Vector3 left = At(2, false);
    EXPECT_FLOAT_EQ(right.x - left.x, 19.0f);
    EXPECT_FLOAT_EQ(right.z, left.z);
    EXPECT_FLOAT_EQ((right.x + left.x) / 2.0f, back.x);
    EXPECT_FLOAT_EQ(right.z - back.z, 8.0f);
    // The enemy's 7 × 7: 12.5 each way, mirrored.
    EXPECT_FLOAT_EQ(At(2, true).x - At(0, true).x, 25.0f);
    EXPECT_FLOAT_EQ(At(1, true).z - At(0, true).z, 12.5f);
    // A second call makes no more points.
    points_->EnsureHeroPoints(true);
    EXPECT_EQ(points_->Points(false).size(), 3u);
}

TEST_F(HeroPointsSceneTest, AStrayIndexLogsAndGivesTheFirstPoint) {
    points_->EnsureHeroPoints(false);
    EXPECT_EQ(&points_->GetHeroPoint(7, false), &points_->GetHeroPoint(0, false));
    bool logged = false;
    for (const auto& line : engine_->ConsoleLines()) {
        logged = logged || line.Text == "Hero point with index 7, isEnemy = False does not exist. Used default";
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(points_->GetPointIndex(points_->GetHeroPoint(1, false)), 1);
    EXPECT_EQ(points_->GetPointIndex(points_->GetHeroPoint(1, true)), -1);
}

TEST_F(HeroPointsSceneTest, TheInventoryAndTheGameStateShowAndHideThePointsAndTheBars) {
    auto previousUi = UIManager::Install(std::make_shared<UIManager>());
    TestSupport::MakeCoreCanvas(Engine());
    auto& locator = ServiceLocator::Instance();
    auto settings = std::make_shared<HealthBarSettings>();
    auto bar = std::make_shared<Platform::NodeTemplate>();
    bar->Name = "Bar";
    bar->Components.emplace_back([] { return std::make_shared<UIHeroHealthBar>(); });
    settings->healthBarTemplates_.Set(Battle::CharacterGroup::Player, bar);
    locator.Register<HealthBarManager>(std::make_shared<HealthBarManager>(settings));
    locator.Register<HeroPointsVisibilityController>();
    locator.GetInstance<HeroPointsVisibilityController>();
    points_->EnsureHeroPoints(false);
    auto& hero = AddUnit("ember_knight");
    ViewOf(hero);
    const auto heroBar = locator.GetInstance<HealthBarManager>()->GetBar(hero);
    ASSERT_NE(heroBar, nullptr);
    const auto shown = [this](int32_t i) { return points_->GetHeroPoint(i, false).Node()->ActiveSelf(); };
    auto& bus = ServiceBus::Instance();

    points_->SetShowPoints(true);
    bus.Publish(EventInventoryVisibility(true));
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(heroBar->Node()->ActiveSelf());
    // The bars come back when the inventory closes.
    locator.GetInstance<HealthBarManager>()->SetVisibility(true);

    points_->SetShowPoints(true);
    bus.Publish(EventGameStateChanged(GameState::BattleSetup));
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(heroBar->Node()->ActiveSelf());
    for (const GameState state : {GameState::Menu, GameState::AfterBattle}) {
        points_->SetShowPoints(true);
        locator.GetInstance<HealthBarManager>()->SetVisibility(true);
        bus.Publish(EventGameStateChanged(state));
        EXPECT_FALSE(shown(2));
        EXPECT_FALSE(heroBar->Node()->ActiveSelf());
    }
    bus.Publish(EventGameStateChanged(GameState::Battle));
    EXPECT_TRUE(heroBar->Node()->ActiveSelf());
    UIManager::Install(previousUi);
}

}  // namespace Client::Tests
