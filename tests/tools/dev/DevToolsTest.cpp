// The vertex-animation test bench's own timing and shader inputs, the dragon test's pull
// trigger and the movement test.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "client/battle/locations/DragonLocPlatform.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "support/HeadlessEngineFixture.h"
#include "tools/dev/CharacterAnimationTestController.h"
#include "tools/dev/DevSceneTools.h"

namespace DevTools::Tests {
namespace {

using Client::CharacterAnimationType;

// Exercises the animation test bench, the dragon's pull button, the movement test, the random
// sphere and the bounding box drawer on a headless engine. For the bench, the fixture builds
// characters from two shared slices, idle and attack, then adds a bench that makes its buttons and
// starts the first character's first slice while it is being added. The tests then drive the bench
// by stepping frames, pressing buttons or selecting characters, and read back its vectors, button
// colours and clock. Characters must therefore be complete before the bench is made. The remaining
// tests set up their one component directly.
std::shared_ptr<Client::CharacterAnimation> Animation(CharacterAnimationType type, float start, float frames,
                                                      float duration, bool loop) {
    auto animation = std::make_shared<Client::CharacterAnimation>();
    animation->type = type;
    animation->slice.startFrameIndex = start;
    animation->slice.frames = frames;
    animation->slice.duration = duration;
    animation->slice.loop = loop;
    animation->slice.blendTime = 0.2f;
    animation->slice.atlasVertexOffset = 3.0f;
    return animation;
}

class DevToolsTest : public TestSupport::HeadlessEngineFixture {
protected:
    // A character whose unit animator sits on a child, with its mesh renderer.
    Platform::SceneNode& Character(const std::string& name, bool withAnimator) {
        auto& node = Engine().CreateNode(name);
        auto& mesh = Engine().CreateNode("Mesh");
        Engine().SetParent(mesh, &node);
        if (withAnimator) {
            // Both slices are shared with the other characters made here, so a test that wants
            // different ones replaces this list and leaves the slices alone. A character without
            // an animator gets the bare mesh child.
            auto animator = std::make_shared<Client::UnitAnimator>();
            animator->animations = {idle_, attack_};
            Engine().AddComponent(mesh, animator);
            // Overwritten by each character made with an animator, so with several of them it
            // refers to the last one.
            renderer_ = std::make_shared<Platform::Renderer>();
            Engine().AddComponent(mesh, renderer_);
        }
        return node;
    }

    // A bench with the shipped animation button template and its own button content.
    std::shared_ptr<CharacterAnimationTestController> Bench(std::vector<Platform::SceneNode*> characters) {
        RegisterDevToolTypes();
        auto& node = Engine().CreateNode("Bench");
        auto& content = Engine().CreateNode("AnimationContent");
        content_ = content.Handle();
        auto bench = std::make_shared<CharacterAnimationTestController>();
        // The order given here is the order of the indices that SelectCharacter takes. The first
        // character is the one shown at the start, so it needs a unit animator.
        for (auto* character : characters) bench->characters_.push_back(character->Handle());
        // The duration is text and may use a decimal comma: "0,1" steps the clock by 0.1 s. A
        // point is accepted too, as "0.25" in a later test shows.
        bench->frameDuration_ = "0,1";
        bench->characterAnimationTestAnimationTemplate_ = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            Engine().LoadResource("dev/CharacterAnimationTestAnimation"));
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and so cannot be
        // used in a function that returns a pointer.
        EXPECT_NE(bench->characterAnimationTestAnimationTemplate_, nullptr);
        bench->animationContent_ = content_;
        // The fields must be filled in before this call: the tests read options, buttons and
        // shader inputs straight after it, without running a frame.
        Engine().AddComponent(node, bench);
        return bench;
    }

    // The colour marks what is playing: green for the current slice's type and white for the
    // others.
    static Platform::Color ButtonColor(const CharacterAnimationTestController& bench, CharacterAnimationType type) {
        const auto& button = bench.Buttons().at(type);
        return button->Button.lock()->Node()->GetComponent<Platform::Image>()->GetColor();
    }
    // A hidden button is still in the map, so this asks whether its node is switched on, not
    // whether the button exists.
    static bool ButtonShown(const CharacterAnimationTestController& bench, CharacterAnimationType type) {
        return bench.Buttons().at(type)->Node()->ActiveSelf();
    }

    std::shared_ptr<Client::CharacterAnimation> idle_ = Animation(CharacterAnimationType::Idle, 5.0f, 10.0f, 1.0f, true);
    // Four frames in 2 s give 0.5 s a frame, against 10 frames in 1 s, or 0.1 s a frame, for idle.
    // The start frames 5 and 20 tell the two slices apart in the shader vectors.
    std::shared_ptr<Client::CharacterAnimation> attack_ =
        Animation(CharacterAnimationType::Attack, 20.0f, 4.0f, 2.0f, false);
    std::shared_ptr<Platform::Renderer> renderer_;
    Platform::NodeHandle content_;
};

TEST_F(DevToolsTest, TheBenchWritesTheShaderInputsWithItsOwnTiming) {
    auto& archer = Character("Archer.variant", true);
    auto bench = Bench({&archer});
    // The drop-down name stops at the dot: "Archer.variant" is listed as "Archer".
    EXPECT_EQ(bench->CharacterOptions(), (std::vector<std::string>{"Archer"}));
    ASSERT_TRUE(bench->ShaderAnimationStarted());
    // The first slice: the idle one, on both halves of each vector.
    EXPECT_EQ(bench->AnimationFrames().x, 5.0f);
    EXPECT_EQ(bench->AnimationFrames().w, 10.0f);
    EXPECT_EQ(bench->Offset().y, 10.0f);
    // The loop is the whole frame count, not frames - 1.
    EXPECT_EQ(bench->Offset().w, 10.0f);
    // Seconds per frame: a duration of 1 s over 10 frames gives 0.1.
    EXPECT_FLOAT_EQ(bench->Length().y, 0.1f);
    Platform::MaterialPropertyBlock block;
    renderer_->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_AnimationFrames").z, 5.0f);
    EXPECT_EQ(block.GetVector("_DT").w, 10.0f);
    EXPECT_FLOAT_EQ(block.GetVector("_Length").x, 0.1f);
    EXPECT_EQ(block.GetFloat("_VertexOffset"), 3.0f);
    EXPECT_EQ(block.GetFloat("_BlendTime"), 0.2f);
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Idle), (Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Attack), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // The bench's clock starts at 10, not at 0, so elapsed time in the cases below is the clock
    // less 10.
    EXPECT_EQ(bench->AnimationStartLabel(), "Animation started at: 10.00");

    struct Case {
        int Steps;
        int32_t Frame;
    };
    // min(frames, ceil((g - y) / length) mod loop) + start, half a frame (0.05 s) a step.
    bench->frameDuration_ = "0,05";
    int done = 0;
    // Steps counts from the start of the slice, so the cases must stay in rising order. With 0.1 s
    // a frame, 17 steps are 0.85 s: 8.5 rounds up to 9, plus 5 is 14. At 19 steps 9.5 rounds up to
    // 10, which wraps to 0 and gives 5 again. Odd counts keep the quotient halfway between whole
    // numbers, where rounding errors cannot tip the ceiling.
    for (const Case& c : {Case{0, 5}, Case{1, 6}, Case{3, 7}, Case{17, 14}, Case{19, 5}, Case{21, 6}}) {
        for (; done < c.Steps; ++done) bench->StepFrame(true);
        EXPECT_EQ(bench->FrameIndex(), c.Frame) << c.Steps << " steps";
    }
    // Winds the clock back to 10, so that the slice set next starts at the same moment; Offset().z
    // is compared with exactly 10 below.
    for (; done > 0; --done) bench->StepFrame(false);

    // The next slice keeps the previous one in x and y.
    bench->SetSlice(*attack_);
    EXPECT_EQ(bench->AnimationFrames().x, 5.0f);
    EXPECT_EQ(bench->AnimationFrames().z, 20.0f);
    EXPECT_EQ(bench->AnimationFrames().w, 4.0f);
    EXPECT_EQ(bench->Offset().x, 10.0f);
    EXPECT_EQ(bench->Offset().z, 10.0f);
    // This is 2 to the power 31. A slice that does not loop gets a loop length too large to be
    // reached, so the remainder never wraps and the frame count is what limits the index.
    EXPECT_EQ(bench->Offset().w, 2147483648.0f);
    EXPECT_FLOAT_EQ(bench->Length().x, 0.1f);
    EXPECT_FLOAT_EQ(bench->Length().y, 0.5f);
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Attack), (Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Idle), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // A slice that does not loop stops at its last frame.
    bench->frameDuration_ = "0.25";
    for (int i = 0; i < 3; ++i) bench->StepFrame(true);
    // Three steps of 0.25 s are 0.75 s; over 0.5 s a frame that is 1.5, rounded up to 2, so frame
    // 20 + 2 = 22.
    EXPECT_EQ(bench->FrameIndex(), 22);
    for (int i = 0; i < 40; ++i) bench->StepFrame(true);
    // After 43 steps the quotient is 21.5, but the minimum holds it at 4 frames, so the index
    // stays at 20 + 4 = 24.
    EXPECT_EQ(bench->FrameIndex(), 24);
}

TEST_F(DevToolsTest, EachAnimationTypeGetsOneButtonFromTheTemplateThatPlaysTheShownCharacters) {
    auto& archer = Character("Archer", true);
    auto& knight = Character("Knight", true);
    // The knight's own idle slice, and no attack.
    auto knightIdle = Animation(CharacterAnimationType::Idle, 40.0f, 8.0f, 0.8f, true);
    // Must happen before the bench is made, since that is when the buttons are created and the
    // first slice starts. The animator is on the mesh child, hence Children()[0].
    knight.Children()[0]->GetComponent<Client::UnitAnimator>()->animations = {knightIdle};
    auto bench = Bench({&archer, &knight});

    ASSERT_EQ(bench->Buttons().size(), 2u);
    // Two characters with three slices between them still give two buttons, as idle occurs in both
    // and is counted once.
    ASSERT_EQ(content_.Get()->Children().size(), 2u) << "made under the animation content";
    struct Case {
        CharacterAnimationType Type;
        const char* Title;
    };
    for (const Case& c : {Case{CharacterAnimationType::Idle, "Idle"}, Case{CharacterAnimationType::Attack, "Attack"}}) {
        const auto& button = bench->Buttons().at(c.Type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Node()->Parent(), content_.Get());
        ASSERT_NE(button->TitleText.lock(), nullptr);
        EXPECT_EQ(button->TitleText.lock()->Text(), c.Title);
        EXPECT_TRUE(ButtonShown(*bench, c.Type));
    }

    // A click plays that type's slice of the shown character.
    bench->Buttons().at(CharacterAnimationType::Attack)->Button.lock()->Press();
    EXPECT_EQ(bench->AnimationFrames().z, 20.0f);
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Attack), (Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ButtonColor(*bench, CharacterAnimationType::Idle), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    // Another character keeps the buttons, hides the types it lacks, and the idle button now
    // plays its own idle.
    bench->SelectCharacter(1);
    EXPECT_EQ(content_.Get()->Children().size(), 2u) << "once per type";
    EXPECT_TRUE(ButtonShown(*bench, CharacterAnimationType::Idle));
    EXPECT_FALSE(ButtonShown(*bench, CharacterAnimationType::Attack));
    // Puts the attack slice's start of 20 in z first, so that the 40 read after the press can be
    // put down to the idle button. SetSlice takes the slice itself and does not need the shown
    // character to own it.
    bench->SetSlice(*attack_);
    bench->Buttons().at(CharacterAnimationType::Idle)->Button.lock()->Press();
    // The same button started the archer's idle before; it now gives the knight's start and
    // length, so the slice is looked up at the press and not stored when the button is made.
    EXPECT_EQ(bench->AnimationFrames().z, 40.0f);
    EXPECT_EQ(bench->AnimationFrames().w, 8.0f);

    // The buttons outlive a destroyed bench and then do nothing.
    auto idle = bench->Buttons().at(CharacterAnimationType::Idle)->Button.lock();
    // The buttons are children of the content node, which is not under the bench's node, so they
    // are not destroyed along with it.
    Engine().Destroy(*bench->Node());
    RunFrames(1);
    // Drops the test's own reference. While it was held, the bench object would stay in memory and
    // the press below would not test a button whose bench is gone.
    bench.reset();
    ASSERT_NE(idle->Node(), nullptr);
    idle->Press();
}

TEST_F(DevToolsTest, HoldingTheNextButtonStepsAtMostEveryTenthOfASecond) {
    auto& archer = Character("Archer", true);
    auto bench = Bench({&archer});
    auto& buttonNode = Engine().CreateNode("Next");
    auto next = std::make_shared<CharacterAnimationTestMouseDown>();
    Engine().AddComponent(buttonNode, next);
    // Assigned after the bench was added, which works because the button is looked at while frames
    // run.
    bench->nextFrameButton_ = next;
    next->IsDown = true;
    RunFrames(10, 0.02);  // 0.2 s held
    // Ten frames of 0.02 s held give two steps of 0.1 s, from 10 to 10.2. A step on every frame
    // would have reached 11.
    EXPECT_NEAR(bench->GTime(), 10.2f, 1e-4f);
    next->IsDown = false;
    RunFrames(10, 0.02);
    // The bench is paused until TogglePlay, so with the button released the clock stands still.
    EXPECT_NEAR(bench->GTime(), 10.2f, 1e-4f);
    bench->TogglePlay();
    RunFrames(5, 0.02);
    // While playing, the clock follows the frame time instead of the step length: 5 frames of 0.02
    // s add 0.1.
    EXPECT_NEAR(bench->GTime(), 10.3f, 1e-3f);
}

TEST_F(DevToolsTest, ACharacterWithoutAUnitAnimatorFails) {
    auto& archer = Character("Archer", true);
    auto& dummy = Character("Dummy", false);
    // The archer comes first so that the bench can start; the character without an animator causes
    // no error until it is selected.
    auto bench = Bench({&archer, &dummy});
    try {
        bench->SelectCharacter(1);
        FAIL() << "no unit animator";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Cant find active AnimatorAbility"), std::string::npos);
    }
    // The characters are switched before the animator is looked up, so after the exception the new
    // one is already shown and the old one hidden.
    EXPECT_FALSE(archer.ActiveSelf());
    EXPECT_TRUE(dummy.ActiveSelf());
}

TEST_F(DevToolsTest, ThePlatformButtonPullsForItsDurationOfGameTime) {
    struct Heard {
        std::vector<Client::EventPullAbility> events;
        // Stores a copy, since the event is received by reference and is read long after the
        // handler has returned.
        void On(const Client::EventPullAbility& e) { events.push_back(e); }
    } heard;
    // The bus is given a plain pointer to a local object, so the subscription has to be removed
    // before this test's scope ends.
    Client::ServiceBus::Instance().Subscribe<Client::EventPullAbility>(&heard, &Heard::On);
    auto& node = Engine().CreateNode("Dragon");
    auto dragon = std::make_shared<DragonBossTestController>();
    dragon->pullDuration_ = 0.5f;
    Engine().AddComponent(node, dragon);
    dragon->OnPlatformButton();
    ASSERT_EQ(heard.events.size(), 1U);
    EXPECT_TRUE(heard.events[0].IsEnabled);
    EXPECT_EQ(heard.events[0].BasicAttackRadius, 18.0f);
    EXPECT_EQ(heard.events[0].Source, nullptr);
    // 20 frames of 0.02 s are 0.4 s, short of the 0.5 s pull, so no second event is due. Ten more
    // bring it to 0.6 s, and the event that ends the pull must have been sent.
    RunFrames(20, 0.02);
    EXPECT_EQ(heard.events.size(), 1U);
    RunFrames(10, 0.02);
    ASSERT_EQ(heard.events.size(), 2U);
    EXPECT_FALSE(heard.events[1].IsEnabled);
    EXPECT_EQ(heard.events[1].BasicAttackRadius, 18.0f);
    // An animation button sends no pull event, so the count stays at two.
    dragon->OnAnimationButton(0);
    EXPECT_EQ(heard.events.size(), 2U);
    Client::ServiceBus::Instance().Unsubscribe<Client::EventPullAbility>(&heard, &Heard::On);
}

TEST_F(DevToolsTest, TheMovementTestMovesAlongItsForwardAxis) {
    auto& moved = Engine().CreateNode("Moved");
    // A quarter turn about the y axis points the forward axis along x. Half a second of movement
    // must then show up as 3 units in x and none in z.
    moved.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& node = Engine().CreateNode("Mover");
    auto mover = std::make_shared<DevMoveTest>();
    mover->transform_ = moved.Handle();
    Engine().AddComponent(node, mover);
    RunFrames(10, 0.05);
    EXPECT_NEAR(moved.GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(moved.GetTransform().Position().z, 0.0f, 1e-3f);
}

TEST_F(DevToolsTest, RandomOnSphereDrawsItsLinesOnlyWhenAsked) {
    auto& node = Engine().CreateNode("Sphere");
    auto sphere = std::make_shared<TestControlRandomOnSphere>();
    Engine().AddComponent(node, sphere);
    // The direction is random, so the test checks lengths, which hold for any draw.
    EXPECT_NEAR(sphere->Vector().Magnitude(), 1.0f, 1e-4f);
    EXPECT_TRUE(sphere->DrawLines().empty());
    // Takes effect on the next DrawLines call, with no frame in between.
    sphere->isDraw_ = true;
    const auto lines = sphere->DrawLines();
    ASSERT_EQ(lines.size(), 100U);
    for (const auto& [from, to] : lines) EXPECT_NEAR(Platform::Vector3::Distance(from, to), 10.0f, 1e-3f);
}

// The box is the first renderer's world box at creation, whether on the node or below it.
TEST_F(DevToolsTest, TheBoundingBoxDrawerDrawsItsFirstRenderersBoxInYellow) {
    auto& bare = Engine().CreateNode("Bare");
    auto empty = std::make_shared<BoundingBoxDrawer>();
    Engine().AddComponent(bare, empty);
    EXPECT_EQ(empty->DrawWireBox(), std::nullopt);

    auto& root = Engine().CreateNode("Root");
    root.GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    auto& holder = Engine().CreateNode("Holder");
    // With false the node takes on its parent's offset: First, two levels down, ends up at x = 4
    // along with the root.
    Engine().SetParent(holder, &root, false);
    auto& first = Engine().CreateNode("First");
    // First lies one level deeper than Second but in an earlier branch. It counts as the first
    // renderer only if the search goes down a branch before moving on to the next; the size of 9
    // on Second would give away the other order.
    Engine().SetParent(first, &holder, false);
    auto& second = Engine().CreateNode("Second");
    Engine().SetParent(second, &root, false);
    auto firstRenderer = std::make_shared<Platform::Renderer>();
    firstRenderer->SetLocalBounds(Platform::Bounds({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    Engine().AddComponent(first, firstRenderer);
    auto secondRenderer = std::make_shared<Platform::Renderer>();
    secondRenderer->SetLocalBounds(Platform::Bounds({0.0f, 0.0f, 0.0f}, {9.0f, 9.0f, 9.0f}));
    Engine().AddComponent(second, secondRenderer);

    auto drawer = std::make_shared<BoundingBoxDrawer>();
    // Added after the renderers have their bounds and places, because the box is taken at this
    // moment.
    Engine().AddComponent(root, drawer);
    const auto box = drawer->DrawWireBox();
    ASSERT_TRUE(box.has_value());
    // The root's x of 4 is added to the local centre (0, 0.5, 0), giving (4, 0.5, 0); the size is
    // unchanged.
    EXPECT_EQ(box->Box, Platform::Bounds({4.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(box->Color, (Platform::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    // Taken when created: a later move is not followed.
    root.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(drawer->DrawWireBox()->Box.Center, (Platform::Vector3{4.0f, 0.5f, 0.0f}));
}

}  // namespace
}  // namespace DevTools::Tests
