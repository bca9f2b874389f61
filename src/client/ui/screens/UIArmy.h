/*
 * Declares the battle header's widgets, with one abstract base that the per-mode controllers
 * share. The base keeps a predicate over the battle mode, a shared data provider and the bus
 * handlers; a subclass supplies the three pure virtual refresh calls that turn war state, unit
 * counts and bonuses into its own widgets. UIArmy holds the controllers in a list with shared
 * ownership, next to the provider. Labels and views are kept as weak pointers, so they must be
 * locked and checked before each use, and Subscribe and Unsubscribe are meant to run as a pair.
 */
#pragma once
// The battle screen's header: one army-info controller per family of battle modes, each
// showing its content exactly when the current mode is its own. They show the unit counts,
// the collection bonuses, the time left of time-limited wars, the arena's two players and the
// damage dealt to a boss; nothing here changes game state.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/DateTime.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "records/modes/BattleMode.h"

namespace Battle {
// Forward declarations are enough here because these types appear only behind references, raw
// pointers and smart pointers. A source file that calls into one of them has to include its full
// header.
class AbstractWarModeController;
class BattleBossManager;
class EventStatChanged;
class EventUnitCreated;
class EventUnitDisposed;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
}  // namespace Battle
namespace Meta::Managers {
class EventLevelCompleted;
}
namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class EventInventoryVisibility;
class IUIArmyInfoController;
class UIArmyInfoView;
class UIArmyInfoViewPortrait;

class UIArmyTimerView final : public UIBase {
public:
    UIArmyTimerView();
    ~UIArmyTimerView() override;

    // Only a weak link is stored, so this call does not keep the label alive; something else must
    // own it.
    void SetCaption(const std::shared_ptr<Platform::Label>& caption) { captionTimer_ = caption; }
    // Minutes and seconds, two digits each; hours are dropped.
    void SetContent(TimeSpan time);

    static const Platform::SerializedMembers<UIArmyTimerView>& Serialized();

private:
    std::weak_ptr<Platform::Label> captionTimer_;
};

class AbstractUIArmyInfoController : public UIBase {
public:
    using UIArmyInfoControllerViewConditionDelegate = std::function<bool(Meta::Modes::BattleMode)>;

    ~AbstractUIArmyInfoController() override;

    // The content node comes in as a raw pointer and the timer view as a shared one, but the
    // fields behind them are a node handle and a weak pointer.
    void SetBaseParts(Platform::SceneNode* content, const std::shared_ptr<UIArmyTimerView>& timerView);
    // Both arguments are taken by value, so a caller that no longer needs its copies can move them
    // in.
    void SetContent(UIArmyInfoControllerViewConditionDelegate condition, std::shared_ptr<IUIArmyInfoController> provider);
    void RefreshContent();
    void RefreshTimer();
    void RefreshTimer(const Battle::AbstractWarModeController* controller);
    // The damage and health texts of the player's summed collection bonus.
    std::pair<std::string, std::string> GetPlayerBonusesStrings() const;

    // Every concrete controller must define all three refresh calls. One with nothing to show for
    // a call gives it an empty body, as the auto-test panel does for the bonuses.
    virtual void RefreshWar(bool isWarRunning) = 0;
    virtual void RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) = 0;
    virtual void RefreshBonuses() = 0;

protected:
    AbstractUIArmyInfoController();

    // Declared here without a body, so a source file that uses it for some T needs the definition
    // or an instantiation elsewhere, or linking fails.
    template <typename T>
    static const Platform::SerializedMembers<T>& Members();

    // C++ does not chain overrides: a subclass that overrides one of these hooks replaces this
    // version unless it calls it by its qualified name. The auto-test panel does so first in its
    // own Subscribe and Unsubscribe.
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;
    void RefreshUnitsFromProvider();
    // Borrowed, not owned: the pointer is good only while provider_ holds the object. It is null
    // as long as no provider has been given, so callers test it first.
    IUIArmyInfoController* Provider() const { return provider_.get(); }

    // Protected rather than private, so that a subclass can name it in its own Serialized() table;
    // the auto-test panel binds this field and timerView_ that way.
    Platform::NodeHandle content_;
    std::weak_ptr<UIArmyTimerView> timerView_;

private:
    // These handlers are private and not virtual. A subclass method of the same name, such as the
    // auto-test panel's OnUnitCreated, hides the one here instead of overriding it and needs its
    // own bus subscription.
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);
    void OnUnitCreated(const Battle::EventUnitCreated& event);
    void OnUnitDisposed(const Battle::EventUnitDisposed& event);
    void OnStatChanged(const Battle::EventStatChanged& event);

    // Empty until it is assigned, and calling an empty std::function throws
    // std::bad_function_call.
    UIArmyInfoControllerViewConditionDelegate condition_;
    std::shared_ptr<IUIArmyInfoController> provider_;
    // Without a value this is std::nullopt, which is not the same as an empty string; test the
    // optional itself.
    std::optional<std::string> ignoreArmyCountStat_;
    // Private to the base, so a subclass with subscriptions of its own needs a second flag for
    // them.
    bool subscribed_ = false;
};

class UIArmyInfoController final : public AbstractUIArmyInfoController {
public:
    UIArmyInfoController();
    ~UIArmyInfoController() override;

    void SetParts(const std::shared_ptr<UIArmyInfoView>& player, const std::shared_ptr<UIArmyInfoView>& enemy,
                  Platform::SceneNode* objectVs, Platform::SceneNode* objectShowInBattle);
    void RefreshWar(bool isWarRunning) override;
    void RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) override;
    void RefreshBonuses() override;

    static const Platform::SerializedMembers<UIArmyInfoController>& Serialized();

private:
    // Either view may be gone by the time a refresh arrives; lock() then yields null.
    std::weak_ptr<UIArmyInfoView> playerArmyInfo_;
    std::weak_ptr<UIArmyInfoView> enemyArmyInfo_;
    Platform::NodeHandle objectVs_;
    Platform::NodeHandle objectShowInBattle_;
};

class UIArmyInfoControllerArena final : public AbstractUIArmyInfoController {
public:
    UIArmyInfoControllerArena();
    ~UIArmyInfoControllerArena() override;

    void SetParts(const std::shared_ptr<UIArmyInfoViewPortrait>& player,
                  const std::shared_ptr<UIArmyInfoViewPortrait>& enemy, Platform::SceneNode* objectVs);
    void RefreshWar(bool isWarRunning) override;
    void RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) override;
    void RefreshBonuses() override;

    static const Platform::SerializedMembers<UIArmyInfoControllerArena>& Serialized();

private:
    std::weak_ptr<UIArmyInfoViewPortrait> playerArmyInfo_;
    std::weak_ptr<UIArmyInfoViewPortrait> enemyArmyInfo_;
    Platform::NodeHandle objectVs_;
};

class UIArmyInfoControllerBoss final : public AbstractUIArmyInfoController {
public:
    UIArmyInfoControllerBoss();
    ~UIArmyInfoControllerBoss() override;

    // The targets are taken by value, and each one is weak, so a target destroyed later leaves an
    // expired entry in the list rather than a dangling pointer.
    void SetParts(const std::shared_ptr<UIArmyInfoView>& player, const std::shared_ptr<Platform::Label>& captionDamage,
                  std::vector<std::weak_ptr<Platform::RectTransform>> targets, float positionPrepare,
                  float positionBattle, float positionAnimationDuration);
    void RefreshWar(bool isWarRunning) override;
    void RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) override;
    void RefreshBonuses() override;
    void RefreshDamage(bool force);

    static const Platform::SerializedMembers<UIArmyInfoControllerBoss>& Serialized();

protected:
    // Unlike the other two concrete controllers in this header, this one also overrides Activate
    // and Update, so the base's work in them happens only if these versions call it.
    void Activate() override;
    void Update() override;

private:
    std::weak_ptr<UIArmyInfoView> playerArmyInfo_;
    std::weak_ptr<Platform::Label> captionDamage_;
    std::vector<std::weak_ptr<Platform::RectTransform>> targets_;
    // Both positions start at 0, so they coincide until real values are set.
    float positionPrepare_ = 0.0f;
    float positionBattle_ = 0.0f;
    float positionAnimationDuration_ = 0.3f;
    // Shared ownership: the manager stays alive at least as long as this pointer holds it.
    std::shared_ptr<Battle::BattleBossManager> battleBossManager_;
    int32_t prevReceivedDamage_ = 0;
    // Kept as a member so that a tween started in one call can still be reached in a later one.
    std::vector<Platform::TweenHandle> tweens_;
};

class UIArmy final : public UIBase {
public:
    UIArmy();
    ~UIArmy() override;

    // The header's controllers, in the order the screen builds them.
    struct Controllers {
        // A slot left unset is an empty weak pointer and locks to null, so a header may come
        // without some of its controllers.
        std::weak_ptr<AbstractUIArmyInfoController> Default, Missions, Library, Arena, Boss, AutoTest;
    };
    void SetParts(Platform::SceneNode* content, const Controllers& controllers);
    // The battle service client unless set before the header is created.
    void SetProvider(std::shared_ptr<IUIArmyInfoController> provider) { provider_ = std::move(provider); }
    // A reference to the live list, not a copy: it ends with this object, and iterators into it
    // break if the list changes.
    const std::vector<std::shared_ptr<AbstractUIArmyInfoController>>& ControllerList() const { return controllers_; }

    static const Platform::SerializedMembers<UIArmy>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnInventoryVisibility(const EventInventoryVisibility& event);
    void OnAutoBattleChanged();

    Platform::NodeHandle content_;
    // These six links are weak, while controllers_ below shares ownership; a controller in that
    // list outlives the loss of its other owners.
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyDefault_;
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyMissions_;
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyLibrary_;
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyArena_;
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyBoss_;
    std::weak_ptr<AbstractUIArmyInfoController> uiArmyAutoTest_;
    std::vector<std::shared_ptr<AbstractUIArmyInfoController>> controllers_;
    // SetProvider only stores the pointer here and passes nothing on, so a later call does not by
    // itself reach controllers that already hold a provider.
    std::shared_ptr<IUIArmyInfoController> provider_;
    // Optional, so that a handle of 0 can be told apart from having none.
    std::optional<int32_t> autoBattleHandle_;
    bool subscribed_ = false;
};

// "<translated level> <current level>", kept current while shown.
class UICurrentLevel final : public UIBase {
public:
    static constexpr const char* LevelKey = "level";

    UICurrentLevel();
    ~UICurrentLevel() override;

    void SetCaption(const std::shared_ptr<Platform::Label>& caption) { captionLevels_ = caption; }
    bool IsSubscribed() const { return subscribed_; }

    static const Platform::SerializedMembers<UICurrentLevel>& Serialized();

protected:
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Refresh();
    void OnLevelCompleted(const Meta::Managers::EventLevelCompleted& event);

    std::weak_ptr<Platform::Label> captionLevels_;
    bool subscribed_ = false;
};

// The library floor, counted from 1.
class UICurrentFloor final : public UIBase {
public:
    static constexpr const char* LocalizationKey = "caption_floor";

    UICurrentFloor();
    ~UICurrentFloor() override;

    void SetCaption(const std::shared_ptr<Platform::Label>& caption) { captionFloor_ = caption; }

    static const Platform::SerializedMembers<UICurrentFloor>& Serialized();

protected:
    // The only hook overridden here. With no subscription of its own, unlike UICurrentLevel, this
    // widget declares no event handler to follow a change while it is shown.
    void Activate() override;

private:
    std::weak_ptr<Platform::Label> captionFloor_;
};

// The header's component types, for the layouts.
void RegisterBattleHudHeaderTypes();

}  // namespace Client

// The string is a separate copy of the class name that the compiler does not compare with the
// type. Renaming a class leaves its string unchanged, and code that looks types up by string
// depends on it.
EMBER_TYPE_NAME(Client::UIArmyTimerView, "Client.UIArmyTimerView")
EMBER_TYPE_NAME(Client::AbstractUIArmyInfoController, "Client.AbstractUIArmyInfoController")
EMBER_TYPE_NAME(Client::UIArmyInfoController, "Client.UIArmyInfoController")
EMBER_TYPE_NAME(Client::UIArmyInfoControllerArena, "Client.UIArmyInfoControllerArena")
EMBER_TYPE_NAME(Client::UIArmyInfoControllerBoss, "Client.UIArmyInfoControllerBoss")
EMBER_TYPE_NAME(Client::UIArmy, "Client.UIArmy")
EMBER_TYPE_NAME(Client::UICurrentLevel, "Client.UICurrentLevel")
EMBER_TYPE_NAME(Client::UICurrentFloor, "Client.UICurrentFloor")
