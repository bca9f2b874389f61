#pragma once
// A config manager over a folder of table files, with a storage that counts how often each
// table is read. A table without a file is empty; a table can be made to fail its next reads.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"

namespace Model::Configs::Testing {

class FolderStorage final : public ::Config::IConfigStorage {
public:
    explicit FolderStorage(std::filesystem::path root) : root_(std::move(root)) {}

    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}

    std::string ReadTextFile(const std::string& path) override {
        const std::string table = std::filesystem::path(path).stem().string();
        ++reads_[table];
        if (auto it = failures_.find(table); it != failures_.end() && it->second > 0) {
            --it->second;
            throw Ember::FormatException("broken file for " + table);
        }
        std::ifstream in(root_ / path.substr(1), std::ios::binary);
        if (!in) return "{}";
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int Reads(const std::string& table) const {
        auto it = reads_.find(table);
        return it == reads_.end() ? 0 : it->second;
    }
    void FailNextReads(const std::string& table, int times) { failures_[table] = times; }

private:
    std::filesystem::path root_;
    std::map<std::string, int> reads_;
    std::map<std::string, int> failures_;
};

class FixtureConfigManager {
public:
    explicit FixtureConfigManager(const std::string& folder)
        : storage_(std::make_shared<FolderStorage>(folder)),
          manager_(std::make_shared<::Config::ConfigManager>(storage_, nullptr)) {}

    ::Config::ConfigManager* operator->() const { return manager_.get(); }
    ::Config::ConfigManager& operator*() const { return *manager_; }
    IConfigManager* Manager() const { return manager_.get(); }

    int Reads(const std::string& table) const { return storage_->Reads(table); }
    void FailNextLoads(const std::string& table, int times) { storage_->FailNextReads(table, times); }

private:
    std::shared_ptr<FolderStorage> storage_;
    std::shared_ptr<::Config::ConfigManager> manager_;
};

}  // namespace Model::Configs::Testing
