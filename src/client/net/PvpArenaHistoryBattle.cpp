/*
 * Derives a battle record from another, writes one out as text, and tests optional text for
 * content.
 */
#include "client/net/PvpArenaHistoryBattle.h"

#include <algorithm>
#include <cctype>

#include "base/Format.h"

namespace Client::Net {

// Delegating to the implicit copy constructor carries over every field, including ones added
// later; the body then overwrites just three, and source stays unchanged.
PvpArenaHistoryBattle::PvpArenaHistoryBattle(const PvpArenaHistoryBattle& source, int32_t userPointsChange,
                                             bool isVictory, bool isAttacker)
    : PvpArenaHistoryBattle(source) {
    UserPointsChange = userPointsChange;
    IsVictory = isVictory;
    IsAttacker = isAttacker;
}

std::string PvpArenaHistoryBattle::ToString() const {
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    // Starts as the number and is replaced when a name matches: 1 prints "SelfRevenge", while an
    // unlisted 7 prints "7".
    std::string status = std::to_string(static_cast<int32_t>(RevengeStatus));
    for (const auto& [name, value] : EnumNames(RevengeStatus)) {
        if (value == RevengeStatus) {
            status = std::string(name);
        }
    }
    return "MatchToken: " + text(MatchToken) + ", BattleId: " + text(BattleId) +
           ", BattleEndAt: " + std::to_string(BattleEndAt) + ", Power: " + std::to_string(Power) +
           ", Points: " + std::to_string(Points) + ", Nickname: " + text(Nickname) + ", Avatar: " + text(Avatar) +
           ", UserPointsChange: " + std::to_string(UserPointsChange) + ", IsVictory: " + flag(IsVictory) +
           ", RevengedBattleId: " + text(RevengedBattleId) + ", RevengeStatus: " + status +
           ", IsAttacker: " + flag(IsAttacker);
}

bool IsBlank(const std::optional<std::string>& text) {
    // An empty string is blank because all_of holds for an empty range. The unsigned char
    // parameter keeps bytes above 127 from reaching isspace as negative values, which would be
    // undefined.
    return !text.has_value() ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Client::Net
