// The per-unit damage handlers a service keeps: one per unit object, whatever the unit's id.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../kit/UnitsKit.h"
#include "battle/world/DamageSubscriptions.h"

namespace Battle::UnitsTest {
namespace {

void Hit(Unit& unit) { unit.Damage(Damage(nullptr, &unit, F64(1), std::nullopt, true, nullptr, F64::Zero, false)); }

// Units that share an id, have none, or stand past the first room each keep their own
// handler; a new handler replaces the unit's last; dropping one leaves the others.
TEST(DamageSubscriptionsTest, OneHandlerPerUnitObjectWhateverItsId) {
    UnitsKit kit;
    Unit& a = kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& b = kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& noId = kit.Make(UnitsKit::Troop(), CharacterGroup::Enemy);
    Unit& far = kit.Make(UnitsKit::Troop(), CharacterGroup::Enemy);
    a.SetId(3);
    b.SetId(3);
    far.SetId(500);
    std::vector<std::string> ran;
    auto record = [&ran](std::string name) { return [&ran, name](Unit&) { ran.push_back(name); }; };
    DamageSubscriptions subscriptions;
    subscriptions.Subscribe(a, record("a1"));
    subscriptions.Subscribe(b, record("b1"));
    subscriptions.Subscribe(noId, record("none"));
    subscriptions.Subscribe(far, record("far"));
    subscriptions.Subscribe(a, record("a2"));
    for (Unit* unit : {&a, &b, &noId, &far}) {
        EXPECT_TRUE(subscriptions.Contains(*unit));
        Hit(*unit);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b1", "none", "far"}));

    subscriptions.Drop(a);
    EXPECT_FALSE(subscriptions.Contains(a));
    EXPECT_TRUE(subscriptions.Contains(b));
    // b now finds the id's place free: its old handler must go with the new one's arrival.
    subscriptions.Subscribe(b, record("b2"));
    ran.clear();
    for (Unit* unit : {&a, &b}) {
        Hit(*unit);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"b2"}));

    for (Unit* unit : {&b, &noId, &far}) {
        subscriptions.Drop(*unit);
        EXPECT_FALSE(subscriptions.Contains(*unit));
    }
    ran.clear();
    for (Unit* unit : {&a, &b, &noId, &far}) {
        Hit(*unit);
    }
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace Battle::UnitsTest
