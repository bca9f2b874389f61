#include "config/ConfigPrewarmer.h"

#include "base/Exceptions.h"
#include "config/ConfigRowWalks.h"

namespace Model::Configs {

namespace {

// The row classes of every table, by run-time class, for rows reached through an interface.
const std::unordered_map<std::type_index, const ConfigRowWalk*>& WalksByRowType() {
    static const auto walks = [] {
        std::unordered_map<std::type_index, const ConfigRowWalk*> map;
#define EMBER_REGISTER_ROW_WALK(kind, tableName, Base, folder, composites) \
    map.emplace(Base##RowWalk().RowType, &Base##RowWalk());
        EMBER_CONFIG_TABLES(EMBER_REGISTER_ROW_WALK)
#undef EMBER_REGISTER_ROW_WALK
        return map;
    }();
    return walks;
}

const void* IdentityOf(const IConfig& row) { return dynamic_cast<const void*>(&row); }

}  // namespace

void ConfigPrewarmer::Prewarm(IConfigManager& configManager) { PrewarmRegistry(configManager); }

bool ConfigPrewarmer::Check(std::type_index declaredType, const void* object) {
    if (object == nullptr) return false;
    return _checked[declaredType].insert(object).second;
}

void ConfigPrewarmer::PrewarmRegistry(IConfigManager& configManager) {
    if (!Check(typeid(IConfigManager), dynamic_cast<const void*>(&configManager))) return;

    auto walkRows = [this](const ConfigRowWalk& walk, void* value) {
        if (value == nullptr) return;
        walk.ForEachRow(value, [&](const IConfig& row) {
            if (Check(walk.RowType, IdentityOf(row))) PrewarmRow(row, walk.Members(), walk.OwnerOf(row));
        });
    };
    // Every property in registry order; reading a table loads it.
#define EMBER_PREWARM_TABLE_Keyed(Base) walkRows(Base##RowWalk(), configManager.Base##Table());
#define EMBER_PREWARM_TABLE_Single(Base) walkRows(Base##RowWalk(), configManager.Base());
#define EMBER_PREWARM_TABLE(kind, tableName, Base, folder, composites) EMBER_PREWARM_TABLE_##kind(Base)
    EMBER_CONFIG_TABLES(EMBER_PREWARM_TABLE)
#undef EMBER_PREWARM_TABLE
#undef EMBER_PREWARM_TABLE_Single
#undef EMBER_PREWARM_TABLE_Keyed

    // Reading a composite builds it; its rows are the member tables' rows, walked above.
#define EMBER_PREWARM_COMPOSITE(field, Base, Interface, folder) (void)configManager.Base##Table();
    EMBER_CONFIG_COMPOSITES(EMBER_PREWARM_COMPOSITE)
#undef EMBER_PREWARM_COMPOSITE
}

void ConfigPrewarmer::PrewarmReached(const ConfigReached& reached) {
    if (!Check(reached.DeclaredType, IdentityOf(*reached.Row))) return;
    if (reached.Members != nullptr) {
        PrewarmRow(*reached.Row, *reached.Members, reached.Owner);
        return;
    }
    if (reached.Undeclared) throw Ember::Exception("Please generate partial code!");
    // Reached as an interface or as IConfig: walk it as its row class, if it is a table row.
    const IConfig& row = *reached.Row;
    const auto& walks = WalksByRowType();
    auto it = walks.find(typeid(row));
    if (it == walks.end()) return;
    const ConfigRowWalk& walk = *it->second;
    if (Check(walk.RowType, IdentityOf(row))) PrewarmRow(row, walk.Members(), walk.OwnerOf(row));
}

void ConfigPrewarmer::PrewarmRow(const IConfig& row, const ConfigMemberList& members, const void* owner) {
    (void)row.ConfigName();
    members.VisitObject(owner, [this](const ConfigReached& reached) { PrewarmReached(reached); });
    // Rows point back at their registry, walked first; a row of another registry walks it whole.
    if (IConfigManager* manager = row.ConfigManager()) PrewarmRegistry(*manager);
}

}  // namespace Model::Configs
