#pragma once
// Command recorders: while started, a recorder keeps the journal name and JSON text of every
// command its filter accepts, so that a sequence of commands can be replayed later.

#include <functional>
#include <typeinfo>
#include <utility>
#include <string>
#include <typeindex>
#include <vector>

namespace Client {

struct RecordedCommand {
    std::string CommandType;
    std::string CommandData;
};

class CommandsRecorder {
public:
    // Accepts a command by its type and journal name; no filter accepts every command.
    using Filter = std::function<bool(std::type_index commandType, const std::string& commandName)>;

    explicit CommandsRecorder(Filter filter = nullptr) : filter_(std::move(filter)) {}
    ~CommandsRecorder() { Stop(); }
    CommandsRecorder(const CommandsRecorder&) = delete;
    CommandsRecorder& operator=(const CommandsRecorder&) = delete;

    void Start();
    void Stop();
    bool IsActive() const { return active_; }

    const std::vector<RecordedCommand>& Commands() const { return commands_; }

private:
    friend class CommandsReplay;

    void Offer(std::type_index commandType, const std::string& commandName, const std::string& commandData);

    Filter filter_;
    std::vector<RecordedCommand> commands_;
    bool active_ = false;
};

// Main thread only, like the command processor that feeds it.
class CommandsReplay {
public:
    // Offers a command, already named and written as JSON by the processor, to every active
    // recorder.
    static void RecordCommand(std::type_index commandType, const std::string& commandName,
                              const std::string& commandData);

    template <class T>
    static void RecordCommand(const T&, const std::string& commandName, const std::string& commandData) {
        RecordCommand(std::type_index(typeid(T)), commandName, commandData);
    }

private:
    friend class CommandsRecorder;

    static std::vector<CommandsRecorder*>& Active();
};

}  // namespace Client
