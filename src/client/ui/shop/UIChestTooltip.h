#pragma once
// What a chest can give: a troop and a hero column, each listing the chest's rarities in
// their table order with the rarity's chance and the names of its units. Hides itself on a
// touch that begins outside it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "meta/economy/ChestProbability.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class HeroChestConfig;
class RarityConfig;
class RewardChestConfig;
class TroopChestConfig;
}  // namespace Model::Configs
namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIChestRarityEntry final : public Platform::Component {
public:
    UIChestRarityEntry();
    ~UIChestRarityEntry() override;

    void SetContent(const Model::Configs::RarityConfig& rarity, float chance,
                    const std::vector<std::string>& squadNames);

    // "rare" -> "Rare_Name"; a one-letter key keeps its case.
    static std::string RarityNameKey(const std::string& rarityKey);
    // chance x 100 in single precision, halves to the even neighbour, then "%".
    static std::string ChanceText(float chance);

    static const Platform::SerializedMembers<UIChestRarityEntry>& Serialized();

private:
    std::weak_ptr<Platform::Label> rarityText_;
    std::weak_ptr<Platform::Label> chanceText_;
    std::weak_ptr<Platform::Label> squadsText_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIChestRarityEntry, "Client.UIChestRarityEntry")

namespace Client {

class UIChestTooltip final : public UIBase {
public:
    static constexpr const char* DefaultCaptionRoot1 = "Troops_Page_Name";
    static constexpr const char* DefaultCaptionRoot2 = "Heroes_Page_Name";

    using TroopAnalysis = Meta::Managers::ChestProbability<Meta::Managers::TroopsProbability>;
    using HeroAnalysis = Meta::Managers::ChestProbability<Meta::Managers::HeroProbability>;

    UIChestTooltip();
    ~UIChestTooltip() override;

    // Troops and heroes of a reward chest, each column by its weight's share.
    void SetContent(const Model::Configs::RewardChestConfig& rewardChest);
    // Troops only.
    void SetContent(const Model::Configs::TroopChestConfig& troopChest);
    // Two troop chests side by side under a header.
    void SetContent(const std::string& headerCaption,
                    const Model::Configs::TroopChestConfig& troopChestConfig1,
                    const Model::Configs::TroopChestConfig& troopChestConfig2);
    // The reward chest's look over analyses already made; a column whose weight is not above 0
    // takes no analysis.
    void SetContent(int32_t troopWeight, const TroopAnalysis* troopAnalysis, int32_t heroWeight,
                    const HeroAnalysis* heroAnalysis);

    // The entries now shown in a column (1 or 2), in order.
    std::vector<std::shared_ptr<UIChestRarityEntry>> Entries(int32_t column) const;

    static const Platform::SerializedMembers<UIChestTooltip>& Serialized();

protected:
    void Update() override;

private:
    template <class T, class NameOf>
    void FillColumn(Platform::SceneNode* container, const Meta::Managers::ChestProbability<T>& analysis,
                    const NameOf& nameOf, float factor);
    void ShowColumns(bool header, bool first, bool second);
    void SetCaption(const std::weak_ptr<Platform::Label>& caption, const std::string& key);
    const std::vector<const Model::Configs::RarityConfig*>& RaritySorted();
    ComponentObjectPool<UIChestRarityEntry>& Pool();
    static TroopAnalysis AnalyzeTroops(const Model::Configs::TroopChestConfig& chest);
    static HeroAnalysis AnalyzeHeroes(const Model::Configs::HeroChestConfig& chest);

    std::shared_ptr<const Platform::NodeTemplate> entryTemplate_;
    Platform::NodeHandle verticalLine_;
    Platform::NodeHandle objectHeader_;
    std::weak_ptr<Platform::Label> captionHeader_;
    std::weak_ptr<Platform::RectTransform> transformTip_;
    std::weak_ptr<Platform::Label> rootCaption1_;
    Platform::NodeHandle rootObject1_;
    Platform::NodeHandle rootContainer1_;
    Platform::NodeHandle rootObject2_;
    std::weak_ptr<Platform::Label> rootCaption2_;
    Platform::NodeHandle rootContainer2_;

    std::set<std::string> hashSetOfStrings_;
    std::vector<const Model::Configs::RarityConfig*> raritySorted_;
    bool raritySortedBuilt_ = false;
    std::unique_ptr<ComponentObjectPool<UIChestRarityEntry>> pool_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIChestTooltip, "Client.UIChestTooltip")
