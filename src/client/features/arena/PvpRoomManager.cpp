/*
 * Simulates a leaderboard room of generated players. PvpRoomManager matches points to a room
 * config, hands the saved player list to PvpRoomLeaderboard and turns elapsed server time into
 * cycles; the leaderboard fills the list by weighted draws, shifts points in each cycle and
 * replaces players who leave the room's range. Both classes work on the one list in the save data,
 * so Initialize must run before GetLeaderboard. Generating, restoring and each cycle end with
 * RefreshPlaces, which brings order and places back in line with the points.
 */
#include "client/features/arena/PvpRoomManager.h"

#include <algorithm>
#include <cmath>

#include "client/core/CloudTimeManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarSetConfig.h"
#include "config/economy/PvpRoomConfig.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/EngineRandom.h"

namespace Client::Arena {
namespace {

using Model::Configs::PvpRoomConfig;
using Model::Configs::PvpRoomGenerationRuleConfig;
using Rules = std::vector<PvpRoomGenerationRuleConfig>;

int32_t TotalWeight(const Rules& rules) {
    int32_t total = 0;
    for (const auto& rule : rules) total += rule.Weight();
    return total;
}

// A multiple of the divider, the division in single precision as the room's data expects.
int32_t DrawPower(const PvpRoomGenerationRuleConfig& rule) {
    const int32_t raw = Platform::EngineRandom::Range(rule.MinPower(), rule.MaxPower());
    // With a divider of 50, a raw 1234 gives 24.68, floored to 24, and so a power of 1200.
    const float divided = static_cast<float>(raw) / static_cast<float>(rule.PowerDivider());
    return rule.PowerDivider() * static_cast<int32_t>(std::floor(divided));
}

// Four draws in this order: rule, points, raw power, avatar.
PvpLeaderBoardItemDto GeneratePlayer(const Rules& rules, int32_t totalWeight) {
    PvpLeaderBoardItemDto player;
    if (rules.empty()) return player;
    const int32_t pick = Platform::EngineRandom::Range(0, totalWeight);
    // The last rule is the fallback when no running sum passes the pick, as with weights that are
    // all zero. With weights 2, 3 and 5, a pick of 4 fails 4 < 2, passes 4 < 5 and takes the
    // second rule.
    const PvpRoomGenerationRuleConfig* rule = &rules.back();
    int32_t sum = 0;
    for (const auto& candidate : rules) {
        sum += candidate.Weight();
        if (pick < sum) {
            rule = &candidate;
            break;
        }
    }
    player.Points = Platform::EngineRandom::Range(rule->MinPoints(), rule->MaxPoints());
    player.Power = DrawPower(*rule);
    const auto* set = rule->AvatarSetIdRef();
    static const std::vector<std::string> none;
    const auto& avatars = set != nullptr && set->Avatars() ? *set->Avatars() : none;
    // Range is called for an empty list too, which keeps the sequence of draws the same for every
    // rule; the index then goes unused.
    const int32_t index = Platform::EngineRandom::Range(0, static_cast<int32_t>(avatars.size()));
    if (!avatars.empty()) player.AvatarId = avatars[static_cast<size_t>(index)];
    return player;
}

}  // namespace

// ---- the room

PvpRoomLeaderboard::PvpRoomLeaderboard(std::vector<PvpLeaderBoardItemDto>& players,
                                       std::shared_ptr<PvpNicknameManager> nicknames)
    : players_(&players), nicknames_(std::move(nicknames)) {}

PvpRoomLeaderboard::~PvpRoomLeaderboard() = default;

void PvpRoomLeaderboard::GeneratePlayers(const PvpRoomConfig& config) {
    config_ = &config;
    players_->clear();
    const int32_t total = TotalWeight(config.GenerationRules);
    // Without generation rules the room still gets its full count, of blank players.
    for (int32_t i = 0; i < config.TotalCount(); ++i) players_->push_back(GeneratePlayer(config.GenerationRules, total));
    RefreshPlaces();
}

void PvpRoomLeaderboard::RestorePlayers(const PvpRoomConfig& config) {
    config_ = &config;
    RefreshPlaces();
}

// Equal points keep their earlier order, and places run from 1 without gaps or shared ranks.
void PvpRoomLeaderboard::RefreshPlaces() {
    std::stable_sort(players_->begin(), players_->end(),
                     [](const PvpLeaderBoardItemDto& a, const PvpLeaderBoardItemDto& b) { return a.Points > b.Points; });
    int32_t place = 1;
    for (auto& player : *players_) player.Place = place++;
}

// Needs the list sorted by falling points. With bots at 300, 200, 200 and 100, a rating of 200
// stops at index 1 and gives place 2; a rating of 50 passes them all and gives 5.
int32_t PvpRoomLeaderboard::GetPlaceForRating(int32_t points) {
    for (size_t i = 0; i < players_->size(); ++i) {
        if ((*players_)[i].Points <= points) return static_cast<int32_t>(i) + 1;
    }
    return TotalCount() + 1;
}

// rowIndex counts from 0, and at() throws for a row outside the list. With no nickname in stock
// the name stays empty and the next call for the row tries again.
PvpLeaderBoardItemDto& PvpRoomLeaderboard::GetItem(int32_t rowIndex) {
    auto& player = players_->at(static_cast<size_t>(rowIndex));
    if (player.Name.value_or("").empty() && nicknames_ != nullptr) {
        if (auto name = nicknames_->GetRegionNickname()) player.Name = std::move(name);
    }
    player.IsPlayer = false;
    return player;
}

void PvpRoomLeaderboard::Prewarm(int32_t, int32_t) {
    if (nicknames_ != nullptr) nicknames_->ScheduleNicknamesRequest();
}

std::optional<std::string> PvpRoomLeaderboard::PvpRoomConfigKey() const {
    if (config_ == nullptr) return std::nullopt;
    return config_->Key();
}

bool PvpRoomLeaderboard::ValidateAndRefreshBy(const PvpRoomConfig& config) {
    if (config_ != nullptr && config_->Key() == config.Key()) return true;
    GeneratePlayers(config);
    return false;
}

void PvpRoomLeaderboard::MakeSomeChanges(int32_t cycles) {
    for (int32_t i = 0; i < cycles; ++i) MakeOneCycle();
}

// Shifts the points of a few random players, then refills and sorts once at the end. The list is
// not re-sorted between picks, and one player may be picked more than once.
void PvpRoomLeaderboard::MakeOneCycle() {
    if (config_ == nullptr || config_->SimulationTiming() == nullptr) return;
    const auto& timing = *config_->SimulationTiming();
    const auto countAtStart = static_cast<int64_t>(players_->size());
    // The upper bound of Range is exclusive, so 1 is added: limits of 2 and 4 give 2, 3 or 4
    // picks.
    const int32_t picks = Platform::EngineRandom::Range(timing.PlayersPerCycleMin(), timing.PlayersPerCycleMax() + 1);
    for (int32_t pick = 0; pick < picks; ++pick) {
        // An empty room has no one to pick; the pick still counts.
        if (players_->empty()) continue;
        const int32_t index = Platform::EngineRandom::Range(0, static_cast<int32_t>(players_->size()));
        auto& player = (*players_)[static_cast<size_t>(index)];
        const auto& rules = config_->SimulationRules;
        const auto rule = std::find_if(rules.begin(), rules.end(), [&player](const auto& candidate) {
            return candidate.FilterPointsMin() <= player.Points && player.Points <= candidate.FilterPointsMax();
        });
        if (rule == rules.end()) continue;
        const int32_t points = player.Points + Platform::EngineRandom::Range(rule->PointsChangeMin(), rule->PointsChangeMax());
        player.Points = points;
        if (points < config_->MinPoints() || points > config_->MaxPoints()) {
            // The erase invalidates the reference player, so nothing may touch it afterwards. The
            // gap is filled after the loop.
            players_->erase(players_->begin() + index);
            continue;
        }
        const auto& generation = config_->GenerationRules;
        // Both ends of a band are inclusive and the first match wins. Power can rise here but not
        // fall, since the larger of old and new is kept.
        const auto band = std::find_if(generation.begin(), generation.end(), [points](const auto& candidate) {
            return candidate.MinPoints() <= points && points <= candidate.MaxPoints();
        });
        // Points in no rule's band keep the power the player had.
        if (band != generation.end()) player.Power = std::max(player.Power, DrawPower(*band));
    }
    // Newcomers are drawn from SettleRules, not GenerationRules, and restore the count the cycle
    // began with. They join after the picks, so they do not move in this cycle.
    const int64_t removed = countAtStart - static_cast<int64_t>(players_->size());
    if (removed > 0) {
        const int32_t total = TotalWeight(config_->SettleRules);
        for (int64_t i = 0; i < removed; ++i) players_->push_back(GeneratePlayer(config_->SettleRules, total));
    }
    RefreshPlaces();
}

// ---- the manager

PvpRoomManager::PvpRoomManager(std::shared_ptr<PvpNicknameManager> nicknames,
                               std::shared_ptr<Model::Configs::IConfigManager> config)
    : nicknames_(std::move(nicknames)) {
    // Only pointers to the table's rows are kept, not config itself, so the rows have to outlive
    // this manager.
    if (const auto* table = config != nullptr ? config->PvpRoomTable() : nullptr) {
        for (auto&& [key, row] : *table) rooms_.push_back(row);
    }
    std::stable_sort(rooms_.begin(), rooms_.end(),
                     [](const PvpRoomConfig* a, const PvpRoomConfig* b) { return a->MaxPoints() < b->MaxPoints(); });
}

PvpRoomManager::~PvpRoomManager() = default;

void PvpRoomManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    saveData_ = &serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()
                     ->GetRequired<PvpRoomManagerSaveData>();
    pvpRoomConfig_ = nullptr;
    // A saved key that matches no room leaves pvpRoomConfig_ null, and the first GetLeaderboard
    // then generates the room anew.
    if (const std::string key = saveData_->RoomSettingsKey.value_or(""); !key.empty()) {
        for (const auto* room : rooms_) {
            if (room->Key() == key) pvpRoomConfig_ = room;
        }
    }
    if (!saveData_->Players) saveData_->Players.emplace();
}

const PvpRoomConfig* PvpRoomManager::PvpRoomForPoints(int32_t points) const {
    // Relies on the rising order set in the constructor. The maximum is exclusive: with maxima
    // 100, 200 and 300, 100 points fall in the second room and 500 points in the last.
    for (const auto* room : rooms_) {
        if (points < room->MaxPoints()) return room;
    }
    return rooms_.empty() ? nullptr : rooms_.back();
}

void PvpRoomManager::SetNextUpdateTs() { saveData_->LastUpdateTs = clock_->NotRewoundTimestamp(); }

void PvpRoomManager::UpdateChanges() {
    if (currentLeaderboard_ == nullptr || pvpRoomConfig_ == nullptr || pvpRoomConfig_->SimulationTiming() == nullptr) {
        return;
    }
    const auto& timing = *pvpRoomConfig_->SimulationTiming();
    const int64_t now = clock_->NotRewoundTimestamp();
    int64_t cycles = 0;
    // A zero duration yields no cycles instead of a division by zero. With a duration of 60 and
    // 250 passed, 4 whole cycles are due, and a MaxCycles of 3 cuts them to 3.
    if (timing.CycleDuration() != 0) cycles = (now - saveData_->LastUpdateTs) / timing.CycleDuration();
    cycles = std::min<int64_t>(cycles, timing.MaxCycles());
    if (cycles < 1) return;
    // Moves to now even when the limit cut the count, so the cut cycles are not made up later.
    saveData_->LastUpdateTs = now;
    currentLeaderboard_->MakeSomeChanges(static_cast<int32_t>(cycles));
}

PvpRoomLeaderboard& PvpRoomManager::GetLeaderboard(const PvpRoomConfig& roomConfig) {
    if (currentLeaderboard_ != nullptr) {
        currentLeaderboard_->ValidateAndRefreshBy(roomConfig);
        UpdateChanges();
        return *currentLeaderboard_;
    }
    // The room changes the saved list itself, so every change reaches the next local save.
    auto& saved = *saveData_->Players;
    currentLeaderboard_ = std::make_unique<PvpRoomLeaderboard>(saved, nicknames_);
    if (saved.empty()) {
        // A new list starts its clock now; otherwise UpdateChanges below could run cycles for time
        // before the list existed.
        SetNextUpdateTs();
        currentLeaderboard_->GeneratePlayers(roomConfig);
    } else if (pvpRoomConfig_ != nullptr && pvpRoomConfig_->Key() == roomConfig.Key()) {
        currentLeaderboard_->RestorePlayers(roomConfig);
    } else {
        currentLeaderboard_->GeneratePlayers(roomConfig);
    }
    // Set after the comparison above, which needs the config found from the saved key, and before
    // UpdateChanges, which reads its timing from here.
    pvpRoomConfig_ = &roomConfig;
    saveData_->RoomSettingsKey = roomConfig.Key();
    UpdateChanges();
    return *currentLeaderboard_;
}

}  // namespace Client::Arena
