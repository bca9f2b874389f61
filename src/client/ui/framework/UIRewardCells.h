/*
 * Declares view components that are wired either from serialized layout fields or in code through
 * SetParts, and then filled by their SetContent methods. They do not own the labels, images and
 * nested views they write to: these are weak pointers or node handles that may be empty at any
 * time. Config rows are passed as plain pointers, and the price tag keeps one between calls. The
 * exception in ownership is the battle-result list, which owns its pool of cells. The pool type
 * and the nested views are only declared here, so code that uses their members needs their own
 * headers.
 */
#pragma once
// The cells that show what the player gets or pays: the amount-and-icon cell with its short
// form above a threshold, the plain amount label, the general reward cell (a currency, a
// squad or a chest, drawn by the reward rows), the battle-result cells and their list, and
// the price tag.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIBase.h"
#include "config/economy/IUIReward.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MatchReward.h"

namespace Model::Configs {
class CurrencyConfig;
class IRewardBattlePass;
class ResourceRewardConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class AbstractUISquadView;
class UICurrencyReward;
class UISquadView;
class UISquadViewSimple;
template <typename T>
class ComponentObjectPoolSceneNode;

// An icon and an amount, shortened above the threshold.
class UIBaseReward : public UIBase {
public:
    // Shared with UIAmount, so both kinds of label start shortening at the same number unless
    // their own field is changed.
    static constexpr int32_t DefaultAmountForShort = 99999;

    UIBaseReward();
    ~UIBaseReward() override;

    void SetParts(const std::shared_ptr<Platform::Image>& imageIcon, const std::shared_ptr<Platform::Label>& captionAmount);
    void SetAmount(int32_t count);
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite);
    // Null when the label was never set or no longer exists, so callers must test the result. The
    // returned pointer keeps the label alive while it is held.
    std::shared_ptr<Platform::Label> GetCaptionAmount() const { return captionAmount_.lock(); }
    std::shared_ptr<Platform::Image> GetImageIcon() const { return imageIcon_.lock(); }
    // Affects the next SetAmount only; text already on screen is not formatted again.
    void SetAmountForShort(int32_t amountForShort) { amountForShort_ = amountForShort; }

    static const Platform::SerializedMembers<UIBaseReward>& Serialized();

protected:
    // Takes the concrete cell type, so that a derived cell's table describes that type and not the
    // base.
    template <typename T>
    static const Platform::SerializedMembers<T>& Members();

    std::weak_ptr<Platform::Image> imageIcon_;
    std::weak_ptr<Platform::Label> captionAmount_;
    int32_t amountForShort_ = DefaultAmountForShort;
};

// A plain label of an amount after a prefix.
class UIAmount final : public Platform::Component {
public:
    UIAmount();
    ~UIAmount() override;

    void SetCaption(const std::shared_ptr<Platform::Label>& caption) { captionAmount_ = caption; }
    void SetContent(int32_t count, const std::string& prefix);

    static const Platform::SerializedMembers<UIAmount>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionAmount_;
    int32_t amountForShort_ = UIBaseReward::DefaultAmountForShort;
};

// Shows one reward at a time in one of three modes, each with its own node. It implements the
// interface that reward rows draw on, which lets a row fill the cell without knowing this class.
// Unlike UIBaseReward it has no shortening threshold.
class UIReward final : public UIBase, public Model::Configs::IUIReward {
public:
    enum class UIRewardMode { Currency = 0, Squad = 1, Chest = 2 };
    // The names are spelled like the keys that SetContentSquad looks up in the keyed squad views.
    enum class UIRewardSquad { Troops = 0, Hero = 1 };

    // Carries the same wiring as the serialized fields, for cells built in code. The two defaults
    // at its end match those of the fields, so leaving them alone gives the same look as an
    // unchanged layout.
    struct Parts {
        Platform::NodeHandle modeCurrency;
        std::weak_ptr<Platform::Image> currencyImage;
        std::weak_ptr<Platform::Label> currencyAmount;
        Platform::NodeHandle modeSquad;
        // Pairs of a unit kind, "Troops" or "Hero", and its view. Order matters only for equal
        // keys, where the first live view is used.
        std::vector<std::pair<std::string, std::weak_ptr<AbstractUISquadView>>> squadViews;
        std::weak_ptr<UISquadView> squadView;
        std::weak_ptr<UISquadViewSimple> squadViewSimple;
        Platform::NodeHandle modeChest;
        std::weak_ptr<Platform::Image> chestImage;
        std::weak_ptr<Platform::Label> chestsAmount;
        float bigModeCoeff = 1.1f;
        bool useSmallIcon = false;
    };

    UIReward();
    ~UIReward() override;

    void SetParts(const Parts& parts);
    // The row draws itself on this view through one of the three operations below.
    void SetContent(const Model::Configs::IRewardBattlePass& reward);
    // Changes only which node is active. The fill operations call it themselves, so it is not
    // needed before them.
    void SetMode(UIRewardMode mode);
    void SetContentChest(const Model::Configs::ResourceRewardConfig* resource, int32_t count) override;
    void SetContentCurrency(const Model::Configs::ResourceRewardConfig* resource,
                            const Model::Configs::CurrencyConfig* currency, int32_t count) override;
    void SetContentSquad(const Model::Configs::IUnit* unit, int32_t level, int32_t count) override;
    // For windows that know only the currency: the icon comes from the currency sprites.
    void SetContentCurrency(const Model::Configs::CurrencyConfig* currency, int32_t amount);
    // Independent of the content: it may be called before or after a fill, and holds until the
    // next call.
    void SetPlacementStyle(bool isBig);
    // "x{0}" for the two chest currencies, else the full number with spaced thousands.
    static std::string GetAmountStringByConfigType(const Model::Configs::CurrencyConfig* currency, int32_t amount);

    static const Platform::SerializedMembers<UIReward>& Serialized();

private:
    std::shared_ptr<const Platform::Sprite> IconOf(const Model::Configs::ResourceRewardConfig* resource) const;

    Platform::NodeHandle modeCurrency_;
    std::weak_ptr<Platform::Image> currencyImage_;
    std::weak_ptr<Platform::Label> currencyAmount_;
    Platform::NodeHandle modeSquad_;
    std::vector<std::pair<std::string, std::weak_ptr<AbstractUISquadView>>> squadViews_;
    std::weak_ptr<UISquadView> squadView_;
    std::weak_ptr<UISquadViewSimple> squadViewSimple_;
    Platform::NodeHandle modeChest_;
    std::weak_ptr<Platform::Image> chestImage_;
    std::weak_ptr<Platform::Label> chestsAmount_;
    // Factor on all three axes for the big placement; the normal placement uses 1.
    float bigModeCoeff_ = 1.1f;
    // Chooses the small picture both for resource rows and for icons looked up by currency.
    bool useSmallIcon_ = false;
};

// One reward line of a battle result; every emit point is the cell itself.
class UIMatchReward final : public UIBaseReward, public IDelayedRewardEmitSource {
public:
    UIMatchReward();
    ~UIMatchReward() override;

    void SetContent(const Meta::Modes::MatchReward& matchReward);
    void SetCount(int32_t count);

    Platform::Vector2 GetEmitSoftPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitHardPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return OwnPosition(); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return OwnPosition(); }

    // Written by SetContent and read by the container's search. Until then it is None, so a search
    // for a real type passes over an unfilled cell.
    Meta::Modes::MatchRewardType RewardTypeType = Meta::Modes::MatchRewardType::None;
    int32_t Count = 0;

    static const Platform::SerializedMembers<UIMatchReward>& Serialized();

private:
    // Read from the node on each call and not cached, so a cell moved by its layout reports its
    // present place.
    Platform::Vector2 OwnPosition() const;
};

// Turns the rewards of a battle result into cells under one parent. Its calls add up: each
// SetContent takes further cells from the same pool, and the two getters see those still active.
class UIMatchRewardsContainer final : public UIBase {
public:
    UIMatchRewardsContainer();
    ~UIMatchRewardsContainer() override;

    void SetParts(std::shared_ptr<const Platform::NodeTemplate> rewardTemplate, Platform::SceneNode* container);
    // Null does nothing; a reward that needs a win shows only for a win. Earlier cells stay.
    void SetContent(const std::vector<Meta::Modes::MatchReward>* rewards, bool isWin);
    std::shared_ptr<UIMatchReward> GetRewardView(Meta::Modes::MatchRewardType type) const;
    std::vector<std::shared_ptr<UIMatchReward>> GetActiveRewardViews() const;

    static const Platform::SerializedMembers<UIMatchRewardsContainer>& Serialized();

private:
    ComponentObjectPoolSceneNode<UIMatchReward>& Pool();

    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    // Optional parent of the cells; when it is empty they go under this component's own node.
    Platform::NodeHandle container_;
    // Null until a first reward is shown, which the getters treat as an empty list. It is runtime
    // state and so is not among the serialized members.
    std::unique_ptr<ComponentObjectPoolSceneNode<UIMatchReward>> pool_;
};

// Shows a price through a nested currency cell and colours that cell's amount by whether the
// player's wallet covers it.
class UIPriceElement final : public UIBase {
public:
    struct CurrencyPrice {
        // Not owned. The row must outlive its use here, because UpdateAvailability reads it again
        // long after SetContent has returned.
        const Model::Configs::CurrencyConfig* Currency = nullptr;
        int32_t Amount = 0;
    };

    UIPriceElement();
    ~UIPriceElement() override;

    void SetParts(const std::shared_ptr<UICurrencyReward>& reward, Platform::Color enoughColor,
                  Platform::Color notEnoughColor);
    void SetContent(const CurrencyPrice& currencyPrice);
    // Nothing in this class calls it when the wallet changes, so the owner has to do so to keep
    // the colour current.
    void UpdateAvailability();

    static const Platform::SerializedMembers<UIPriceElement>& Serialized();

private:
    std::weak_ptr<UICurrencyReward> uiCurrencyReward_;
    Platform::Color enoughColor_{1.0f, 1.0f, 1.0f, 1.0f};
    // Also the colour of a tag whose price has no currency.
    Platform::Color notEnoughColor_{1.0f, 0.0f, 0.0f, 1.0f};
    CurrencyPrice price_;
};

}  // namespace Client

// These stand outside the namespace, so each type is written with its full name; the text form
// uses a dot in place of the two colons.
EMBER_TYPE_NAME(Client::UIBaseReward, "Client.UIBaseReward")
EMBER_TYPE_NAME(Client::UIAmount, "Client.UIAmount")
EMBER_TYPE_NAME(Client::UIReward, "Client.UIReward")
EMBER_TYPE_NAME(Client::UIMatchReward, "Client.UIMatchReward")
EMBER_TYPE_NAME(Client::UIMatchRewardsContainer, "Client.UIMatchRewardsContainer")
EMBER_TYPE_NAME(Client::UIPriceElement, "Client.UIPriceElement")
