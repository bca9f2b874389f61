#pragma once
// An army as the battle record carries it: the hero on its hero point, the squads on the
// formation grid, skins, hero talents and army-wide modifiers. Its JSON text, and the hash of
// that text, identify a formation to the server.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"
#include "records/army/Modifier.h"
#include "records/army/SquadData.h"
#include "records/serialization/HashEncoder.h"

namespace Meta::Modes {

class PvpFormationSquad {
public:
    template <class V>
    using Map = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, V>;
    using SkinMap = Map<std::string>;
    using TalentMap = Map<std::vector<std::string>>;
    using ModifierMap = Map<Meta::Army::Modifier>;

    // A map absent from the record stays absent (null in JSON).
    std::optional<Meta::Army::SquadData> Hero;
    std::vector<Meta::Army::SquadData> Squads;
    std::optional<SkinMap> Skins;
    std::optional<TalentMap> HeroTalents;
    std::optional<ModifierMap> Modifiers;

    PvpFormationSquad() = default;
    PvpFormationSquad(std::vector<Meta::Army::SquadData> squads, std::optional<Meta::Army::SquadData> hero,
                      std::optional<SkinMap> skins, std::optional<TalentMap> heroTalents,
                      std::optional<ModifierMap> modifiers)
        : Hero(std::move(hero)),
          Squads(std::move(squads)),
          Skins(std::move(skins)),
          HeroTalents(std::move(heroTalents)),
          Modifiers(std::move(modifiers)) {}

    // The JSON text, made on first read and then kept even if the fields change later: the
    // server compares the hash of what was sent.
    const std::string& SerializedString() const {
        if (!serialized_) {
            serialized_ = JsonConverters::JsonSerializer({}).Serialize(*this);
        }
        return *serialized_;
    }

    int32_t CalculateHash() const { return GetHashCode(SerializedString()); }

    // The deterministic string hash over UTF-16 code units; 0 for null.
    static int32_t GetHashCode(std::optional<std::string_view> value) {
        return Meta::Utils::Serialization::HashEncoder::StringHash(value);
    }

    // Field equality; the cached text is not part of the value.
    friend bool operator==(const PvpFormationSquad& a, const PvpFormationSquad& b) {
        return a.Hero == b.Hero && a.Squads == b.Squads && a.Skins == b.Skins && a.HeroTalents == b.HeroTalents &&
               a.Modifiers == b.Modifiers;
    }

    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(Member("Hero", &PvpFormationSquad::Hero), Member("Squads", &PvpFormationSquad::Squads),
                               Member("Skins", &PvpFormationSquad::Skins),
                               Member("HeroTalents", &PvpFormationSquad::HeroTalents),
                               Member("Modifiers", &PvpFormationSquad::Modifiers));
    }

private:
    mutable std::optional<std::string> serialized_;
};

}  // namespace Meta::Modes
