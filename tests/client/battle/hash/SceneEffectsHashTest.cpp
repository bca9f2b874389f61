// The scene effects of a battle (attack sounds and effects timed to states, the effect restart
// on a hero's move, the rotation copy, the stretching puddle) run beside a recorded battle
// through the client and change no step's hash.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "client/battle/effects/PuddleVfx.h"
#include "client/battle/scene/SceneEffectComponents.h"
#include "client/battle/views/ViewPivotSource.h"
#include "meta/army/HeroEvents.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/render/Particles.h"

namespace Client::Tests {
namespace {

class SceneEffectsHashTest : public HashTestFixture {};

TEST_F(SceneEffectsHashTest, SceneEffectsBesideTheBattleChangeNoStep) {
    auto& engine = *Platform::Engine::Current();
    auto& view = engine.CreateNode("EffectsView");
    engine.AddComponent(view, std::make_shared<ViewPivotSource>());
    auto& body = engine.CreateNode("Body");
    engine.SetParent(body, &view);
    auto animator = std::make_shared<Platform::Animator>();
    engine.AddComponent(body, animator);
    auto restorer = std::make_shared<CharacterVFXRestorer>();
    engine.AddComponent(body, restorer);
    auto overrider = std::make_shared<RotationOverrider>();
    overrider->overrideTo_ = view.Handle();
    engine.AddComponent(body, overrider);
    auto& puddleNode = engine.CreateNode("Puddle");
    engine.SetActive(puddleNode, false);
    auto drops = std::make_shared<Platform::ParticleSystem>();
    engine.AddComponent(puddleNode, drops);
    auto puddle = std::make_shared<PuddleVfx>();
    puddle->defaultDuration_ = 5.0f;
    puddle->particlesChangeDuration_ = {drops};
    engine.AddComponent(puddleNode, puddle);

    AttackVFXActivator attack;
    attack.vfxTemplate_ = std::make_shared<Platform::NodeTemplate>();
    attack.normalizedTimeStart_ = 0.4f;
    attack.isPlayOnce_ = false;
    AttackSoundActivator sound;
    Platform::AnimatorStateInfo state;
    state.Loop = true;

    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 4, 4000, [&](int32_t frame) {
        if (frame == 1) {
            attack.OnStateEnter(*animator, state);
            sound.OnStateEnter(*animator, state);
        }
        state.NormalizedTime = static_cast<float>(frame) * 0.05f;
        attack.OnStateUpdate(*animator, state);
        if (frame % 40 == 0) {
            // Told directly: on the bus the event also moves the battle's hero, which a record
            // played headless never does.
            restorer->OnHeroPositionChanged(Meta::Managers::EventHeroPositionChanged(frame / 40));
            puddle->Duration = 5.0f + static_cast<float>(frame % 3);
            engine.SetActive(puddleNode, false);
            engine.SetActive(puddleNode, true);
        }
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_NE(attack.Effect(), nullptr);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests
