#pragma once
// Where the program finds what it ships with, whatever folder it is started from: the package
// stand-in beside it, and the game data beside it or in a folder above it (the build tree's
// program finds its checkout's).

#include <filesystem>

namespace Ember {

// The folder of the running program.
const std::filesystem::path& ProgramFolder();

// The nearest folder named "data" holding battle records and config tables, from the
// program's folder up; without one, "data" beside the program, so that what reports it
// missing names where it was looked for.
const std::filesystem::path& InstalledDataFolder();

}  // namespace Ember
