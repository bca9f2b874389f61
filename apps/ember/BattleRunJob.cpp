#include "BattleRunJob.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"

namespace Ember {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordExtension = ".json";

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string> ListBattleSamples(const fs::path& battlesDir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(battlesDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != kRecordExtension) {
            continue;
        }
        std::string name = entry.path().stem().string();
        if (IsPlainRecordName(name)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// One record after another on the calling thread.
class OneAtATimePlayer final : public BattleJobPlayer {
public:
    explicit OneAtATimePlayer(const BattleRecordPlayer& player) : player_(player) {}

    std::vector<BattlePlayResult> PlayRecords(const std::vector<BattleRecordText>& records,
                                              const BattleRunOptions& options) override {
        std::vector<BattlePlayResult> results;
        for (const auto& record : records) {
            BattlePlayResult& result = results.emplace_back();
            try {
                result.Outcome = player_(record, options.Workers, options.MaxSteps);
            } catch (...) {
                result.Error = ExceptionText(std::current_exception());
            }
        }
        return results;
    }
    std::vector<std::string> SelectAutoTests(const std::vector<std::string>& /*keys*/,
                                             std::vector<std::string>& /*unknown*/) override {
        throw NotSupportedException("This player plays no auto tests.");
    }
    std::vector<AutoTestRunResult> PlayAutoTests(const std::vector<std::string>& /*keys*/,
                                                 const BattleRunOptions& /*options*/) override {
        throw NotSupportedException("This player plays no auto tests.");
    }

private:
    const BattleRecordPlayer& player_;
};

int RunAutoTests(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    std::vector<AutoTestRunResult> results;
    try {
        std::vector<std::string> unknown;
        std::vector<std::string> keys = player.SelectAutoTests(options.Names, unknown);
        if (!unknown.empty()) {
            for (const auto& key : unknown) {
                err << "ember: no auto test named '" << key << "'\n";
            }
            return 2;
        }
        results = player.PlayAutoTests(options.Names.empty() ? std::vector<std::string>{} : keys, options);
    } catch (...) {
        err << "ember: " << ExceptionText(std::current_exception()) << "\n";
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

}  // namespace

int RunBattleJob(const BattleRunOptions& options, const BattleRecordPlayer& player, std::ostream& out,
                 std::ostream& err) {
    OneAtATimePlayer oneAtATime(player);
    return RunBattleJob(options, oneAtATime, out, err);
}

int RunBattleJob(const BattleRunOptions& options, BattleJobPlayer& player, std::ostream& out, std::ostream& err) {
    if (options.AutoTests) {
        return RunAutoTests(options, player, out, err);
    }
    const fs::path battles = options.DataDir / "battles";
    std::vector<std::string> names = options.Names;
    if (options.All) {
        names = ListBattleSamples(battles);
        if (names.empty()) {
            err << "ember: no battle records in " << battles.string() << "\n";
            return 2;
        }
    } else if (names.empty()) {
        names.emplace_back(DefaultBattleSample);
    }

    // Every name is checked and read before the first battle, so a typo plays nothing.
    std::vector<BattleRecordText> records;
    for (const auto& name : names) {
        if (!IsPlainRecordName(name)) {
            err << "ember: '" << name << "' is not a record name\n";
            return 2;
        }
        auto record = ReadText(battles / (name + std::string(kRecordExtension)));
        if (!record) {
            err << "ember: no battle record named '" << name << "' in " << battles.string() << "\n";
            return 2;
        }
        auto commands = ReadText(battles / (name + ".commands" + std::string(kRecordExtension)));
        records.push_back({name, std::move(*record), commands ? std::move(*commands) : std::string("{}")});
    }

    BattleGoldens goldens;
    if (options.Check) {
        try {
            goldens = ReadBattleGoldens(battles / "goldens.json");
        } catch (...) {
            err << "ember: " << ExceptionText(std::current_exception()) << "\n";
            return 1;
        }
    }

    std::vector<BattlePlayResult> results;
    try {
        results = player.PlayRecords(records, options);
    } catch (...) {
        err << "ember: " << ExceptionText(std::current_exception()) << "\n";
        return 1;
    }
    int status = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        if (i >= results.size() || !results[i].Outcome) {
            err << record.Name << ": cannot be played: " << (i < results.size() ? results[i].Error : "no result")
                << "\n";
            status = 1;
            continue;
        }
        const BattleOutcome& outcome = *results[i].Outcome;
        out << FormatBattleOutcome(record.Name, outcome) << "\n";
        if (!options.Check) {
            continue;
        }
        const auto golden = goldens.find(record.Name);
        if (golden == goldens.end()) {
            out << "  no golden for " << record.Name << "\n";
            status = 1;
        } else if (golden->second != BattleGolden::Of(outcome)) {
            out << "  expected " << FormatBattleGolden(golden->second) << "\n"
                << "  got      " << FormatBattleGolden(BattleGolden::Of(outcome)) << "\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace Ember
