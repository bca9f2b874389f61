#pragma once
// Authored rows written into the live tables of a config manager, in memory only: each
// override names a table property exactly as the manager spells it and carries rows in the
// form of a table file.

#include <functional>
#include <span>
#include <string>

namespace Config {

class ConfigManager;

struct ConfigOverride {
    std::string FieldName;
    std::string Json;
};

class ConfigOverrides {
public:
    using ErrorLog = std::function<void(const std::string&)>;

    // Applies the overrides in order: a row under a present key is replaced, a new key is
    // added, and each stored row gets the manager. An override that names no keyed table or
    // holds no rows writes its error and is skipped; JSON the reader cannot read raises its
    // error, the overrides before it staying applied. While the manager's table walk runs
    // nothing is applied: the walk reads the same tables on its own thread.
    static void PerformOverride(ConfigManager& manager, std::span<const ConfigOverride> entries,
                                const ErrorLog& logError);
};

}  // namespace Config
