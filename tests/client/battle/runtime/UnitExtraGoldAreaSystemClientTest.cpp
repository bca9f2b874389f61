/*
 * Publishes extra gold events for test units and compares the material a renderer then shows with
 * the one it should hold. The fixture hands the system a table of two gold materials, keyed by
 * unit or view name, and starts it on the process locator. From there the tests reach the system
 * through the ServiceBus and read the result from the unit's renderer and from the record that
 * Affected returns.
 */
#include "client/battle/runtime/UnitExtraGoldAreaSystemClient.h"

#include <gtest/gtest.h>

#include "../views/ViewsFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Client::Tests {

namespace ExtraGold = BusEvents::Gameplay::Battle::Model::Connection::ExtraGoldSystem;

class ExtraGoldTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto materials = std::make_shared<MaterialsForSquadInfos>();
        gold_->Shader = "Gold";
        golem_->Shader = "GolemGold";
        // The table has no entry for "archer", which gives the test of a unit without a gold
        // material its case.
        materials->Elements.Set("footman", gold_);
        materials->Elements.Set("golem_form2", golem_);
        system_ = std::make_shared<UnitExtraGoldAreaSystemClient>(materials);
        system_->Initialize(ServiceLocator::Instance());
    }
    void TearDown() override {
        system_.reset();
        ViewsFixture::TearDown();
    }

    std::shared_ptr<Platform::Renderer> RendererOf(Battle::Unit& unit) { return ViewOf(unit).Animator()->MeshRenderer(); }
    void Apply(Battle::Unit& unit) { ServiceBus::Instance().Publish(ExtraGold::EventExtraGoldApplyEffect(&unit)); }
    void ResetAll() { ServiceBus::Instance().Publish(ExtraGold::EventExtraGoldResetAll{}); }

    // Kept as a member so that a test can compare pointers: the renderer must hold this asset's
    // own material, not an equal copy.
    std::shared_ptr<Platform::MaterialAsset> gold_ = std::make_shared<Platform::MaterialAsset>();
    std::shared_ptr<Platform::MaterialAsset> golem_ = std::make_shared<Platform::MaterialAsset>();
    std::shared_ptr<UnitExtraGoldAreaSystemClient> system_;
};

TEST_F(ExtraGoldTest, TheGoldMaterialTakesTheColoursOnTheSharedMaterialAndTheAlphaInTheBlock) {
    auto& unit = AddUnit("footman");
    const auto renderer = RendererOf(unit);
    ASSERT_NE(renderer, nullptr);
    const auto own = renderer->SharedMaterial().Lock();
    Apply(unit);
    EXPECT_EQ(renderer->SharedMaterial().Lock(), gold_->GetMaterial());
    const Platform::Color rim = gold_->GetMaterial()->GetColor(UnitExtraGoldAreaSystemClient::FresnelColor());
    EXPECT_FLOAT_EQ(rim.g, 229.0f / 255.0f);
    // Renderers showing the gold share one material, so the alpha goes in the renderer's own
    // property block, where one unit's value leaves the others alone.
    EXPECT_FALSE(gold_->GetMaterial()->HasProperty(UnitExtraGoldAreaSystemClient::FresnelAlpha()));
    Platform::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(UnitExtraGoldAreaSystemClient::FresnelAlpha()), 1.0f);
    ResetAll();
    EXPECT_EQ(renderer->SharedMaterial().Lock(), own);
    EXPECT_EQ(system_->Affected(unit), nullptr);
}

TEST_F(ExtraGoldTest, ASecondApplyReplacesTheRecordSoTheResetRestoresGold) {
    auto& unit = AddUnit("footman");
    const auto renderer = RendererOf(unit);
    Apply(unit);
    Apply(unit);
    ASSERT_NE(system_->Affected(unit), nullptr);
    // The second apply takes the renderer's current material as the original, and after the first
    // apply that is already the gold one. The reset therefore puts gold back on.
    EXPECT_EQ(system_->Affected(unit)->OriginalMaterial, gold_->GetMaterial());
    ResetAll();
    EXPECT_EQ(renderer->SharedMaterial().Lock(), gold_->GetMaterial());
}

TEST_F(ExtraGoldTest, AUnitWithoutAGoldMaterialIsRecordedAndKeepsItsOwn) {
    auto& unit = AddUnit("archer");
    const auto renderer = RendererOf(unit);
    ASSERT_NE(renderer, nullptr);
    const auto own = renderer->SharedMaterial().Lock();
    Apply(unit);
    // A failed look-up still leaves a record, so the later reset handles this unit like the
    // others.
    ASSERT_NE(system_->Affected(unit), nullptr);
    EXPECT_EQ(renderer->SharedMaterial().Lock(), own);
    ResetAll();
    EXPECT_EQ(renderer->SharedMaterial().Lock(), own);
}

TEST_F(ExtraGoldTest, AChangedViewIsLookedUpByItsKeyAndADisposedUnitGetsItsOwnBack) {
    auto& unit = AddUnit("footman");
    const auto renderer = RendererOf(unit);
    const auto own = renderer->SharedMaterial().Lock();
    // The event's key replaces the unit's name in the look-up: "golem_form2" finds golem_, where
    // "footman" would have found gold_.
    ServiceBus::Instance().Publish(BusEvents::Abilities::EventUnitViewChanged(&unit, std::string("golem_form2")));
    Apply(unit);
    EXPECT_EQ(renderer->SharedMaterial().Lock(), golem_->GetMaterial());
    ServiceBus::Instance().Publish(Battle::EventUnitDisposed(&unit));
    EXPECT_EQ(renderer->SharedMaterial().Lock(), own);
    ASSERT_NE(system_->Affected(unit), nullptr);
    // Disposal restores the material and clears the renderer but keeps the record, whereas
    // ResetAll drops the record itself.
    EXPECT_EQ(system_->Affected(unit)->MeshRenderer, nullptr);
}

}  // namespace Client::Tests
