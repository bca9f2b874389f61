#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/IConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"

namespace Config {

// Reads the files of a folder on disk; readiness is its prewarmer's. No lock, no cache.
class FileConfigStorage final : public IConfigStorage {
public:
    FileConfigStorage(std::filesystem::path root, std::shared_ptr<IConfigStoragePrewarmer> prewarmer);

    bool IsPrewarmed() const override { return prewarmer_->IsPrewarmed(); }
    void Prewarm() override { prewarmer_->Prewarm(); }

    // Drops one leading "/" or "\" and reads the file below the root as UTF-8, without its
    // byte-order mark. A missing or unreadable file fails with std::filesystem::filesystem_error.
    // An empty path is an argument error.
    std::string ReadTextFile(const std::string& path) override;

    // The files directly inside a folder of the storage, as storage paths ("/common/a.json"),
    // in name order.
    std::vector<std::string> GetFiles(const std::string& path) const;

    // The file or folder a storage path names.
    std::filesystem::path GetPath(const std::string& path) const;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::shared_ptr<IConfigStoragePrewarmer> prewarmer_;
};

}  // namespace Config
