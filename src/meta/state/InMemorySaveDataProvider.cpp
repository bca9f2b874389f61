/*
 * Fills a map with one new section per registered type and answers lookups from it; the map owns
 * the sections and callers get bare pointers.
 */
#include "meta/state/InMemorySaveDataProvider.h"

#include "records/MetaSaveDataList.h"

namespace Meta::Managers::SaveData {

InMemorySaveDataProvider::InMemorySaveDataProvider() {
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        sections_.emplace(type.Type, type.Create());
    }
}

AbstractSaveData* InMemorySaveDataProvider::Get(std::type_index type) {
    const auto it = sections_.find(type);
    return it == sections_.end() ? nullptr : it->second.get();
}

}  // namespace Meta::Managers::SaveData
