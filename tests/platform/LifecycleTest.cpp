// The component lifecycle on the headless engine: when each hook runs, in which order, and
// what a frame's update steps walk.

#include <gtest/gtest.h>

#include <utility>

#include "Probe.h"
#include "base/Exceptions.h"
#include "platform/time/Time.h"
#include "support/Golden.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::ComponentUpdates;
using Platform::NodeTemplate;
using Platform::SceneNode;

// Tests drive the engine and compare the calls their probes logged. The log is held by shared_ptr
// and handed to each probe, because this class's members are destroyed before its base and a probe
// may still be around then.
class LifecycleTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::shared_ptr<Probe> Make(const std::string& name, ComponentUpdates updates = ComponentUpdates::Update |
                                                                                      ComponentUpdates::LateUpdate) {
        // Probes are kept by name, so a second one with the same name replaces the first in the
        // map.
        auto probe = std::make_shared<Probe>(name, log_, updates);
        made_[name] = probe;
        return probe;
    }
    // A template factory that keeps what it made, for the test to reach.
    std::function<std::shared_ptr<Platform::Component>()> Factory(const std::string& name) {
        // The probe is made when the engine calls the factory, so its entry in made_ is null or
        // absent until Instantiate has run.
        return [this, name] { return Make(name); };
    }
    // This swaps out the contents, not the pointer, so existing probes go on writing to the same
    // log.
    Log Take() { return std::exchange(*log_, {}); }
    // A probe on the node, with its every hook.
    std::shared_ptr<Probe> Add(SceneNode& node, const std::string& name) {
        auto probe = Make(name);
        // On an active node OnCreate and OnEnable are logged before this returns.
        Engine().AddComponent(node, probe);
        return probe;
    }
    // A frame whose calls the test does not look at: what was added has started.
    void Settle() {
        // The frame uses up Start and one round of updates, and all of that is dropped together
        // with the earlier wake calls.
        RunFrames(1);
        Take();
    }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::map<std::string, std::shared_ptr<Probe>> made_;
};

TEST_F(LifecycleTest, AnActiveCopyWakesInsideInstantiateAndStartsBeforeItsFirstUpdate) {
    NodeTemplate original;
    original.Name = "Tower";
    original.Components = {Factory("a"), Factory("b")};
    NodeTemplate child;
    child.Name = "Flag";
    child.Components = {Factory("c")};
    original.Children.push_back(child);

    SceneNode& copy = Engine().Instantiate(original);
    // Only the root of the copy gets the suffix; the child keeps the template's name.
    EXPECT_EQ(copy.Name(), "Tower(Clone)");
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Children()[0]->Name(), "Flag");
    // Each component gets both calls before the next one gets its first, and the parent's
    // components come before the child's.
    EXPECT_EQ(Take(), (Log{"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable", "c.OnCreate", "c.OnEnable"}));
    EXPECT_FALSE(made_["a"]->HasStarted());

    RunFrames(1);
    // The frame goes phase by phase: every Start, then every Update, then every LateUpdate.
    EXPECT_EQ(Take(), (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                           "b.LateUpdate", "c.LateUpdate"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveCopyWakesAtItsFirstActivationOnly) {
    NodeTemplate original;
    original.Name = "Chest";
    original.Active = false;
    original.Components = {Factory("a")};
    SceneNode& copy = Engine().Instantiate(original);
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    // An inactive node holds back even OnCreate, so two frames passed without a call.
    EXPECT_FALSE(made_["a"]->HasCreated());

    Engine().SetActive(copy, true);
    EXPECT_EQ(Take(), (Log{"a.OnCreate", "a.OnEnable"}));
    Engine().SetActive(copy, false);
    Engine().SetActive(copy, true);
    // The second activation brings OnEnable alone, since OnCreate runs once in a component's life.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ActivityFollowsTheHierarchyDepthFirstAndOnlyWhenItChanges) {
    SceneNode& parent = Engine().CreateNode("Parent");
    SceneNode& first = Engine().CreateChild("First", &parent);
    SceneNode& grandchild = Engine().CreateChild("Grandchild", &first);
    SceneNode& second = Engine().CreateChild("Second", &parent);
    // Components are added in the order p, s, g, f, so the expected p, f, g, s can only come from
    // walking the tree.
    Engine().AddComponent(parent, Make("p"));
    Engine().AddComponent(second, Make("s"));
    Engine().AddComponent(grandchild, Make("g"));
    Engine().AddComponent(first, Make("f"));
    Take();

    Engine().SetActive(parent, false);
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "f.OnDisable", "g.OnDisable", "s.OnDisable"}));
    // Inside an inactive parent nothing changes state, so nothing is called.
    Engine().SetActive(first, false);
    Engine().SetActive(parent, false);
    EXPECT_TRUE(Take().empty());
    Engine().SetActive(parent, true);
    // First was switched off on its own while the parent was inactive, so it and its grandchild
    // stay off until it is activated itself.
    EXPECT_EQ(Take(), (Log{"p.OnEnable", "s.OnEnable"}));
    Engine().SetActive(first, true);
    EXPECT_EQ(Take(), (Log{"f.OnEnable", "g.OnEnable"}));

    // Moving under an inactive node deactivates, moving out again activates.
    SceneNode& closed = Engine().CreateNode("Closed");
    Engine().SetActive(closed, false);
    Engine().SetParent(second, &closed);
    // A null parent makes the node a root again, placed after the existing roots.
    Engine().SetParent(second, nullptr);
    EXPECT_EQ(Take(), (Log{"s.OnDisable", "s.OnEnable"}));
    // The index counts from zero: Parent is 0, Closed is 1, so the returned node is 2.
    EXPECT_EQ(made_["s"]->Node()->SiblingIndex(), 2);  // after Parent and Closed
}

TEST_F(LifecycleTest, DisablingStopsUpdatesAndCallsOnDisableOnce) {
    auto a = Add(Engine().CreateNode("N"), "a");
    Settle();

    a->SetEnabled(false);
    // The repeated call changes no state, which is why a single OnDisable is expected.
    a->SetEnabled(false);
    EXPECT_FALSE(a->IsActiveAndEnabled());
    RunFrames(2);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    a->SetEnabled(true);
    RunFrames(1);
    // No Start appears here, because it already ran in Settle and enabling again does not repeat
    // it.
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, WhatAStartEnablesStartsTheNextFrame) {
    SceneNode& node = Engine().CreateNode("N");
    auto b = Make("b");
    // Disabled before it joins the node, b gets OnCreate but neither OnEnable nor Start.
    b->SetEnabled(false);
    Engine().AddComponent(node, b);
    auto a = Make("a");
    a->On("Start", [&] { b->SetEnabled(true); });
    Engine().AddComponent(node, a);
    Take();
    RunFrames(1);
    // OnEnable comes at once, inside a's Start, but b gets no Start or update in this frame.
    EXPECT_EQ(Take(), (Log{"a.Start", "b.OnEnable", "a.Update", "a.LateUpdate"}));
    RunFrames(1);
    // b was added to the node first, so it updates before a although it was enabled later.
    EXPECT_EQ(Take(), (Log{"b.Start", "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentStartsOnlyOnceEnabled) {
    auto a = Make("a");
    a->SetEnabled(false);
    Engine().AddComponent(Engine().CreateNode("N"), a);
    RunFrames(2);
    // Being disabled holds back OnEnable and Start but not OnCreate, unlike sitting on an inactive
    // node.
    EXPECT_EQ(Take(), (Log{"a.OnCreate"}));
    a->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    SceneNode& node = Engine().CreateNode("N");
    SceneNode& child = Engine().CreateChild("C", &node);
    auto a = Add(node, "a");
    auto c = Add(child, "c");
    auto alone = Add(Engine().CreateNode("M"), "alone");
    // The handle is taken while the child lives, so it can be asked about the node later without
    // touching a dangling reference.
    const auto handle = child.Handle();
    Settle();

    Engine().Destroy(node);
    // This destroys one component only; its node M stays in the scene.
    Engine().Destroy(*alone);
    EXPECT_TRUE(Platform::IsAlive(a.get()));
    EXPECT_TRUE(handle.IsAlive());
    Engine().EndFrame();
    // The lone component goes before the node's components although it was listed second. All
    // OnDisable calls come before the first OnDestroy.
    EXPECT_EQ(Take(), (Log{"alone.OnDisable", "a.OnDisable", "c.OnDisable", "alone.OnDestroy", "a.OnDestroy",
                           "c.OnDestroy"}));
    // The test's own shared_ptrs keep these objects in memory, so they can still be asked; being
    // alive here is the engine's state, not the object's lifetime.
    for (const auto* component : {a.get(), c.get(), alone.get()}) {
        EXPECT_FALSE(Platform::IsAlive(component));
        EXPECT_EQ(component->Node(), nullptr);
    }
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
    // N is gone with its child C, leaving M as the one root, now without components.
    ASSERT_EQ(Engine().SceneRoots().size(), 1u);
    EXPECT_TRUE(Engine().SceneRoots()[0]->Components().empty());
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AnImmediateDestructionRunsTheHooksAndLeavesTheTreeAtOnce) {
    SceneNode& parent = Engine().CreateNode("P");
    SceneNode& node = Engine().CreateChild("N", &parent);
    SceneNode& child = Engine().CreateChild("C", &node);
    Add(node, "a");
    Add(child, "c");
    Settle();

    Engine().Destroy(node);  // also listed for the frame's end: gone once only
    Engine().DestroyImmediate(node);
    // The whole subtree is disabled before any part of it is destroyed, parent first in both
    // passes.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
    EXPECT_TRUE(parent.Children().empty());
    // The node is still listed from the Destroy call, and this end of frame must not run its hooks
    // again.
    Engine().EndFrame();
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AStepWalksWhatItHadWhenItBegan) {
    SceneNode& node = Engine().CreateNode("N");
    auto a = Add(node, "a");
    auto b = Add(node, "b");
    Add(node, "c");
    Settle();

    // In a's Update: b is disabled and d's node deactivated (both skipped at once), and a
    // component is added (it wakes at once but starts and updates from the next frame).
    SceneNode& other = Engine().CreateNode("O");
    Add(other, "d");
    // A second settling frame, so that d has started too and its wake calls are out of the log.
    Settle();
    a->On("Update", [&] {
        b->SetEnabled(false);
        Engine().SetActive(other, false);
        Engine().AddComponent(node, Make("late"));
    });
    RunFrames(1);
    // Of the four components due to update, a and c do. b and d drop out before their turn, and
    // the late one wakes inside a's Update without getting LateUpdate.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "d.OnDisable", "late.OnCreate", "late.OnEnable", "c.Update",
                           "a.LateUpdate", "c.LateUpdate"}));
    // The callback would add another component on every frame, so it is cleared before the next
    // one.
    a->On("Update", {});
    RunFrames(1);
    // The newcomer starts before any Update and takes its place after c, behind the components
    // added earlier.
    EXPECT_EQ(Take(), (Log{"late.Start", "a.Update", "c.Update", "late.Update", "a.LateUpdate", "c.LateUpdate",
                           "late.LateUpdate"}));
}

TEST_F(LifecycleTest, AStepOutlivesWhatItsCallsDestroyAndAddInBulk) {
    SceneNode& node = Engine().CreateNode("N");
    SceneNode& doomed = Engine().CreateNode("D");
    auto a = Add(node, "a");
    auto b = Add(doomed, "b");
    Settle();

    // Enough additions to move the update lists, and the next entry destroyed outright.
    a->On("Update", [&] {
        Engine().DestroyImmediate(doomed);
        for (int i = 0; i < 64; ++i) {
            // These probes write to throwaway logs, so the 64 additions leave no entries in the
            // expected sequence.
            Engine().AddComponent(node, std::make_shared<Probe>("x", std::make_shared<Log>()));
        }
    });
    // One frame only: in a second, the callback would use the reference to the node it has already
    // destroyed.
    RunFrames(1);
    // b's destruction runs in full inside a's Update, and b gets no Update of its own afterwards.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
    EXPECT_FALSE(Platform::IsAlive(b.get()));
}

TEST_F(LifecycleTest, OnlyComponentsThatAskGetTheFrameCalls) {
    SceneNode& node = Engine().CreateNode("N");
    Engine().AddComponent(node, Make("none", ComponentUpdates::None));
    Engine().AddComponent(node, Make("late", ComponentUpdates::LateUpdate));
    Engine().AddComponent(node, Make("update", ComponentUpdates::Update));
    Take();
    RunFrames(1);
    // Start does not depend on the requested updates, so even the probe that asks for none gets
    // it.
    EXPECT_EQ(Take(), (Log{"none.Start", "late.Start", "update.Start", "update.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
    SceneNode& node = Engine().CreateNode("N");
    auto a = Add(node, "a");
    Add(node, "b");
    Settle();
    a->On("Update", [] { throw Ember::InvalidOperationException("broken"); });
    RunFrames(1);
    // The probe logs the call before the callback throws, so a.Update appears. The failure costs a
    // nothing later in the frame: its LateUpdate still runs.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    const auto lines = Engine().ConsoleLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Kind, Platform::HeadlessEngine::ConsoleKind::Error);
    EXPECT_NE(lines[0].Text.find("broken"), std::string::npos);
}

TEST_F(LifecycleTest, AHalfMadeCopyLeavesNothingBehind) {
    NodeTemplate original;
    original.Name = "Broken";
    original.Components = {Factory("a")};
    NodeTemplate child;
    child.Name = "Child";
    // A factory that returns null makes the copy fail in the child, below a root whose own
    // component is valid.
    child.Components = {[] { return std::shared_ptr<Platform::Component>(); }};
    original.Children.push_back(child);

    EXPECT_THROW(Engine().Instantiate(original), Ember::ArgumentException);
    EXPECT_TRUE(Engine().SceneRoots().empty());
    // a was never woken, so there is no OnCreate without a matching OnDestroy.
    EXPECT_TRUE(Take().empty());
    RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AComponentJoinsOneNodeOnce) {
    auto a = Make("a");
    SceneNode& node = Engine().CreateNode("N");
    Engine().AddComponent(node, a);
    EXPECT_THROW(Engine().AddComponent(node, a), Ember::ArgumentException);
    // Null is refused as well, with the same exception type as a repeated component.
    EXPECT_THROW(Engine().AddComponent(Engine().CreateNode("M"), nullptr), Ember::ArgumentException);
    // The refused second add left the node's list as it was.
    EXPECT_EQ(node.Components().size(), 1u);
}

// Every hook and every frame step in one committed order: frame 1 starts the component,
// frame 2 runs it, frame 3 destroys it at the end.
TEST_F(LifecycleTest, HooksAndFrameStepsRunInTheCommittedOrder) {
    using Platform::FrameStep;
    // The handles are kept for the whole test, since dropping one would unregister its hook.
    std::vector<Platform::HookHandle> hooks;
    for (const auto& [step, name] : {std::pair{FrameStep::Input, "Input"}, std::pair{FrameStep::Tasks, "Tasks"},
                                     std::pair{FrameStep::Animation, "Animation"}, std::pair{FrameStep::Tweens, "Tweens"},
                                     std::pair{FrameStep::BeforeRender, "BeforeRender"},
                                     std::pair{FrameStep::Network, "Network"}}) {
        // The closure owns a copy of the name, because it runs long after the loop variables are
        // gone. The frame number in each entry shows where one frame ends and the next begins.
        hooks.push_back(Engine().AddFrameHook(
            step, [this, name = std::string(name)] { log_->push_back("frame " + std::to_string(Platform::Time::FrameCount()) + " " + name); }));
    }
    NodeTemplate original;
    original.Name = "Unit";
    original.Components = {Factory("unit")};
    // Nothing empties the log in this test, so the wake calls made here come first in the compared
    // text.
    Engine().Instantiate(original);
    made_["unit"]->On("Update", [this] {
        // Destroy only lists the node, so the component is still alive for the rest of frame 3.
        if (Platform::Time::FrameCount() == 3) {
            Engine().Destroy(*made_["unit"]->Node());
        }
    });
    RunFrames(3);
    std::string text;
    for (const auto& line : *log_) {
        text += line + "\n";
    }
    // The text has one call per line. A deliberate change to the order of hooks or steps therefore
    // needs the golden file updated with it.
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/platform/golden/frame_order.txt", text);
}

}  // namespace
}  // namespace PlatformTests
