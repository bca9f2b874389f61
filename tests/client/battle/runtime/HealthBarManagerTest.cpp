#include "client/battle/runtime/HealthBarManager.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/views/UnitView.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {

class HealthBarTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterBattleRuntimeTypes();
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        previousPanel_ = InventoryPanelSlot::Install(panel_);
        canvas_ = &TestSupport::MakeCoreCanvas(Engine());
        auto settings = std::make_shared<HealthBarSettings>();
        for (const auto group : {Battle::CharacterGroup::Player, Battle::CharacterGroup::Enemy}) {
            auto bar = std::make_shared<Platform::NodeTemplate>();
            bar->Name = group == Battle::CharacterGroup::Player ? "PlayerBar" : "EnemyBar";
            bar->Components.emplace_back([] { return std::make_shared<UIHeroHealthBar>(); });
            settings->healthBarTemplates_.Set(group, bar);
        }
        manager_ = std::make_shared<HealthBarManager>(settings);
        manager_->Initialize(ServiceLocator::Instance());
    }
    void TearDown() override {
        manager_.reset();
        InventoryPanelSlot::Install(previousPanel_);
        UIManager::Install(previousUi_);
        ViewsFixture::TearDown();
    }

    std::shared_ptr<HealthBarManager> manager_;
    std::shared_ptr<UIManager> previousUi_;
    std::shared_ptr<RecordingInventoryPanel> panel_ = std::make_shared<RecordingInventoryPanel>();
    std::shared_ptr<IInventoryPanelState> previousPanel_;
    CoreCanvas* canvas_ = nullptr;
};

TEST_F(HealthBarTest, AHeroGetsABarUnderTheRootPlacedFirstOnTheCoreCanvasAndTroopsNone) {
    auto& hero = AddUnit("ember_knight");
    auto& troop = AddUnit("footman");
    ViewOf(hero);
    ViewOf(troop);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(manager_->GetBar(troop), nullptr);
    EXPECT_EQ(bar->Hero(), &hero);
    Platform::SceneNode* root = manager_->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "HealthBarManager root");
    EXPECT_EQ(bar->Node()->Parent(), root);
    ASSERT_NE(canvas_->Node(), nullptr);
    EXPECT_EQ(root->Parent(), canvas_->Node());
    EXPECT_EQ(canvas_->Node()->Children().front().get(), root);
    // The knight's view has a health-bar pivot: the bar shows.
    EXPECT_TRUE(bar->Node()->ActiveSelf());
}

TEST_F(HealthBarTest, AKilledHerosBarReturnsOnceAndLaterEventsDoNothing) {
    auto& hero = AddUnit("ember_knight");
    ViewOf(hero);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    Bus().Publish(Battle::EventUnitKilled(&hero));
    EXPECT_EQ(manager_->GetBar(hero), nullptr);
    EXPECT_FALSE(bar->Node()->ActiveSelf());
    Bus().Publish(Battle::EventUnitKilled(&hero));
    Bus().Publish(Battle::EventUnitDisposed(&hero));
    EXPECT_EQ(manager_->GetBar(hero), nullptr);
    // The pooled bar comes back for the next hero.
    auto& next = AddUnit("ember_knight");
    ViewOf(next);
    EXPECT_EQ(manager_->GetBar(next), bar);
}

TEST_F(HealthBarTest, ABarMadeWhileTheInventoryIsShownStartsHidden) {
    panel_->SetVisible(true);
    auto& hero = AddUnit("ember_knight");
    Bus().Publish(Battle::EventUnitCreated(&hero));
    ASSERT_NE(manager_->GetBar(hero), nullptr);
    manager_->SetVisibility(false);
    EXPECT_FALSE(manager_->GetBar(hero)->Node()->ActiveSelf());
    manager_->SetVisibility(true);
    EXPECT_TRUE(manager_->GetBar(hero)->Node()->ActiveSelf());
}

}  // namespace Client::Tests
