/*
 * Remembers one season id, one previous league id and a list of league ids, and declares all three
 * for the JSON form. The season is the scope of the other two, so it has to be set before a league
 * or transition of that season is recorded. Readers get const references, while changes go through
 * the setters.
 */
#pragma once
// Save section "pvpLeagueWatcher": the arena season the league watcher follows and the league
// changes it has already shown in it.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "records/RecordJson.h"

namespace Client {

class PvpLeagueWatcherSaveData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "pvpLeagueWatcher";
    static constexpr std::string_view DefaultSavablePath = "SaveData/pvpLeagueWatcher";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    const std::optional<std::string>& SeasonId() const { return seasonId_; }
    const std::optional<std::string>& PrevLeagueId() const { return prevLeagueId_; }

    // A new season forgets the previous league and every transition.
    void SetNewSeason(std::string seasonId) {
        // The new id is not compared with the stored one: passing the season already held also
        // wipes its league and transitions.
        seasonId_ = std::move(seasonId);
        prevLeagueId_.reset();
        leagueTransitions_.clear();
    }
    void SetPrevLeagueId(std::string prevLeagueId) { prevLeagueId_ = std::move(prevLeagueId); }
    bool ContainsTransition(std::string_view leagueId) const {
        // A linear search for the exact text, case included; an empty list gives false.
        return std::find(leagueTransitions_.begin(), leagueTransitions_.end(), leagueId) !=
               leagueTransitions_.end();
    }
    // No check for duplicates.
    void AddTransition(std::string leagueId) { leagueTransitions_.push_back(std::move(leagueId)); }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        // The quoted names are the keys in the stored JSON, so a renamed key no longer finds a
        // value saved under the old one.
        return std::make_tuple(Field("SeasonId", &PvpLeagueWatcherSaveData::seasonId_),
                               Field("PrevLeagueId", &PvpLeagueWatcherSaveData::prevLeagueId_),
                               Field("LeagueTransitions", &PvpLeagueWatcherSaveData::leagueTransitions_));
    }

private:
    std::optional<std::string> seasonId_;
    std::optional<std::string> prevLeagueId_;
    std::vector<std::string> leagueTransitions_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PvpLeagueWatcherSaveData, "Client.PvpLeagueWatcherSaveData")
