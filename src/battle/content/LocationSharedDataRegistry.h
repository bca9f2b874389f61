/*
 * Ties LocationSharedData to the document key "locations" and extends the base registry's JSON
 * settings with converters for the two enumerations used in a location.
 */
#pragma once
// The "locations" document: every location's shared data by location key.

#include <memory>
#include <string>

#include "battle/content/EnumKeyDictionaryConverter.h"
#include "battle/content/EnumNumberConverter.h"
#include "battle/content/LocationSharedData.h"
#include "battle/content/SimpleSharedDataRegistryBase.h"

namespace Battle {

class LocationSharedDataRegistry final : public SimpleSharedDataRegistryBase<LocationSharedData> {
public:
    using SimpleSharedDataRegistryBase::SimpleSharedDataRegistryBase;

    std::string Key() const override { return "locations"; }

    // Side and navigation keys by name, the Group and Type members as numbers.
    ::JsonConverters::JsonSerializerSettings GetJsonSettings() const override {
        // Starts from the base settings so that what they hold stays in force. The four converters
        // added here match four different exact types, so their order among themselves does not
        // matter.
        auto settings = SimpleSharedDataRegistryBase::GetJsonSettings();
        settings.Converters.push_back(
            std::make_shared<EnumKeyDictionaryConverter<CharacterGroup, CharacterGroupSharedData>>());
        // In NavigationData a Fly entry has the member name "Fly", while the Type inside its value
        // is the number 1, handled by the EnumNumberConverter below.
        settings.Converters.push_back(
            std::make_shared<EnumKeyDictionaryConverter<NavMeshType, NavigationSharedData>>());
        settings.Converters.push_back(std::make_shared<EnumNumberConverter<CharacterGroup>>());
        settings.Converters.push_back(std::make_shared<EnumNumberConverter<NavMeshType>>());
        return settings;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LocationSharedDataRegistry, "Battle.LocationSharedDataRegistry")
