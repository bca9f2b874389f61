#pragma once
// Carries unit stats through JSON as the key of their troop or hero level row, and back as
// the very row object of the registry. Values travel as IUnitStats*.

#include <any>
#include <typeindex>

#include "config/IConfigManager.h"
#include "math/JsonConverter.h"

namespace Model::Configs {

class IUnitStats;

class UnitStatsConverter : public JsonConverters::JsonConverter {
public:
    // The manager is not owned and is kept for the converter's life.
    explicit UnitStatsConverter(IConfigManager& configManager) : configManager_(&configManager) {}

    bool CanConvert(std::type_index objectType) const override;
    // A troop or hero level row writes its key; anything else that is unit stats (a boss
    // level, stats set in code) and no stats write "!power". A value that is not unit stats
    // is an InvalidCastException.
    void WriteJson(JsonConverters::JsonWriter& writer, const std::any* value,
                   const JsonConverters::JsonSerializer& serializer) const override;
    // The troop level row under the key, else the hero level row, else no stats ("!power"
    // included). Null reads as no stats.
    std::any ReadJson(JsonConverters::JsonReader& reader, std::type_index objectType, const std::any* existingValue,
                      const JsonConverters::JsonSerializer& serializer) const override;

private:
    IConfigManager* configManager_;
};

}  // namespace Model::Configs
