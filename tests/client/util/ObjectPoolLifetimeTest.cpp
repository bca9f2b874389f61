/*
 * Checks a pool whose free instances run out of time, using a controller that numbers what it
 * makes and records the numbers it destroys. The tests hand the time to Get, Warmup and
 * RemoveUnused themselves, so no clock is involved. An instance's stamp is the time it was taken
 * plus the lifetime, and RemoveUnused destroys free instances once the given time has passed that
 * stamp.
 */
#include "client/util/ObjectPoolLifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace Client::Tests {
namespace {

struct Effect {
    int Id = 0;
};
using EffectPtr = std::shared_ptr<Effect>;

class EffectController final : public IObjectPoolController<EffectPtr> {
public:
    // The count is raised before use, so ids start at 1 in each test and follow the order of
    // creation.
    EffectPtr Create() override { return std::make_shared<Effect>(Effect{++made}); }
    void Activate(const EffectPtr&) override {}
    void Deactivate(const EffectPtr&) override {}
    void DestroyElement(const EffectPtr& e) override { destroyed.push_back(e->Id); }

    int made = 0;
    std::vector<int> destroyed;
};

constexpr float L = 300.0f;

class LifetimePoolTest : public testing::Test {
protected:
    std::shared_ptr<EffectController> effects_ = std::make_shared<EffectController>();
    ObjectPoolLifetime<LifetimeEntryTimeout<EffectPtr>, EffectPtr> pool_{
        std::make_shared<LifetimeEntryTimeoutController<EffectPtr>>(effects_), L};
};

TEST_F(LifetimePoolTest, FreeInstancesExpireStrictlyAfterTheirStamp) {
    LifetimeEntryTimeout<int> entry(7);
    entry.Touch(10.0f);
    EXPECT_FALSE(entry.IsExpired(10.0f));
    EXPECT_TRUE(entry.IsExpired(10.001f));

    pool_.Warmup(2, 5.0f);
    EXPECT_EQ(effects_->made, 2);
    EXPECT_EQ(pool_.FreeCount(), 2);
    // Warmed at 5, both stamps are 5 + 300 = 305: nothing goes at exactly 305, and both go at
    // 305.1.
    pool_.RemoveUnused(5.0f + L);
    EXPECT_TRUE(effects_->destroyed.empty());
    pool_.RemoveUnused(5.0f + L + 0.1f);
    EXPECT_EQ(effects_->destroyed, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool_.FreeCount(), 0);
    EXPECT_EQ(pool_.Get(0.0f)->Id, 3);
    EXPECT_THROW(pool_.Warmup(-1, 0.0f), Ember::ArgumentOutOfRangeException);
}

TEST_F(LifetimePoolTest, OnePerCallDestroysTheLongestFreeExpiredEntryEachTime) {
    const auto a = pool_.Get(0.0f);
    const auto b = pool_.Get(0.0f);
    const auto c = pool_.Get(0.0f);
    const auto kept = pool_.Get(0.0f);
    // The release order b, a, c differs from the creation order, so the destroyed ids 2, 1, 3 can
    // only come from the order of release.
    pool_.Release(b);
    pool_.Release(a);
    pool_.Release(c);
    for (int call = 0; call < 3; ++call) pool_.RemoveUnused(L + 1.0f, true);
    EXPECT_EQ(effects_->destroyed, (std::vector<int>{b->Id, a->Id, c->Id}));
    // Handed out, it never expires.
    pool_.RemoveUnused(10.0f * L);
    EXPECT_EQ(effects_->destroyed.size(), 3u);
    EXPECT_EQ(pool_.UsedCount(), 1);

    // Kept from 0 to 2L and given back: its stamp is still L.
    pool_.Release(kept);
    // Release takes no time and so cannot renew the stamp: 300.5 is already past 300.
    pool_.RemoveUnused(L + 0.5f);
    EXPECT_EQ(effects_->destroyed.back(), kept->Id);
}

TEST_F(LifetimePoolTest, OnlyItsOwnInstancesAreGivenBack) {
    const auto mine = pool_.Get(0.0f);
    // An instance the pool did not hand out is ignored, so `mine` remains the one in use.
    pool_.Release(std::make_shared<Effect>(Effect{99}));
    EXPECT_EQ(pool_.UsedCount(), 1);
    // Warmup gives back what it took, not what was in use before.
    pool_.Warmup(2, 0.0f);
    EXPECT_EQ(pool_.UsedCount(), 1);
    EXPECT_EQ(pool_.FreeCount(), 2);
    pool_.ReleaseAll();
    EXPECT_EQ(pool_.UsedCount(), 0);
    // ReleaseAll has already taken `mine` back; a second release must not add it again, so the
    // free count stays at 2 warmed + 1.
    pool_.Release(mine);
    EXPECT_EQ(pool_.FreeCount(), 3);
}

}  // namespace
}  // namespace Client::Tests
