#pragma once
// Cached answers by key: a miss stores a new entry and starts its factory, and every caller
// that asks while the entry stays gets the same entry, whatever the state of its task. The
// entries keep their insertion order, so RemoveExpired walks them the same way every time.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/util/CacheableTask.h"
#include "math/OrderedDictionary.h"

namespace Client {

template <typename TKey, typename TValue>
class CacheableTaskDictionary {
public:
    using Entry = std::shared_ptr<CacheableTask<TValue>>;
    using Dictionary = Battle::Utils::OrderedCollections::OrderedDictionary<TKey, Entry>;

    // The entry under the key. On a miss (or an empty entry) a new one is stored first and then
    // started, so the factory, up to its first suspension, already finds it under the key.
    Entry GetOrCreate(const TKey& key, typename CacheableTask<TValue>::CacheableTaskFunc taskFactory) {
        Entry entry;
        if (entries_.TryGetValue(key, entry) && entry) {
            return entry;
        }
        entry = std::make_shared<CacheableTask<TValue>>();
        entries_.SetItem(key, entry);
        entry->Run(std::move(taskFactory));
        return entry;
    }

    // Cancels, then removes after the walk, every entry with 0 <= CacheTill < currentTS; true
    // when one was removed.
    bool RemoveExpired(int64_t currentTS) {
        std::optional<std::vector<TKey>> expired;
        for (const auto& [key, entry] : entries_) {
            if (!entry || entry->CacheTill() < 0 || entry->CacheTill() >= currentTS) {
                continue;
            }
            entry->Cancel();
            if (!expired) expired.emplace();
            expired->push_back(key);
        }
        if (!expired) {
            return false;
        }
        for (const TKey& key : *expired) {
            entries_.Remove(key);
        }
        return true;
    }

    // The dictionary operations.
    int32_t Count() const { return entries_.Count(); }
    bool ContainsKey(const TKey& key) const { return entries_.ContainsKey(key); }
    bool TryGetValue(const TKey& key, Entry& entry) const { return entries_.TryGetValue(key, entry); }
    const Entry& Item(const TKey& key) const { return entries_.Item(key); }
    void SetItem(const TKey& key, Entry entry) { entries_.SetItem(key, entry); }
    void Add(const TKey& key, Entry entry) { entries_.Add(key, entry); }
    bool Remove(const TKey& key) { return entries_.Remove(key); }
    void Clear() { entries_.Clear(); }
    const typename Dictionary::KeyCollection& Keys() const { return entries_.Keys(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Dictionary entries_;
};

}  // namespace Client
