#pragma once
// Older save forms named a card by its unit's squad-info name instead of the row key. These
// helpers recognise such names and turn them into keys.

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTable.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {

class SquadInfoMigrationHelper {
public:
    // The troop or hero key whose row has this squad-info name, over the program's tables.
    // The name-to-key maps are built once per config manager (a later manager gets its own,
    // wherever it lives); two rows of one table with the same squad-info name make the build
    // fail, and an unknown name is a key-not-found error.
    static std::string GetKeyBySquadInfoName(const std::string& squadInfoName);
    static std::string GetHeroKeyBySquadInfoName(const std::string& squadInfoName);
    static std::string GetKeyBySquadInfoName(const std::shared_ptr<Model::Configs::IConfigManager>& configs,
                                             const std::string& squadInfoName);
    static std::string GetHeroKeyBySquadInfoName(const std::shared_ptr<Model::Configs::IConfigManager>& configs,
                                                 const std::string& squadInfoName);

    // False with configKey = name when the name is a key of the table, or when no row has it
    // as squad-info name (the card keeps its name); true with the key of the first row, in
    // table order, whose squad-info name it is.
    template <class TRow>
    static bool IsSquadInfoFormat(const std::string& name, const Model::Configs::ConfigTable<TRow>& configTable,
                                  std::string& configKey) {
        configKey = name;
        if (configTable.ContainsKey(name)) {
            return false;
        }
        for (const TRow* row : configTable.Values()) {
            if (row != nullptr && row->SquadInfoName() == name) {
                configKey = row->Key();
                return true;
            }
        }
        return false;
    }

    template <class TRow>
    static void EnsureSquadKey(Meta::Army::SquadData& squad, const Model::Configs::ConfigTable<TRow>& configTable) {
        std::string key;
        if (IsSquadInfoFormat(squad.Name, configTable, key)) {
            squad.Name = key;
        }
    }

    template <class TRow>
    static void EnsureSquadKey(std::vector<Meta::Army::SquadData>& squads,
                               const Model::Configs::ConfigTable<TRow>& configTable) {
        for (auto& squad : squads) {
            EnsureSquadKey(squad, configTable);
        }
    }
};

}  // namespace Client
