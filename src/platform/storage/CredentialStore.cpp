#include "platform/storage/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/Application.h"
#include "platform/ProcessSlot.h"
#include "platform/storage/ChangeThenSave.h"
#include "platform/storage/DurableFile.h"
#include "platform/trace/Trace.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const fs::path& file) {
    throw Ember::InvalidOperationException(Ember::Format("{0} the credential file {1}", what, file.string()));
}

}  // namespace

FileCredentialStore::FileCredentialStore(fs::path file) : file_(std::move(file)) {
    if (!fs::exists(file_)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in) Fail("Could not read", file_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::json::value parsed;
    try {
        parsed = Ember::ParseJson(text);
    } catch (const Ember::FormatException&) {
        // The fault's place is not echoed: the text around it may be a credential.
        parsed = nullptr;
    }
    if (!parsed.is_object()) {
        throw Ember::FormatException(Ember::Format("The credential file {0} is not a JSON object", file_.string()));
    }
    for (const auto& member : parsed.get_object()) {
        // The key is named, never the value.
        if (!member.value().is_string()) {
            throw Ember::FormatException(Ember::Format("The credential \"{0}\" in {1} is not a text",
                                                       std::string_view(member.key()), file_.string()));
        }
        values_.insert_or_assign(std::string(member.key()), std::string(member.value().get_string()));
    }
    for (const auto& [key, value] : values_) Trace::AddSecret(value);
}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) const {
    std::lock_guard lock(lock_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void FileCredentialStore::Set(std::string_view key, std::string_view value) {
    Trace::AddSecret(std::string(value));
    std::lock_guard lock(lock_);
    ChangeThenSave(
        values_, [&](auto& values) { values.insert_or_assign(std::string(key), std::string(value)); }, [this] { Save(); });
}

void FileCredentialStore::Delete(std::string_view key) {
    std::lock_guard lock(lock_);
    if (values_.find(key) == values_.end()) return;
    ChangeThenSave(values_, [&](auto& values) { values.erase(values.find(key)); }, [this] { Save(); });
}

void FileCredentialStore::Save() const {
    boost::json::object object;
    for (const auto& [key, value] : values_) object[key] = value;
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    try {
        Storage::ReplaceFileDurably(file_, boost::json::serialize(object), S_IRUSR | S_IWUSR, true);
    } catch (const Storage::IOException&) {
        Fail("Could not replace", file_);
    }
}

std::shared_ptr<ICredentialStore> CredentialStore::Current() {
    return ProcessSlot<ICredentialStore>::Current([] {
        return std::make_shared<FileCredentialStore>(Application::PersistentDataPath() / std::string(FileCredentialStore::FileName));
    });
}

std::shared_ptr<ICredentialStore> CredentialStore::Install(std::shared_ptr<ICredentialStore> store) {
    return ProcessSlot<ICredentialStore>::Install(std::move(store));
}

}  // namespace Platform
