/*
 * Adds per-unit bars and runner buttons to the common army-info controller. Parts handed to
 * SetParts are kept until Initialize turns the templates into pools, and from then on the unit
 * events move bars between the pools and the two maps. The public accessors only read that state;
 * changes come through the lifecycle hooks, the bus and the buttons.
 */
#pragma once
// The regression runner's panel in the battle header: the runner's buttons and test name,
// and health and cooldown bars over every unit, switched on and off by two toggles kept in
// the device preferences. While the battle report is open the panel holds game time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/runtime/UIHeroCooldownBar.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/screens/UIArmy.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Unit;
}

namespace Client {

class EventAutoTestStart;
class UIButton;
class UIOverlayBase;
class UIToggle;
class AnalyticsOverlayMetadata;
// Only declared here, although unique_ptr members below hold it. Destroying them needs the full
// type, which is why the constructor and destructor are defined in the source file.
template <typename T>
class ComponentObjectPoolSceneNode;

class UIArmyInfoControllerAutoTest final : public AbstractUIArmyInfoController {
public:
    // The saved setting is found by this exact text. Changing it orphans the stored value, and the
    // switch reads as off again.
    static constexpr const char* HpBarsKey = "UIArmyInfoControllerAutoTest__isHpBarsEnabled";
    static constexpr const char* CooldownBarsKey = "UIArmyInfoControllerAutoTest__isCooldownBarsEnabled";
    // Looked up as text at run time, so a misspelt or renamed class gives no build error; the
    // statistics button just does nothing.
    static constexpr const char* BattleReportPopup = "Client.UIPopupBattleReport";
    static constexpr const char* BattleReportSetup = "Client.UISetupPopupBattleReport";

    // Widgets are weak and templates shared, so the panel keeps its templates alive but not its
    // buttons. A missing button, label, toggle or template is skipped where it would be used.
    struct Parts {
        std::weak_ptr<UIButton> nextTest, restartTest, statisticsButton;
        std::weak_ptr<Platform::Label> currentTestName;
        std::weak_ptr<UIToggle> buttonToggleHpBars, buttonToggleCooldownBars;
        Platform::NodeHandle playerAbilityBoss;
        // By character group name ("Player", "Enemy").
        std::vector<std::pair<std::string, std::shared_ptr<const Platform::NodeTemplate>>> hpBarTemplates;
        Platform::NodeHandle hpBarParent;
        std::shared_ptr<const Platform::NodeTemplate> cooldownBarTemplate;
        Platform::NodeHandle cooldownBarParent;
    };

    UIArmyInfoControllerAutoTest();
    ~UIArmyInfoControllerAutoTest() override;

    void SetParts(const Parts& parts);
    void RefreshWar(bool isWarRunning) override;
    void RefreshUnits(int32_t playerUnitsCount, int32_t enemyUnitsCount) override;
    // Pure virtual in the base, so it needs a body even though this panel shows no bonuses.
    void RefreshBonuses() override {}

    bool IsHpBarsEnabled() const { return isHpBarsEnabled_; }
    bool IsCooldownBarsEnabled() const { return isCooldownBarsEnabled_; }
    // The live map: entries vanish when a unit is disposed or the war ends, so do not keep
    // iterators across events.
    const std::map<const Battle::Unit*, std::shared_ptr<UIUnitHpBar>>& HpBars() const { return dictionaryHpBars_; }
    const std::map<const Battle::Unit*, std::shared_ptr<UIHeroCooldownBar>>& CooldownBars() const {
        return dictionaryCooldownBars_;
    }

    static const Platform::SerializedMembers<UIArmyInfoControllerAutoTest>& Serialized();

protected:
    // Until Initialize has run there are no pools, and a unit event creates no bars; the scan at
    // its end makes up for units missed that way.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;

private:
    void ClearBars();
    void CreateBars(Battle::Unit& unit);
    void ReleaseBars(const Battle::Unit* unit);
    void ToggleHpBars();
    void ToggleCooldownBars();
    void ShowTestName();
    // This and the next handler share their names with private ones in the base but do not
    // override them; they are registered on the bus separately.
    void OnUnitCreated(const Battle::EventUnitCreated& event);
    void OnUnitDisposed(const Battle::EventUnitDisposed& event);
    void OnWarEndedBars(const Battle::EventWarManagerWarEnded& event);
    void OnAutoTestStart(const EventAutoTestStart& event);
    void OnPopupActivated(UIOverlayBase& overlay);
    void OnPopupDeactivated(UIOverlayBase& overlay);
    void OpenBattleReport();

    std::weak_ptr<UIButton> nextTest_, restartTest_, statisticsButton_;
    std::weak_ptr<Platform::Label> currentTestName_;
    std::weak_ptr<UIToggle> buttonToggleHpBars_, buttonToggleCooldownBars_;
    Platform::NodeHandle playerAbilityBoss_;
    std::vector<std::pair<std::string, std::shared_ptr<const Platform::NodeTemplate>>> hpBarTemplates_;
    Platform::NodeHandle hpBarParent_;
    std::shared_ptr<const Platform::NodeTemplate> cooldownBarTemplate_;
    Platform::NodeHandle cooldownBarParent_;
    bool isHpBarsEnabled_ = false;
    bool isCooldownBarsEnabled_ = false;
    // Keys are compared by address only and do not keep the unit alive, so an entry has to go
    // before its unit does.
    std::map<const Battle::Unit*, std::shared_ptr<UIUnitHpBar>> dictionaryHpBars_;
    std::map<const Battle::Unit*, std::shared_ptr<UIHeroCooldownBar>> dictionaryCooldownBars_;
    // Key 0 is the player's group and 1 stands for every other group.
    std::map<int32_t, std::unique_ptr<ComponentObjectPoolSceneNode<UIUnitHpBar>>> poolHpBar_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIHeroCooldownBar>> poolCooldownBar_;
    // Meaningful only while panelSubscribed_ is true.
    uint64_t popupOpenedToken_ = 0;
    uint64_t popupClosedToken_ = 0;
    bool panelSubscribed_ = false;
    // Set once and not reset, so pools and button handlers are made a single time per object,
    // however often the panel is subscribed again.
    bool initialized_ = false;
};

}  // namespace Client

// The dotted name follows the same pattern as the popup names above, with the namespace before the
// class.
EMBER_TYPE_NAME(Client::UIArmyInfoControllerAutoTest, "Client.UIArmyInfoControllerAutoTest")
