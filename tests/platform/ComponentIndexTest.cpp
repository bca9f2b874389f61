// Finding components by class: the engine's index gives what a walk of the loaded scenes gives,
// in the same order, whatever the scene went through, also from inside a frame's hooks.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/IEngine.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::Component;
using Platform::SceneNode;

// Asks the same question twice and compares the answers: once with a predicate that dynamic_casts
// the components it is shown, once by class through the index. Both answers become lists of
// instance IDs, so a wrong order fails just as a missing component does. ExpectAsWalked runs the
// comparisons for the marker classes derived from Probe; one test calls it amid seeded random
// scene changes, the other from Update and OnDisable hooks.
class Marked : public Probe {
public:
    using Probe::Probe;
};
class MarkedMore : public Marked {
public:
    using Marked::Marked;
};
// A second base before the component: its component part does not start the object.
struct Padding {
    virtual ~Padding() = default;
    int32_t pad = 0;
};
// Going from a Component pointer to this class shifts the address, so a lookup that merely
// reinterpreted the pointer would yield a wrong object. ExpectAsWalked sends this class through
// the typed helper for that reason.
class MarkedAside : public Padding, public Marked {
public:
    using Marked::Marked;
};

class ComponentIndexTest : public TestSupport::HeadlessEngineFixture {
protected:
    // An instance of a subclass counts too, since dynamic_cast accepts it: a MarkedMore is in the
    // list for Marked.
    template <typename C>
    std::vector<int32_t> Walked(bool liveOnly) {
        std::vector<int32_t> ids;
        for (const auto& c : Engine().FindComponents([&](const Component& c) {
                 return dynamic_cast<const C*>(&c) != nullptr && (!liveOnly || c.IsActiveAndEnabled());
             })) {
            ids.push_back(c->GetInstanceID());
        }
        return ids;
    }
    // The class goes in as its own argument, so the predicate is left with the live filter alone;
    // matches come back through found.
    template <typename C>
    std::vector<int32_t> Indexed(bool liveOnly) {
        std::vector<std::shared_ptr<Component>> found;
        Engine().FindComponents(
            Platform::ComponentClassOf<C>(),
            [&](const Component& c) { return !liveOnly || c.IsActiveAndEnabled(); }, found);
        std::vector<int32_t> ids;
        for (const auto& c : found) ids.push_back(c->GetInstanceID());
        return ids;
    }
    // Every way of asking by class agrees with the walk.
    void ExpectAsWalked(const std::string& when) {
        EXPECT_EQ(Indexed<Marked>(false), Walked<Marked>(false)) << when;
        EXPECT_EQ(Indexed<Marked>(true), Walked<Marked>(true)) << when;
        EXPECT_EQ(Indexed<MarkedMore>(false), Walked<MarkedMore>(false)) << when;
        std::vector<int32_t> typed;
        for (const auto& c : Platform::FindComponentsOfType<MarkedAside>(Engine())) typed.push_back(c->GetInstanceID());
        EXPECT_EQ(typed, Walked<MarkedAside>(false)) << when;
        const auto first = Platform::FindComponentOfType<Marked>(Engine());
        // With no Marked in the scenes both pointers are null and compare equal, which the check
        // on the empty engine relies on.
        const auto walkedFirst =
            Engine().FindComponent([](const Component& c) { return dynamic_cast<const Marked*>(&c) != nullptr; });
        EXPECT_EQ(first, walkedFirst) << when;
    }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

// Random changes of every kind, asked after some of them (so some changes pile up unread).
TEST_F(ComponentIndexTest, AgreesWithTheWalkThroughRandomChanges) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Each seed starts on a new engine, so a failure depends on that seed's steps alone.
        InstallEngine({});
        std::mt19937 random(seed);
        // count must not be 0, as count - 1 would wrap to the largest size_t; the emptiness checks
        // before the calls see to that.
        const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
        // Handles may outlast their nodes: Get gives null once a node is destroyed, where a kept
        // pointer would dangle.
        std::vector<Platform::NodeHandle> nodes;
        const auto live = [&] {
            std::vector<SceneNode*> found;
            for (const auto& handle : nodes) {
                if (SceneNode* node = handle.Get()) found.push_back(node);
            }
            return found;
        };
        // Asked once at the start, so the index exists through every change.
        ExpectAsWalked("empty");
        for (int step = 0; step < 400; ++step) {
            const auto present = live();
            // With no nodes left, creating one is the only choice. Otherwise 0 to 11 are equally
            // likely, so creating nodes and adding components, with two numbers each, come up
            // twice as often as the rest.
            const size_t op = present.empty() ? 0 : pick(12);
            const std::string when = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " op " +
                                     std::to_string(op);
            SceneNode* node = present.empty() ? nullptr : present[pick(present.size())];
            // May be the same node as the first pick, so SetParent is also tried with a node as
            // its own parent.
            SceneNode* other = present.empty() ? nullptr : present[pick(present.size())];
            switch (op) {
            case 0:
            case 1:
                nodes.push_back(Engine().CreateChild("n", pick(4) == 0 ? nullptr : other).Handle());
                break;
            case 2:
            case 3: {
                std::shared_ptr<Component> component;
                switch (pick(4)) {
                case 0: component = std::make_shared<Marked>("m", log_); break;
                case 1: component = std::make_shared<MarkedMore>("mm", log_); break;
                case 2: component = std::make_shared<MarkedAside>("ma", log_); break;
                default: component = std::make_shared<Probe>("p", log_); break;
                }
                Engine().AddComponent(*node, component);
                break;
            }
            case 4:
                try {
                    Engine().SetParent(*node, pick(3) == 0 ? nullptr : other);
                } catch (const std::exception&) {
                    // into its own subtree: refused, nothing moved
                }
                break;
            case 5:
                // 0 to 3 whatever the number of siblings, so the index can lie past the last one.
                Engine().SetSiblingIndex(*node, static_cast<int32_t>(pick(4)));
                break;
            case 6:
                Engine().SetActive(*node, !node->ActiveSelf());
                break;
            case 7:
                if (!node->Components().empty()) {
                    auto& component = *node->Components()[pick(node->Components().size())];
                    component.SetEnabled(!component.Enabled());
                }
                break;
            case 8:
                if (pick(2) == 0) {
                    Engine().DestroyImmediate(*node);
                } else {
                    // Destroy takes effect at the end of a frame, so the frame is ended here,
                    // before the next step collects the live nodes.
                    Engine().Destroy(*node);
                    Engine().EndFrame();
                }
                break;
            case 9:
                if (!node->Components().empty()) {
                    Engine().DestroyImmediate(*node->Components()[pick(node->Components().size())]);
                }
                break;
            case 10:
                Engine().DontDestroyOnLoad(*node);
                break;
            default:
                // About one step in 96 (1 in 12, then 1 in 8), some four loads in 400 steps, which
                // lets the scenes fill up in between.
                if (pick(8) == 0) Engine().LoadScene("Next");
                break;
            }
            if (pick(2) == 0) ExpectAsWalked(when);
            if (HasFailure()) return;
        }
        ExpectAsWalked("seed " + std::to_string(seed) + " end");
    }
}

// Inside a frame: what an Update adds, disables or destroys is seen by the next question at
// once, and a scene's unloading hooks no longer find what goes with it.
TEST_F(ComponentIndexTest, FollowsChangesMadeInsideAFrame) {
    SceneNode& a = Engine().CreateChild("a", nullptr);
    SceneNode& b = Engine().CreateChild("b", nullptr);
    auto first = std::make_shared<Marked>("first", log_);
    auto driver = std::make_shared<Probe>("driver", log_);
    Engine().AddComponent(b, first);
    Engine().AddComponent(a, driver);
    ExpectAsWalked("before");
    std::vector<std::string> seen;
    driver->On("Update", [&] {
        // Under a node that comes before b: first in scene order though made last.
        auto added = std::make_shared<Marked>("added", log_);
        Engine().AddComponent(Engine().CreateChild("under a", &a), added);
        ExpectAsWalked("added");
        // A written-out list besides the comparison: if both routes went wrong in the same way,
        // this would still fail.
        EXPECT_EQ(Indexed<Marked>(true), (std::vector<int32_t>{added->GetInstanceID(), first->GetInstanceID()}));
        first->SetEnabled(false);
        ExpectAsWalked("disabled");
        EXPECT_EQ(Indexed<Marked>(true), (std::vector<int32_t>{added->GetInstanceID()}));
        // Puts b ahead of a, so first now comes before added in scene order.
        Engine().SetSiblingIndex(b, 0);
        ExpectAsWalked("reordered");
        Engine().DestroyImmediate(*added);
        ExpectAsWalked("destroyed");
        EXPECT_EQ(Indexed<Marked>(false), (std::vector<int32_t>{first->GetInstanceID()}));
    });
    RunFrames(1);
    ASSERT_FALSE(HasFailure());

    driver->On("Update", [] {});
    driver->On("OnDisable", [&] {
        ExpectAsWalked("unloading");
        // The test still holds first alive, and it sits on another node than driver; neither may
        // keep it in the answer.
        EXPECT_TRUE(Indexed<Marked>(false).empty());
    });
    Engine().LoadScene("Next");
    ExpectAsWalked("unloaded");
    EXPECT_TRUE(Indexed<Marked>(false).empty());
}

}  // namespace
}  // namespace PlatformTests
