/*
 * Runs the battle job from parsed options to an exit status. RunBattleJob sends auto tests to
 * RunAutoTests; otherwise it reads the chosen records into memory and then checks them against
 * goldens, writes goldens or just plays them. The battles themselves are left to the
 * BattleJobPlayer, whose results are matched to the requests by position, so their order must be
 * kept. Result lines go to out, while warnings and reasons why something could not be read or
 * played go to err.
 */
#include "BattleRunJob.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "platform/storage/DurableFile.h"

namespace Ember {
namespace fs = std::filesystem;

namespace {

// Both the folder listing and the path building use this, so a listed name leads back to the same
// file.
constexpr std::string_view kRecordExtension = ".json";

}  // namespace

std::vector<std::string> ListBattleSamples(const fs::path& battlesDir) {
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception; RunBattleJob then reports that there are no records.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(battlesDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != kRecordExtension) {
            continue;
        }
        // stem drops only the last extension: campaign_valley.commands.json reaches the name check
        // as campaign_valley.commands, not as a second campaign_valley.
        std::string name = entry.path().stem().string();
        if (IsPlainRecordName(name)) {
            names.push_back(std::move(name));
        }
    }
    // Directory order is unspecified, so sorting gives the same output order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Unknown keys are all reported before anything is played, and the status is then 2. An exception
// from the player gives 1, as does a scenario that failed; the remaining scenarios are still
// printed after a failure.
int RunAutoTests(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    std::vector<AutoTestRunResult> results;
    try {
        std::vector<std::string> unknown;
        std::vector<std::string> keys = player.SelectAutoTests(options.Names, unknown);
        if (!unknown.empty()) {
            for (const auto& key : unknown) {
                err << "ember: no auto test named '" << Excerpt(key) << "'\n";
            }
            return 2;
        }
        // An empty list asks the player for every scenario, so the selected keys are passed on
        // only when the user named some.
        results = player.PlayAutoTests(options.Names.empty() ? std::vector<std::string>{} : keys, options);
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    int status = 0;
    for (const auto& result : results) {
        out << FormatBattleOutcome(result.Key, result.Outcome) << "\n";
        if (result.Failed) {
            out << "  FAILED pass " << result.FailedPass << " step " << result.FailedStep << ": " << result.Reason
                << "\n";
            status = 1;
        }
    }
    return status;
}

// Every record against its golden; a record without one fails, unplayed.
int CheckAgainstGoldens(const BattleRunOptions& options, const std::vector<BattleRecordText>& records,
                        BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    BattleGoldens goldens;
    try {
        // The goldens are read before any replay, so an unreadable file costs no playing time.
        goldens = ReadBattleGoldens(options.DataDir / "battles" / "goldens.json");
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    // Only a run over all samples can tell that a golden has no record; with named records, the
    // other goldens are merely not asked for. The warning leaves the exit status alone.
    if (options.All) {
        for (const auto& entry : goldens) {
            const auto& name = entry.first;
            const bool recorded = std::any_of(records.begin(), records.end(),
                                              [&](const BattleRecordText& record) { return record.Name == name; });
            if (!recorded) {
                err << "ember: warning: goldens.json holds a golden for " << Excerpt(name) << ", which has no record\n";
            }
        }
    }
    // Records without a golden are left out here, so positions in requests and records can differ.
    // The loop over the records below has to skip the same ones.
    std::vector<Battle::BattleAutoTestsContainer::RequestInfo> requests;
    for (const auto& record : records) {
        const auto golden = goldens.find(record.Name);
        if (golden != goldens.end()) {
            requests.push_back(Battle::BattleAutoTestsContainer::CreateRequestInfo(
                {record.Name, record.Record, record.Commands}, golden->second));
        }
    }
    std::vector<BattleCheckResult> results;
    try {
        results = player.CheckRecords(requests, options);
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    int status = 0;
    size_t next = 0;
    for (const auto& record : records) {
        const auto golden = goldens.find(record.Name);
        if (golden == goldens.end()) {
            out << "no golden for " << record.Name << "\n";
            status = 1;
            continue;
        }
        // next counts only records that have a golden. With records A, B and C and no golden for
        // B, A reads result 0 and C reads result 1; using the record's own position would give C
        // the wrong result.
        const size_t index = next++;
        // A results list that is too short counts as a failure of the records it does not cover,
        // and keeps the index within bounds.
        if (index >= results.size() || !results[index].Error.empty()) {
            err << record.Name << ": cannot be played: "
                << (index < results.size() ? results[index].Error : std::string("no result")) << "\n";
            status = 1;
            continue;
        }
        const BattleCheckResult& result = results[index];
        const BattleGolden& expected = golden->second;
        if (!result.Differs) {
            // A matching replay has the golden's values, and BattleCheckResult describes what was
            // found only for a difference, so the line is filled from the golden. The mode comes
            // from the result because goldens do not store it.
            out << FormatBattleOutcome(record.Name, {result.Mode, expected.Finished, expected.PlayerWin,
                                                     expected.Steps, expected.Hash})
                << "\n";
            continue;
        }
        out << record.Name << ": " << BattleModeName(result.Mode) << ", differs from its golden\n"
            << "  expected " << FormatBattleGolden(expected) << "\n"
            << "  got      " << FormatBattleFound(result.Finished, result.Steps, result.Hash) << "\n";
        status = 1;
    }
    return status;
}

// Plays the records and writes their results into the goldens, or nothing when one fails.
int WriteGoldens(const BattleRunOptions& options, const std::vector<BattleRecordText>& records,
                 BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    const fs::path file = options.DataDir / "battles" / "goldens.json";
    BattleGoldens goldens;
    std::error_code ec;
    // A missing file is a normal start with no goldens. One that exists but cannot be parsed stops
    // the job, since writing over it would lose the goldens of records not played now.
    if (fs::exists(file, ec)) {
        try {
            goldens = ReadBattleGoldens(file);
        } catch (...) {
            err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
            return 1;
        }
    }
    // Kept to see whether playing changed anything; equal maps skip the write, so the file is not
    // touched.
    const BattleGoldens before = goldens;
    std::vector<BattlePlayResult> results;
    try {
        results = player.PlayRecords(records, options);
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    bool failed = false;
    for (size_t i = 0; i < records.size(); ++i) {
        // The loop goes on after a failure so that each record that cannot be played is named in
        // one run.
        if (i >= results.size() || !results[i].Outcome) {
            err << records[i].Name << ": cannot be played: " << (i < results.size() ? results[i].Error : "no result")
                << "\n";
            failed = true;
            continue;
        }
        out << FormatBattleOutcome(records[i].Name, *results[i].Outcome) << "\n";
        // This changes only the map in memory. Entries of other records stay, and a name given
        // twice keeps its last result.
        goldens.insert_or_assign(records[i].Name, GoldenOf(*results[i].Outcome));
    }
    // A failed recording is never a golden.
    if (failed) {
        err << "ember: " << Excerpt(file.string()) << " left unchanged\n";
        return 1;
    }
    if (goldens == before) {
        return 0;
    }
    try {
        WriteBattleGoldens(file, goldens);
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunBattleJob(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    // This comes first because Names holds test keys in this mode, which must not be checked or
    // opened as records.
    if (options.AutoTests) {
        return RunAutoTests(options, player, out, err);
    }
    const fs::path battles = options.DataDir / "battles";
    std::vector<std::string> names = options.Names;
    if (options.All) {
        names = ListBattleSamples(battles);
        if (names.empty()) {
            err << "ember: no battle records in " << Excerpt(battles.string()) << "\n";
            return 2;
        }
    } else if (names.empty()) {
        names.emplace_back(DefaultBattleSample);
    }

    // Every name is checked and read before the first battle, so a typo plays nothing.
    std::vector<BattleRecordText> records;
    for (const auto& name : names) {
        // Names that came through ParseBattleRunArguments passed this test already; repeating it
        // covers options filled in by other callers, before the name is joined into a path.
        if (!IsPlainRecordName(name)) {
            err << "ember: '" << Excerpt(name) << "' is not a record name\n";
            return 2;
        }
        std::optional<std::string> record;
        std::optional<std::string> commands;
        try {
            const fs::path file = battles / (name + std::string(kRecordExtension));
            const fs::path log = battles / (name + ".commands" + std::string(kRecordExtension));
            record = Platform::Storage::ReadOutsideFileIfPresent(file);
            commands = Platform::Storage::ReadOutsideFileIfPresent(log);
        } catch (const Exception& e) {
            err << "ember: cannot read the battle record: " << e.what() << "\n";
            return 2;
        }
        if (!record) {
            err << "ember: no battle record named '" << Excerpt(name) << "' in " << Excerpt(battles.string()) << "\n";
            return 2;
        }
        // A record without a command log is still playable and gets an empty JSON object, while a
        // missing record has already ended the job above.
        records.push_back({name, std::move(*record), commands ? std::move(*commands) : std::string("{}")});
    }
    // The parser refuses both flags together. If a caller sets both anyway, the check wins and no
    // goldens are written.
    if (options.Check) {
        return CheckAgainstGoldens(options, records, player, out, err);
    }
    if (options.WriteGoldens) {
        return WriteGoldens(options, records, player, out, err);
    }

    std::vector<BattlePlayResult> results;
    try {
        results = player.PlayRecords(records, options);
    } catch (...) {
        err << "ember: " << ExceptionMessage(std::current_exception()) << "\n";
        return 1;
    }
    int status = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        // Either a missing entry or an empty Outcome means the battle was not played. The test
        // must come before the outcome is dereferenced below.
        if (i >= results.size() || !results[i].Outcome) {
            err << record.Name << ": cannot be played: " << (i < results.size() ? results[i].Error : "no result")
                << "\n";
            status = 1;
            continue;
        }
        out << FormatBattleOutcome(record.Name, *results[i].Outcome) << "\n";
    }
    return status;
}

}  // namespace Ember
