#pragma once
// What a chest roll hands its result to, and the two processors that keep the rolled troops of
// the pick-a-card chests as cards on the table.

#include <cstdint>
#include <vector>

#include "config/economy/CurrencyPrice.h"

namespace Model::Configs {
class HeroConfig;
class TroopsConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class IBoxTroopsRewardProcessor {
public:
    virtual ~IBoxTroopsRewardProcessor() = default;
    virtual void AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) = 0;
    // The price of taking card number option.
    virtual Model::Configs::CurrencyPrice GetPickPrice(int32_t option) = 0;
};

class IBoxHeroRewardProcessor {
public:
    virtual ~IBoxHeroRewardProcessor() = default;
    virtual void AddHero(const Model::Configs::HeroConfig& heroConfig) = 0;
};

// The troop's level row for that star count; GameDesignException when the troop has none.
const Model::Configs::TroopsLevelConfig& LevelForStars(const Model::Configs::TroopsConfig& troop, int32_t stars);

// The free card: while exactly three are on the table, or past the end of the list; every
// other card costs its row's lucky-time price.
Model::Configs::CurrencyPrice PickPrice(const std::vector<const Model::Configs::TroopsLevelConfig*>& dropList,
                                        int32_t option);

class CommonChestProcessor final : public IBoxTroopsRewardProcessor {
public:
    explicit CommonChestProcessor(bool allowDuplicates) : allowDuplicates_(allowDuplicates) {}

    void AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) override;
    // Only lists the card; the chest service grants it when picked.
    void AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig);
    Model::Configs::CurrencyPrice GetPickPrice(int32_t option) override { return PickPrice(DropList, option); }
    bool WasDropped(const Model::Configs::TroopsConfig& troopsConfig) const;
    void Reset() { DropList.clear(); }

    int32_t TotalNumber() const { return static_cast<int32_t>(DropList.size()); }
    // The count always follows the list.
    void SetTotalNumber(int32_t) {}

    std::vector<const Model::Configs::TroopsLevelConfig*> DropList;

private:
    bool allowDuplicates_;
};

class LuckyChestProcessor final : public IBoxTroopsRewardProcessor {
public:
    void AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) override;
    void AddTroops(const Model::Configs::TroopsLevelConfig& troopsLevelConfig);
    Model::Configs::CurrencyPrice GetPickPrice(int32_t option) override { return PickPrice(DropList, option); }
    bool WasDropped(const Model::Configs::TroopsConfig& troopsConfig) const;
    void Reset() {
        DropList.clear();
        TotalNumber = 0;
    }

    std::vector<const Model::Configs::TroopsLevelConfig*> DropList;
    // How many cards the last open rolled; a pick does not lower it.
    int32_t TotalNumber = 0;
};

}  // namespace Meta::Managers
