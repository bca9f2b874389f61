/*
 * Reads each property of the config object into a tier stored under the property's name; an empty
 * object gives an empty table.
 */
#include "client/features/boss/BossLeagueConfig.h"

namespace Client::Boss {

BossLeagueConfig BossLeagueConfig::Parse(const boost::json::object& config) {
    BossLeagueConfig parsed;
    for (const auto& member : config) {
        parsed.Config.SetItem(std::string(member.key()), Net::Reader::Read<BossLeagueConfigEntry>(member.value()));
    }
    return parsed;
}

}  // namespace Client::Boss
