#include "battle/kernel/TypeKeyedCache.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Battle {
namespace {

struct Base {
    virtual ~Base() = default;
};
struct First final : Base {};
struct Second final : Base {};

TEST(TypeKeyedCacheTest, KeepsOneValuePerDynamicTypeInPlace) {
    TypeKeyedCache<std::shared_ptr<std::string>> cache;
    const First first;
    const Second second;
    const Base& asBase = first;
    EXPECT_EQ(cache.Find(typeid(asBase)), nullptr);

    const auto& kept = cache.Add(typeid(asBase), std::make_shared<std::string>("first"));
    // Found through a second look-up of the same type, at the address Add returned.
    EXPECT_EQ(cache.Find(typeid(first)), &kept);
    EXPECT_EQ(cache.Find(typeid(asBase)), &kept);
    EXPECT_EQ(cache.Find(typeid(second)), nullptr);

    // A second value for a kept type leaves the first.
    EXPECT_EQ(*cache.Add(typeid(first), std::make_shared<std::string>("again")), "first");
    cache.Add(typeid(second), std::make_shared<std::string>("second"));
    EXPECT_EQ(**cache.Find(typeid(second)), "second");
    EXPECT_EQ(cache.Find(typeid(first)), &kept) << "adding a type moves no kept value";
}

template <int N>
struct Numbered final : Base {};

template <int... N>
std::vector<const std::type_info*> NumberedTypes(std::integer_sequence<int, N...>) {
    return {&typeid(Numbered<N>)...};
}

TEST(TypeKeyedCacheTest, ValuesStayInPlaceBeyondTheRoomMadeUpFront) {
    // More types than the lists hold at first: kept values must not move as they grow.
    const auto types = NumberedTypes(std::make_integer_sequence<int, 70>{});
    TypeKeyedCache<std::shared_ptr<std::string>> cache;
    std::vector<const std::shared_ptr<std::string>*> kept;
    for (size_t i = 0; i < types.size(); ++i) {
        kept.push_back(&cache.Add(*types[i], std::make_shared<std::string>(std::to_string(i))));
    }
    for (size_t i = 0; i < types.size(); ++i) {
        ASSERT_EQ(cache.Find(*types[i]), kept[i]) << i;
        EXPECT_EQ(**kept[i], std::to_string(i));
    }
}

}  // namespace
}  // namespace Battle
