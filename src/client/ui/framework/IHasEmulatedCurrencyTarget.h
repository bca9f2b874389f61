#pragma once
// A window, page or offer view with a reward counter of its own: icons for its keys land on
// its rectangle instead of the currency bar.

#include <memory>
#include <optional>
#include <string>

namespace Model::Configs {
class IConfigManager;
}
namespace Platform {
class RectTransform;
}

namespace Client {

class IHasEmulatedCurrencyTarget {
public:
    virtual ~IHasEmulatedCurrencyTarget();
    virtual std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) = 0;
    // Once per landing icon; the pass-points and arena-rating flights give no key.
    virtual void OnPieceCompleted(const std::optional<std::string>& key) = 0;
};

class EmulatingTargetConstants {
public:
    static constexpr const char* BattlePassPoints = "battle_pass_points";
    static constexpr const char* BattlePassArenaPoints = "battle_pass_arena_points";
    static constexpr const char* ArenaRating = "arena_rating";
    static constexpr const char* RouletteSpins = "roulette_spins";
    static constexpr const char* BadgesX2 = "badgesX2";
    static constexpr const char* LibraryKeys = "library_key";
    static constexpr const char* TalentSpheres = "talent_spheres";

    // The key of a pass type of the alias row; another type fails with ArgumentException.
    static std::string GetFromBattlePassType(Model::Configs::IConfigManager& configs,
                                             const std::string& passType);
    // Over the registered config manager.
    static std::string GetFromBattlePassType(const std::string& passType);
};

}  // namespace Client
