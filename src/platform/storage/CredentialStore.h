#pragma once
// The protected credential store beside the plain preferences: texts such as the auth access
// token, in a file only its user may read or write. Values never reach a log, a record or
// the trace: each one stored or read is registered with the trace as a secret.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
};

// One JSON object of texts in its own file, mode 0600, rewritten through a temporary file of
// the same mode on every change, so a crash leaves the old or the new content.
class FileCredentialStore final : public ICredentialStore {
public:
    static constexpr std::string_view FileName = "credentials.json";

    // Reads the file when it exists; a file that is not a JSON object of texts fails with an
    // error naming it (and is left as it is).
    explicit FileCredentialStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;

    std::filesystem::path file_;
    mutable std::mutex lock_;
    std::map<std::string, std::string, std::less<>> values_;
};

// The process's credential store.
class CredentialStore {
public:
    // Until one is installed, the file in the persistent data folder.
    static std::shared_ptr<ICredentialStore> Current();
    // Replaces the store; returns the previous one. Null goes back to the default on next use.
    static std::shared_ptr<ICredentialStore> Install(std::shared_ptr<ICredentialStore> store);
};

}  // namespace Platform
