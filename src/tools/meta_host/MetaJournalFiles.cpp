/*
 * Turns journal and goldens text into checked structs, writes goldens back as text, and finds the
 * journals in a folder. Both parsers start at the local ParseJson and read members through the
 * shared helpers, which throw FormatException with the place of the fault. Parsing is all or
 * nothing: the first bad entry ends it and no partial result is returned. FormatMetaGoldens writes
 * the form that ParseMetaGoldens reads.
 */
#include "tools/meta_host/MetaJournalFiles.h"

#include <boost/json.hpp>

#include <algorithm>
#include <limits>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/storage/RecordName.h"

namespace Ember {
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// Puts the kind of text into the message, as the parser's own error cannot know it. The call must
// stay qualified: plain ParseJson would find this two-argument function first.
json::value ParseJson(std::string_view text, std::string_view what) {
    try {
        return Ember::ParseJson(text);
    } catch (const FormatException& e) {
        throw FormatException(Format("The {0} is not valid JSON: {1}", what, e.what()));
    }
}

// A whole number member within [min, max]; `where` names the entry for the message.
int64_t ReadInteger(const json::object& object, std::string_view name, const std::string& where, int64_t min,
                    int64_t max) {
    const json::value* value = object.if_contains(name);
    if (value == nullptr) {
        throw FormatException(Format("{0}: \"{1}\" is missing", where, name));
    }
    // Boost.JSON keeps signed and unsigned integers as separate kinds. An unsigned value is taken
    // only if it fits, so 9223372036854775808, one above the signed maximum, leaves number empty.
    std::optional<int64_t> number;
    if (value->is_int64()) {
        number = value->as_int64();
    } else if (value->is_uint64() && value->as_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        number = static_cast<int64_t>(value->as_uint64());
    }
    // A value with a fraction or exponent, such as 5.0, is stored as a double and also ends here
    // with number empty.
    if (!number || *number < min || *number > max) {
        throw FormatException(Format("{0}: \"{1}\" is not a whole number from {2} to {3}", where, name, min, max));
    }
    return *number;
}

// An empty string is accepted; a JSON null counts as present and fails as not a string.
std::string ReadString(const json::object& object, std::string_view name, const std::string& where) {
    const json::value* value = object.if_contains(name);
    if (value == nullptr) {
        throw FormatException(Format("{0}: \"{1}\" is missing", where, name));
    }
    if (!value->is_string()) {
        throw FormatException(Format("{0}: \"{1}\" is not a string", where, name));
    }
    return std::string(value->as_string());
}

// The 32-bit limits are held as 64-bit values so that ReadInteger compares before anything is
// narrowed; 2147483648 is refused there and never reaches the cast to int32_t.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

}  // namespace

// Records keep the order of the array. Ids and timestamps are not compared with each other, and
// members other than those read here are ignored.
std::vector<MetaJournalRecord> ParseMetaJournal(std::string_view text) {
    const json::value root = ParseJson(text, "journal");
    if (!root.is_array()) {
        throw FormatException("The journal is not a list of records");
    }
    std::vector<MetaJournalRecord> records;
    const json::array& array = root.as_array();
    for (size_t i = 0; i < array.size(); ++i) {
        // Counted from zero: a fault in the third record is reported as record 2.
        const std::string where = Format("record {0}", i);
        if (!array[i].is_object()) {
            throw FormatException(where + ": a record is an object");
        }
        const json::object& object = array[i].as_object();
        MetaJournalRecord record;
        record.Id = ReadInteger(object, "Id", where, kInt64Min, kInt64Max);
        record.Timestamp = ReadInteger(object, "Timestamp", where, kInt64Min, kInt64Max);
        record.CommandType = ReadString(object, "CommandType", where);
        record.CommandData = ReadString(object, "CommandData", where);
        // Only a missing member leaves the hash unset; one that is present but null throws.
        if (object.contains("StateHash")) {
            record.StateHash = static_cast<int32_t>(ReadInteger(object, "StateHash", where, kInt32Min, kInt32Max));
        }
        records.push_back(std::move(record));
    }
    return records;
}

MetaGoldens ParseMetaGoldens(std::string_view text) {
    const json::value root = ParseJson(text, "goldens file");
    if (!root.is_object()) {
        throw FormatException("The goldens file is not an object of journal names");
    }
    MetaGoldens goldens;
    for (const auto& [name, entry] : root.as_object()) {
        const std::string where = Format("golden {0}", Excerpt(name));
        if (!entry.is_object()) {
            throw FormatException(where + ": a golden is an object");
        }
        MetaGolden golden;
        golden.Records = ReadInteger(entry.as_object(), "Records", where, 0, kInt64Max);
        golden.StateHash = static_cast<int32_t>(ReadInteger(entry.as_object(), "StateHash", where, kInt32Min, kInt32Max));
        // A parsed object holds each name once, so emplace never meets a name already taken.
        goldens.emplace(std::string(name), golden);
    }
    return goldens;
}

std::string FormatMetaGoldens(const MetaGoldens& goldens) {
    std::string text = "{\n";
    // Counts down so that the last line gets no comma, which JSON forbids: with two goldens it is
    // 1 after the first line and 0 after the second. An empty map gives just the two braces, which
    // parse back to an empty map.
    size_t left = goldens.size();
    for (const auto& [name, golden] : goldens) {
        text += Format("  {0}: {{\"Records\": {1}, \"StateHash\": {2}}}{3}\n", json::serialize(json::string(name)),
                       golden.Records, golden.StateHash, --left > 0 ? "," : "");
    }
    return text + "}\n";
}

std::vector<std::string> ListMetaJournals(const fs::path& metaDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing, so
    // an empty list may also mean a missing folder.
    for (const auto& entry : fs::directory_iterator(metaDir, ec)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(MetaJournalExtension)) {
            continue;
        }
        // The check above guarantees the ending, so the subtraction cannot wrap: p1.journal.json
        // has 15 characters, less 13 leaves p1.
        std::string name = file.substr(0, file.size() - MetaJournalExtension.size());
        if (IsPlainRecordName(name)) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no set order; sorting gives the same list on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Ember
