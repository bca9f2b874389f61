/*
 * Turns battle results into one-line texts for the console and moves goldens between memory and
 * disk. The formatters depend on nothing but their arguments. The two file functions leave the
 * goldens' syntax to ParseBattleGoldens and FormatBattleGoldens and handle only paths, errors and
 * the replacement.
 */
#include "tools/battle_run/BattleOutcome.h"

#include <fstream>
#include <stdexcept>

#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/input/BattleModeConverter.h"
#include "platform/storage/DurableFile.h"

namespace Ember {

std::string BattleModeName(Meta::Modes::BattleMode mode) {
    const std::string_view name = Meta::Modes::NameOfBattleMode(mode);
    // A mode without a name prints as its number, so the mode field of a line is not left empty.
    return name.empty() ? std::to_string(static_cast<int32_t>(mode)) : std::string(name);
}

std::string FormatBattleOutcome(std::string_view name, const BattleOutcome& outcome) {
    if (!outcome.Finished) {
        return Format("{0}: {1}, not finished after {2} steps, hash {3}", name, BattleModeName(outcome.Mode),
                      outcome.Steps, outcome.Hash);
    }
    return Format("{0}: {1}, winner {2}, {3} steps, hash {4}", name, BattleModeName(outcome.Mode),
                  outcome.PlayerWin ? "Player" : "Enemy", outcome.Steps, outcome.Hash);
}

std::string FormatBattleGolden(const BattleGolden& golden) {
    const std::string end = golden.Finished ? Format("winner {0}", golden.PlayerWin ? "Player" : "Enemy")
                                            : std::string("not finished");
    // The flag is printed even for an unfinished golden, where the first part of the line leaves
    // it out.
    return Format("{0}, player win {1}, {2} steps, hash {3}", end, golden.PlayerWin ? "true" : "false",
                  golden.Steps, golden.Hash);
}

std::string FormatBattleFound(bool finished, int32_t steps, int32_t hash) {
    return Format("{0}, {1} steps run, hash {2}", finished ? "finished" : "not finished", steps, hash);
}

BattleGoldens ReadBattleGoldens(const std::filesystem::path& file) {
    const auto text = Platform::Storage::ReadOutsideFileIfPresent(file);
    if (!text) {
        throw FormatException(Format("Cannot read the goldens {0}", Excerpt(file.string())));
    }
    return InContext(Excerpt(file.string()), [&] { return ParseBattleGoldens(*text); });
}

void WriteBattleGoldens(const std::filesystem::path& file, const BattleGoldens& goldens) {
    // The suffix goes after the whole name, goldens.json becoming goldens.json.tmp in the same
    // folder.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Battle::FormatBattleGoldens(goldens);
        // Flushing here brings a full disk into the stream state tested next; the destructor would
        // swallow that error.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(Format("Cannot write the goldens {0}", Excerpt(temporary.string())));
        }
    }
    // The block above has closed the stream by now, since Windows does not rename a file that is
    // still open for writing.
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(Format("Cannot replace the goldens {0}: {1}", Excerpt(file.string()), ec.message()));
    }
}

}  // namespace Ember
