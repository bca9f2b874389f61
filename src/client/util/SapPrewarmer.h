#pragma once
#include <atomic>
#include <filesystem>
#include <memory>

#include "config/IConfigStoragePrewarmer.h"
#include "services/ILogger.h"

namespace Client {

// Prepares the persistent copy from a package data folder: copies the package folder into a
// new folder beside the copy ("<copy>.new"), unpacks its "configs.zip" there, deletes the
// archive, and only then replaces the copy with it. Every Prewarm starts from an empty new
// folder; a failure leaves the previous copy as it was. IsPrewarmed turns true only when all
// of it succeeded.
class SapPrewarmer final : public Config::IConfigStoragePrewarmer {
public:
    SapPrewarmer(std::filesystem::path configSubfolder, std::filesystem::path configsPersistentPath,
                 std::shared_ptr<Meta::Managers::ILogger> logger = nullptr);

    bool IsPrewarmed() const override { return isPrewarmed_; }
    void Prewarm() override;

private:
    std::filesystem::path configSubfolder_;
    std::filesystem::path configsPersistentPath_;
    std::shared_ptr<Meta::Managers::ILogger> logger_;
    std::atomic<bool> isPrewarmed_{false};
};

// Prepares the persistent copy from an ordinary folder (development setups); no archive.
class PersistentCopyPrewarmer final : public Config::IConfigStoragePrewarmer {
public:
    PersistentCopyPrewarmer(std::filesystem::path configsPath, std::filesystem::path configsPersistentPath);

    bool IsPrewarmed() const override { return isPrewarmed_; }
    void Prewarm() override;

private:
    std::filesystem::path configsPath_;
    std::filesystem::path configsPersistentPath_;
    std::atomic<bool> isPrewarmed_{false};
};

}  // namespace Client
