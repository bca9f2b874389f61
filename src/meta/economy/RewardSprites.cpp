/*
 * Builds a lookup from reward kind to icon once, out of the config table, and answers queries from
 * it. Initialize turns each row's text key into a kind by name and stops with an exception at the
 * first unknown or repeated one. Lookups before Initialize find an empty map and return null.
 */
#include "meta/economy/RewardSprites.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/RewardSpriteConfig.h"
#include "meta/economy/ServiceRequire.h"

namespace Meta::Managers {

using Modes::MatchRewardType;

namespace {

// The array size is fixed at nine, so a new kind needs both a row here and a larger count; without
// a row its key is rejected by ParseKind.
constexpr std::array<std::pair<std::string_view, MatchRewardType>, 9> kNames{{
    {"None", MatchRewardType::None},
    {"TroopsChest", MatchRewardType::TroopsChest},
    {"Money", MatchRewardType::Money},
    {"HeroChest", MatchRewardType::HeroChest},
    {"Crystals", MatchRewardType::Crystals},
    {"OnlineRating", MatchRewardType::OnlineRating},
    {"HuntMedal", MatchRewardType::HuntMedal},
    {"BattlePassPoints", MatchRewardType::BattlePassPoints},
    {"BattlePassArenaPoints", MatchRewardType::BattlePassArenaPoints},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast to unsigned char is required: std::tolower has undefined behaviour for negative
        // values other than EOF, which a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Matches whole names only: "money" gives Money, while "Mon" or a number in text form throws.
MatchRewardType ParseKind(const std::string& key) {
    for (const auto& [name, kind] : kNames) {
        if (SameIgnoringCase(name, key)) return kind;
    }
    throw Ember::ArgumentException(
        Ember::Format("Requested value '{0}' was not found.", key));
}

}  // namespace

void RewardSprites::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto configManager = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    for (auto&& entry : *configManager->RewardSpriteTable()) {
        const MatchRewardType kind = ParseKind(entry.second->Key());
        // emplace leaves an existing entry alone and reports false, which is how two spellings
        // such as "Money" and "MONEY" are caught as one kind.
        if (!sprites_.emplace(kind, entry.second->IconRef()).second) {
            throw Ember::ArgumentException(Ember::Format(
                "An item with the same key has already been added. Key: {0}", entry.second->Key()));
        }
    }
}

Model::Configs::ResourceBundleSpriteConfig* RewardSprites::GetRewardSprite(MatchRewardType matchRewardType) const {
    const auto it = sprites_.find(matchRewardType);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace Meta::Managers
