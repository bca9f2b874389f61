/*
 * Loads the settings assets that ship with the battle client and checks that their templates can
 * be turned into working nodes. Each test fetches one settings object, stops at once if it is
 * null, then instantiates its templates and looks for the components and references that the
 * battle code relies on. The fixture registers the battle runtime component types before a test
 * body runs, and two tests register further settings types before their own load. Expected numbers
 * are tied to the shipped data, so a deliberate change to an asset has to be matched here.
 */
#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HealthBarManager.h"
#include "client/battle/runtime/HeroDragController.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/ServiceLocator.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Tests {

class ShippedPresentationDataTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        RegisterBattleRuntimeTypes();
    }
};

TEST_F(ShippedPresentationDataTest, TheHeroPointsTapTheirOwnColliderAndThePlayersDragTheHero) {
    // The cast yields null both when nothing loads and when the asset has another type, so the one
    // assertion after it covers both cases.
    const auto settings = std::dynamic_pointer_cast<const Gameplay::HeroPointsSettings>(
        Engine().LoadResource("SettingsAssetSingletons/HeroPointsSettings"));
    ASSERT_NE(settings, nullptr);
    for (const auto& original : {settings->HeroPointTemplate(), settings->EnemyHeroPointTemplate()}) {
        ASSERT_NE(original, nullptr);
        auto& node = Engine().Instantiate(*original);
        const auto point = node.GetComponent<Gameplay::HeroPoint>();
        ASSERT_NE(point, nullptr);
        // The collider is held weakly, so it is locked for the comparison. Matching the instance's
        // own collider shows that the reference was carried over to the new node and does not
        // still point into the template.
        EXPECT_EQ(point->collider_.lock(), node.GetComponent<Platform::BoxCollider>());
    }
    // Only the player's template is asked for the drag controller; the enemy's is checked for its
    // point and collider alone.
    auto& player = Engine().Instantiate(*settings->HeroPointTemplate());
    const auto drag = player.GetComponent<HeroDragController>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->collider_.lock(), player.GetComponent<Platform::BoxCollider>());
}

TEST_F(ShippedPresentationDataTest, EachSideHasAHealthBarAndTheDustPlaysInTheMainModes) {
    const auto bars = std::dynamic_pointer_cast<const HealthBarSettings>(
        Engine().LoadResource("SettingsAssetSingletons/HealthBarSettings"));
    ASSERT_NE(bars, nullptr);
    // The templates are looked up by group, so a missing entry for either side fails here.
    for (const auto group : {Battle::CharacterGroup::Player, Battle::CharacterGroup::Enemy}) {
        const auto original = bars->HealthBarTemplates()[group];
        ASSERT_NE(original, nullptr);
        EXPECT_NE(Engine().Instantiate(*original).GetComponent<UIHeroHealthBar>(), nullptr);
    }
    const auto dust = std::dynamic_pointer_cast<const DustSettings>(Engine().LoadResource("SettingsAssetSingletons/DustSettings"));
    ASSERT_NE(dust, nullptr);
    // The width is computed from the loaded settings by the same static function the particle
    // system offers, so this pins the asset's values and the calculation together.
    EXPECT_EQ(UnitsBurstlessCrowdParticlesSystem::GridWidth(*dust), 34);
    EXPECT_EQ(dust->DensityRequired(), 3);
    ASSERT_NE(dust->TemplateDustEffectForPool(), nullptr);
    EXPECT_NE(Engine().Instantiate(*dust->TemplateDustEffectForPool()).GetComponent<ParticleEffectForPool>(), nullptr);
    EXPECT_EQ(dust->WorkInModes().size(), 3u);
    ASSERT_NE(dust->TemplateDensityText(), nullptr);
    auto& label = Engine().Instantiate(*dust->TemplateDensityText());
    EXPECT_NE(label.GetComponent<Platform::Label>(), nullptr);
    EXPECT_NE(label.GetComponent<Platform::RectTransform>(), nullptr);
}

TEST_F(ShippedPresentationDataTest, TheCellMarkersHaveBothLooksAndTheEffectsTheirRoots) {
    const auto cells = std::dynamic_pointer_cast<const CellVisualizerSettings>(
        Engine().LoadResource("SettingsAssetSingletons/CellVisualizerSettings"));
    ASSERT_NE(cells, nullptr);
    auto& marker = Engine().Instantiate(*cells->CellViewTemplate());
    const auto view = marker.GetComponent<ArmyCellView>();
    ASSERT_NE(view, nullptr);
    // Blocking must switch the pair over: the active look goes off and the inactive one comes on.
    // Checking both catches a template with only one of them wired.
    view->SetBlocked(true);
    EXPECT_FALSE(view->objectActive_.Get()->ActiveSelf());
    EXPECT_TRUE(view->objectInactive_.Get()->ActiveSelf());
    for (const auto& effect : {cells->UpgradeVfxTemplate(), cells->MergeVfxTemplate()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(Engine().Instantiate(*effect).GetComponent<CellEffect>(), nullptr);
    }
    EXPECT_NE(cells->DefaultVfxNewUnit(), nullptr);
}

TEST_F(ShippedPresentationDataTest, TheAutoUseSettingsLoadFromTheirPath) {
    // Registration comes before the load, because the asset's type has to be known when it is
    // read.
    RegisterSettingsAssetTypes();
    const auto autoUse = std::dynamic_pointer_cast<const PlayerAbilityAutoUse>(
        Engine().LoadResource(PlayerAbilityAutoUse::GetResourcesPath()));
    ASSERT_NE(autoUse, nullptr);
    EXPECT_EQ(autoUse->enableLevel_, 3);
}

// The shipped hex look: the template table's sheep row, which makes a view as the hex shows it,
// and the effect played as the look changes.
TEST_F(ShippedPresentationDataTest, TheHexSettingsNameTheSheepRowAndAnEffect) {
    // These types must be registered before Instance() is first asked for the settings in this
    // test.
    RegisterAbilityViewSettingsTypes();
    const auto hex = HexSettings::Instance();
    ASSERT_NE(hex, nullptr);
    EXPECT_NE(hex->HexEffectTemplate(), nullptr);
    const auto* sheep = hex->SummonResource();
    ASSERT_NE(sheep, nullptr);
    auto& unit = AddUnit("footman");
    // Gives the footman its ordinary view first, so the sheep view below is a second, separate one
    // for the same unit.
    ViewOf(unit);
    auto views = ServiceLocator::Instance().GetInstance<ViewService>();
    const auto view = views->CreateView(unit, *sheep);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->Node(), nullptr);
    // The detached view is handed back with the same row it was created from.
    views->DisposeDetachedView(view, *sheep);
}

}  // namespace Client::Tests
