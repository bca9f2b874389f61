/*
 * Feeds a lazily made value from factories that count their calls, and checks when they run.
 * Reading the value calls the factory when nothing counts as made yet: at first, after a null that
 * was not accepted, or after CheckAlive has dropped a destroyed component.
 */
#include "client/util/LazyObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "platform/Component.h"
#include "platform/HeadlessEngine.h"
#include "platform/SceneNode.h"

namespace Client {
namespace {

struct Marker {
    int Id = 0;
};

TEST(LazyObjectTest, ANullResultCountsAsMadeOnlyWhenNullable) {
    struct Case {
        bool nullable;
        int factoryCalls;
        bool initialized;
    };
    // With three reads per case, a null that is not accepted makes each read call the factory
    // again (3 calls), while an accepted null is kept after 1.
    for (const Case& c : {Case{false, 3, false}, Case{true, 1, true}}) {
        int calls = 0;
        LazyObject<std::shared_ptr<Marker>> lazy(
            [&calls] {
                ++calls;
                return std::shared_ptr<Marker>();
            },
            c.nullable);
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(lazy.Value(), nullptr);
        }
        EXPECT_EQ(calls, c.factoryCalls) << "nullable " << c.nullable;
        EXPECT_EQ(lazy.IsInitialized(), c.initialized) << "nullable " << c.nullable;
    }
}

class Badge : public Platform::Component {};

TEST(LazyObjectTest, ADestroyedComponentIsDroppedByCheckAliveAndMadeAgain) {
    Platform::HeadlessEngine engine;
    int made = 0;
    LazyObject<std::shared_ptr<Badge>> lazy([&] {
        ++made;
        auto badge = std::make_shared<Badge>();
        engine.AddComponent(engine.CreateNode("badge"), badge);
        return badge;
    });
    std::shared_ptr<Badge> first = lazy.Value();
    lazy.CheckAlive();
    EXPECT_EQ(lazy.Value(), first);  // alive: kept

    engine.Destroy(*first);
    engine.EndFrame();
    lazy.CheckAlive();
    std::shared_ptr<Badge> second = lazy.Value();
    // `first` still owns the old badge, so the new one cannot reuse its address and make this
    // comparison misleading.
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2);
}

TEST(LazyObjectTest, NoFactoryFailsAtTheFirstCreation) {
    // Construction stays outside the check: a null factory is accepted here and fails on the first
    // read.
    LazyObject<int> lazy(nullptr);
    EXPECT_THROW(lazy.Value(), Ember::NullReferenceException);
}

}  // namespace
}  // namespace Client
