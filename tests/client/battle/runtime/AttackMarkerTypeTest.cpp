/*
 * Covers how marker types compare, hash and take their key from the asset name, and how markers
 * are looked up among a view's child nodes. Equality goes by key and not by instance, so lookups
 * can use a freshly made type. The console is read to see when a comparison met the key None.
 */
#include "client/battle/views/CharacterViewComponents.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

namespace {

using Kind = AttackMarkerType::Enum;

std::shared_ptr<const AttackMarkerType> Type(Kind key) { return std::make_shared<const AttackMarkerType>(key); }

}  // namespace

class AttackMarkerTypeTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Counts over the whole console of the current engine, so the numbers within a test add up: 0,
    // then 2, then still 2.
    size_t Warnings() const {
        size_t count = 0;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text == "Key of `AttackMarkerType` cannot be `None`") ++count;
        }
        return count;
    }
};

TEST_F(AttackMarkerTypeTest, TypesWithTheSameKeyAreEqualAndNoneStillComparesWithAWarning) {
    const auto melee = Type(Kind::MeleeAttack);
    const auto otherMelee = Type(Kind::MeleeAttack);
    const auto range = Type(Kind::RangeAttack);
    // A null pointer is not the same as a type whose key is None: comparing with null adds no
    // warning.
    const std::shared_ptr<const AttackMarkerType> none;
    EXPECT_TRUE(melee == otherMelee);
    EXPECT_NE(melee->GetInstanceID(), otherMelee->GetInstanceID());
    EXPECT_TRUE(melee != range);
    EXPECT_TRUE(none == std::shared_ptr<const AttackMarkerType>());
    EXPECT_TRUE(melee != none);
    EXPECT_TRUE(none != melee);
    EXPECT_FALSE(melee->Equals(nullptr));
    EXPECT_EQ(Warnings(), 0u);
    // These two comparisons add two warnings in total and still give a result: None equals None,
    // and None differs from a melee key.
    EXPECT_TRUE(Type(Kind::None) == Type(Kind::None));
    EXPECT_FALSE(Type(Kind::None) == melee);
    EXPECT_EQ(Warnings(), 2u);
    // The same asset needs no key check.
    const auto self = Type(Kind::None);
    EXPECT_TRUE(self->Equals(self.get()));
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(AttackMarkerTypeTest, TheHashIsTheTypeHashPlus23TimesTheKeyPlus8993WithWrap) {
    const int64_t base = AttackMarkerType::TypeHash();
    for (const Kind key : {Kind::None, Kind::MeleeAttack, Kind::UltimateAttack4}) {
        // The sum is made in 64 bits and then cut to 32, which avoids signed overflow. With a type
        // hash of 2147483647 and a key term of 0, adding 8993 gives 2147492640, which wraps to
        // -2147474656.
        const auto expected = static_cast<int32_t>(static_cast<uint32_t>(base + 23 * static_cast<int64_t>(key) + 8993));
        EXPECT_EQ(AttackMarkerType(key).GetHashCode(), expected);
    }
    EXPECT_EQ(AttackMarkerType(Kind::RangeAttack).GetHashCode(), AttackMarkerType(Kind::RangeAttack).GetHashCode());
}

TEST_F(AttackMarkerTypeTest, TheKeyComesFromTheAssetNameOrBecomesNone) {
    AttackMarkerType type;
    type.Name = "UltimateAttack3";
    type.ParseKeyFromName();
    EXPECT_EQ(type.Key, Kind::UltimateAttack3);
    // The beginning of a valid name is not enough, and a failed parse overwrites the earlier key
    // instead of keeping it.
    type.Name = "Ultimate";
    type.ParseKeyFromName();
    EXPECT_EQ(type.Key, Kind::None);
}

TEST_F(AttackMarkerTypeTest, MarkersAreFoundAmongTheChildrenInOrderAndMatchByKey) {
    auto& engine = *engine_;
    auto& root = engine.CreateNode("View");
    auto& first = engine.CreateNode("Sword");
    auto& second = engine.CreateNode("Fist");
    auto& third = engine.CreateNode("Bow");
    // The order of parenting fixes the order of the children, on which the results below depend.
    for (auto* child : {&first, &second, &third}) engine.SetParent(*child, &root, false);
    const std::pair<Platform::SceneNode*, Kind> typed[] = {
        {&first, Kind::MeleeAttack}, {&second, Kind::MeleeAttack}, {&third, Kind::RangeAttack}};
    for (const auto& [node, key] : typed) {
        auto marker = std::make_shared<AttackVFXMarker>();
        marker->attackMarkerType_ = Type(key);
        engine.AddComponent(*node, marker);
    }
    auto markers = std::make_shared<CharacterVFXMarkers>();
    engine.AddComponent(root, markers);
    // All three markers are attached before the root's component, and a frame passes before the
    // first lookup.
    RunFrames(1);
    // Sword and Fist share the key; the single lookup returns the first child, the full one both
    // in child order.
    EXPECT_EQ(markers->GetMarker(Type(Kind::MeleeAttack)), &first.GetTransform());
    EXPECT_EQ(markers->GetAllMarkers(Type(Kind::MeleeAttack)),
              (std::vector<Platform::Transform*>{&first.GetTransform(), &second.GetTransform()}));
    // A key that no child carries and a null type both give a null result.
    EXPECT_EQ(markers->GetMarker(Type(Kind::UltimateAttack)), nullptr);
    EXPECT_EQ(markers->GetMarker(nullptr), nullptr);
}

}  // namespace Client::Tests
