/*
 * Collects executed commands as pairs of name and data and converts them to and from JSON. A
 * replay receives commands while it is on one process-wide list, which StartRecording joins and
 * StopRecording leaves; the static RecordCommand offers each command to the replays on it. The
 * list holds plain pointers and has no lock, so calls must not overlap between threads and a
 * replay must be off the list by the time it is destroyed.
 */
#include "client/persistence/journal/CommandsReplay.h"

#include <algorithm>
#include <utility>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Client {
namespace {

// The lookup uses name, while path serves the error text: "CommandData" is searched for,
// "Records[2].CommandData" is reported. The returned reference points into object and must not
// outlive it.
const boost::json::value& Member(const boost::json::object& object, std::string_view name, std::string_view path) {
    const auto* member = object.if_contains(name);
    if (member == nullptr) {
        throw Ember::FormatException(Ember::Format("Replay JSON lacks \"{0}\"", path));
    }
    return *member;
}

std::string Text(const boost::json::object& object, std::string_view name, std::string_view path) {
    const auto& member = Member(object, name, path);
    if (!member.is_string()) {
        throw Ember::FormatException(Ember::Format("Replay JSON member \"{0}\" must be a string", path));
    }
    return std::string(member.get_string());
}

}  // namespace

void CommandsReplay::StartRecording(Filter filter) {
    // The filter is replaced even when the replay is already recording, but the pointer is added
    // only once, as a second entry would record each command twice. Earlier records are kept.
    filter_ = std::move(filter);
    if (!IsRecording()) {
        ActiveRecorders().push_back(this);
    }
}

void CommandsReplay::StopRecording() {
    auto& active = ActiveRecorders();
    // Does nothing when the replay is not on the list, so stopping twice is harmless.
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void CommandsReplay::Reset() {
    StopRecording();
    records_.clear();
}

bool CommandsReplay::IsRecording() const {
    const auto& active = ActiveRecorders();
    return std::find(active.begin(), active.end(), this) != active.end();
}

std::string CommandsReplay::ToJson() const {
    boost::json::array records;
    records.reserve(records_.size());
    for (const auto& record : records_) {
        // CommandData is stored as a string, so JSON inside it is escaped and not nested.
        records.push_back(boost::json::object{{"CommandName", record.CommandName}, {"CommandData", record.CommandData}});
    }
    // Built member by member: the initializer-list form does not promise this key order.
    boost::json::object json;
    json["Name"] = Name;
    json["Records"] = std::move(records);
    // FromJson does not read this member or HasData, so loading a replay never starts a recording.
    json["IsRecording"] = IsRecording();
    json["HasData"] = HasData();
    return boost::json::serialize(json);
}

void CommandsReplay::FromJson(std::string_view text) {
    boost::system::error_code error;
    // This overload reports bad text through error, which lets it surface as the same
    // FormatException as the checks below.
    const boost::json::value json = boost::json::parse(text, error);
    if (error) {
        throw Ember::FormatException(Ember::Format("Replay JSON is not valid JSON: {0}", error.message()));
    }
    if (!json.is_object()) {
        throw Ember::FormatException("Replay JSON must be an object");
    }
    const auto& object = json.get_object();
    std::string name = Text(object, "Name", "Name");
    const auto& recordsJson = Member(object, "Records", "Records");
    if (!recordsJson.is_array()) {
        throw Ember::FormatException("Replay JSON member \"Records\" must be an array");
    }
    // Filled aside and moved in after the last check. If Records[1] lacks its data, the exception
    // leaves the old name and records in place.
    std::vector<CommandRecord> records;
    records.reserve(recordsJson.get_array().size());
    size_t index = 0;
    for (const auto& element : recordsJson.get_array()) {
        const std::string path = Ember::Format("Records[{0}]", index++);
        if (!element.is_object()) {
            throw Ember::FormatException(Ember::Format("Replay JSON member \"{0}\" must be an object", path));
        }
        const auto& recordJson = element.get_object();
        records.push_back({Text(recordJson, "CommandName", path + ".CommandName"),
                           Text(recordJson, "CommandData", path + ".CommandData")});
    }
    Name = std::move(name);
    records_ = std::move(records);
}

void CommandsReplay::TryRecordCommand(std::type_index commandType, const std::string& commandName,
                                      const std::string& commandData) {
    // Without a filter every command is taken.
    if (!filter_ || filter_(commandType, commandName)) {
        records_.push_back({commandName, commandData});
    }
}

void CommandsReplay::RecordCommand(std::type_index commandType, const std::string& commandName,
                                   const std::string& commandData) {
    // A copy: a filter may start or stop replays.
    const std::vector<CommandsReplay*> active = ActiveRecorders();
    for (CommandsReplay* replay : active) {
        // Asked again for each replay, since a filter run earlier in this loop may have stopped
        // it. A replay started by a filter is not in the copy and first sees the next command.
        if (replay->IsRecording()) {
            replay->TryRecordCommand(commandType, commandName, commandData);
        }
    }
}

std::vector<CommandsReplay*>& CommandsReplay::ActiveRecorders() {
    // Created on first use, so the list is ready even for a call made during static
    // initialization.
    static std::vector<CommandsReplay*> active;
    return active;
}

}  // namespace Client
