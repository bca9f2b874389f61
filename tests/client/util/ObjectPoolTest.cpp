// Pools of small counted items, and pools of scene nodes and components on the headless engine.

#include "client/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/ScenePools.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

struct Item {
    std::string Name;
};
using ItemPtr = std::shared_ptr<Item>;

// A pool of named items that logs each action.
class CountedPool {
public:
    // The callbacks capture `this`, so a CountedPool must stay where it was built; a copy or move
    // would leave them pointing at the old object.
    CountedPool()
        : pool([this] { return Make(); }, [this](const ItemPtr& i) { log.push_back("on " + i->Name); },
               [this](const ItemPtr& i) { log.push_back("off " + i->Name); },
               [this](const ItemPtr& i) { log.push_back("destroy " + i->Name); }) {
        // This event fires before the activate action, which is why a new item logs "created 1"
        // and then "on 1".
        pool.ItemCreated.Subscribe([this](ItemPtr i) { log.push_back("created " + (i ? i->Name : "nothing")); });
    }
    // When told to give nothing it leaves `made` alone, so numbering has no gaps after a failed
    // creation.
    ItemPtr Make() { return giveNothing ? nullptr : std::make_shared<Item>(Item{std::to_string(++made)}); }

    std::vector<std::string> log;
    int made = 0;
    bool giveNothing = false;
    // Declared last so that the log, the counter and the flag exist before the pool is built and
    // outlive it when it is destroyed.
    ObjectPool<ItemPtr> pool;
};

TEST(ObjectPoolTest, FreeItemsComeBackFirstInFirstOutAndOnlyUsedOnesAreReleased) {
    CountedPool counted;
    auto& pool = counted.pool;
    const auto a = pool.Get();
    pool.Release(a);
    // The released item is handed out again instead of a new one, so the log gains "on 1" without
    // another "created".
    EXPECT_EQ(pool.Get(), a);
    const auto b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // `a` is already free here. Were it queued a second time, the log would show another "off 1"
    // and one item could reach two users.
    pool.Release(a);
    CountedPool other;
    const auto foreign = other.pool.Get();
    // Both pools name their first item "1", so ownership has to be told by the object and not by
    // its name. Neither pool changes: the other one still counts its item as used.
    pool.Release(foreign);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(counted.log, (std::vector<std::string>{"created 1", "on 1", "off 1", "on 1", "created 2", "on 2",
                                                     "off 1", "off 2", "on 1", "on 2"}));
    EXPECT_EQ(other.pool.UsedCount(), 1);
    EXPECT_EQ(other.log, (std::vector<std::string>{"created 1", "on 1"}));
}

TEST(ObjectPoolTest, DestroyReleaseAllAndDestroyAllMoveItemsAsTold) {
    CountedPool counted;
    auto& pool = counted.pool;
    const auto a = pool.Get();
    const auto b = pool.Get();
    const auto c = pool.Get();
    counted.log.clear();

    // Destroy runs the destroy action even on an item the pool never held, and leaves both counts
    // as they were.
    pool.Destroy(std::make_shared<Item>(Item{"stranger"}));
    EXPECT_EQ(counted.log, (std::vector<std::string>{"destroy stranger"}));
    EXPECT_EQ(pool.UsedCount(), 3);
    EXPECT_EQ(pool.FreeCount(), 0);

    // Passing false moves the items to the free side without the deactivate action, so the log
    // keeps its single entry.
    pool.ReleaseAll(false);
    EXPECT_EQ(pool.UsedCount(), 0);
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(counted.log.size(), 1u);

    // Two free (b, c) and one used (a): free ones first, nothing deactivated.
    EXPECT_EQ(pool.Get(), a);
    counted.log.clear();
    pool.DestroyAll();
    EXPECT_EQ(counted.log, (std::vector<std::string>{"destroy 2", "destroy 3", "destroy 1"}));
    EXPECT_EQ(pool.FreeCount() + pool.UsedCount(), 0);
    // The pool stays usable after DestroyAll. Three items were made before, so the next one is
    // "4".
    const auto f = pool.Get();
    EXPECT_EQ(f->Name, "4");

    // Destroy keeps the order of the other free items.
    const auto d = pool.Get();
    const auto e = pool.Get();
    pool.ReleaseAll();
    // The items went free in the order f, d, e; taking out the middle one must leave f before e.
    pool.Destroy(d);
    std::vector<ItemPtr> free(pool.EnumerateFree().begin(), pool.EnumerateFree().end());
    EXPECT_EQ(free, (std::vector<ItemPtr>{f, e}));
    EXPECT_NE(b, c);
}

TEST(ObjectPoolTest, WarmupMakesItemsAndGivesBackEveryUsedOne) {
    CountedPool counted;
    auto& pool = counted.pool;
    // All three are taken before the first is given back. Releasing each at once would hand the
    // same item out again and make only one.
    pool.Warmup(3);
    EXPECT_EQ(counted.log, (std::vector<std::string>{"created 1", "on 1", "created 2", "on 2", "created 3", "on 3",
                                                     "off 1", "off 2", "off 3"}));
    EXPECT_EQ(pool.FreeCount(), 3);
    EXPECT_EQ(pool.UsedCount(), 0);

    pool.Get();
    // Even a warm-up of zero gives back what is in use, here the item just taken. No fourth item
    // is made because that Get reused a free one.
    pool.Warmup(0);
    EXPECT_EQ(counted.made, 3);
    EXPECT_EQ(pool.UsedCount(), 0);
}

TEST(ObjectPoolTest, AConstructorThatGivesNothingFailsGetAndAWalkFailsWhenThePoolChanges) {
    CountedPool counted;
    counted.giveNothing = true;
    try {
        counted.pool.Get();
        // Reached only when Get does not throw. The try block is used instead of EXPECT_THROW
        // because the message text is checked too.
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "ObjectPool creation exception: constructor can't create valid instance");
    }
    // The failed creation must not leave an empty entry among the used items.
    EXPECT_EQ(counted.pool.UsedCount(), 0);

    counted.giveNothing = false;
    counted.pool.Get();
    counted.pool.Get();
    // Releasing changes the active items while they are being walked, and the walk reports that by
    // throwing.
    EXPECT_THROW(
        {
            for (const auto& item : counted.pool.EnumerateActive()) counted.pool.Release(item);
        },
        Ember::InvalidOperationException);
    // GetAllActive can be walked while its items are released, so loops that give items back need
    // it instead of EnumerateActive.
    for (const auto& item : counted.pool.GetAllActive()) counted.pool.Release(item);
    EXPECT_EQ(counted.pool.UsedCount(), 0);
    EXPECT_THROW(
        {
            for (const auto& item : counted.pool.EnumerateFree()) counted.pool.Destroy(item);
        },
        Ember::InvalidOperationException);
}

class Marker : public Platform::Component {};

}  // namespace
}  // namespace Client::Tests

// The macro stands at global scope, so the namespaces are closed before it and opened again below.
EMBER_TYPE_NAME(Client::Tests::Marker, "Client.Tests.Marker")

namespace Client::Tests {
namespace {

class ScenePoolTest : public TestSupport::HeadlessEngineFixture {
protected:
    std::shared_ptr<Platform::NodeTemplate> Template(bool active) {
        auto original = std::make_shared<Platform::NodeTemplate>();
        original->Name = "Row";
        original->Active = active;
        original->LocalPosition = Platform::Vector3(1, 2, 3);
        // The template holds functions that make components, not components, so each copy of the
        // node gets a Marker of its own.
        original->Components.emplace_back([] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Marker>()); });
        return original;
    }
};

TEST_F(ScenePoolTest, ComponentPoolShowsAndHidesNewEmptyNodes) {
    ComponentObjectPool<Marker> pool;
    const auto marker = pool.Get();
    ASSERT_NE(marker->Node(), nullptr);
    // The node is named after the last part of the type name registered above.
    EXPECT_EQ(marker->Node()->Name(), "Marker");
    EXPECT_TRUE(marker->Node()->ActiveSelf());
    pool.Release(marker);
    EXPECT_FALSE(marker->Node()->ActiveSelf());
    EXPECT_EQ(pool.Get(), marker);
}

TEST_F(ScenePoolTest, TemplatePoolsInstantiateUnderTheirRootAndNodesLeaveAtTheFrameEnd) {
    auto& root = Engine().CreateNode("List");
    SceneNodePool nodes(Template(true), &root);
    const auto row = nodes.Get();
    ASSERT_TRUE(row);
    EXPECT_EQ(row.Get()->Parent(), &root);
    EXPECT_EQ(row.Get()->GetTransform().LocalPosition(), Platform::Vector3(1, 2, 3));
    nodes.Release(row);
    EXPECT_FALSE(row.Get()->ActiveSelf());
    // The pool forgets its nodes at once, but the engine removes them only when the frame ends.
    // Until then the root still lists the child and `row` still refers to it.
    nodes.DestroyAll();
    EXPECT_EQ(nodes.FreeCount(), 0);
    EXPECT_EQ(root.Children().size(), 1u);  // until the frame ends
    RunFrames(1);
    EXPECT_FALSE(row);
    EXPECT_TRUE(root.Children().empty());

    // A hidden template's copy stays hidden until its user shows it.
    ObjectPool<std::shared_ptr<Marker>> quiet(
        std::make_shared<PoolControllerSceneNodeEmptyActivate<Marker>>(Template(false), &root),
        std::make_unique<PoolContainerDefault<std::shared_ptr<Marker>>>());
    const auto marker = quiet.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->Node()->ActiveSelf());
    // Shown by hand first; otherwise the node would be hidden already and the check after Release
    // would prove nothing.
    Engine().SetActive(*marker->Node(), true);
    quiet.Release(marker);
    EXPECT_FALSE(marker->Node()->ActiveSelf());
}

}  // namespace
}  // namespace Client::Tests
