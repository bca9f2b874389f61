#pragma once
// The command replays kept on the device: one JSON file per replay in "Replays" under the
// persistent folder, seeded from the replays the package ships. Files are read and written on
// the calling thread (the main thread), synchronously.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/persistence/journal/CommandsReplay.h"
#include "services/IServiceLocator.h"

namespace Client {

class CommandReplayService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr std::string_view ReplaysSubDir = "Replays";
    static constexpr std::string_view ReplayExtension = ".json";
    static constexpr std::string_view AirtestReplaysDir = "airtest-replays";

    CommandReplayService();
    ~CommandReplayService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Once per instance: makes the folder and copies the shipped replays over it, replacing
    // saved ones of the same name. A package without shipped replays is no error.
    void InitReplays();
    // Writes (or replaces) the replay's file. A name that is not a plain file name fails with
    // ArgumentException and writes nothing.
    void SaveReplay(const std::string& replayName, std::string_view data);
    // A missing file is no error; a name that is not a plain file name fails as in SaveReplay.
    void Delete(const std::string& replayName);
    // Every "*.json" directly in the folder, in the file system's order; a file that cannot be
    // read or converted is skipped with a warning. A missing folder fails.
    std::vector<std::unique_ptr<CommandsReplay>> GetAllReplays() const;

    static std::string GetFileName(const std::string& replayName);
    static std::filesystem::path RecordingsPath();
    static std::filesystem::path ReplaysStreamingAssets();
    // A developer step, never run by the game: copies the files (not the sub-folders) of
    // "airtest-replays" beside the working folder's parent into the package's replay folder.
    static void CopyAirtestCommandReplays();

    bool IsInitialized() const { return isInitialized_; }

private:
    static std::filesystem::path ReplayPath(const std::string& replayName);

    bool isInitialized_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CommandReplayService, "Client.CommandReplayService")
