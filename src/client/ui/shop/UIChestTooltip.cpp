/*
 * Shows what a chest can contain as one or two columns of rarity lines, each with a chance and the
 * unit names. Every SetContent overload follows the same path: it chooses the visible columns,
 * returns all pooled lines, then lets FillColumn turn a probability analysis into lines. The
 * analyses come from BoxesRewardController, and the order of the lines from the config's rarity
 * table. The pool and the sorted rarity list are built on first use and then kept. Update hides
 * the tooltip according to where the player clicks.
 */
#include "client/ui/shop/UIChestTooltip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIHelper.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/BoxesRewardController.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

// Gives an empty string for a missing unit or name reference, so the column lambdas need no checks
// of their own.
std::string UnitName(const Model::Configs::IUnit* unit) {
    if (unit == nullptr || unit->NameRef() == nullptr)
        return {};
    return unit->NameRef()->Value();
}

}  // namespace

UIChestRarityEntry::UIChestRarityEntry() = default;
UIChestRarityEntry::~UIChestRarityEntry() = default;

std::string UIChestRarityEntry::RarityNameKey(const std::string& rarityKey) {
    std::string name = rarityKey;
    // A key such as "epic" becomes "Epic_Name"; a key of one character keeps its case. The cast to
    // unsigned char is needed because toupper is undefined for negative values other than EOF.
    if (name.size() > 1)
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "_Name";
}

std::string UIChestRarityEntry::ChanceText(float chance) {
    // The default rounding mode sends halves to the even neighbour.
    const float percent = std::nearbyint(chance * 100.0f);
    // 0.125 gives 12.5 and reads "12%", while 0.375 gives 37.5 and reads "38%". A chance below
    // half a percent reads "0%".
    return Ember::Format("{0}%", static_cast<int64_t>(percent));
}

void UIChestRarityEntry::SetContent(const Model::Configs::RarityConfig& rarity, float chance,
                                    const std::vector<std::string>& squadNames) {
    auto rarityLabel = rarityText_.lock();
    auto chanceLabel = chanceText_.lock();
    if (rarityLabel)
        rarityLabel->SetText(Localization::Get(RarityNameKey(rarity.Key())));
    if (chanceLabel)
        chanceLabel->SetText(ChanceText(chance));
    // Unlike UIRarityEntry, these lines use the rarity's second text colour. Without an entry the
    // labels keep their colour.
    if (const Rarity* info = RarityInfo::Instance()->GetRarity(&rarity)) {
        if (rarityLabel)
            rarityLabel->SetColor(info->TextColor2);
        if (chanceLabel)
            chanceLabel->SetColor(info->TextColor2);
    }
    if (auto label = squadsText_.lock()) {
        std::string joined;
        for (size_t i = 0; i < squadNames.size(); ++i) {
            // The separator goes in front of each name but the first, so two names read "A/B" and
            // an empty list clears the label.
            if (i > 0)
                joined += "/";
            joined += squadNames[i];
        }
        label->SetText(joined);
    }
}

const Platform::SerializedMembers<UIChestRarityEntry>& UIChestRarityEntry::Serialized() {
    using M = Platform::SerializedMembers<UIChestRarityEntry>;
    static const M members{M::Member<&UIChestRarityEntry::rarityText_>("_rarityText"),
                           M::Member<&UIChestRarityEntry::chanceText_>("_chanceText"),
                           M::Member<&UIChestRarityEntry::squadsText_>("_squadsText")};
    return members;
}

// Asks the base for the Update callback, which this view needs to notice clicks.
UIChestTooltip::UIChestTooltip() : UIBase(Platform::ComponentUpdates::Update) {}
UIChestTooltip::~UIChestTooltip() = default;

void UIChestTooltip::Update() {
    auto rect = transformTip_.lock();
    // Without an authored tip area the tooltip's own rectangle is tested. If there is none either,
    // the tooltip stays open.
    if (!rect)
        rect = Node() != nullptr ? Node()->GetComponent<Platform::RectTransform>() : nullptr;
    if (rect && !UIHelper::IsClickInRectangle(*rect))
        SetVisibility(false);
}

// The controller is used without a null check, so it must be registered before a tooltip is filled
// from a chest config.
UIChestTooltip::TroopAnalysis UIChestTooltip::AnalyzeTroops(const Model::Configs::TroopChestConfig& chest) {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::BoxesRewardController>()->Analyze(chest);
}

UIChestTooltip::HeroAnalysis UIChestTooltip::AnalyzeHeroes(const Model::Configs::HeroChestConfig& chest) {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::BoxesRewardController>()->Analyze(chest);
}

void UIChestTooltip::SetContent(const Model::Configs::RewardChestConfig& rewardChest) {
    // The optionals own the analyses until this method returns, which keeps the pointers passed to
    // the other overload valid while it runs.
    std::optional<TroopAnalysis> troops;
    std::optional<HeroAnalysis> heroes;
    if (rewardChest.TroopChestWeight() > 0 && rewardChest.TroopChestIdRef() != nullptr) {
        troops.emplace(AnalyzeTroops(*rewardChest.TroopChestIdRef()));
    }
    if (rewardChest.HeroChestWeight() > 0 && rewardChest.HeroChestIdRef() != nullptr) {
        heroes.emplace(AnalyzeHeroes(*rewardChest.HeroChestIdRef()));
    }
    // The weights are passed on even where no analysis was made. A column with a positive weight
    // but no chest config is therefore shown with its caption and no lines, and its weight still
    // counts in the total.
    SetContent(rewardChest.TroopChestWeight(), troops ? &*troops : nullptr, rewardChest.HeroChestWeight(),
               heroes ? &*heroes : nullptr);
}

void UIChestTooltip::SetContent(int32_t troopWeight, const TroopAnalysis* troopAnalysis, int32_t heroWeight,
                                const HeroAnalysis* heroAnalysis) {
    ShowColumns(false, troopWeight > 0, heroWeight > 0);
    // Done once, before either column is filled. Releasing inside FillColumn would take back the
    // lines of the first column while the second is being built.
    Pool().ReleaseAll();
    const float total = static_cast<float>(heroWeight + troopWeight);
    SetCaption(rootCaption1_, DefaultCaptionRoot1);
    // Each division by total sits behind a check for a positive weight, so two weights of 0 just
    // hide both columns. Weights of 3 for troops and 1 for heroes scale the columns by 0.75 and
    // 0.25.
    if (troopWeight > 0 && troopAnalysis != nullptr) {
        FillColumn(
            rootContainer1_.Get(), *troopAnalysis,
            [](const Meta::Managers::TroopsProbability& p) { return UnitName(p.TroopsConfig()); },
            static_cast<float>(troopWeight) / total);
    }
    SetCaption(rootCaption2_, DefaultCaptionRoot2);
    if (heroWeight > 0 && heroAnalysis != nullptr) {
        FillColumn(
            rootContainer2_.Get(), *heroAnalysis,
            [](const Meta::Managers::HeroProbability& p) { return UnitName(p.HeroConfig()); },
            static_cast<float>(heroWeight) / total);
    }
}

void UIChestTooltip::SetContent(const Model::Configs::TroopChestConfig& troopChest) {
    ShowColumns(false, true, false);
    Pool().ReleaseAll();
    SetCaption(rootCaption1_, DefaultCaptionRoot1);
    // The factor of 0 means no scaling: with a single chest the chances are already those of the
    // whole.
    FillColumn(
        rootContainer1_.Get(), AnalyzeTroops(troopChest),
        [](const Meta::Managers::TroopsProbability& p) { return UnitName(p.TroopsConfig()); }, 0.0f);
}

void UIChestTooltip::SetContent(const std::string& headerCaption,
                                const Model::Configs::TroopChestConfig& troopChestConfig1,
                                const Model::Configs::TroopChestConfig& troopChestConfig2) {
    // An empty caption hides the header and leaves its label untouched.
    ShowColumns(!headerCaption.empty(), true, true);
    if (auto label = captionHeader_.lock(); label && !headerCaption.empty())
        label->SetText(headerCaption);
    Pool().ReleaseAll();
    NodeActivation::SetActive(rootCaption1_, false);
    NodeActivation::SetActive(rootCaption2_, false);
    const auto name = [](const Meta::Managers::TroopsProbability& p) { return UnitName(p.TroopsConfig()); };
    // Both factors are 0, so each column gives the chances within its own chest and the two are
    // not weighed against each other.
    FillColumn(rootContainer1_.Get(), AnalyzeTroops(troopChestConfig1), name, 0.0f);
    FillColumn(rootContainer2_.Get(), AnalyzeTroops(troopChestConfig2), name, 0.0f);
}

void UIChestTooltip::ShowColumns(bool header, bool first, bool second) {
    NodeActivation::SetActive(objectHeader_, header);
    NodeActivation::SetActive(rootObject1_, first);
    NodeActivation::SetActive(rootObject2_, second);
    // The divider makes sense only between two visible columns.
    NodeActivation::SetActive(verticalLine_, first && second);
}

void UIChestTooltip::SetCaption(const std::weak_ptr<Platform::Label>& caption, const std::string& key) {
    if (auto label = caption.lock())
        label->SetText(Localization::Get(key));
}

// The definition stands in this source file, so the template can be instantiated only from here.
// The name lambda lets the same code serve troop and hero analyses, and a factor of 0 leaves the
// chances unscaled.
template <class T, class NameOf>
void UIChestTooltip::FillColumn(Platform::SceneNode* container,
                                const Meta::Managers::ChestProbability<T>& analysis, const NameOf& nameOf,
                                float factor) {
    // An analysis without entries hides the whole tooltip, not just this column.
    if (analysis.Probabilities.empty()) {
        Platform::Engine::Current()->LogError("There are no rarities to show.");
        SetVisibility(false);
        return;
    }
    // Walking the sorted table fixes the order of the lines. Entries are matched to it by pointer,
    // so a rarity that is not in the table gets no line.
    for (const auto* rarity : RaritySorted()) {
        int32_t sum = 0;
        bool any = false;
        // The set is a member shared by all lines, so it must be emptied for each rarity or names
        // would carry over from the one before. A name that occurs in several entries is listed
        // once.
        hashSetOfStrings_.clear();
        for (const auto& entry : analysis.Probabilities) {
            if (entry.RarityConfig() != rarity)
                continue;
            any = true;
            sum += entry.Weight();
            // Byte order of the UTF-8 names.
            for (const auto& item : entry.Probabilities)
                hashSetOfStrings_.insert(nameOf(item));
        }
        // Tested by a flag and not by the sum, so a rarity whose entries weigh 0 still gets its
        // line.
        if (!any)
            continue;
        auto line = Pool().Get();
        // Both sides are cast because integer division would give 0. Weights of 10 and 20 out of
        // 120 make 0.25, and a factor of 0.5 turns that into 0.125, shown as "12%".
        float chance = static_cast<float>(sum) / static_cast<float>(analysis.TotalWeight);
        if (factor > 0.0f)
            chance *= factor;
        const std::vector<std::string> names(hashSetOfStrings_.begin(), hashSetOfStrings_.end());
        line->SetContent(*rarity, chance, names);
        if (auto* node = line->Node(); node != nullptr && container != nullptr) {
            // The pool creates lines under the tooltip's own node and may hand out one used in the
            // other column, so the parent is set each time. Scale and position are reset
            // afterwards, relative to the new parent.
            Platform::Engine::Current()->SetParent(*node, container, false);
            node->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            node->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
}

const std::vector<const Model::Configs::RarityConfig*>& UIChestTooltip::RaritySorted() {
    if (!raritySortedBuilt_) {
        // Raised before the lookup, so the list is built once and kept even when it comes out
        // empty. The pointers belong to the config table, which must outlive the tooltip's use of
        // them.
        raritySortedBuilt_ = true;
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        if (configs && configs->RarityTable() != nullptr) {
            for (auto&& entry : *configs->RarityTable())
                raritySorted_.push_back(entry.second);
        }
        // Rarities with the same Order keep the sequence of the table.
        std::stable_sort(raritySorted_.begin(), raritySorted_.end(),
                         [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    }
    return raritySorted_;
}

ComponentObjectPool<UIChestRarityEntry>& UIChestTooltip::Pool() {
    // Created on first use, when the node and the line template must already be in place. The
    // factory captures copies of both handles instead of this.
    if (!pool_) {
        auto original = entryTemplate_;
        auto parent = Node() != nullptr ? Node()->Handle() : Platform::NodeHandle();
        pool_ = std::make_unique<ComponentObjectPool<UIChestRarityEntry>>([original, parent] {
            auto& node = Platform::Engine::Current()->Instantiate(*original, parent.Get());
            return node.GetComponent<UIChestRarityEntry>();
        });
    }
    return *pool_;
}

std::vector<std::shared_ptr<UIChestRarityEntry>> UIChestTooltip::Entries(int32_t column) const {
    std::vector<std::shared_ptr<UIChestRarityEntry>> found;
    // Column 1 selects the first container, and any other number the second.
    auto* container = (column == 1 ? rootContainer1_ : rootContainer2_).Get();
    if (container == nullptr)
        return found;
    for (const auto& child : container->Children()) {
        // Inactive children are passed over, so the result holds the active lines in child order.
        if (!child->ActiveSelf())
            continue;
        if (auto entry = child->GetComponent<UIChestRarityEntry>())
            found.push_back(entry);
    }
    return found;
}

const Platform::SerializedMembers<UIChestTooltip>& UIChestTooltip::Serialized() {
    using M = Platform::SerializedMembers<UIChestTooltip>;
    static const M members{M::Member<&UIChestTooltip::entryTemplate_>("_entryTemplate"),
                           M::Member<&UIChestTooltip::verticalLine_>("_verticalLine"),
                           M::Member<&UIChestTooltip::objectHeader_>("_objectHeader"),
                           M::Member<&UIChestTooltip::captionHeader_>("_captionHeader"),
                           M::Member<&UIChestTooltip::transformTip_>("_transformTip"),
                           M::Member<&UIChestTooltip::rootCaption1_>("_rootCaption1"),
                           M::Member<&UIChestTooltip::rootObject1_>("_rootObject1"),
                           M::Member<&UIChestTooltip::rootContainer1_>("_rootContainer1"),
                           M::Member<&UIChestTooltip::rootObject2_>("_rootObject2"),
                           M::Member<&UIChestTooltip::rootCaption2_>("_rootCaption2"),
                           M::Member<&UIChestTooltip::rootContainer2_>("_rootContainer2")};
    return members;
}

}  // namespace Client
