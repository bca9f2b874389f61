// The shipped effect templates, one per variant, played through the effect service.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/render/Particles.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Loads templates from the source tree through a real resource folder, so a change to the data
// files can fail these tests.
class EffectTemplatesTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (std::filesystem::path(EMBER_SOURCE_DIR) / "data/templates").string();
        // Takes the place of the engine from the base fixture, now with the resource folder set.
        // The effect types are registered next, ahead of the first template load.
        InstallEngine(settings);
        RegisterEffectTypes();
        // The pools are cleared through a static call and do not belong to service_, so effects
        // from an earlier test could otherwise turn up here with nodes of a former engine.
        VfxService::ClearPoolsForTests();
        ServiceBus::Instance().Wipe();
        ServiceLocator::Instance().Wipe();
    }
    void TearDown() override {
        ServiceBus::Instance().Wipe();
        ServiceLocator::Instance().Wipe();
        // Cleared before the base fixture tears down, while the engine that holds the pooled nodes
        // is still there.
        VfxService::ClearPoolsForTests();
        HeadlessEngineFixture::TearDown();
    }

    // Gives null when the resource is not a node template, so callers that need a clear failure
    // assert on the result first.
    std::shared_ptr<const Platform::NodeTemplate> Template(const std::string& name) {
        return std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Battle/Effects/" + name));
    }

    // Looks at direct children and returns the first with the name, or null. Deeper nodes take one
    // call per level, as with Puffs and then Pebbles.
    static Platform::SceneNode* Child(const Platform::SceneNode& node, const std::string& name) {
        for (const auto& child : node.Children()) {
            if (child->Name() == name) return child.get();
        }
        return nullptr;
    }

    VfxService service_;
};

TEST_F(EffectTemplatesTest, EveryVariantHasATemplate) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The pointer form of
        // dynamic_cast yields null on a mismatch instead of throwing, and it also accepts classes
        // derived from the variant.
        bool (*isVariant)(const AbstractVFX&);
    } templates[] = {
        {"VfxHitSpark", [](const AbstractVFX& e) { return dynamic_cast<const LifetimeVFX*>(&e) != nullptr; }},
        {"VfxShieldAura", [](const AbstractVFX& e) { return dynamic_cast<const InfiniteVFX*>(&e) != nullptr; }},
        {"VfxArrowTrail", [](const AbstractVFX& e) { return dynamic_cast<const ObjectWithTrailVFX*>(&e) != nullptr; }},
        {"VfxDustBurst", [](const AbstractVFX& e) { return dynamic_cast<const ParticleEffectMany*>(&e) != nullptr; }},
    };
    for (const auto& entry : templates) {
        const auto original = Template(entry.name);
        ASSERT_NE(original, nullptr) << entry.name;
        const auto effect = service_.CallForEffect(original);
        ASSERT_NE(effect, nullptr) << entry.name;
        EXPECT_TRUE(entry.isVariant(*effect)) << entry.name;
    }
}

TEST_F(EffectTemplatesTest, TheHitSparkReturnsAfterItsSecond) {
    const auto effect = service_.CallForEffect(Template("VfxHitSpark"));
    // 0.9 s, still inside its second; three more frames reach 1.2 s. The node can be read after
    // the return because it is deactivated, not destroyed.
    RunFrames(9, 0.1);
    EXPECT_TRUE(effect->Node()->ActiveSelf());
    RunFrames(3, 0.1);
    EXPECT_FALSE(effect->Node()->ActiveSelf());
}

TEST_F(EffectTemplatesTest, TheArrowHidesItsHeadBeforeTheTrailEnds) {
    const auto effect = service_.CallForEffect(Template("VfxArrowTrail"));
    Platform::SceneNode* head = Child(*effect->Node(), "Arrowhead");
    ASSERT_NE(head, nullptr);
    RunFrames(9, 0.1);  // past 1.2 - 0.4 s
    EXPECT_FALSE(head->ActiveSelf());
    EXPECT_TRUE(effect->Node()->ActiveSelf());
    // 1.3 s in all, past the whole 1.2 s, so now the root is off as well and not just the head.
    RunFrames(4, 0.1);
    EXPECT_FALSE(effect->Node()->ActiveSelf());
}

TEST_F(EffectTemplatesTest, TheAuraLastsUntilCompletedAndTheBurstPlaysItsChildren) {
    const auto aura = std::dynamic_pointer_cast<InfiniteVFX>(service_.CallForEffect(Template("VfxShieldAura")));
    ASSERT_NE(aura, nullptr);
    // Ten seconds of game time, far beyond the lifetimes of the timed effects above.
    RunFrames(50, 0.2);
    EXPECT_TRUE(aura->Node()->ActiveSelf());
    aura->Complete();
    // No frame runs in between: Complete hides the node within the call.
    EXPECT_FALSE(aura->Node()->ActiveSelf());

    const auto burst = service_.CallForEffect(Template("VfxDustBurst"));
    Platform::SceneNode* puffs = Child(*burst->Node(), "Puffs");
    ASSERT_NE(puffs, nullptr);
    Platform::SceneNode* pebbles = Child(*puffs, "Pebbles");
    ASSERT_NE(pebbles, nullptr);
    // Checked straight after the call, before any frame: playing the burst must reach both the
    // child system and the one nested below it.
    EXPECT_TRUE(puffs->GetComponent<Platform::ParticleSystem>()->IsEmitting());
    EXPECT_TRUE(pebbles->GetComponent<Platform::ParticleSystem>()->IsEmitting());
}

}  // namespace
}  // namespace Client::Tests
