#pragma once
// Carries an ability through JSON as the key of its row, and back as the very row object of
// the registry's ability table. Values travel as IAbility*.

#include <any>
#include <typeindex>

#include "config/IConfigManager.h"
#include "math/JsonConverter.h"

namespace Model::Configs {

class IAbility;

class AbilityKeyConverter : public JsonConverters::JsonConverter {
public:
    // The manager is not owned and is kept for the converter's life.
    explicit AbilityKeyConverter(IConfigManager& configManager) : configManager_(&configManager) {}

    bool CanConvert(std::type_index objectType) const override;
    // The ability's key; an interpolated ability writes the key of the row it wraps. No
    // ability, and an ability without a key (a placeholder), write null.
    void WriteJson(JsonConverters::JsonWriter& writer, const std::any* value,
                   const JsonConverters::JsonSerializer& serializer) const override;
    // The ability table's row under the key; KeyNotFoundException for a key it lacks. Null
    // reads as no ability.
    std::any ReadJson(JsonConverters::JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                      const JsonConverters::JsonSerializer& serializer) const override;

private:
    IConfigManager* configManager_;
};

}  // namespace Model::Configs
