#pragma once
// The name, avatar and power with which a battle report labels one side.

#include <cstdint>
#include <optional>
#include <string>

namespace Battle {

class BattleReportSessionPlayer {
public:
    BattleReportSessionPlayer(std::optional<std::string> name, std::optional<std::string> avatarId, int32_t power)
        : Name(std::move(name)), AvatarId(std::move(avatarId)), Power(power) {}

    // No name, no avatar (absent or empty) and no power.
    bool IsEmpty() const {
        return (!Name || Name->empty()) && (!AvatarId || AvatarId->empty()) && Power == 0;
    }

    // Strings compared ordinally; an absent string equals only an absent one.
    friend bool operator==(const BattleReportSessionPlayer&, const BattleReportSessionPlayer&) = default;

    // ((h(Name) * 397) ^ h(AvatarId)) * 397 ^ Power in wrapping 32-bit arithmetic, h being the
    // formation's deterministic string hash (0 for an absent string), so it is the same on
    // every device and the server.
    int32_t GetHashCode() const;

    std::optional<std::string> Name;
    std::optional<std::string> AvatarId;
    int32_t Power = 0;
};

}  // namespace Battle
