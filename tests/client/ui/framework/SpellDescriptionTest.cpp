// The ability tooltip's content over units and talents made in code, and the texts of the
// characteristic rows and the hero stats.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../../battle/kit/FakeUnit.h"
#include "base/Exceptions.h"
#include "client/ui/framework/SpellDescriptionContentCreation.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/IAbility.h"

namespace UiTests {
namespace {

using Client::SpellDescriptionContentCreation;
using Client::SpellDescriptionContentCreationSettings;
using Client::SpellDescriptionText;
using Model::Configs::DescriptionValueType;
using Model::Configs::SpellDescriptionValue;

// An ability whose characteristics are a table per level.
class TableAbility final : public Model::Configs::IAbility {
public:
    // The info pointer is borrowed, so the config behind it must outlive the ability. Each pair in
    // levels holds a level and the characteristics reported for it.
    TableAbility(std::string key, Model::Configs::AbilityInfoConfig* info,
                 std::vector<std::pair<int32_t, std::vector<SpellDescriptionValue>>> levels)
        : key_(std::move(key)), info_(info), levels_(std::move(levels)) {}
    const std::string& Key() const override { return key_; }
    Model::Configs::AbilityInfoConfig* AbilityInfoIdRef() const override { return info_; }
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override {
        for (const auto& [l, values] : levels_) {
            if (l == level) return values;
        }
        // A level without an entry has no characteristics; there is no fallback to a neighbouring
        // level.
        return {};
    }
    SpellDescriptionValue GetConstantCharacteristic() const override { return constant; }

    // Public so that a test can set it after construction; otherwise it keeps its default value.
    SpellDescriptionValue constant;

private:
    std::string key_;
    Model::Configs::AbilityInfoConfig* info_;
    std::vector<std::pair<int32_t, std::vector<SpellDescriptionValue>>> levels_;
};

// Fixes the type at Integer, so tests state only a name and a number.
SpellDescriptionValue V(const char* name, float value) { return {name, value, DescriptionValueType::Integer}; }

class SpellContentTest : public ::testing::Test {
protected:
    SpellContentTest() {
        info.SetKey("fireball_info");
        info.SetTitle_Localized(std::string("fireball_title"));
        info.SetDesctiption_Localized(std::string("fireball_desc"));
        info.SetIsActive(true);
        // Only the key is set: abilities pointing here stand for a different ability on the same
        // unit.
        other.SetKey("other_info");
    }

    // A unit whose level L carries the given abilities; levels are added out of order on purpose.
    void AddLevel(Battle::TestKit::FakeUnit& unit, int32_t level, std::vector<Model::Configs::IAbility*> abilities) {
        auto stats = std::make_unique<Model::Configs::ForcedStatValues>();
        *stats = Model::Configs::ForcedStatValues(level, 1, 1, 1, {}, {}, 0, {}, 0, {}, {}, 0, std::move(abilities),
                                                  nullptr, nullptr, 0, 0);
        // The unit gets a raw pointer while stats_ keeps ownership. Each object has its own
        // allocation, so the pointer stays good when the vector grows, and the fixture outlives
        // the units local to a test body. The abilities are raw pointers as well and must live as
        // long as the unit is read.
        unit.levelStats.Add(level, stats.get());
        stats_.push_back(std::move(stats));
    }

    Model::Configs::AbilityInfoConfig info;
    Model::Configs::AbilityInfoConfig other;
    std::vector<std::unique_ptr<Model::Configs::ForcedStatValues>> stats_;
};

TEST_F(SpellContentTest, UnitLevelsAreGroupedByNameInFirstOrderWithTheBlacklistPerUnit) {
    // The three abilities have different keys and share only the info, so their values can be
    // joined only by matching on the info.
    TableAbility l1("fb1", &info, {{1, {V("damage", 10), V("radius", 2)}}});
    TableAbility l2("fb2", &info, {{2, {V("damage", 20), V("radius", 2)}}});
    // Stun is listed before damage here, yet damage is expected first, because level 1 already
    // introduced it. Following the order of the AddLevel calls would put stun first and give 30,
    // 10, 20.
    TableAbility l3("fb3", &info, {{3, {V("stun", 1), V("damage", 30), V("radius", 3)}}});
    // The value 999 would show up in the result if the wrong ability of a level were taken.
    TableAbility unrelated("x", &other, {{1, {V("damage", 999)}}, {2, {V("damage", 999)}}});
    l1.constant = V("cooldown", 4.6f);

    Battle::TestKit::FakeUnit mage("mage");
    AddLevel(mage, 3, {&unrelated, &l3});
    AddLevel(mage, 1, {&unrelated, &l1});
    AddLevel(mage, 2, {&unrelated, &l2});
    AddLevel(mage, 4, {&unrelated});  // no matching row: skipped

    // Each entry holds a unit, an ability info key and the characteristic names to hide. The
    // archer entry hides damage for the same ability and must not affect the mage.
    const SpellDescriptionContentCreationSettings settings({{"mage", "fireball_info", {"radius"}},
                                                            {"archer", "fireball_info", {"damage"}}});
    const auto content = SpellDescriptionContentCreation::GetSpellDescriptionContent(l1, mage, 2, settings);

    // Damage, radius and stun occur across the levels; radius is hidden for the mage, which leaves
    // two.
    ASSERT_EQ(content.Characteristics.size(), 2u);
    EXPECT_EQ(content.Characteristics[0].Name, "damage");
    EXPECT_EQ(content.Characteristics[0].Values, (std::vector<float>{10, 20, 30}));
    // Present only from level 3 on: one value.
    EXPECT_EQ(content.Characteristics[1].Name, "stun");
    // Levels without stun add no placeholder, so positions in Values need not line up with unit
    // levels.
    EXPECT_EQ(content.Characteristics[1].Values, (std::vector<float>{1}));
    EXPECT_EQ(content.Title, "fireball_title");
    EXPECT_EQ(content.Description, "fireball_desc");
    EXPECT_TRUE(content.IsActive);
    EXPECT_EQ(content.CurrentLevel, 2);
    EXPECT_EQ(content.Constant, V("cooldown", 4.6f));

    // The same name blacklisted for another unit stays.
    Battle::TestKit::FakeUnit knight("knight");
    AddLevel(knight, 1, {&l1});
    const auto kept = SpellDescriptionContentCreation::GetSpellDescriptionContent(l1, knight, 1, settings);
    ASSERT_EQ(kept.Characteristics.size(), 2u);
    EXPECT_EQ(kept.Characteristics[1].Name, "radius");
}

TEST(SpellTalentTest, ATalentWithoutOwnLevelsThrowsAndRowsWithoutAbilityAreSkipped) {
    Model::Configs::HeroTalentConfig talent;
    talent.SetKey("talent_heal");
    // No ability is set on the row, which is what the second half of the test relies on.
    auto row = [](const char* key, const char* talentKey, int32_t level) {
        auto r = std::make_unique<Model::Configs::HeroTalentLevelConfig>();
        r->SetKey(key);
        r->SetHeroTalentId(std::string(talentKey));
        r->SetLevel(level);
        return r;
    };
    // The row belongs to another talent, so the list passed in is not empty but holds nothing for
    // talent_heal.
    auto foreign = row("rx", "talent_other", 1);
    try {
        static_cast<void>(SpellDescriptionContentCreation::GetSpellDescriptionContent(talent, 1, {foreign.get()}));
        // Reached only when the call did not throw; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const Ember::GameDesignException& error) {
        EXPECT_STREQ(error.what(), "Can't create spell description content, no talent levels available for talent_heal");
    }
    // This row matches the talent, which is enough to avoid the exception, but with no ability it
    // adds no characteristics. The requested level 3 is reported back although the only matching
    // row is for level 1.
    auto bare = row("r1", "talent_heal", 1);
    const auto content =
        SpellDescriptionContentCreation::GetSpellDescriptionContent(talent, 3, {foreign.get(), bare.get()});
    EXPECT_TRUE(content.Characteristics.empty());
    EXPECT_EQ(content.CurrentLevel, 3);
    EXPECT_FALSE(content.HasConstant());
}

TEST(SpellTextTest, CharacteristicValuesHighlightTheCurrentLevel) {
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in hex.
    const std::string hex = SpellDescriptionText::ColorHex({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(hex, "FF8000FF");
    struct Case {
        int32_t Level;
        std::vector<float> Values;
        std::string Text;
    };
    // Levels count from 1, so level 2 marks the second value, 20. Levels 0, -1 and 3 of two values
    // match no position and leave the text plain, and an empty list gives an empty string.
    for (const auto& c : std::vector<Case>{
             {2, {10, 20, 30}, "10/ <color=#FF8000FF>20</color>/ 30"},
             {1, {12.5f, 0.25f}, "<color=#FF8000FF>12.5</color>/ 0.25"},
             {0, {10, 20}, "10/ 20"},
             {3, {10, 20}, "10/ 20"},
             {-1, {10}, "10"},
             {1, {}, ""},
         }) {
        EXPECT_EQ(SpellDescriptionText::CharacteristicValues(c.Level, c.Values, hex), c.Text) << c.Level;
    }
    EXPECT_EQ(SpellDescriptionText::ColorHex({0.0f, 0.0f, 0.0f, 0.0f}), "00000000");
    // Out-of-range channels are clamped, 2 to FF and -1 to 00, and a NaN counts as 00.
    EXPECT_EQ(SpellDescriptionText::ColorHex({2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f}),
              "FF0000FF");
    EXPECT_EQ(SpellDescriptionText::Number(0.1f), "0.1");
    // The constant is rounded to a whole number, while the values listed above keep their
    // fractions, as in 12.5.
    EXPECT_EQ(SpellDescriptionText::ConstantValue(4.6f), "5");
    EXPECT_EQ(SpellDescriptionText::ConstantValue(12.0f), "12");
}

TEST(SpellTextTest, StatsHighlightLevelOneForLevelsZeroAndOne) {
    const std::vector<std::pair<int32_t, int32_t>> health{{1, 100}, {2, 150}, {3, 200}};
    // The line always has three coloured spans: the levels before the current one, the current
    // one, and those after it. At level 1 the first span is empty but still written, and each
    // value is followed by a separator, even the last.
    const std::string first = "<color=#DD>" "</color><color=#CC>100</color><color=#DD>/ " "150/ 200/ </color>";
    // Level 0 is treated as level 1 here, unlike in CharacteristicValues, where it highlights
    // nothing.
    EXPECT_EQ(SpellDescriptionText::StatsLine(health, 0, "DD", "CC"), first);
    EXPECT_EQ(SpellDescriptionText::StatsLine(health, 1, "DD", "CC"), first);
    // At the top level the last span holds nothing but the separator that follows 200.
    EXPECT_EQ(SpellDescriptionText::StatsLine(health, 3, "DD", "CC"),
              "<color=#DD>100/ 150/ </color><color=#CC>200</color><color=#DD>/ </color>");
}

}  // namespace
}  // namespace UiTests
