/*
 * Three independent bindings sit around the same kind of card widget, each holding it weakly and
 * deciding for itself which parts to fill. The live controller follows the game state through
 * paired Subscribe and Unsubscribe calls, while the summary and choice cards show what their last
 * calls gave them. The popup indexes its cards by hero key and carries the player's choice from
 * OnHeroClick to Final.
 */
#pragma once
// The owners of the hero card: the live card of the heroes page and the collection window, the
// card of the card-draw summary, and the card of the hero choice popup, with that popup.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/ui/army/HeroWidgets.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class HeroConfig;
}
namespace Meta::Managers {
class EventHeroActivated;
class EventHeroDeactivated;
class EventHeroFound;
class EventHeroNewStatusChanged;
class EventHeroProgressChanged;
class EventHeroTalentLevelChanged;
class EventHeroTalentNewStatusChanged;
class EventHeroUpgraded;
class HeroesManager;
}  // namespace Meta::Managers
namespace Platform {
class CanvasGroup;
class Image;
class NodeTemplate;
class Sprite;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
struct Rarity;

// Keeps one card in step with one hero. It may be filled again with another hero; the event
// handlers compare against the current one, so no new subscription is needed.
class UIHeroCardController : public UIBase {
public:
    UIHeroCardController();
    ~UIHeroCardController() override;

    void SetContent(const Model::Configs::HeroConfig& hero, bool isFound);
    // Does nothing; the bus and click subscriptions are released by Unsubscribe or the destructor.
    void Dispose() {}
    // Opens the hero window in the mode the hero's found state asks now.
    void OnCardClicked();
    // Null until the first SetContent.
    const Model::Configs::HeroConfig* Hero() const { return heroConfig_; }

    std::weak_ptr<UIHeroCard> card_;
    static const Platform::SerializedMembers<UIHeroCardController>& Serialized();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();
    void RefreshCornerFlag();
    void RefreshUpgradeMark();
    void RefreshProgress();
    bool IsMine(const Model::Configs::HeroConfig* hero) const;
    void OnActivated(Meta::Managers::EventHeroActivated& event);
    void OnDeactivated(Meta::Managers::EventHeroDeactivated& event);
    void OnUpgraded(Meta::Managers::EventHeroUpgraded& event);
    void OnProgressChanged(Meta::Managers::EventHeroProgressChanged& event);
    void OnFound(Meta::Managers::EventHeroFound& event);
    void OnNewStatusChanged(Meta::Managers::EventHeroNewStatusChanged& event);
    void OnTalentNewStatusChanged(Meta::Managers::EventHeroTalentNewStatusChanged& event);
    void OnTalentLevelChanged(Meta::Managers::EventHeroTalentLevelChanged& event);

    // Created by the first SetContent and pointed at the new hero by later ones. RefreshProgress
    // hands the card a raw pointer to it, so it must stay alive while the card may use it.
    std::unique_ptr<DefaultHeroDataSource> defaultHeroDataSource_;
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
    // The caller's value from the last SetContent; OnCardClicked asks the manager instead.
    bool isFound_ = false;
    bool subscribed_ = false;
    // 0 stands for no click subscription.
    UIEvent<>::Token clickToken_ = 0;
};

// Takes plain values instead of a hero config, and answers the progress data source interface from
// those same values.
class UIHeroCardForSummary : public UIBase, public IUIProgressLevelDataSource, public IGachaSummaryHeroCard {
public:
    static constexpr float FadeTime = 0.3f;

    UIHeroCardForSummary();
    ~UIHeroCardForSummary() override;

    // The shard total is not shown by this call.
    void SetContent(int32_t level, int32_t experienceForNextLevel, std::shared_ptr<const Platform::Sprite> icon,
                    const std::string& heroName, const Rarity* rarity, bool isNew, int32_t heroShardTotal,
                    int32_t maxLevel) override;
    void SetContentVisible(bool visible) override;

    int32_t Level(int32_t experience) override;
    std::pair<int32_t, int32_t> Bounds(int32_t level) override;
    bool IsUpgradeAvailable(int32_t experience) override;
    bool IsMaxLevel() override;

    std::weak_ptr<UIHeroCard> card_;
    std::weak_ptr<Platform::CanvasGroup> canvasGroup_;
    static const Platform::SerializedMembers<UIHeroCardForSummary>& Serialized();

private:
    int32_t level_ = 0;
    int32_t maxLevel_ = 0;
    int32_t experienceForNextLevel_ = 0;
    // Kept so that a running fade can be stopped before another begins or the content is hidden.
    Platform::TweenHandle fade_;
};

// Reports a click to the callback given in SetContent, passing itself, so the owner can tell which
// card was tapped and read its hero.
class UIHeroCardForSelect : public UIBase {
public:
    using ClickCallback = std::function<void(UIHeroCardForSelect&)>;

    UIHeroCardForSelect();
    ~UIHeroCardForSelect() override;

    void SetContent(const Model::Configs::HeroConfig& hero, ClickCallback callback);
    void SetHeroActive(bool isActive);
    const Model::Configs::HeroConfig* HeroConfig() const { return heroConfig_; }
    std::shared_ptr<UIHeroCard> Card() const { return card_.lock(); }

    std::weak_ptr<UIHeroCard> card_;
    static const Platform::SerializedMembers<UIHeroCardForSelect>& Serialized();

protected:
    void Initialize() override;

private:
    const Model::Configs::HeroConfig* heroConfig_ = nullptr;
    ClickCallback clickCallback_;
};

// Carries no data: the popup reads the found heroes and the active one from the manager.
struct UISetupPopupAvailableHeroes : AbstractUISetup {
    UISetupPopupAvailableHeroes();
    ~UISetupPopupAvailableHeroes() override;
    std::string_view TypeName() const override { return "UISetupPopupAvailableHeroes"; }
};

// Marks the active hero at first, then the last tapped one. A tap closes the popup, and Final
// sends the command if the choice differs from the active hero.
class UIPopupAvailableHeroes : public UIPopupBase<UISetupPopupAvailableHeroes> {
public:
    // A height in layout units.
    static constexpr float MaxGradientOpacity = 80.0f;

    UIPopupAvailableHeroes();
    ~UIPopupAvailableHeroes() override;

    void Final() override;
    void OnHeroClick(UIHeroCardForSelect& card);
    // The gradients' alpha for a content height and a vertical position (1 at the top):
    // (bottom, top).
    static std::pair<float, float> GradientAlphas(float contentHeight, float position);

    // Keyed by hero key. The entries are weak, so lock one before use.
    const std::map<std::string, std::weak_ptr<UIHeroCardForSelect>>& Cards() const { return heroesCards_; }
    std::shared_ptr<UIHeroCardForSelect> Chosen() const { return selectedUIElement_.lock(); }
    bool IsScrollEnabled() const { return scrollEnabled_; }

    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    Platform::NodeHandle foundHeroesTarget_;
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<Platform::Image> topGradientImage_;
    std::weak_ptr<Platform::Image> bottomGradientImage_;
    // The largest number of cards shown without scrolling; 9 applies unless the serialized data
    // sets another value.
    int32_t maxElementsWithoutScroll_ = 9;
    static const Platform::SerializedMembers<UIPopupAvailableHeroes>& Serialized();

protected:
    bool SetContent(UISetupPopupAvailableHeroes& setup) override;
    void Initialize() override;
    void Update() override;

private:
    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    std::map<std::string, std::weak_ptr<UIHeroCardForSelect>> heroesCards_;
    // Starts as the active hero's card, if there is one, and follows the taps; Final reads it.
    std::weak_ptr<UIHeroCardForSelect> selectedUIElement_;
    // Decided once in SetContent and checked by Update, which does nothing while it is false.
    bool scrollEnabled_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCardController, "Client.UIHeroCardController")
EMBER_TYPE_NAME(Client::UIHeroCardForSummary, "Client.UIHeroCardForSummary")
EMBER_TYPE_NAME(Client::UIHeroCardForSelect, "Client.UIHeroCardForSelect")
EMBER_TYPE_NAME(Client::UISetupPopupAvailableHeroes, "Client.UISetupPopupAvailableHeroes")
EMBER_TYPE_NAME(Client::UIPopupAvailableHeroes, "Client.UIPopupAvailableHeroes")
