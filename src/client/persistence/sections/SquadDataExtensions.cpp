/*
 * Resolves a squad's name to a unit row and returns that unit's stats for the squad's level by
 * reference, without copying them.
 */
#include "client/persistence/sections/SquadDataExtensions.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/ConfigRows.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"

namespace Client {
namespace {

template <class Row, class Table>
const Model::Configs::IUnit* Find(Table* table, const std::string& key) {
    Row* row = nullptr;
    // A missing table counts as a miss, just like an unknown name, so the caller can go on to the
    // next table.
    if (table != nullptr && table->TryGetValue(key, row)) {
        return row;
    }
    return nullptr;
}

}  // namespace

Model::Configs::IUnitStats& SquadDataExtensions::GetStats(const Meta::Army::SquadData& squad,
                                                          Model::Configs::IConfigManager& configManager) {
    const Model::Configs::IUnit* unit =
        Find<Model::Configs::TroopsConfig>(configManager.TroopsTable(), squad.Name);
    // Heroes are consulted only after a miss, so a name present in both tables yields the troop.
    if (unit == nullptr) {
        unit = Find<Model::Configs::HeroConfig>(configManager.HeroTable(), squad.Name);
    }
    if (unit == nullptr) {
        throw Ember::ArgumentOutOfRangeException(
            "squad", squad.Name, Ember::Format("Could not determine stats of squad [{0}]", squad.Name));
    }
    return *unit->LevelStats().Item(squad.Level);
}

}  // namespace Client
