#pragma once
#include <memory>
#include <type_traits>

#include "config/IConfig.h"

namespace Meta::Utils::JsonConverters {

// The reader's creation hook for config objects: every IConfig it makes, table rows and
// records nested in rows alike, gets this converter's manager before its members are read.
// Other types get none.
class ConfigCreationConverter {
public:
    explicit ConfigCreationConverter(Model::Configs::IConfigManager* configManager) : configManager_(configManager) {}

    template <typename T>
    static constexpr bool CanConvert() {
        return std::is_base_of_v<Model::Configs::IConfig, T>;
    }

    // Makes an object by its constructor without arguments, ready to be filled.
    template <typename T>
    std::unique_ptr<T> Create() const {
        auto object = std::make_unique<T>();
        Prepare(*object);
        return object;
    }

    // Gives an object held by value the manager, before the reader fills it.
    template <typename T>
    void Prepare(T& object) const {
        if constexpr (CanConvert<T>()) object.SetConfigManager(configManager_);
    }

    Model::Configs::IConfigManager* ConfigManager() const { return configManager_; }

private:
    Model::Configs::IConfigManager* configManager_;
};

}  // namespace Meta::Utils::JsonConverters

namespace Model::Configs {
using Meta::Utils::JsonConverters::ConfigCreationConverter;
}
