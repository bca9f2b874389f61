#pragma once
// The player the stand-in game server keeps in a folder between runs: its server-held sections
// in one file, and every journal it confirms applied to them first by the meta rules, as the
// game server applies them. Developer (cheat) commands apply only for a player with the
// developer grant.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace Ember {

class StandInKeptPlayer {
public:
    static constexpr const char* FileName = "player.json";

    // The player stored in folder; without one, the given sections (a save fixture) over a fresh
    // player. The rules read their tables from configsDir; their errors and the records they
    // refuse go to log. Throws when the stored player or the tables cannot be read.
    StandInKeptPlayer(std::filesystem::path folder, const std::filesystem::path& configsDir,
                      const std::map<std::string, boost::json::object>& start, bool allowCheats, std::ostream& log);
    ~StandInKeptPlayer();
    StandInKeptPlayer(const StandInKeptPlayer&) = delete;
    StandInKeptPlayer& operator=(const StandInKeptPlayer&) = delete;

    // Those of the named sections the player's file holds (before the first journal: the
    // starting sections only), as the user-data reply carries them.
    boost::json::object Sections(const std::vector<std::string>& names) const;

    // The server's time the kept player's last record showed (its time less the player's
    // offset); 0 for a player without records.
    int64_t ServerTime() const;

    // What a journal got: the highest record id the player has applied (those before included),
    // and, when a record was refused, the game server's error response for it.
    struct JournalAnswer {
        int64_t ProcessedId = 0;
        std::optional<boost::json::object> Refusal;
    };

    // Applies the records not applied yet, in order, and stores the player. The first record the
    // rules refuse is logged with the reason and ends the journal: the player keeps what the
    // records before it did, and nothing of the refused one.
    JournalAnswer Apply(const boost::json::array& journal);

private:
    void Store();
    // The rules over the stored sections, afresh.
    void LoadRules();
    // One record through the rules: its failure, or null.
    std::exception_ptr Run(const boost::json::value& value, JournalAnswer& answer);

    struct Rules;
    std::filesystem::path folder_;
    std::filesystem::path configsDir_;
    bool allowCheats_;
    std::ostream& log_;
    std::unique_ptr<Rules> rules_;
    boost::json::object stored_;
    mutable std::mutex lock_;
};

}  // namespace Ember
