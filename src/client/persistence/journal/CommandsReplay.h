#pragma once
// A named sequence of recorded commands: while recording, a replay keeps the journal name and
// JSON text of every command its filter accepts, so that the sequence can be stored, copied
// as text and run again later (the replaying half sits above the command processor).

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Client {

// Main thread only, like the command processor that feeds it: nothing here is locked.
class CommandsReplay {
public:
    struct CommandRecord {
        std::string CommandName;
        std::string CommandData;
        bool operator==(const CommandRecord&) const = default;
    };

    // Accepts a command by its type and journal name; an empty filter accepts every command.
    using Filter = std::function<bool(std::type_index commandType, const std::string& commandName)>;

    CommandsReplay() = default;
    ~CommandsReplay() { StopRecording(); }
    CommandsReplay(const CommandsReplay&) = delete;
    CommandsReplay& operator=(const CommandsReplay&) = delete;

    // The display name and storage key.
    std::string Name;

    const std::vector<CommandRecord>& Records() const { return records_; }

    // Replaces the filter and joins the recording set (once, however often it is called).
    void StartRecording(Filter filter);
    void StopRecording();
    // Stops recording and forgets the records.
    void Reset();
    bool IsRecording() const;
    bool HasData() const { return !records_.empty(); }

    // One line: {"Name":..,"Records":[{"CommandName":..,"CommandData":..}],"IsRecording":..,"HasData":..}.
    std::string ToJson() const;
    // Takes the name and records of pasted text; "IsRecording" and "HasData" are not read.
    // Text that is not JSON or has the wrong shape fails with FormatException naming the
    // member, and the replay stays as it was.
    void FromJson(std::string_view text);

    // Offers a command, already named and written as JSON by the processor, to every replay
    // that is recording.
    static void RecordCommand(std::type_index commandType, const std::string& commandName,
                              const std::string& commandData);

    template <class T>
    static void RecordCommand(const T&, const std::string& commandName, const std::string& commandData) {
        RecordCommand(std::type_index(typeid(T)), commandName, commandData);
    }

private:
    void TryRecordCommand(std::type_index commandType, const std::string& commandName,
                          const std::string& commandData);

    static std::vector<CommandsReplay*>& ActiveRecorders();

    std::vector<CommandRecord> records_;
    Filter filter_;
};

}  // namespace Client
