#pragma once
// The lazy links of rows: a key resolved to its row, and a list of keys resolved to rows,
// each looked up through the row's manager on first read and cached for the row's life,
// once, whichever thread reads first.

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/IConfig.h"
#include "config/IConfigManager.h"
#include "config/OnceValue.h"

namespace Model::Configs {

namespace Detail {

inline IConfigManager& ManagerOf(const IConfig& owner) {
    IConfigManager* manager = owner.ConfigManager();
    if (manager == nullptr) {
        throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
    }
    return *manager;
}

}  // namespace Detail

// Behind a …Ref property. An empty key is null without touching the target table; a key
// that names no row is null for good. A lookup that throws (a table that fails to load)
// leaves the reference unresolved, so the error reaches the caller and the next read
// tries again.
template <typename Target>
class LazyRef {
public:
    template <typename Table>
    Target* Get(const IConfig& owner, const std::string& key, Table* (IConfigManager::*table)()) const {
        return cached_.Get([&]() -> Target* {
            if (key.empty())
                return nullptr;
            Table* rows = (Detail::ManagerOf(owner).*table)();
            Target* found = nullptr;
            if (rows != nullptr && !rows->TryGetValue(key, found))
                found = nullptr;
            return found;
        });
    }

private:
    OnceValue<Target*> cached_;
};

// Behind a …List property: the rows of the keys in order, skipping empty keys and keys
// that name no row; a key listed twice gives its row twice. An absent key list is a
// null-reference error.
template <typename Target>
class LazyIdList {
public:
    template <typename Table>
    const std::vector<Target*>& Get(const IConfig& owner, const std::optional<std::vector<std::string>>& keys,
                                    Table* (IConfigManager::*table)()) const {
        return cached_.Get([&] {
            if (!keys) {
                throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
            }
            return Resolve(owner, *keys, table);
        });
    }

    // The same over a key list that is always present (a public list field).
    template <typename Table>
    const std::vector<Target*>& Get(const IConfig& owner, const std::vector<std::string>& keys,
                                    Table* (IConfigManager::*table)()) const {
        return cached_.Get([&] { return Resolve(owner, keys, table); });
    }

private:
    template <typename Table>
    static std::vector<Target*> Resolve(const IConfig& owner, const std::vector<std::string>& keys,
                                        Table* (IConfigManager::*table)()) {
        std::vector<Target*> rows;
        Table* source = nullptr;
        for (const auto& key : keys) {
            if (key.empty())
                continue;
            if (source == nullptr) {
                source = (Detail::ManagerOf(owner).*table)();
                if (source == nullptr)
                    break;
            }
            Target* found = nullptr;
            if (source->TryGetValue(key, found))
                rows.push_back(found);
        }
        return rows;
    }

    OnceValue<std::vector<Target*>> cached_;
};

}  // namespace Model::Configs
