#pragma once
// The game data as every other area reads it: Localize, then one property per table in
// registry order (keyed tables as maps, single-row tables as their row), then the
// composite tables. Generated from ConfigTableList.h.

#include <string>

#include "base/TypeName.h"
#include "config/ConfigTable.h"
#include "config/ConfigTableList.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

#define EMBER_DECLARE_ROW(kind, tableName, Base, folder, composites) class Base##Config;
EMBER_CONFIG_TABLES(EMBER_DECLARE_ROW)
#undef EMBER_DECLARE_ROW

#define EMBER_DECLARE_INTERFACE(field, Base, Interface, folder) class Interface;
EMBER_CONFIG_COMPOSITES(EMBER_DECLARE_INTERFACE)
#undef EMBER_DECLARE_INTERFACE

// A service of the meta locator: the rule commands resolve it on every evaluation.
class IConfigManager : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual ~IConfigManager() = default;

    // The text of a localisation key in the current language.
    virtual std::string Localize(const std::string& key) = 0;

#define EMBER_TABLE_PROPERTY_Keyed(Base) virtual ConfigTable<Base##Config>* Base##Table() = 0;
#define EMBER_TABLE_PROPERTY_Single(Base) virtual Base##Config* Base() = 0;
#define EMBER_TABLE_PROPERTY(kind, tableName, Base, folder, composites) EMBER_TABLE_PROPERTY_##kind(Base)
    EMBER_CONFIG_TABLES(EMBER_TABLE_PROPERTY)
#undef EMBER_TABLE_PROPERTY
#undef EMBER_TABLE_PROPERTY_Single
#undef EMBER_TABLE_PROPERTY_Keyed

#define EMBER_COMPOSITE_PROPERTY(field, Base, Interface, folder) \
    virtual CompositeTable<Interface>* Base##Table() = 0;
    EMBER_CONFIG_COMPOSITES(EMBER_COMPOSITE_PROPERTY)
#undef EMBER_COMPOSITE_PROPERTY

protected:
    IConfigManager() = default;
};

}  // namespace Model::Configs

EMBER_TYPE_NAME(Model::Configs::IConfigManager, "Model.Configs.IConfigManager")
