#include "config/ConfigPrewarmer.h"

#include "base/Exceptions.h"
#include "config/ConfigRowWalks.h"
#include "config/battle/IAbility.h"
#include "config/battle/IBsTower.h"
#include "config/battle/IUnit.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ILibraryLevel.h"
#include "config/economy/IOffer.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/IRewardRoulette.h"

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
    // Equal name addresses are the same type, so most look-ups skip hashing the name itself.
    auto [known, added] = byNameAddress_.try_emplace(declaredType.name(), nullptr);
    if (added) known->second = &checked_[declaredType];
    return known->second->insert(object).second;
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

    // Reading a composite builds it; its rows are the member tables' rows, walked above. The
    // composites of interfaces with members are walked once more, each value as the interface.
    auto walkComposite = [this](const auto* table) {
        if (table == nullptr) return;
        Detail::VisitProduced(*table, [this](const ConfigReached& reached) { PrewarmReached(reached); });
    };
    walkComposite(configManager.AbilityTable());
    (void)configManager.BattleFieldAbilityTable();
    walkComposite(configManager.UnitTable());
    walkComposite(configManager.LibraryLevelTable());
    (void)configManager.RewardBattlepassTable();
    (void)configManager.RewardGloryRoadTable();
    walkComposite(configManager.RewardRouletteTable());
    (void)configManager.RewardLineTable();
    (void)configManager.RewardLibraryTable();
    (void)configManager.ScheduleItemTable();
    walkComposite(configManager.BsTowerTable());
    (void)configManager.BsStarConditionTable();
    walkComposite(configManager.OfferTable());
    walkComposite(configManager.BankOfferTable());
    walkComposite(configManager.PlacementOfferTable());
}

void ConfigPrewarmer::PrewarmReached(const ConfigReached& reached) {
    const void* identity = reached.Row != nullptr ? IdentityOf(*reached.Row) : reached.Identity;
    if (!Check(reached.DeclaredType, identity)) return;
    if (reached.Members != nullptr) {
        PrewarmRow(*reached.Row, *reached.Members, reached.Owner);
        return;
    }
    if (reached.Undeclared) throw Ember::Exception("Please generate partial code!");
    // Reached as IConfig (a placement's Config): its table name and its registry, nothing else.
    if (reached.DeclaredType == typeid(IConfig)) {
        (void)reached.Row->ConfigName();
        if (IConfigManager* manager = reached.Row->ConfigManager()) PrewarmRegistry(*manager);
        return;
    }
    // Reached as an interface: walk it as its row class, if it is a table row (an object that
    // is no row gets no visit of its own) ...
    if (reached.Row != nullptr) {
        const IConfig& row = *reached.Row;
        const auto& walks = WalksByRowType();
        if (auto it = walks.find(typeid(row)); it != walks.end()) {
            const ConfigRowWalk& walk = *it->second;
            if (Check(walk.RowType, IdentityOf(row))) PrewarmRow(row, walk.Members(), walk.OwnerOf(row));
        }
    }
    // ... then read what the interface declares, whatever the class.
    if (reached.VisitInterface != nullptr) {
        reached.VisitInterface(reached.Interface, [this](const ConfigReached& next) { PrewarmReached(next); });
    }
}

void ConfigPrewarmer::PrewarmRow(const IConfig& row, const ConfigMemberList& members, const void* owner) {
    auto next = [this](const ConfigReached& reached) { PrewarmReached(reached); };
    // Level rows list their abilities by a pass over every ability row; one pass serves them all.
    if (typeid(row) == typeid(TroopsLevelConfig)) {
        if (IConfigManager* manager = row.ConfigManager(); manager != nullptr && abilitiesListed_.insert(manager).second) {
            TroopsLevelConfig::ListAbilitiesOfAll(*manager);
        }
    }
    (void)row.ConfigName();
    members.VisitProperties(owner, next);
    // Rows point back at their registry, walked first; a row of another registry walks it whole.
    if (IConfigManager* manager = row.ConfigManager()) PrewarmRegistry(*manager);
    // Public fields come after the registry.
    members.VisitFields(owner, next);
}

}  // namespace Model::Configs
