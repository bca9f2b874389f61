#pragma once
#include <string_view>

namespace Model::Configs {

class IConfigManager;

// Base of every table row and of every record embedded in rows. The reader sets the
// manager before it fills the members, so rows can resolve their references through it.
class IConfig {
public:
    virtual ~IConfig() = default;

    // The table name of a row class; for an embedded record a name formed the same way,
    // which names no table.
    virtual std::string_view ConfigName() const = 0;

    // The manager that loaded the object (not owned); null for objects made in code.
    IConfigManager* ConfigManager() const { return configManager_; }
    void SetConfigManager(IConfigManager* manager) { configManager_ = manager; }

protected:
    IConfig() = default;
    IConfig(const IConfig&) = default;
    IConfig& operator=(const IConfig&) = default;

private:
    IConfigManager* configManager_ = nullptr;
};

}  // namespace Model::Configs
