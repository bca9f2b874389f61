/*
 * Stores command replays as one file each in a folder under the persistent data path, and lists,
 * overwrites and deletes them there. InitReplays creates that folder and fills it with the replays
 * shipped in the streaming assets, so it belongs before saving or listing. Saving and deleting
 * build their path through ReplayPath, which refuses a name that is not a bare file name before
 * the disk is touched. CopyAirtestCommandReplays works one step earlier and fills the streaming
 * assets folder from a directory beside the working directory.
 */
#include "client/persistence/replay/CommandReplayService.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/DirectoryExtension.h"
#include "platform/Application.h"
#include "platform/Engine.h"

namespace Client {
namespace {

// Names come from the developer panel's text field: only a bare file name may reach the
// file system, so no name can write or delete outside the replay folder.
bool IsPlainFileName(const std::string& name) {
    // "." and ".." contain no forbidden character, yet as path parts they mean a directory, so
    // they are refused by name.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, the bytes of a non-ASCII UTF-8 name are negative and would fall
        // below 0x20; as unsigned values they are 0x80 or more and pass.
        const auto code = static_cast<unsigned char>(c);
        // Both slashes and the colon are refused on every platform, so a name accepted on one is
        // not a path or a drive prefix on another.
        if (c == '/' || c == '\\' || c == ':' || code < 0x20 || code == 0x7f) {
            return false;
        }
    }
    return true;
}

void RequirePlainFileName(const std::string& name) {
    if (!IsPlainFileName(name)) {
        throw Ember::ArgumentException(Ember::Format("Replay name is not a plain file name: '{0}'", name),
                                       "replayName");
    }
}

}  // namespace

CommandReplayService::CommandReplayService() = default;
CommandReplayService::~CommandReplayService() = default;

void CommandReplayService::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {}

std::filesystem::path CommandReplayService::RecordingsPath() {
    return Platform::Application::PersistentDataPath() / ReplaysSubDir;
}

std::filesystem::path CommandReplayService::ReplaysStreamingAssets() {
    return Platform::Application::StreamingAssetsPath() / AirtestReplaysDir;
}

std::string CommandReplayService::GetFileName(const std::string& replayName) {
    return replayName + std::string(ReplayExtension);
}

// The check comes first, so the name is joined to the folder only once it is known to be a single
// path component.
std::filesystem::path CommandReplayService::ReplayPath(const std::string& replayName) {
    RequirePlainFileName(replayName);
    return RecordingsPath() / GetFileName(replayName);
}

void CommandReplayService::InitReplays() {
    if (isInitialized_) {
        return;
    }
    DirectoryExtension::EnsureDirExists(RecordingsPath());
    const auto source = ReplaysStreamingAssets();
    std::error_code ec;
    // The error_code form answers false for a source that is missing or cannot be queried, so a
    // build without shipped replays still initializes.
    if (std::filesystem::is_directory(source, ec)) {
        DirectoryExtension::DirectoryCopyStreamingAssets(source, RecordingsPath());
    }
    // Set last: if creating or copying throws, the next call tries again.
    isInitialized_ = true;
}

void CommandReplayService::SaveReplay(const std::string& replayName, std::string_view data) {
    const auto path = ReplayPath(replayName);
    // An existing replay of that name is replaced. Binary mode keeps the bytes as given, and since
    // a stream creates no directories, a missing folder ends in the error below.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer, so a write that fails only at that point, as on a full disk, is
    // still seen by the check that follows.
    out.close();
    if (!out) {
        throw std::filesystem::filesystem_error("Unable to write the replay", path,
                                                std::make_error_code(std::errc::io_error));
    }
}

void CommandReplayService::Delete(const std::string& replayName) {
    const auto path = ReplayPath(replayName);
    std::error_code ec;
    // With the error_code form, deleting a replay that does not exist does nothing, and other
    // failures are not reported to the caller.
    std::filesystem::remove(path, ec);
}

std::vector<std::unique_ptr<CommandsReplay>> CommandReplayService::GetAllReplays() const {
    std::vector<std::unique_ptr<CommandsReplay>> result;
    // Throws if the folder does not exist. The order of the entries is unspecified, so the result
    // is not sorted.
    for (const auto& entry : std::filesystem::directory_iterator(RecordingsPath())) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ReplayExtension) {
            continue;
        }
        // The try block covers a single file, so one that cannot be read or parsed is logged and
        // left out while the rest still load.
        try {
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                throw std::filesystem::filesystem_error("Unable to read the replay", path,
                                                        std::make_error_code(std::errc::io_error));
            }
            std::ostringstream text;
            text << in.rdbuf();
            auto replay = std::make_unique<CommandsReplay>();
            // The replay's Name comes from the text, not from the file name, so the two differ if
            // a file was renamed by hand.
            replay->FromJson(text.str());
            result.push_back(std::move(replay));
        } catch (const std::exception& error) {
            Platform::Engine::Current()->LogWarning(
                Ember::Format("Unable to parse {0} : {1}", path.string(), error.what()));
        }
    }
    return result;
}

// Does nothing when the sibling directory is absent. To reach the replay folder in the same run it
// must come before InitReplays, which copies from the streaming assets only once.
void CommandReplayService::CopyAirtestCommandReplays() {
    const auto parent = std::filesystem::current_path().parent_path();
    std::error_code ec;
    if (parent.empty() || !std::filesystem::is_directory(parent / AirtestReplaysDir, ec)) {
        return;
    }
    DirectoryExtension::DirectoryCopy(parent / AirtestReplaysDir, ReplaysStreamingAssets(), true, false);
}

}  // namespace Client
