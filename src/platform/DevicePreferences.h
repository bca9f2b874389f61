#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Platform {

// The device's key-value store of small settings, kept across restarts.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    // The stored text, or defaultValue when the key holds none.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Forgets every key.
    virtual void DeleteAll() = 0;
};

// The preferences as one JSON object of texts in a file. Every change rewrites the file
// through a temporary one, so a crash leaves the old or the new content, never half of it.
class JsonFilePreferences final : public IPreferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    // Reads the file when it exists; one that is not a JSON object of texts is moved aside to
    // "<file>.damaged" with a warning, and the preferences start empty.
    explicit JsonFilePreferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;

    std::filesystem::path file_;
    mutable std::mutex lock_;
    std::map<std::string, std::string, std::less<>> values_;
};

// The process's preferences store.
class Preferences {
public:
    // Until one is installed, the JSON file in the persistent data folder.
    static std::shared_ptr<IPreferences> Current();
    // Replaces the store; returns the previous one. Null goes back to the default on next use.
    static std::shared_ptr<IPreferences> Install(std::shared_ptr<IPreferences> preferences);
};

}  // namespace Platform
