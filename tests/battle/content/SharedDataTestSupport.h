#pragma once
// In-memory document sources for the shared data registries: documents by "key" or
// "group/key", every read counted and logged in order, and an editor that records writes.

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "math/OrderedDictionary.h"

namespace Battle::Testing {

class MemoryDataProvider final : public IBattleConfigManagerDataProvider {
public:
    void Put(const std::string& path, const std::string& json) { documents_.SetItem(path, json); }

    std::string Get(const std::string& key) override { return Read(key); }
    std::string Get(const std::string& group, const std::string& key) override {
        return Read(group + "/" + key);
    }

    int Reads(const std::string& path) const {
        int n = 0;
        for (const auto& p : log_)
            n += p == path ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& Log() const { return log_; }

private:
    std::string Read(const std::string& path) {
        log_.push_back(path);
        if (!documents_.ContainsKey(path))
            throw Ember::KeyNotFoundException("no document " + path);
        return documents_.Item(path);
    }

    Utils::OrderedCollections::OrderedDictionary<std::string, std::string> documents_;
    std::vector<std::string> log_;
};

// Each call as one line: "clear <group>", "set <path>", "flush"; the texts by path.
class RecordingEditor final : public IBattleConfigManagerDataProviderEditor {
public:
    void SetText(const std::string& key, const std::string& json) override { Store(key, json); }
    void SetText(const std::string& group, const std::string& key, const std::string& json) override {
        Store(group + "/" + key, json);
    }
    void Flush() override { Calls.push_back("flush"); }
    void ClearGroup(const std::string& group) override { Calls.push_back("clear " + group); }

    std::vector<std::string> Calls;
    Utils::OrderedCollections::OrderedDictionary<std::string, std::string> Texts;

private:
    void Store(const std::string& path, const std::string& json) {
        Calls.push_back("set " + path);
        Texts.SetItem(path, json);
    }
};

}  // namespace Battle::Testing
