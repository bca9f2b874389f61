#pragma once

#include <memory>
#include <utility>
#include <typeindex>
#include <unordered_map>

#include "base/Exceptions.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers::SaveData {

// A provider that keeps the sections in memory: one fresh instance of every registered
// section type from the start. For hosts that load and store state around it themselves.
class InMemorySaveDataProvider final : public ISaveDataProvider {
public:
    InMemorySaveDataProvider();

    using ISaveDataProvider::Get;
    AbstractSaveData* Get(std::type_index type) override;

    // Holds a section of a type the meta does not register (a client-local one), replacing
    // any held section of that type.
    void Add(std::unique_ptr<AbstractSaveData> section) {
        if (section == nullptr) {
            throw Ember::ArgumentNullException("section");
        }
        const AbstractSaveData& held = *section;
        const std::type_index type(typeid(held));
        sections_[type] = std::move(section);
    }

    // Drops the section of that type, so the provider answers it with none.
    void Remove(std::type_index type) { sections_.erase(type); }

private:
    std::unordered_map<std::type_index, std::unique_ptr<AbstractSaveData>> sections_;
};

}  // namespace Meta::Managers::SaveData

EMBER_TYPE_NAME(Meta::Managers::SaveData::InMemorySaveDataProvider,
                "Meta.Managers.SaveData.InMemorySaveDataProvider")
