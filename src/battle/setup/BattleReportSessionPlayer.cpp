/*
 * Hashes a report label so that labels that compare equal get equal hashes.
 */
#include "battle/setup/BattleReportSessionPlayer.h"

#include "records/modes/PvpFormationSquad.h"

namespace Battle {

namespace {

uint32_t StringHash(const std::optional<std::string>& value) {
    return static_cast<uint32_t>(Meta::Modes::PvpFormationSquad::GetHashCode(
        value ? std::optional<std::string_view>(*value) : std::nullopt));
}

}  // namespace

int32_t BattleReportSessionPlayer::GetHashCode() const {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined; only the
    // result becomes signed.
    uint32_t hash = StringHash(Name) * 397U;
    hash ^= StringHash(AvatarId);
    hash = hash * 397U ^ static_cast<uint32_t>(Power);
    return static_cast<int32_t>(hash);
}

}  // namespace Battle
