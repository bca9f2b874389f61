#pragma once
// What a walk over the registry needs of each table's row class without naming it: its
// member list, the row seen as its class, and the rows a property value holds. Defined
// with each chunk's loaders (ConfigTables.h), declared here for every table.

#include <functional>
#include <typeindex>

#include "config/ConfigDeclaration.h"
#include "config/ConfigTableList.h"
#include "config/IConfig.h"

namespace Model::Configs {

struct ConfigRowWalk {
    std::type_index RowType;
    const ConfigMemberList& (*Members)();
    // The row as an owner for Members(); null when the row is not of RowType.
    const void* (*OwnerOf)(const IConfig& row);
    // Every row of the property's value: a ConfigTable<Row>*, or the single Row*.
    void (*ForEachRow)(void* propertyValue, const std::function<void(const IConfig&)>& visit);
};

#define EMBER_DECLARE_ROW_WALK(kind, tableName, Base, folder, composites) const ConfigRowWalk& Base##RowWalk();
EMBER_CONFIG_TABLES(EMBER_DECLARE_ROW_WALK)
#undef EMBER_DECLARE_ROW_WALK

}  // namespace Model::Configs
