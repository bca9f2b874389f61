#pragma once
// Shared data documents as files: <root>/<key>.json and <root>/<group>/<key>.json. Keys and
// groups come from data rows and battle records, so only plain names are accepted.

#include <string>

#include "battle/content/IBattleConfigManagerDataProvider.h"

namespace Battle {

class BattleConfigManagerFileDataProvider final : public IBattleConfigManagerDataProvider {
public:
    explicit BattleConfigManagerFileDataProvider(std::string pathRoot) : pathRoot_(std::move(pathRoot)) {}

    // The whole file; ArgumentException for a key that is not a plain name, and
    // InvalidOperationException when the file cannot be read.
    std::string Get(const std::string& key) override;
    std::string Get(const std::string& group, const std::string& key) override;

    const std::string& PathRoot() const { return pathRoot_; }

private:
    std::string pathRoot_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleConfigManagerFileDataProvider, "Battle.BattleConfigManagerFileDataProvider")
