/*
 * Checks that the settings converter reads JSON into an asset obtained from the resource type
 * registry, and that it is a reader only. Two small asset types stand on either side of the rule:
 * one is registered before use, the other never is. Both go through a serializer that carries the
 * converter under test. The type names and known-type entries sit between the two namespace blocks
 * because they must be declared at global scope, before the tests use them.
 */
#include "client/util/CustomSettingsAssetConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "client/config/settings/SettingsAssets.h"
#include "math/JsonSerializer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Tests {
namespace {

class TuningSettings : public BaseSettingsAsset {
public:
    // Counts default constructions, so a test can tell how many assets one read makes.
    TuningSettings() { ++Made; }
    int32_t Speed = 1;
    std::string Label;
    static inline int Made = 0;

    // The asset's serialized name is "speed", while JSON uses "Speed"; the two member lists are
    // independent.
    static const Platform::SerializedMembers<TuningSettings>& Serialized() {
        using M = Platform::SerializedMembers<TuningSettings>;
        static const M members{M::Member<&TuningSettings::Speed>("speed")};
        return members;
    }
    static constexpr auto JsonMembers() {
        return std::make_tuple(JsonConverters::Member("Speed", &TuningSettings::Speed),
                               JsonConverters::Member("Label", &TuningSettings::Label));
    }
};

class UnlistedSettings : public BaseSettingsAsset {
public:
    int32_t Speed = 0;
    static constexpr auto JsonMembers() { return std::make_tuple(JsonConverters::Member("Speed", &UnlistedSettings::Speed)); }
};

}  // namespace
}  // namespace Client::Tests

EMBER_TYPE_NAME(Client::Tests::TuningSettings, "Client.Tests.TuningSettings")
EMBER_TYPE_NAME(Client::Tests::UnlistedSettings, "Client.Tests.UnlistedSettings")

// The serializer's own shared-pointer path, which the converter stands in front of.
template <>
struct JsonConverters::JsonKnownTypes<Client::Tests::TuningSettings> : JsonTypes<Client::Tests::TuningSettings> {};
template <>
struct JsonConverters::JsonKnownTypes<Client::Tests::UnlistedSettings> : JsonTypes<Client::Tests::UnlistedSettings> {};

namespace Client::Tests {
namespace {

template <typename T>
JsonConverters::JsonSerializer ReaderWith() {
    JsonConverters::JsonSerializerSettings settings;
    settings.Converters.push_back(std::make_shared<CustomSettingsAssetConverter<T>>());
    return JsonConverters::JsonSerializer(settings);
}

TEST(CustomSettingsAssetConverterTest, ReadsIntoAnAssetMadeByTheFactory) {
    Platform::ResourceTypes::Register<TuningSettings>();
    const auto serializer = ReaderWith<TuningSettings>();
    // The counter is static and lives as long as the process, so only the difference is
    // meaningful.
    const int before = TuningSettings::Made;

    const auto asset = serializer.Deserialize<std::shared_ptr<TuningSettings>>(R"({"Speed": 7, "Label": "fast"})");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Speed, 7);
    EXPECT_EQ(asset->Label, "fast");
    // Exactly one construction: the factory's object is filled in place and no second one is made.
    EXPECT_EQ(TuningSettings::Made, before + 1);

    // A JSON null gives a null pointer, while an array where an object belongs is a format error.
    EXPECT_EQ(serializer.Deserialize<std::shared_ptr<TuningSettings>>("null"), nullptr);
    EXPECT_THROW(serializer.Deserialize<std::shared_ptr<TuningSettings>>("[1]"), Ember::FormatException);
}

TEST(CustomSettingsAssetConverterTest, OnlyReadsAndOnlyRegisteredTypes) {
    const CustomSettingsAssetConverter<TuningSettings> converter;
    EXPECT_TRUE(converter.CanConvert(typeid(std::shared_ptr<TuningSettings>)));
    // The converter answers for the shared pointer, not for the asset type itself.
    EXPECT_FALSE(converter.CanConvert(typeid(TuningSettings)));
    EXPECT_FALSE(converter.CanWrite());

    const auto serializer = ReaderWith<UnlistedSettings>();
    // The JSON is valid and the type is known to the serializer, so the failure comes from the
    // missing registration.
    EXPECT_THROW(serializer.Deserialize<std::shared_ptr<UnlistedSettings>>(R"({"Speed": 1})"),
                 Ember::InvalidOperationException);
}

}  // namespace
}  // namespace Client::Tests
