#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "math/JsonSerializer.h"
#include "records/RecordJson.h"

namespace Meta::Army {

// A squad of the army: its id, unit key, level and army cell.
struct SquadData {
    int32_t Id = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t FieldPosition = 0;

    SquadData() = default;
    SquadData(int32_t id, std::string name, int32_t level, int32_t fieldPosition)
        : Id(id), Name(std::move(name)), Level(level), FieldPosition(fieldPosition) {}

    friend bool operator==(const SquadData&, const SquadData&) = default;

    static constexpr auto Fields() {
        using Records::Json::Field;
        return std::make_tuple(Field("Id", &SquadData::Id), Field("Name", &SquadData::Name),
                               Field("Level", &SquadData::Level),
                               Field("FieldPosition", &SquadData::FieldPosition));
    }

    // The same members for the battle's JSON serializer (the battle record carries squads).
    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(Member("Id", &SquadData::Id), Member("Name", &SquadData::Name),
                               Member("Level", &SquadData::Level),
                               Member("FieldPosition", &SquadData::FieldPosition));
    }
};

}  // namespace Meta::Army
