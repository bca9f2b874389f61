#pragma once
// The level row of a troop for a star count. Each call walks the troop level table from its
// start; nothing is cached.

#include <cstdint>
#include <string>

namespace Model::Configs {
class IConfigManager;
class TroopsConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Meta::Extensions {

class TroopsConfigExtensions {
public:
    // The first row, in table order, of the troop at that level; InvalidOperationException when none.
    static Model::Configs::TroopsLevelConfig& GetLevel(const Model::Configs::TroopsConfig& troop,
                                                       Model::Configs::IConfigManager& configManager, int32_t stars);
    // The table key of the same row.
    static std::string GetLevelKey(const Model::Configs::TroopsConfig& troop,
                                          Model::Configs::IConfigManager& configManager, int32_t stars);
};

}  // namespace Meta::Extensions
