// ember_record_journal: plays the scripted sessions of tools/meta/journals/<name>.json through
// the device's command pipeline and writes data/meta/<name>.journal.json from what it journalled.
// Run from the repository's root; the goldens are then written by `ember meta --write-goldens`.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BattleRunArguments.h"
#include "tools/meta_host/HeadlessMetaHost.h"
#include "MetaJournalRecorder.h"
#include "base/ExceptionText.h"

namespace {

namespace fs = std::filesystem;

void PrintUsage(std::ostream& out) {
    out << "usage: ember_record_journal [--scripts DIR] [--data DIR] [--dump] NAME...\n"
           "  Plays DIR/NAME.json (default tools/meta/journals) on a fresh player's state over\n"
           "  DATA/configs (default data) and writes DATA/meta/NAME.journal.json. A step that fails\n"
           "  is named with its error and nothing of that journal is written (exit 1). --dump prints\n"
           "  the player's state after the last step that ran to standard error.\n";
}

}  // namespace

// Exit status is 2 for a bad command line, found before anything is loaded, 1 when at least one
// journal could not be made, and 0 otherwise.
int main(int argc, char** argv) {
    fs::path scripts = "tools/meta/journals";
    fs::path data = "data";
    std::vector<std::string> names;
    bool dump = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing `--data` with no value fails the `i + 1 < argc` test and falls through to the
        // bad argument branch, as it starts with a dash.
        if ((arg == "--scripts" || arg == "--data") && i + 1 < argc) {
            (arg == "--scripts" ? scripts : data) = argv[++i];
        } else if (arg == "--dump") {
            dump = true;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            return 0;
        } else if (!arg.starts_with("-") && Ember::IsPlainRecordName(arg)) {
            names.push_back(arg);
        } else {
            std::cerr << "ember_record_journal: bad argument '" << arg << "'\n";
            PrintUsage(std::cerr);
            return 2;
        }
    }
    if (names.empty()) {
        PrintUsage(std::cerr);
        return 2;
    }
    // Only ever raised to 1, so with names A B C a failure in A still shows in the exit status
    // after B and C succeed.
    int status = 0;
    try {
        // Loaded once and shared by every name; a throw here ends the run before any journal is
        // written.
        const auto configs = Ember::LoadMetaConfigs(data / "configs", std::cerr);
        for (const auto& name : names) {
            std::ifstream in(scripts / (name + ".json"), std::ios::binary);
            if (!in) {
                std::cerr << "ember_record_journal: no script " << (scripts / (name + ".json")).string() << "\n";
                status = 1;
                continue;
            }
            std::stringstream text;
            text << in.rdbuf();
            // A malformed script throws out of the loop, so later names are not played, while a
            // failed step comes back in `Error` and the loop goes on. Journals already written
            // stay.
            const auto recording = Ember::RecordMetaJournal(Ember::ParseMetaScript(text.str()), configs, std::cerr, dump);
            // Printed ahead of the error check so that a failed step's state is still shown.
            std::cerr << recording.StateDump;
            if (!recording.Error.empty()) {
                std::cout << name << ": " << recording.Error << "\n";
                status = 1;
                // Leaves before the output is opened, since `trunc` would empty the journal from
                // an earlier run.
                continue;
            }
            const fs::path file = data / "meta" / (name + ".journal.json");
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << recording.Journal;
            // Pushes buffered text out so a late write error reaches the test below; the
            // destructor would swallow it. The same test catches a failed open, such as when
            // DATA/meta does not exist.
            out.flush();
            if (!out) {
                std::cerr << "ember_record_journal: cannot write " << file.string() << "\n";
                status = 1;
                continue;
            }
            std::cout << name << ": " << recording.Records << " records, state hash " << recording.StateHash << "\n";
        }
    } catch (...) {
        std::cerr << "ember_record_journal: " << Ember::ExceptionText(std::current_exception()) << "\n";
        return 1;
    }
    return status;
}
