#pragma once
// Reads, once, every member of the game data that is produced on first read: every table
// and single row of a registry, every composite, and in every reachable row each lazy
// reference, id list, child collection and translated text. Those caches take no lock, so
// a registry walked by this may afterwards be read from several threads at once.
//
// Runs on the caller's thread and takes no lock of its own (table loads take the
// manager's). It catches nothing: what was resolved before a failure stays resolved and
// marked, so use a new visitor for every walk.

#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/IConfigManager.h"

namespace Model::Configs {

class ConfigPrewarmer {
public:
    ConfigPrewarmer() = default;

    // Walks everything the registry reaches. A second call with the same registry reads nothing.
    void Prewarm(IConfigManager& configManager);

private:
    // True the first time an object is met as the declared type; null is never new.
    bool Check(std::type_index declaredType, const void* object);

    void PrewarmRegistry(IConfigManager& configManager);
    void PrewarmReached(const ConfigReached& reached);
    // The row's members, after the seen test of its class.
    void PrewarmRow(const IConfig& row, const ConfigMemberList& members, const void* owner);

    // Objects already walked, by the type through which they were reached; identity inside.
    std::unordered_map<std::type_index, std::unordered_set<const void*>> checked_;
    // The same sets by the address of the type's name, as met.
    std::unordered_map<const char*, std::unordered_set<const void*>*> byNameAddress_;
    // Registries whose troop levels were given their ability lists in one pass.
    std::unordered_set<const IConfigManager*> abilitiesListed_;
};

}  // namespace Model::Configs
