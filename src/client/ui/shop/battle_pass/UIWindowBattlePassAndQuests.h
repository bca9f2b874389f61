/*
 * Declares a window that combines three roles: a typed popup window, a target for flying currency,
 * and a battle pass window whose effects can be played and cleared. Fields listed in Serialized
 * hold references to the scene and to templates, while the remaining ones start empty and are
 * filled as the window is used. SetPage is the one place that changes which page is current.
 */
#pragma once
// The normal battle pass window: the reward track and the quests behind a two-tab bar, the
// season caption and art, the info popup, and the self-close when the season has run out.
// The pages and the popup are made from their templates on first use and kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
}
namespace Platform {
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class UIBattlePassPageContent;
class UIBattlePassQuestPageContent;
class UICurrencyViewBattlePassExperience;
class UISimplePopup;
class UISliderButtons2;

class UIWindowBattlePassAndQuests final : public UIWindowBase<UISetupWindowBattlePassAndQuests>,
                                          public IHasEmulatedCurrencyTarget,
                                          public IBattlePassWindow {
public:
    using Page = BattlePassAndQuestsPage;
    static constexpr const char* SeasonCaptionKey = "caption_season";
    static constexpr const char* PopupMessageKey = "quests_info";

    UIWindowBattlePassAndQuests();
    ~UIWindowBattlePassAndQuests() override;

    bool IsUnique() const override { return true; }

    // Rewards or Quests; anything else is an argument-out-of-range error for "page".
    void SetPage(Page page, int32_t targetLevel);
    void SetCaption();
    void SetBackgroundArt();
    void RefreshVisuals();
    void ShowInfoPopup();

    void ClearEffects() override;
    // The untyped entry point; it forwards to the protected overload below once the setup proves
    // to be of the right type.
    void SetContent(const std::shared_ptr<AbstractUISetup>& setup) override;
    void PlayEffects() override;

    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;

    // Page::None until the first successful SetPage.
    Page CurrentPage() const { return currentPage_; }
    // This and the next two accessors return null until the object has been created, and the
    // pointer is valid only while the window holds it. A page that exists may still be hidden, so
    // compare CurrentPage to learn what is showing.
    UIBattlePassPageContent* RewardsPage() const { return rewardsPage_.get(); }
    UIBattlePassQuestPageContent* QuestsPage() const { return questsPage_.get(); }
    UISimplePopup* InfoPopup() const { return infoPopup_.get(); }
    std::shared_ptr<UISliderButtons2> TabBar() const { return tabBar_.lock(); }

    static const Platform::SerializedMembers<UIWindowBattlePassAndQuests>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowBattlePassAndQuests& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);

    // Parts of the window's own scene are held weakly, so a label or button that has been
    // destroyed locks to null and is skipped.
    std::weak_ptr<Platform::Label> captionSeasonNumber_;
    std::weak_ptr<Platform::Label> captionSeasonName_;
    Platform::NodeHandle backgroundArtRoot_;
    std::weak_ptr<UICurrencyViewBattlePassExperience> experienceBar_;
    Platform::NodeHandle pageRoot_;
    std::shared_ptr<const Platform::NodeTemplate> rewardsPageTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> questsPageTemplate_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UISliderButtons2> tabBar_;
    std::shared_ptr<const Platform::NodeTemplate> infoPopupTemplate_;
    Platform::NodeHandle infoPopupRoot_;

    // Empty until first shown, then kept and only hidden or shown, so a page keeps its state when
    // the player switches tabs.
    std::shared_ptr<UIBattlePassPageContent> rewardsPage_;
    std::shared_ptr<UIBattlePassQuestPageContent> questsPage_;
    std::shared_ptr<UISimplePopup> infoPopup_;
    // Starting at None makes a first SetPage to rewards count as newly opened and not as already
    // open.
    Page currentPage_ = Page::None;
    // Becomes true once the bar has been put on a tab; from then on it moves with an animation.
    bool tabBarPlaced_ = false;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWindowBattlePassAndQuests, "Client.UIWindowBattlePassAndQuests")
