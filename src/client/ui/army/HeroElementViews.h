/*
 * Declares the components behind the tiles. Each holds its layout parts as weak references and
 * node handles, and exposes them through the member table that Serialized() returns. Data is
 * pushed in: SetContent takes a config row by reference along with a click callback. For the
 * talent, the controller holds the row, the service and the event handlers, while the view is
 * handed plain values such as flags, levels and a sprite.
 */
#pragma once
// The hero window's small tiles: the active spell, the first talent (a view and the controller
// that keeps it current from the talent and hero events) and one entry of the skin list.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Forward declarations are enough because these rows appear here only as references and pointers;
// a source file that reads a row must include its header.
class HeroSkinConfig;
class HeroTalentConfig;
class IAbility;
class RarityConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class EventHeroProgressChanged;
class EventHeroTalentLevelChanged;
class EventHeroTalentNewStatusChanged;
class HeroTalentService;
}  // namespace Meta::Managers
namespace Platform {
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client {

class SimpleGradient;
class UIButton;

// "{0} {1}" of the translated "caption_lvl" and the level.
std::string HeroLevelCaption(int32_t level);

// The tile stores the click callback but neither the ability nor its level, and it overrides no
// Subscribe, so a new level or lock state has to be pushed in by another SetContent call.
class UIPopupHeroesElementSpell : public UIBase {
public:
    using ClickAction = std::function<void()>;

    UIPopupHeroesElementSpell();
    ~UIPopupHeroesElementSpell() override;

    void SetContent(const Model::Configs::IAbility& ability, int32_t level, bool isLocked, ClickAction click);
    std::shared_ptr<UIButton> Button() const;

    // Weak, so the tile does not keep its widgets alive: every use has to lock the pointer and
    // cope with null.
    std::weak_ptr<Platform::Image> icon_;
    std::weak_ptr<Platform::Label> captionLevel_;
    // A handle to a node rather than to a component. Its Get() can return null once the node is
    // gone, so it needs the same check as the weak references.
    Platform::NodeHandle objectLocked_;
    std::weak_ptr<UIButton> buttonSpellInfo_;
    static const Platform::SerializedMembers<UIPopupHeroesElementSpell>& Serialized();

protected:
    void Initialize() override;

private:
    ClickAction clickAction_;
};

// Sets the talent tile's widgets; no logic of its own.
class UIPopupHeroesElementTalentView : public Platform::Component {
public:
    UIPopupHeroesElementTalentView();
    ~UIPopupHeroesElementTalentView() override;

    void SetImage(std::shared_ptr<const Platform::Sprite> sprite);
    void SetLocked(bool isLocked, int32_t requiredLevel);
    void SetTalentLevel(bool isShown, int32_t talentLevel);
    // The new mark wins over the upgrade mark.
    void SetHeader(bool isNew, bool isUpgradable);

    std::weak_ptr<Platform::Image> icon_;
    Platform::NodeHandle objectLocked_;
    std::weak_ptr<Platform::Label> captionHeroLockedLevel_;
    Platform::NodeHandle objectLevel_;
    std::weak_ptr<Platform::Label> captionLevel_;
    Platform::NodeHandle objectNew_;
    Platform::NodeHandle objectUpgrade_;
    static const Platform::SerializedMembers<UIPopupHeroesElementTalentView>& Serialized();
};

class UIPopupHeroesElementTalentController : public UIBase {
public:
    using ClickAction = std::function<void()>;

    UIPopupHeroesElementTalentController();
    ~UIPopupHeroesElementTalentController() override;

    // A null click makes the info button refuse taps.
    void SetContent(const Model::Configs::HeroTalentConfig& talent, ClickAction click);
    void RefreshState();
    // Starts out null, so a caller that may run before SetContent has to check the result.
    const Model::Configs::HeroTalentConfig* Talent() const { return heroTalentConfig_; }

    std::weak_ptr<UIPopupHeroesElementTalentView> talentView_;
    std::weak_ptr<UIButton> buttonInfo_;
    static const Platform::SerializedMembers<UIPopupHeroesElementTalentController>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Meta::Managers::HeroTalentService& HeroTalentService();
    void OnLevelChanged(Meta::Managers::EventHeroTalentLevelChanged& event);
    void OnNewStatusChanged(Meta::Managers::EventHeroTalentNewStatusChanged& event);
    void OnProgressChanged(Meta::Managers::EventHeroProgressChanged& event);

    std::shared_ptr<Meta::Managers::HeroTalentService> heroTalentService_;
    // Borrowed from the config, not owned: the row has to stay alive for as long as the controller
    // points at it.
    const Model::Configs::HeroTalentConfig* heroTalentConfig_ = nullptr;
    ClickAction clickAction_;
    bool subscribed_ = false;
};

// The states exclude each other, so for a skin that is both new and locked the caller has to
// choose which one to pass. The numbers are written out, so reordering the names does not change
// them.
enum class UIWindowHeroSkinElementState : int32_t { Default = 0, Selected = 1, New = 2, Locked = 3 };

// The callback receives the skin row, unlike those of the other tiles, so one callable can serve
// every entry of a list and still know which was clicked.
class UIWindowHeroSkinElement : public UIBase {
public:
    using ClickAction = std::function<void(const Model::Configs::HeroSkinConfig&)>;

    UIWindowHeroSkinElement();
    ~UIWindowHeroSkinElement() override;

    // The rarity comes separately from the skin and as a pointer, so null is a possible value. The
    // state is decided by the caller, not worked out from the skin.
    void SetContent(const Model::Configs::HeroSkinConfig& skin, const Model::Configs::RarityConfig* heroRarity,
                    UIWindowHeroSkinElementState state, ClickAction onClick);
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite);
    void SetRarity(const Model::Configs::RarityConfig* rarity);
    void SetState(UIWindowHeroSkinElementState state);
    const Model::Configs::HeroSkinConfig* Skin() const { return skin_; }

    std::weak_ptr<Platform::Image> heroImage_;
    std::weak_ptr<Platform::Image> heroRarityImage_;
    std::weak_ptr<SimpleGradient> heroRarityShadowImage_;
    Platform::NodeHandle objectSelected_;
    Platform::NodeHandle objectNew_;
    Platform::NodeHandle objectLocked_;
    std::weak_ptr<UIButton> buttonSelect_;
    static const Platform::SerializedMembers<UIWindowHeroSkinElement>& Serialized();

protected:
    void Initialize() override;

private:
    const Model::Configs::HeroSkinConfig* skin_ = nullptr;
    ClickAction onClick_;
};

}  // namespace Client

// The strings are independent of the C++ names: renaming a class leaves data that refers to the
// string valid, as long as the literal itself is kept.
EMBER_TYPE_NAME(Client::UIPopupHeroesElementSpell, "Client.UIPopupHeroesElementSpell")
EMBER_TYPE_NAME(Client::UIPopupHeroesElementTalentView, "Client.UIPopupHeroesElementTalentView")
EMBER_TYPE_NAME(Client::UIPopupHeroesElementTalentController, "Client.UIPopupHeroesElementTalentController")
EMBER_TYPE_NAME(Client::UIWindowHeroSkinElement, "Client.UIWindowHeroSkinElement")
