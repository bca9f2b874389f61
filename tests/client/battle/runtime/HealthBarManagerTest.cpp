/*
 * Drives HealthBarManager through unit events and checks which units get a bar, where it stands,
 * when it hides and what value it shows. HealthBarTest uses bare bars without widgets, enough for
 * ownership, pooling and placement. HeroBarValueTest swaps in a manager whose bars come from a UI
 * template, so that the fill and the level can be read. The UI manager, the inventory panel and
 * the camera source are process-wide slots: a test installs its own and puts the earlier one back.
 */
#include "client/battle/runtime/HealthBarManager.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIHeroHealthBarView.h"
#include "config/battle/IUnitStats.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/ui/framework/UIServiceSlots.h"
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
        // Install hands back what was there before; TearDown needs it to restore the slot for
        // later tests.
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        previousPanel_ = InventoryPanelSlot::Install(panel_);
        // The canvas has to exist before bars are asked for, as the manager's root is placed on
        // it.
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
        // The fixture lets go of the manager before the panel and UI slots change back, so it does
        // not outlive what it was set up with.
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
    // Null is the normal answer for a unit without a bar, so callers have to check for it.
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

// The root spans the canvas from its lower left corner, so a bar placed at its hero's screen
// point stands there on the screen.
TEST_F(HealthBarTest, ABarStandsAtTheScreenPointOfItsHerosPivot) {
    // A camera with a known offset replaces the installed one, so the expected screen point can be
    // computed by the same call the test makes below.
    auto camera = std::make_shared<SettableMainCameraSource>();
    camera->Offset = {300.0f, 700.0f};
    const auto previous = IMainCameraSource::Install(camera);
    auto& hero = AddUnit("ember_knight");
    UnitView& view = ViewOf(hero);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    std::shared_ptr<HeroHealthBarPivot> pivot;
    for (const auto& found : Platform::FindComponentsOfType<HeroHealthBarPivot>(Engine())) {
        // Several views may hold a pivot, so each one found is traced up through its parents until
        // the hero's own view node turns up. A pivot under another view runs out at the root and
        // is passed over.
        for (auto* node = found->Node(); node != nullptr && !pivot; node = node->Parent()) {
            if (node == view.Node()) pivot = found;
        }
    }
    ASSERT_NE(pivot, nullptr);
    // The root laid out on the canvas, as a frame's drawing does.
    static_cast<void>(Platform::RectTransform::Of(*manager_->Root())->GetWorldCorners());
    // Placed on demand, without waiting for a frame, and after the root's layout, on which the
    // bar's position depends.
    bar->ForceUpdatePosition();
    const Platform::Vector2 expected = camera->WorldToScreenPoint(pivot->WorldPivot());
    const Platform::Vector3 at = bar->Node()->GetTransform().Position();
    // Restored ahead of the comparisons, since both positions have already been taken.
    IMainCameraSource::Install(previous);
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
}

TEST_F(HealthBarTest, AKilledHerosBarReturnsOnceAndLaterEventsDoNothing) {
    auto& hero = AddUnit("ember_knight");
    ViewOf(hero);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    Bus().Publish(Battle::EventUnitKilled(&hero));
    EXPECT_EQ(manager_->GetBar(hero), nullptr);
    EXPECT_FALSE(bar->Node()->ActiveSelf());
    // The kill is repeated and followed by the disposal. A bar returned to the pool a second time
    // could later be handed to two heroes at once.
    Bus().Publish(Battle::EventUnitKilled(&hero));
    Bus().Publish(Battle::EventUnitDisposed(&hero));
    EXPECT_EQ(manager_->GetBar(hero), nullptr);
    // The pooled bar comes back for the next hero.
    auto& next = AddUnit("ember_knight");
    ViewOf(next);
    // Same pointer as before: the bar is reused, not built again.
    EXPECT_EQ(manager_->GetBar(next), bar);
}

TEST_F(HealthBarTest, ABarMadeWhileTheInventoryIsShownStartsHidden) {
    panel_->SetVisible(true);
    auto& hero = AddUnit("ember_knight");
    // Here the bar comes from the creation event itself, with no call to ViewOf and with the panel
    // already visible.
    Bus().Publish(Battle::EventUnitCreated(&hero));
    ASSERT_NE(manager_->GetBar(hero), nullptr);
    // SetVisibility acts on a bar that is already handed out, in both directions, and leaves it
    // with its hero.
    manager_->SetVisibility(false);
    EXPECT_FALSE(manager_->GetBar(hero)->Node()->ActiveSelf());
    manager_->SetVisibility(true);
    EXPECT_TRUE(manager_->GetBar(hero)->Node()->ActiveSelf());
}

// Repeats the setup with a template that holds the real bar widgets, because the bare bars of the
// base fixture have no value or label to read.
class HeroBarValueTest : public HealthBarTest {
protected:
    void SetUp() override {
        HealthBarTest::SetUp();

        RegisterFrameworkComponentTypes();
        const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/HeroHealthBar"));
        // A missing template is a fatal failure in SetUp, so the test body is not run.
        ASSERT_NE(tmpl, nullptr);
        auto settings = std::make_shared<HealthBarSettings>();
        settings->healthBarTemplates_.Set(Battle::CharacterGroup::Player, tmpl);
        settings->healthBarTemplates_.Set(Battle::CharacterGroup::Enemy, tmpl);
        // Takes the place of the base fixture's manager, and the assignment drops the fixture's
        // hold on the old one before the new one is initialized.
        manager_ = std::make_shared<HealthBarManager>(settings);
        manager_->Initialize(ServiceLocator::Instance());
    }
    // The view sits on the bar's first child, the instance of the template, so the template's
    // layout must keep it there.
    static float Value(const UIHeroHealthBar& bar) {
        return bar.Node()->Children().front()->GetComponent<UIHeroHealthBarView>()->Value();
    }
};

TEST_F(HeroBarValueTest, ABarStartsFullWithTheLevelAndFollowsOnlyItsOwnUnitsHealth) {
    auto& hero = AddUnit("ember_knight");
    auto& other = AddUnit("ember_knight", Battle::CharacterGroup::Enemy);
    ViewOf(hero);
    ViewOf(other);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(Value(*bar), 1.0f);
    // The level label is the last child of that first child. A unit without stats is expected to
    // show an empty text.
    const auto* level = bar->Node()->Children().front()->Children().back()->GetComponent<Platform::Label>().get();
    EXPECT_EQ(level->Text(), hero.Stats ? std::to_string(hero.Stats->Level()) : std::string());
    // Both get the same maximum of 100, so a bar that followed the wrong unit would show 0.5 and
    // be caught.
    hero.MaxHealth = other.MaxHealth = FixMath::F64::FromInt(100);
    other.Health = FixMath::F64::FromInt(50);
    // The hero deals this damage and the other unit takes it. The hero's bar must look at the
    // target, not at any unit named in the event.
    Battle::Damage toOther(&hero, &other, FixMath::F64::One, std::nullopt, true, nullptr, FixMath::F64::One, false);
    Bus().Publish(BusEvents::Units::HealthAbilities::EventUnitDamaged(&toOther));
    Bus().Publish(BusEvents::Units::Modifiers::EventUnitHealthModifier(&other, true));
    EXPECT_FLOAT_EQ(Value(*bar), 1.0f);
    // The event carries an amount of 1, yet the bar goes to 0.5: it is read from the unit as 50 /
    // 100, so health must be changed before the event goes out.
    hero.Health = FixMath::F64::FromInt(50);
    Battle::Damage toHero(&other, &hero, FixMath::F64::One, std::nullopt, true, nullptr, FixMath::F64::One, false);
    Bus().Publish(BusEvents::Units::HealthAbilities::EventUnitDamaged(&toHero));
    EXPECT_FLOAT_EQ(Value(*bar), 0.5f);
    hero.Health = hero.MaxHealth;
    Battle::Heal heal(&hero, &hero, FixMath::F64::One);
    Bus().Publish(BusEvents::Units::HealthAbilities::EventUnitHealed(&heal));
    EXPECT_FLOAT_EQ(Value(*bar), 1.0f);
}

TEST_F(HeroBarValueTest, AKilledUnitsBarHidesAndNoLongerListens) {
    auto& hero = AddUnit("ember_knight");
    ViewOf(hero);
    const auto bar = manager_->GetBar(hero);
    ASSERT_NE(bar, nullptr);
    Bus().Publish(Battle::EventUnitKilled(&hero));
    // The test's own pointer keeps the bar readable after the manager has let it go.
    EXPECT_EQ(bar->Hero(), nullptr);
    EXPECT_FALSE(bar->Node()->ActiveSelf());
    // With health at zero, a bar still listening would drop to 0 on this event; staying at 1 shows
    // that it no longer reacts.
    hero.Health = FixMath::F64::Zero;
    Battle::Damage damage(nullptr, &hero, FixMath::F64::One, std::nullopt, true, nullptr, FixMath::F64::One, false);
    Bus().Publish(BusEvents::Units::HealthAbilities::EventUnitDamaged(&damage));
    EXPECT_FLOAT_EQ(Value(*bar), 1.0f);
}

}  // namespace Client::Tests
