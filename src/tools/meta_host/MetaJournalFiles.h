#pragma once
// The stored forms of the meta: a recorded player journal (data/meta/<name>.journal.json), the
// goldens file that holds each journal's last state hash, and the listing of a meta folder. The
// program's meta job, the journal recorder, the tests and the fuzzers read them alike.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

// What a journal's file name ends with.
inline constexpr std::string_view MetaJournalExtension = ".journal.json";

// One journal record as stored: a record with StateHash is checked against the state after it.
struct MetaJournalRecord {
    int64_t Id = 0;
    int64_t Timestamp = 0;
    std::string CommandType;
    std::string CommandData;
    std::optional<int32_t> StateHash;
};

struct MetaJournal {
    std::string Name;
    std::vector<MetaJournalRecord> Records;
};

// A JSON array of records; throws FormatException naming the record and member at fault.
std::vector<MetaJournalRecord> ParseMetaJournal(std::string_view text);

struct MetaGolden {
    int64_t Records = 0;
    int32_t StateHash = 0;
    bool operator==(const MetaGolden&) const = default;
};
using MetaGoldens = std::map<std::string, MetaGolden, std::less<>>;

// {"<name>": {"Records": N, "StateHash": h}}; throws FormatException when it is not that.
MetaGoldens ParseMetaGoldens(std::string_view text);

// The goldens file's text: one journal a line, in name order.
std::string FormatMetaGoldens(const MetaGoldens& goldens);

// The journals of a meta folder, by name: every <name>.journal.json with a plain name.
std::vector<std::string> ListMetaJournals(const std::filesystem::path& metaDir);

}  // namespace Ember
