#pragma once
// The league table of the boss season's rewards, as the server's "bossLeague" config holds it:
// one tier per property, in the object's order.

#include <boost/json/object.hpp>

#include <cstdint>
#include <string>
#include <tuple>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"
#include "math/OrderedDictionary.h"

namespace Client::Boss {

// One league tier: its places and the season rewards by currency id.
struct BossLeagueConfigEntry {
    int32_t Key = 0;
    int32_t PlaceMinIn = 0;
    int32_t PlaceMaxIn = 0;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t> SeasonRewards;

    static constexpr auto Fields() {
        using Net::Reader::Field;
        return std::make_tuple(Field("Key", &BossLeagueConfigEntry::Key),
                               Field("PlaceMinIn", &BossLeagueConfigEntry::PlaceMinIn),
                               Field("PlaceMaxIn", &BossLeagueConfigEntry::PlaceMaxIn),
                               Field("SeasonRewards", &BossLeagueConfigEntry::SeasonRewards));
    }
};

struct BossLeagueConfig {
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, BossLeagueConfigEntry> Config;

    // A tier that does not read fails with the reader's error naming it.
    static BossLeagueConfig Parse(const boost::json::object& config);
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossLeagueConfigEntry, "Client.Boss.BossLeagueConfigEntry")
EMBER_TYPE_NAME(Client::Boss::BossLeagueConfig, "Client.Boss.BossLeagueConfig")
