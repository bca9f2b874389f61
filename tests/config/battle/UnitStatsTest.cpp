// The unit interfaces' fixed-point views, stats set in code, and how the reader finds the
// collision radius member, whose data key begins with a Cyrillic letter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigDeclaration.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "math/F64.h"

namespace Model::Configs {
namespace {

using FixMath::F64;

TEST(UnitStatsTest, ForcedValuesKeepFixedPointArgumentsAsFloatsAndCopyOtherStats) {
    AbilityFakeConfig active, fallback;
    ForcedStatValues stats(3, 12, 400, 25, F64::FromRaw(6442450944) /* 1.5 */, F64::FromInt(2), 4,
                           F64::FromRaw(1073741824) /* 0.25 */, 7, F64::FromInt(1), F64::FromRaw(3221225472), 900,
                           {&active, nullptr}, &active, &fallback, 45, 3);
    // The arguments are kept as floats, so the fixed-point getters convert back. The values chosen
    // are multiples of a quarter and survive both ways: 6442450944 / 2^32 is 1.5 and 3221225472 /
    // 2^32 is 0.75. A value like 0.1 would lose low bits in a float.
    EXPECT_EQ(stats.AttackRange(), 1.5f);
    EXPECT_EQ(stats.AttackRangeF64().Raw, 6442450944);
    EXPECT_EQ(stats.MoveSpeedF64().Raw, 1073741824);
    EXPECT_EQ(stats.AttackCooldownF64().Raw, 3221225472);
    EXPECT_EQ(stats.MinAttackDistanceF64(), F64::FromInt(2));
    EXPECT_EQ(stats.AspdF64(), F64::FromInt(1));

    ForcedStatValues copy(stats);
    copy.SetMaxAttackers(0);
    EXPECT_EQ(copy.Level(), 3);
    EXPECT_EQ(copy.Count(), 12);
    EXPECT_EQ(copy.Health(), 400);
    EXPECT_EQ(copy.Attack(), 25);
    EXPECT_EQ(copy.AoeRadius(), 4);
    EXPECT_EQ(copy.Defense(), 7);
    EXPECT_EQ(copy.Power(), 900);
    EXPECT_EQ(copy.AoeAngle(), 45);
    // The null entry stays in its place, whereas the Abilities of a troop level skip what is
    // missing, so users of forced stats must expect null here.
    EXPECT_EQ(copy.Abilities(), (std::vector<IAbility*>{&active, nullptr}));
    EXPECT_EQ(copy.ActiveAbility(), &active);
    EXPECT_EQ(copy.DefaultAbility(), &fallback);
    EXPECT_EQ(copy.MaxAttackers(), 0);
    // Setting the cap on the copy must leave the source at 3.
    EXPECT_EQ(stats.MaxAttackers(), 3);

    // Whole floats print without a decimal point, as in "Aspd: 1", and the abilities are not part
    // of the text.
    EXPECT_EQ(stats.ToString(),
              "Level: 3, Health: 400, Attack: 25, AttackRange: 1.5, AoeRadius: 4, Defense: 7, MoveSpeed: 0.25, "
              "Aspd: 1, AttackCooldown: 0.75, MinAttackDistance: 2, Power: 900, Count: 12, AoeAngle: 45, "
              "MaxAttackers: 3");
}

TEST(UnitStatsTest, MemberNamesFoldCyrillicCapitalsAsWellAsAscii) {
    const std::string cyrillic = "\xD0\xA1ollisionRadius";  // U+0421, then Latin letters
    ConfigMemberList members{ConfigMember{cyrillic, "CollisionRadius"}, ConfigMember{"Key", "Key"}};
    // The result of Find is compared by address, so the cases hold pointers into this list, which
    // must stay alive and unchanged while they are used.
    const ConfigMember* radius = &members.Members()[0];
    struct Case {
        std::string jsonName;
        const ConfigMember* expected;
    };
    const Case cases[] = {
        {cyrillic, radius},
        {"\xD1\x81OLLISIONRADIUS", radius},  // small Es (U+0441), other letters in capitals
        {"\xD0\xA1ollisionradius", radius},
        {"CollisionRadius", nullptr},  // a Latin C is another name
        {"collisionRadius", nullptr},
        {"\xD0\xA0ollisionRadius", nullptr},  // Er (U+0420) is another letter
        {"KEY", &members.Members()[1]},
    };
    for (const auto& c : cases) EXPECT_EQ(members.Find(c.jsonName), c.expected) << c.jsonName;
}

}  // namespace
}  // namespace Model::Configs
