/*
 * Replays recorded journals and reports, checks or records their results. Control passes through
 * stages: pick the names, read and parse every journal, load the goldens when they are needed,
 * replay in order, then write the goldens if asked. A failure before the replays returns at once,
 * while a failed record or a differing hash only sets the status to 1, so the remaining journals
 * still run. New goldens are gathered in memory and reach the disk only at the end.
 */
#include "MetaRunJob.h"

#include <boost/json.hpp>

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>

#include "BattleRunArguments.h"
#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/storage/DurableFile.h"

namespace Ember {
namespace fs = std::filesystem;
namespace json = boost::json;

std::string FormatMetaReplay(std::string_view name, int64_t records, int32_t stateHash) {
    return Format("{0}: {1} records, state hash {2}", name, records, stateHash);
}

namespace {

std::string FormatMetaFound(int64_t records, int32_t stateHash) {
    return Format("{0} records, state hash {1}", records, stateHash);
}

}  // namespace

int RunMetaJob(const MetaRunOptions& options, MetaJobPlayer& player, std::ostream& out, std::ostream& err) {
    const fs::path meta = options.DataDir / "meta";
    std::vector<std::string> names = options.Names;
    if (options.All) {
        names = ListMetaJournals(meta);
        if (names.empty()) {
            err << "ember: no journals in " << Excerpt(meta.string()) << "\n";
            return 2;
        }
    } else if (names.empty()) {
        names.emplace_back(DefaultMetaJournal);
    }

    // Every journal is read before the first replay, so a typo or a damaged file replays nothing.
    std::vector<MetaJournal> journals;
    for (const auto& name : names) {
        // Names from the folder's listing do not pass through the argument parser, so the rule is
        // applied here too, before a name becomes part of a path.
        if (!IsPlainRecordName(name)) {
            err << "ember: '" << Excerpt(name) << "' is not a journal name\n";
            return 2;
        }
        const fs::path file = meta / (name + std::string(MetaJournalExtension));
        std::optional<std::string> text;
        try {
            text = Platform::Storage::ReadOutsideFileIfPresent(file);
        } catch (const Exception& e) {
            err << "ember: cannot read the journal: " << e.what() << "\n";
            return 2;
        }
        if (!text) {
            err << "ember: no journal named '" << Excerpt(name) << "' in " << Excerpt(meta.string()) << "\n";
            return 2;
        }
        try {
            journals.push_back({name, ParseMetaJournal(*text)});
        } catch (...) {
            err << "ember: " << Excerpt(file.string()) << ": " << ExceptionMessage(std::current_exception()) << "\n";
            return 2;
        }
    }

    const fs::path goldensFile = meta / "goldens.json";
    MetaGoldens goldens;
    std::error_code ec;
    // Writing starts from the goldens already on file, so replaying one journal keeps the entries
    // of the others. A missing file is accepted then, but with --check it is an error.
    if (options.Check || (options.WriteGoldens && fs::exists(goldensFile, ec))) {
        try {
            const auto text = Platform::Storage::ReadOutsideFileIfPresent(goldensFile);
            if (!text) {
                throw FormatException(Format("Cannot read the goldens {0}", Excerpt(goldensFile.string())));
            }
            goldens = ParseMetaGoldens(*text);
        } catch (...) {
            err << "ember: " << Excerpt(goldensFile.string()) << ": " << ExceptionMessage(std::current_exception()) << "\n";
            return 1;
        }
    }
    const MetaGoldens before = goldens;

    int status = 0;
    for (const auto& journal : journals) {
        // A journal left out here keeps the status as it is, so it does not stop --write-goldens,
        // and a golden it already had stays.
        if (options.All && !options.AllowCheats && player.HoldsCheats(journal)) {
            out << journal.Name << ": holds cheat records, replayed with --allow-cheats only\n";
            continue;
        }
        const auto golden = goldens.find(journal.Name);
        // Past this test a --check run holds a valid iterator, which the comparison below
        // dereferences. A journal without a golden is not replayed.
        if (options.Check && golden == goldens.end()) {
            out << "no golden for " << journal.Name << "\n";
            status = 1;
            continue;
        }
        MetaReplayResult result;
        try {
            // A failed record comes back in the result and the run goes on; an exception means the
            // player could not do its work, so the whole run ends before a golden is written.
            result = player.Replay(journal, options.AllowCheats);
        } catch (...) {
            err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
            return 1;
        }
        if (result.Failed) {
            out << journal.Name << ": record " << result.FailedId << " " << Excerpt(result.FailedCommandType)
                << " failed: " << result.Error << "\n";
            status = 1;
            continue;
        }
        const auto count = static_cast<int64_t>(journal.Records.size());
        if (options.Check && !(golden->second == MetaGolden{count, result.StateHash})) {
            out << journal.Name << ": differs from its golden\n"
                << "  expected " << FormatMetaFound(golden->second.Records, golden->second.StateHash) << "\n"
                << "  got      " << FormatMetaFound(count, result.StateHash) << "\n";
            status = 1;
            continue;
        }
        out << FormatMetaReplay(journal.Name, count, result.StateHash) << "\n";
        if (options.WriteGoldens) {
            goldens.insert_or_assign(journal.Name, MetaGolden{count, result.StateHash});
        }
    }
    if (!options.WriteGoldens) {
        return status;
    }
    // A journal that failed is never a golden, nor are the others of the run.
    if (status != 0) {
        err << "ember: " << Excerpt(goldensFile.string()) << " left unchanged\n";
        return status;
    }
    // Equal results leave the file untouched, so repeating a run does not rewrite it.
    if (goldens == before) {
        return 0;
    }
    // The text goes to a file beside the goldens, which then replaces them by a rename within the
    // same folder, so a failed write leaves the old goldens whole.
    const fs::path temporary = fs::path(goldensFile) += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << FormatMetaGoldens(goldens);
        // Flushing brings a late write error into the stream's state before it is tested.
        file.flush();
        if (!file) {
            fs::remove(temporary, ec);
            err << "ember: cannot write the goldens " << Excerpt(temporary.string()) << "\n";
            return 1;
        }
    }
    fs::rename(temporary, goldensFile, ec);
    if (ec) {
        // Printed before the clean-up, because remove overwrites ec.
        err << "ember: cannot replace the goldens " << Excerpt(goldensFile.string()) << ": " << ec.message() << "\n";
        fs::remove(temporary, ec);
        return 1;
    }
    return 0;
}

}  // namespace Ember
