#pragma once
// A config manager over a folder of table files, with a storage that counts how often each
// table is read. A table without a file is empty; a table can be made to fail its next reads
// or be given another text. With a language, texts come from the folder's localization/.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "config/ILocalizationManager.h"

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
        if (auto it = texts_.find(path); it != texts_.end()) return it->second;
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
    void SetText(const std::string& path, std::string text) { texts_[path] = std::move(text); }

private:
    std::filesystem::path root_;
    std::map<std::string, int> reads_;
    std::map<std::string, int> failures_;
    std::map<std::string, std::string> texts_;
};

class FixedLanguage final : public ::Config::ILocalizationManager {
public:
    explicit FixedLanguage(std::string language) : language_(std::move(language)) {}
    const std::string& CurrentLanguage() const override { return language_; }

private:
    std::string language_;
};

class FixtureConfigManager {
public:
    explicit FixtureConfigManager(const std::string& folder, const std::string& language = {})
        : storage_(std::make_shared<FolderStorage>(folder)),
          manager_(language.empty() ? std::make_shared<::Config::ConfigManager>(storage_, nullptr)
                                    : std::make_shared<::Config::ConfigManager>(
                                          storage_, std::make_shared<FixedLanguage>(language))) {}

    ::Config::ConfigManager* operator->() const { return manager_.get(); }
    ::Config::ConfigManager& operator*() const { return *manager_; }
    IConfigManager* Manager() const { return manager_.get(); }

    int Reads(const std::string& table) const { return storage_->Reads(table); }
    void FailNextLoads(const std::string& table, int times) { storage_->FailNextReads(table, times); }
    // The file at path ("/localization/en.json"), or the table's file, reads as text from now on.
    void SetFile(const std::string& path, std::string text) { storage_->SetText(path, std::move(text)); }
    void SetTable(const std::string& table, std::string text) {
        SetFile("/common/" + table + ".json", std::move(text));
    }

private:
    std::shared_ptr<FolderStorage> storage_;
    std::shared_ptr<::Config::ConfigManager> manager_;
};

}  // namespace Model::Configs::Testing
