/*
 * Declares a base button view that joins a settings asset to a live battle ability, two
 * specialised buttons built on it, and a separate button for boss abilities. The base keeps shared
 * ownership of the settings but only a raw pointer to the battle object. Scene widgets are held as
 * weak pointers or node handles, so each use has to cope with one that has gone. The lifecycle
 * hooks are virtual, and subclasses override the ones they extend.
 */
#pragma once
// The battle screen's player ability buttons: each shows its ability's cooldown as a fill, and
// a tap only queues a use command for the battle's next step; the battle decides readiness.

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
// Forward declarations are enough while the classes below use these types only through pointers,
// references and smart pointers. Inline code that reaches into one of them needs its full header.
class EventUnitDisposed;
class IBossPlayerAbility;
class IPlayerAbility;
class Unit;
}  // namespace Battle
namespace Platform {
class Clip;
class Image;
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class AbstractPlayerAbilitySettings;
class EventHeroChanged;
class PlayerAbilityFlagSettings;
class UIButton;

class UIPlayerAbility : public UIBase {
public:
    UIPlayerAbility();
    ~UIPlayerAbility() override;

    const std::shared_ptr<const AbstractPlayerAbilitySettings>& Ability() const { return ability_; }
    // Swaps the settings alone and leaves playerAbility_ as it is, so set the ability before the
    // battle object is first resolved.
    void SetAbility(std::shared_ptr<const AbstractPlayerAbilitySettings> ability) { ability_ = std::move(ability); }
    // Resolves the battle ability on first read.
    bool IsEnabled();
    bool IsContentVisible() const { return isContentVisible_; }
    void SetIsContentVisible(bool value);
    // The fill speed per second; unlimited for cooldowns of a second or less.
    static float CalculateMaxDeltaFill(float customMaxDeltaFill, float cooldownSeconds);
    float MaxDeltaFill() const { return maxDeltaFill_; }
    // Runs the tap as the button's click does.
    void Tap();
    // A blocked ability takes no taps (the tutorial keeps one button usable this way).
    void SetAbilityBlocked(bool blocked);

    // Static, not virtual: each subclass hides it with a table of its own, and the type named at
    // the call decides which table is used.
    static const Platform::SerializedMembers<UIPlayerAbility>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    void Update() override;

    void SetCooldownFill(float amount, bool isInterpolate);
    Battle::IPlayerAbility* PlayerAbility();

    // The settings asset keeps the ability's state of the process (the flag's node, its taps).
    AbstractPlayerAbilitySettings* Settings() const { return const_cast<AbstractPlayerAbilitySettings*>(ability_.get()); }

    std::shared_ptr<const AbstractPlayerAbilitySettings> ability_;
    Platform::NodeHandle visibleContent_;
    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle objectCooldown_;
    std::vector<std::weak_ptr<Platform::Image>> fillImages_;
    std::shared_ptr<const Platform::Clip> buttonSound_;
    float customMaxDeltaFill_ = 0.0f;

private:
    // Not owned, and null until resolved. Being private, it reaches subclasses through
    // PlayerAbility().
    Battle::IPlayerAbility* playerAbility_ = nullptr;
    float maxDeltaFill_ = -1.0f;
    // Starts at -1, which no fill between 0 and 1 can equal, so the first real amount always
    // differs from it.
    float prevFillAmount_ = -1.0f;
    bool isContentVisible_ = false;
};

class UIPlayerAbilityFlag final : public UIPlayerAbility {
public:
    UIPlayerAbilityFlag();
    ~UIPlayerAbilityFlag() override;
    static const Platform::SerializedMembers<UIPlayerAbilityFlag>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Update() override;

private:
    std::weak_ptr<Platform::Label> captionAdditionalInfo_;
    std::weak_ptr<Platform::Image> squadImage_;
    // A raw pointer that owns nothing; the shared pointer in the base is what keeps a settings
    // asset alive.
    PlayerAbilityFlagSettings* abilityFlag_ = nullptr;
};

// Adds a link to one battle unit on top of the cooldown button, and so also overrides Subscribe
// and Unsubscribe.
class UIPlayerAbilityUseHero final : public UIPlayerAbility {
public:
    UIPlayerAbilityUseHero();
    ~UIPlayerAbilityUseHero() override;
    Platform::SceneNode* InnerObject() const { return innerObject_.Get(); }
    static const Platform::SerializedMembers<UIPlayerAbilityUseHero>& Serialized();

protected:
    void Activate() override;
    void TearDown() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void BindHero();
    void ReleaseHero();
    void UpdateHealth(const Battle::Unit& unit);
    void OnHeroChanged(const EventHeroChanged& e);
    void OnUnitDisposed(const Battle::EventUnitDisposed& e);

    std::vector<std::weak_ptr<Platform::Image>> heroImage_;
    std::vector<std::weak_ptr<Platform::Image>> heroRarityImage_;
    std::weak_ptr<Platform::Slider> healthBar_;
    Platform::NodeHandle heroDead_;
    Platform::NodeHandle innerObject_;
    // Not owned: the battle can dispose of the unit while this button still exists, so the pointer
    // must not be used after that.
    Battle::Unit* hero_ = nullptr;
    Battle::Subscription damaged_;
    Battle::Subscription healed_;
};

// Derives from UIBase directly, so it has no settings asset, blocking or fill speed limit; its
// ability is handed in through SetContent and is null before that.
class UIPlayerAbilityBossBattle final : public UIBase {
public:
    UIPlayerAbilityBossBattle();
    ~UIPlayerAbilityBossBattle() override;
    void SetContent(Battle::IBossPlayerAbility* ability);
    Battle::IBossPlayerAbility* Ability() const { return ability_; }
    void Tap();
    static const Platform::SerializedMembers<UIPlayerAbilityBossBattle>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    std::weak_ptr<UIButton> button_;
    Platform::NodeHandle objectCooldown_;
    std::vector<std::weak_ptr<Platform::Image>> fillImages_;
    std::weak_ptr<Platform::Image> abilityImage_;
    std::shared_ptr<const Platform::Clip> buttonSound_;
    Battle::IBossPlayerAbility* ability_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPlayerAbility, "Client.UIPlayerAbility")
EMBER_TYPE_NAME(Client::UIPlayerAbilityFlag, "Client.UIPlayerAbilityFlag")
EMBER_TYPE_NAME(Client::UIPlayerAbilityUseHero, "Client.UIPlayerAbilityUseHero")
EMBER_TYPE_NAME(Client::UIPlayerAbilityBossBattle, "Client.UIPlayerAbilityBossBattle")
