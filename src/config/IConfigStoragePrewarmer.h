#pragma once

namespace Config {

// Prepares the folder a FileConfigStorage reads.
class IConfigStoragePrewarmer {
public:
    virtual ~IConfigStoragePrewarmer() = default;
    virtual bool IsPrewarmed() const = 0;
    virtual void Prewarm() = 0;
};

// For a folder that is ready as it is.
class CompletedPrewarmer final : public IConfigStoragePrewarmer {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
};

}  // namespace Config
