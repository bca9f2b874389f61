#pragma once
// The program's headless client run: a fresh headless engine, with the settings file's
// platform settings, stepped for the asked frames while its console (and, asked, its trace)
// is printed as it comes.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>

#include "ClientRunArguments.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

namespace Ember {

// A console line as the program prints it: warnings and errors marked.
void PrintConsoleLine(std::ostream& out, Platform::HeadlessEngine::ConsoleKind kind, std::string_view text);

// The client settings file: a JSON object whose "platform" member holds the platform settings
// (the defaults for what it leaves out). Fails with a message naming the file and what was wrong.
Platform::PlatformSettings ReadClientSettings(const std::filesystem::path& file);

// What the client does on the engine before the first frame.
using ClientSetUp = std::function<void(Platform::HeadlessEngine& engine)>;

// Exit status: 0 after the frames ran, 2 when the settings file cannot be used (nothing runs
// then). The engine and settings installed for the run are put back afterwards.
int RunClientJob(const ClientRunOptions& options, std::ostream& out, std::ostream& err,
                 const ClientSetUp& setUp = {});

}  // namespace Ember
