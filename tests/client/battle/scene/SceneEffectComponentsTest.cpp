// Self-deactivation on game time, effects and sounds timed to animation states, hand-applied
// lightmaps, and the effect restart on a hero's move.

#include "client/battle/scene/SceneEffectComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "client/battle/scene/BakedLightmaps.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/audio/AudioFixture.h"
#include "meta/army/HeroEvents.h"
#include "platform/Engine.h"
#include "platform/render/Particles.h"
#include "platform/render/RenderSettings.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class SceneComponentsTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The whole part of the normalised time counts finished cycles and the fraction is the place
    // in the current one: 1.45 is 45% into the second cycle.
    Platform::AnimatorStateInfo State(float normalizedTime, bool loop) {
        Platform::AnimatorStateInfo info;
        info.NormalizedTime = normalizedTime;
        info.Loop = loop;
        return info;
    }

    // A unit's animator node below a node with the view's pivots.
    Platform::Animator& UnitWithPivots(bool withPivots) {
        // The pivots sit on the parent and the animator on the child, so an activator given the
        // animator has to look up the tree for them. The returned reference lasts as long as the
        // body node keeps the component.
        auto& view = Engine().CreateNode("View");
        if (withPivots) Engine().AddComponent(view, std::make_shared<ViewPivotSource>());
        auto& body = Engine().CreateNode("Body");
        Engine().SetParent(body, &view);
        auto animator = std::make_shared<Platform::Animator>();
        Engine().AddComponent(body, animator);
        return *animator;
    }
};

TEST_F(SceneComponentsTest, AutoDeactivatorWaitsForGameTimeToPassTheEnableTime) {
    RunFrames(1);
    auto& node = Engine().CreateNode("Flash");
    auto deactivator = std::make_shared<AutoDeactivator>();
    Engine().AddComponent(node, deactivator);
    EXPECT_TRUE(node.ActiveSelf());
    // Frames still run at scale zero but game time stands still. A component that counted frames
    // or real time would switch the node off during these five.
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_TRUE(node.ActiveSelf());
    Platform::Time::SetTimeScale(1.0f);
    RunFrames(1);
    EXPECT_FALSE(node.ActiveSelf());

    Engine().SetActive(node, true);
    deactivator->delay_ = 0.1f;
    // The node goes off and on again so that the delay of 0.1 s is measured from a new enable
    // time.
    Engine().SetActive(node, false);
    Engine().SetActive(node, true);
    // Four frames make 0.08 s, short of the delay, and two more make 0.12 s, past it. The test
    // steps over the exact 0.1 s, where rounding would decide.
    RunFrames(4, 0.02);
    EXPECT_TRUE(node.ActiveSelf());
    RunFrames(2, 0.02);
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(SceneComponentsTest, LoopingAttackEffectShowsAtItsPointOfEachCycle) {
    struct Case {
        bool PlayOnce;
        bool DontDeactivate;
        // Shown after each normalised time, in order.
        std::vector<std::pair<float, bool>> Steps;
    };
    // All cases start at 0.4. In the first the effect shows at 0.45, hides at 1.05 because the new
    // cycle is only 0.05 in, and shows again at 1.45. The second keeps it shown across that wrap.
    // The third also stays shown after its first start, and its step at exactly 0.4 shows that the
    // start point itself counts.
    const std::vector<Case> cases = {
        {false, false, {{0.1f, false}, {0.45f, true}, {0.9f, true}, {1.05f, false}, {1.45f, true}, {2.2f, false}}},
        {false, true, {{0.45f, true}, {1.05f, true}, {1.5f, true}}},
        {true, false, {{0.3f, false}, {0.4f, true}, {1.05f, true}, {2.3f, true}}},
    };
    for (const Case& c : cases) {
        // A new unit and activator for each case keep the state of one case out of the next.
        auto& animator = UnitWithPivots(true);
        auto effect = std::make_shared<Platform::NodeTemplate>();
        effect->Name = "Slash";
        AttackVFXActivator activator;
        activator.vfxTemplate_ = effect;
        activator.normalizedTimeStart_ = 0.4f;
        activator.isPlayOnce_ = c.PlayOnce;
        activator.isDontDeactivate_ = c.DontDeactivate;
        activator.OnStateEnter(animator, State(0.0f, true));
        ASSERT_NE(activator.Effect(), nullptr);
        // Entering the state already makes the effect but leaves it hidden, so the later steps
        // just switch it on and off.
        EXPECT_FALSE(activator.Effect()->ActiveSelf());
        for (const auto& [time, shown] : c.Steps) {
            activator.OnStateUpdate(animator, State(time, true));
            EXPECT_EQ(activator.Effect()->ActiveSelf(), shown) << "play once " << c.PlayOnce << " at " << time;
        }
        activator.OnStateExit(animator, State(3.0f, true));
        // Leaving the state hides the effect in all three cases, also where it was set not to
        // deactivate.
        EXPECT_FALSE(activator.Effect()->ActiveSelf());
    }
}

TEST_F(SceneComponentsTest, AttackEffectWithoutPivotsStaysInert) {
    auto& animator = UnitWithPivots(false);
    AttackVFXActivator activator;
    activator.vfxTemplate_ = std::make_shared<Platform::NodeTemplate>();
    activator.OnStateEnter(animator, State(0.0f, true));
    // The update comes after an enter that found no pivots and made no effect, so it must cope
    // with there being nothing to show.
    activator.OnStateUpdate(animator, State(0.5f, true));
    EXPECT_EQ(activator.Effect(), nullptr);
    EXPECT_FALSE(activator.IsActivated());
}

TEST_F(SceneComponentsTest, LightmapsGoOnTheSharedMaterialAndEachRenderersBlock) {
    auto material = std::make_shared<Platform::Material>("Shared");
    auto& a = Engine().CreateNode("A");
    auto& b = Engine().CreateNode("B");
    auto rendererA = std::make_shared<Platform::Renderer>();
    auto rendererB = std::make_shared<Platform::Renderer>();
    Engine().AddComponent(a, rendererA);
    Engine().AddComponent(b, rendererB);
    // One material on both renderers splits the data in two: what is common goes on the material
    // once, and what differs goes in the property blocks.
    rendererA->SetSharedMaterial(material);
    rendererB->SetSharedMaterial(material);

    auto& managerNode = Engine().CreateNode("Lightmaps");
    auto manager = std::make_shared<BakedLightmapManager>();
    Engine().AddComponent(managerNode, manager);
    RunFrames(1);
    // Without parameters the call must leave the blocks and the material untouched.
    manager->SetBakedParameters();
    EXPECT_FALSE(rendererA->HasPropertyBlock());
    EXPECT_EQ(material->GetTexture("_LightMapArray"), nullptr);

    auto params = std::make_shared<BakedLightmapParams>();
    params->LightmapArray = std::make_shared<Platform::Texture2DArray>(4, 4, 2);
    // Each entry holds a renderer, its scale and offset, and its slice. The second takes slice 1
    // at half scale with an offset of 0.5, so its values can't be mistaken for those of the first.
    params->Renderers = {{rendererA, {1.0f, 1.0f, 0.0f, 0.0f}, 0.0f}, {rendererB, {0.5f, 0.5f, 0.5f, 0.0f}, 1.0f}};
    manager->LightmapParams = params;
    manager->SetBakedParameters();
    EXPECT_EQ(material->GetTexture("_LightMapArray"), params->LightmapArray);
    Platform::MaterialPropertyBlock block;
    rendererA->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Slice"), 0.0f);
    EXPECT_EQ(block.GetVector("_LightMap_ST1").x, 1.0f);
    // The same block object is read into again and now holds the second renderer's values.
    rendererB->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Slice"), 1.0f);
    EXPECT_EQ(block.GetVector("_LightMap_ST1").z, 0.5f);
}

TEST_F(SceneComponentsTest, LightmapBakerRemovesItsOverridesOnceItsLightmapIsGone) {
    auto& node = Engine().CreateNode("Wall");
    auto renderer = std::make_shared<Platform::Renderer>();
    Engine().AddComponent(node, renderer);
    auto baker = std::make_shared<LightmapBaker>();
    // The map and its scale are set before the component is added, because the overrides are
    // expected at once, with no frame run in between.
    baker->lightMap_ = std::make_shared<Platform::Texture2D>(2, 2);
    baker->lightMapST_ = {2.0f, 2.0f, 0.0f, 0.0f};
    Engine().AddComponent(node, baker);
    Platform::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture("_LightMap"), baker->lightMap_);
    EXPECT_EQ(block.GetVector("_LightMap_ST").x, 2.0f);

    // The overrides are worked out again on enabling. With the map dropped while the node is off,
    // switching it on takes the block away instead of leaving the old texture in it.
    Engine().SetActive(node, false);
    baker->lightMap_.reset();
    Engine().SetActive(node, true);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_FALSE(baker->HasPropertyBlock());
}

TEST_F(SceneComponentsTest, FogColourIsKeptAtTheComponentsOwn) {
    auto& node = Engine().CreateNode("Fog");
    auto fog = std::make_shared<FogColorChanger>();
    fog->FogColor = {0.2f, 0.3f, 0.4f, 1.0f};
    Engine().AddComponent(node, fog);
    RunFrames(1);
    EXPECT_EQ(Platform::RenderState::Current()->Settings().FogColor(), fog->FogColor);
    // Another writer changes the fog, and one frame later the component's colour is back, so it is
    // set repeatedly and not just on enabling.
    Platform::RenderState::Current()->Settings().SetFogColor({1.0f, 0.0f, 0.0f, 1.0f});
    RunFrames(1);
    EXPECT_EQ(Platform::RenderState::Current()->Settings().FogColor(), fog->FogColor);
}

TEST_F(SceneComponentsTest, AHeroMoveRestartsTheNodeAndClearsItsTrailsAndParticles) {
    auto& root = Engine().CreateNode("Hero");
    auto restorer = std::make_shared<CharacterVFXRestorer>();
    Engine().AddComponent(root, restorer);
    auto& hidden = Engine().CreateNode("Sparks");
    Engine().SetParent(hidden, &root);
    // The particle node is switched off, so the clearing has to reach inactive children too.
    Engine().SetActive(hidden, false);
    auto system = std::make_shared<Platform::ParticleSystem>();
    Engine().AddComponent(hidden, system);
    auto trail = std::make_shared<Platform::TrailRenderer>();
    Engine().AddComponent(root, trail);
    // Counts how often the node is enabled, which is how the test sees a restart that begins and
    // ends within one event.
    struct Marker : Platform::Component {
        int Enabled = 0;
        void OnEnable() override { ++Enabled; }
    };
    auto marker = std::make_shared<Marker>();
    Engine().AddComponent(root, marker);
    system->Play(false);
    RunFrames(3);
    ASSERT_TRUE(system->IsAlive());
    // Read after the frames have run, so that the enabling from AddComponent is not taken for a
    // restart.
    const int before = marker->Enabled;

    ServiceBus::Instance().Publish(Meta::Managers::EventHeroPositionChanged(1));
    EXPECT_EQ(marker->Enabled, before + 1);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(root.ActiveSelf());
    // Still listening after its own restart; not once switched off.
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroPositionChanged(1));
    // The restart switches the restorer itself off and on, so its subscription must survive being
    // dropped and made again while the event is handled.
    EXPECT_EQ(marker->Enabled, before + 2);
    Engine().SetActive(root, false);
    ServiceBus::Instance().Publish(Meta::Managers::EventHeroPositionChanged(1));
    // A restart ends by switching the node on. A restorer still listening here would bring back a
    // hero that was switched off.
    EXPECT_FALSE(root.ActiveSelf());
}

class AttackSoundTest : public AudioFixture {};

TEST_F(AttackSoundTest, TheSoundPlaysOncePerEntryIntoTheState) {
    auto& audio = Start();
    auto& node = Engine().CreateNode("Body");
    auto animator = std::make_shared<Platform::Animator>();
    Engine().AddComponent(node, animator);
    AttackSoundActivator sound;
    sound.normalizedTimeStart_ = 0.4f;
    sound.audioClip_ = MakeGroup("swing", {MakeClip("swing", 0.2f)});
    // Goes through the calls recorded by the audio sources under the manager's root, leaving out
    // stops, so it gives the total since the start of the test.
    const auto plays = [&] {
        int count = 0;
        for (const auto& child : audio.Root()->Children()) {
            auto source = child->GetComponent<Platform::AudioSource>();
            if (!source) continue;
            for (const auto& call : source->Calls()) {
                if (call.Kind != Platform::AudioCallKind::Stop && call.Clip == "swing") ++count;
            }
        }
        return count;
    };
    Platform::AnimatorStateInfo info;
    info.Loop = true;
    sound.OnStateEnter(*animator, info);
    // The times pass 0.4 in three cycles, at 0.5, 1.5 and 2.5, yet one play is expected: a loop
    // doesn't play the sound again.
    for (float t : {0.1f, 0.5f, 0.9f, 1.5f, 2.5f}) {
        info.NormalizedTime = t;
        sound.OnStateUpdate(*animator, info);
    }
    // Groups start on the timer service's next turn.
    RunSeconds(0.1);
    EXPECT_EQ(plays(), 1);
    // Leaving and entering again clears the mark that the sound has played, so 0.45 gives the
    // second play.
    sound.OnStateExit(*animator, info);
    sound.OnStateEnter(*animator, info);
    info.NormalizedTime = 0.45f;
    sound.OnStateUpdate(*animator, info);
    RunSeconds(0.1);
    EXPECT_EQ(plays(), 2);
}

}  // namespace
}  // namespace Client::Tests
