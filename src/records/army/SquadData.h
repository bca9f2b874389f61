#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "base/Format.h"
#include "math/JsonSerializer.h"
#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Army {

// A squad of the army: its id, unit key, level and army cell. The army lists share squads by
// pointer and merges raise Level in place; equality is by value.
struct SquadData : ET::Shared::Logic::Utils::Serialization::IEncodable {
    int32_t Id = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t FieldPosition = 0;

    SquadData() = default;
    SquadData(int32_t id, std::string name, int32_t level, int32_t fieldPosition)
        : Id(id), Name(std::move(name)), Level(level), FieldPosition(fieldPosition) {}
    SquadData(const SquadData&) = default;
    SquadData(SquadData&&) = default;
    SquadData& operator=(const SquadData&) = default;
    SquadData& operator=(SquadData&&) = default;
    ~SquadData() override = default;

    friend bool operator==(const SquadData& a, const SquadData& b) {
        return a.Id == b.Id && a.Name == b.Name && a.Level == b.Level && a.FieldPosition == b.FieldPosition;
    }

    // In memory only; wraps like the 32-bit arithmetic it mirrors.
    int32_t GetHashCode() const {
        const auto nameHash = static_cast<uint32_t>(std::hash<std::string>{}(Name));
        uint32_t hash = static_cast<uint32_t>(Id) * 397U ^ nameHash;
        hash = hash * 397U ^ static_cast<uint32_t>(Level);
        hash = hash * 397U ^ static_cast<uint32_t>(FieldPosition);
        return static_cast<int32_t>(hash);
    }

    std::string ToString() const {
        return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "Id", Id, "Name", Name, "Level", Level,
                             "FieldPosition", FieldPosition);
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("Id", Id);
        encoder.Encode("Name", Name);
        encoder.Encode("Level", Level);
        encoder.Encode("FieldPosition", FieldPosition);
    }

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
