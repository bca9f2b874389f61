/*
 * Describes an arena battle as a plain record that can be read by field name. Fields() ties each
 * name to its member, and EnumNames supplies the names of the revenge status. After reading,
 * callers can test the record with IsValid, change its revenge state through the setters, or
 * derive a copy with a different player's side.
 */
#pragma once
// One battle of the player's arena history, as the arena replies carry it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client::Net {

enum class RevengeStatus : int32_t {
    Available = 0,
    SelfRevenge = 1,
    RequestedClanHelp = 2,
};

// The unnamed parameter only selects the overload by type, and its value is ignored. A status
// added to the enum needs an entry here too, or ToString shows its number.
constexpr auto EnumNames(RevengeStatus) {
    return std::array{std::pair{std::string_view("Available"), RevengeStatus::Available},
                      std::pair{std::string_view("SelfRevenge"), RevengeStatus::SelfRevenge},
                      std::pair{std::string_view("RequestedClanHelp"), RevengeStatus::RequestedClanHelp}};
}

struct PvpArenaHistoryBattle {
    // May be none or, after ClearMatchToken, an empty string; IsBlank covers both.
    std::optional<std::string> MatchToken;
    std::optional<std::string> BattleId;
    int32_t BattleEndAt = 0;
    int32_t Power = 0;
    int32_t Points = 0;
    std::optional<std::string> Nickname;
    std::optional<std::string> Avatar;
    int32_t UserPointsChange = 0;
    bool IsVictory = false;
    std::optional<std::string> RevengedBattleId;
    // The member shares its type's name and hides it within the struct, so the type is written in
    // full here and in the setter.
    Client::Net::RevengeStatus RevengeStatus = Client::Net::RevengeStatus::Available;
    bool IsAttacker = false;

    // Has to be declared because the constructor below suppresses the implicit one. That
    // constructor takes four arguments and is no copy constructor, so plain copying still works.
    PvpArenaHistoryBattle() = default;
    // Every field of source, then the player's side of the battle replaced.
    PvpArenaHistoryBattle(const PvpArenaHistoryBattle& source, int32_t userPointsChange, bool isVictory,
                          bool isAttacker);

    // An avenged battle cannot be avenged again.
    void ClearMatchToken() { MatchToken = std::string(); }
    void SetRevengeStatus(Client::Net::RevengeStatus status) { RevengeStatus = status; }
    // Looks at the id alone; the other fields may be none or zero in a valid battle.
    bool IsValid() const { return BattleId.has_value() && !BattleId->empty(); }
    // "MatchToken: ..., BattleId: ..." over the twelve fields.
    std::string ToString() const;

    // The names are separate strings, so renaming a member leaves the name it is read by
    // unchanged. A new member takes part only once it is listed here, and ToString needs its own
    // addition.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("MatchToken", &PvpArenaHistoryBattle::MatchToken),
                               Reader::Field("BattleId", &PvpArenaHistoryBattle::BattleId),
                               Reader::Field("BattleEndAt", &PvpArenaHistoryBattle::BattleEndAt),
                               Reader::Field("Power", &PvpArenaHistoryBattle::Power),
                               Reader::Field("Points", &PvpArenaHistoryBattle::Points),
                               Reader::Field("Nickname", &PvpArenaHistoryBattle::Nickname),
                               Reader::Field("Avatar", &PvpArenaHistoryBattle::Avatar),
                               Reader::Field("UserPointsChange", &PvpArenaHistoryBattle::UserPointsChange),
                               Reader::Field("IsVictory", &PvpArenaHistoryBattle::IsVictory),
                               Reader::Field("RevengedBattleId", &PvpArenaHistoryBattle::RevengedBattleId),
                               Reader::Field("RevengeStatus", &PvpArenaHistoryBattle::RevengeStatus),
                               Reader::Field("IsAttacker", &PvpArenaHistoryBattle::IsAttacker));
    }
};

// None, empty or only whitespace.
bool IsBlank(const std::optional<std::string>& text);

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::PvpArenaHistoryBattle, "Client.Net.PvpArenaHistoryBattle")
