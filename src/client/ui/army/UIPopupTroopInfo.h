/*
 * Declares a popup and the setup object that opens it. The setup hands over a troop as a plain
 * pointer to its config row, and the popup keeps such a pointer of its own beside the shown and
 * the highest level. Outside code reads that state through the accessors and acts on it through
 * SwitchLevel and SwapToLinkedTroop, while the framework comes in through the protected overrides.
 * The private setters each cover one part of the content.
 */
#pragma once
// A troop's popup, level by level: card, rarity, texts, where it drops, faction, stats and the
// abilities of the shown level; a linked troop swaps in on a tap on the card.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Forward declarations are enough here, since the classes below hold these types only by pointer,
// reference or smart pointer.
class IConfigManager;
class RarityConfig;
class TroopsConfig;
class TroopsLevelConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class IUITroopAbility;
class UIButton;
class UIRarityHeader;
class UITroopCard;
class UITroopStatsInfo;

struct UISetupPopupTroopInfo : AbstractUISetup {
    UISetupPopupTroopInfo();
    explicit UISetupPopupTroopInfo(const Model::Configs::TroopsConfig* troops);
    ~UISetupPopupTroopInfo() override;
    std::string_view TypeName() const override { return "UISetupPopupTroopInfo"; }

    // Not owned, so the row must outlive the setup. The type is written in full because the field
    // takes the same name inside this struct.
    const Model::Configs::TroopsConfig* TroopsConfig = nullptr;
};

class UIPopupTroopInfo : public UIPopupBase<UISetupPopupTroopInfo> {
public:
    static constexpr float STAR_SCALE = 1.1f;
    static constexpr float STAR_SCALE_TIME = 0.3f;

    UIPopupTroopInfo();
    ~UIPopupTroopInfo() override;

    void SwitchLevel(int32_t side);
    void SwapToLinkedTroop();

    const Model::Configs::TroopsConfig* Troop() const { return troopsConfig_; }
    int32_t CurrentLevel() const { return currentLevel_; }
    int32_t MaximumLevel() const { return maximumLevel_; }
    // Returns the popup's own list, not a copy, so a caller must not keep the reference or iterate
    // it across a change of abilities.
    const std::vector<IUITroopAbility*>& AbilitiesViews() const { return abilitiesViews_; }

    // Layout references.
    std::weak_ptr<UIRarityHeader> uiRarityHeader_;
    // The layout owns these parts: each weak reference must be locked and tested before use, as a
    // part can be absent or already gone.
    std::weak_ptr<UITroopCard> uiTroopCard_;
    Platform::NodeHandle shadowAnotherSquadImage_;
    Platform::NodeHandle swapIcon_;
    std::weak_ptr<Platform::RectTransform> swapCardPos_;
    std::weak_ptr<Platform::Image> levelImage_;
    std::weak_ptr<Platform::Label> levelText_;
    std::weak_ptr<Platform::Label> troopNameText_;
    std::weak_ptr<Platform::Label> descriptionText_;
    std::weak_ptr<Platform::Label> getFromText_;
    std::weak_ptr<Platform::Label> captionFaction_;
    std::weak_ptr<Platform::Image> imageFaction_;
    std::weak_ptr<Platform::Image> bottomGradientImage_;
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<Platform::RectTransform> statsContainer_;
    std::weak_ptr<UITroopStatsInfo> unitsCount_;
    std::weak_ptr<UITroopStatsInfo> healthInfo_;
    std::weak_ptr<UITroopStatsInfo> attackInfo_;
    std::weak_ptr<UITroopStatsInfo> defenseInfo_;
    std::weak_ptr<UITroopStatsInfo> speedInfo_;
    std::weak_ptr<UITroopStatsInfo> attackSpeedInfo_;
    std::weak_ptr<UITroopStatsInfo> damageRangeInfo_;
    Platform::NodeHandle abilitiesContainer_;
    std::weak_ptr<UIButton> cardButton_;
    std::weak_ptr<UIButton> previousLevelButton_;
    std::weak_ptr<UIButton> nextLevelButton_;
    static const Platform::SerializedMembers<UIPopupTroopInfo>& Serialized();

protected:
    bool SetContent(UISetupPopupTroopInfo& setup) override;
    void Initialize() override;
    void Final() override;
    void Update() override;

private:
    void SetUnit(const Model::Configs::TroopsConfig& troop);
    void SetLevel(int32_t index);
    void SetStats(const Model::Configs::TroopsLevelConfig& row);
    void SetLinkedLook();
    void SetAbilities(const Model::Configs::TroopsLevelConfig& row);
    void SetGetFrom();
    void SizePopup();
    void SetScroll();
    void StopBadgeTweens();

    const Model::Configs::TroopsConfig* troopsConfig_ = nullptr;
    int32_t currentLevel_ = 0;
    int32_t maximumLevel_ = 0;
    // Plain pointers without ownership; they are valid only as long as the ability views
    // themselves exist.
    std::vector<IUITroopAbility*> abilitiesViews_;
    bool isFound_ = false;
    const Model::Configs::RarityConfig* rarity_ = nullptr;
    // Shared ownership, unlike the plain config pointers above.
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

}  // namespace Client

// The registered name carries the "Client." prefix, while TypeName() of the setup returns the bare
// name; the two strings are not interchangeable.
EMBER_TYPE_NAME(Client::UISetupPopupTroopInfo, "Client.UISetupPopupTroopInfo")
EMBER_TYPE_NAME(Client::UIPopupTroopInfo, "Client.UIPopupTroopInfo")
