#pragma once
// Writes that survive a crash or a power cut: a file's bytes reach the disk before it takes the
// place of another, and a folder's entries after a rename. Every store of the device uses these.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"

namespace Platform::Storage {

// A file or folder operation of the device that failed; the message names the path and the
// system's reason.
class IOException : public Ember::Exception {
public:
    using Ember::Exception::Exception;
    const char* KindName() const noexcept override { return "IOException"; }
};

// Creates or truncates the file, writes the whole text, flushes it to the disk and closes it.
// On failure the file is removed and IOException raised. mode applies to a new file whatever
// the umask when forceMode is set.
void WriteFileDurably(const std::filesystem::path& file, std::string_view text, mode_t mode = 0644,
                      bool forceMode = false);

// Moves from over to in one step (never deleting to first), so a reader sees the old file or
// the new one. IOException on failure.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes the folder's entries (names made, renamed or removed) to the disk. IOException on
// failure.
void SyncDirectory(const std::filesystem::path& folder);

// The file replaced by the text: written to file + ".tmp" durably, moved over the file, then
// its folder synced.
void ReplaceFileDurably(const std::filesystem::path& file, std::string_view text, mode_t mode = 0644,
                        bool forceMode = false);

// The whole text of a file that comes from outside the program (a save section, a settings file,
// a fixture). Only a regular file is read (a folder, a device or a pipe in its place is
// refused without waiting on it), and at most maxBytes of it: anything else raises
// IOException naming the path.
inline constexpr size_t MaxOutsideFileBytes = size_t{64} << 20;
std::string ReadOutsideFile(const std::filesystem::path& file, size_t maxBytes = MaxOutsideFileBytes);
// The same, for a file that may be absent: nothing when nothing stands in its place; a dangling
// link stands there, and is refused as the file.
std::optional<std::string> ReadOutsideFileIfPresent(const std::filesystem::path& file,
                                                    size_t maxBytes = MaxOutsideFileBytes);

}  // namespace Platform::Storage
