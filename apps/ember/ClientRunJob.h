#pragma once
// The program's headless client run: a fresh headless engine, with the settings file's
// platform settings, stepped for the asked frames while its console (and, asked, its trace)
// is printed as it comes.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "ClientRunArguments.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

#include <boost/json/object.hpp>

#include <map>

namespace Ember {

// A console line as the program prints it: warnings and errors marked.
void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text);

// What the client settings file sets.
struct ClientSettings {
    Platform::PlatformSettings Platform;
    // "player": {"NameSalt": text}, the salt of the default player names.
    std::optional<std::string> NameSalt;
    // "saveFixture": the plain name of a folder beside the settings file holding the player's
    // server-held save sections, one "<section name>.json" object each, by section name.
    std::optional<std::string> SaveFixture;
    std::map<std::string, boost::json::object> SaveFixtureSections;
};

// The client settings file: a JSON object whose "platform" member holds the platform settings
// (the defaults for what it leaves out) and whose "player" member the player settings. Fails
// with a message naming the file and what was wrong, never quoting the salt.
ClientSettings ReadClientSettings(const std::filesystem::path& file);

// What the client does on the engine before the first frame.
using ClientSetUp = std::function<void(Platform::HeadlessEngine& engine)>;

// Exit status: 0 after the frames ran, 2 when the settings file cannot be used (nothing runs
// then). The engine and settings installed for the run are put back afterwards.
int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err,
                 const ClientSetUp& setUp = {});

}  // namespace Ember
