#pragma once
// The two-level weight tree of a chest: its rarities with their weights and, inside each, the
// troops or heroes that can drop with theirs. Built afresh from the drop tables before every
// roll and every display of chances; never cached, since the standard rule reads the
// player's collection.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Model::Configs {
class HeroChestConfig;
class HeroConfig;
class RarityConfig;
class TroopChestConfig;
class TroopsConfig;
class TroopsDropSetNestedConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class IHasWeight {
public:
    virtual ~IHasWeight() = default;
    virtual int32_t Weight() const = 0;
};

class TroopsProbability : public IHasWeight {
public:
    TroopsProbability(const Model::Configs::TroopsConfig* troopsConfig, int32_t stars, int32_t weight)
        : troopsConfig_(troopsConfig), stars_(stars), weight_(weight) {}

    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    int32_t Stars() const { return stars_; }
    int32_t Weight() const override { return weight_; }

private:
    const Model::Configs::TroopsConfig* troopsConfig_;
    int32_t stars_;
    int32_t weight_;
};

class HeroProbability : public IHasWeight {
public:
    HeroProbability(const Model::Configs::HeroConfig* heroConfig, int32_t weight)
        : heroConfig_(heroConfig), weight_(weight) {}

    const Model::Configs::HeroConfig* HeroConfig() const { return heroConfig_; }
    int32_t Weight() const override { return weight_; }

private:
    const Model::Configs::HeroConfig* heroConfig_;
    int32_t weight_;
};

template <class T>
class RarityProbability : public IHasWeight {
public:
    RarityProbability(const Model::Configs::RarityConfig* rarityConfig, int32_t weight)
        : rarityConfig_(rarityConfig), weight_(weight) {}

    const Model::Configs::RarityConfig* RarityConfig() const { return rarityConfig_; }
    int32_t Weight() const override { return weight_; }
    void SetWeight(int32_t weight) { weight_ = weight; }
    int32_t TotalWeight() const { return totalWeight_; }
    void SetTotalWeight(int32_t totalWeight) { totalWeight_ = totalWeight; }

    std::vector<T> Probabilities;

private:
    const Model::Configs::RarityConfig* rarityConfig_;
    int32_t weight_;
    int32_t totalWeight_ = 0;
};

template <class T>
class ChestProbability {
public:
    // Drops what can't drop: items below weight 1, then rarities left without weight.
    explicit ChestProbability(std::vector<RarityProbability<T>> rarities) : Probabilities(std::move(rarities)) {
        for (auto& rarity : Probabilities) {
            RemoveZeroWeight(rarity.Probabilities);
            rarity.SetTotalWeight(CalculateTotalWeight(rarity.Probabilities));
            if (rarity.TotalWeight() <= 0) rarity.SetWeight(0);
        }
        RemoveZeroWeight(Probabilities);
        TotalWeight = CalculateTotalWeight(Probabilities);
    }

    // Plain 32-bit sums: they wrap as the data's own sums do.
    template <class TItem>
    static int32_t CalculateTotalWeight(const std::vector<TItem>& items) {
        uint32_t sum = 0;
        for (const auto& item : items) sum += static_cast<uint32_t>(item.Weight());
        return static_cast<int32_t>(sum);
    }

    // From the end, so the survivors keep their order.
    template <class TItem>
    static void RemoveZeroWeight(std::vector<TItem>& items) {
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i].Weight() < 1) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    bool IsEmpty() const { return Probabilities.empty(); }

    int32_t TotalWeight = 0;
    std::vector<RarityProbability<T>> Probabilities;
};

template <class TChest, class TItem>
class IChestAnalyzer {
public:
    virtual ~IChestAnalyzer() = default;
    virtual ChestProbability<TItem> Analyze(const TChest& chest) const = 0;
};

// The item rule turns one drop-set entry into a weighted troop; the kinds of chest differ there.
class TroopChestAnalyzer final : public IChestAnalyzer<Model::Configs::TroopChestConfig, TroopsProbability> {
public:
    using CreateTroopsProbability = std::function<TroopsProbability(const Model::Configs::TroopsDropSetNestedConfig&)>;

    explicit TroopChestAnalyzer(CreateTroopsProbability itemRule) : itemRule_(std::move(itemRule)) {}

    ChestProbability<TroopsProbability> Analyze(const Model::Configs::TroopChestConfig& chest) const override;

private:
    CreateTroopsProbability itemRule_;
};

class HeroChestAnalyzer final : public IChestAnalyzer<Model::Configs::HeroChestConfig, HeroProbability> {
public:
    ChestProbability<HeroProbability> Analyze(const Model::Configs::HeroChestConfig& chest) const override;
};

}  // namespace Meta::Managers
