/*
 * Declares the component behind the test-battle panel and a smaller control for the battle's
 * speed. The panel can be wired in two ways, by a filled Parts struct or by the editor through the
 * member table, and both fill the same private references. Clicks, toggles and bus events enter
 * through the public handlers. The lifecycle overrides stand apart from the virtual creation, show
 * and hide steps that a derived panel extends. One static pointer lets other code reach the panel
 * without a reference, while services, health bars, gallery rows and saved formations stay as
 * state of the instance.
 */
#pragma once
// The test-battle sandbox panel: showing it turns the battle screen into a test battle and
// opens the battle settings page; in gallery mode battlefield clicks place single units or
// squads of either side, or erase; health bars over every unit, god mode, the game-speed
// control, and the way out. Its switches live in the device preferences. Derived panels
// override the hooks and run the base steps.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "client/battle/testbattle/TestBattleService.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "tools/dev/TestBattleGallery.h"

namespace Battle {
class BattlefieldService;
class EventUnitCreated;
class EventUnitDisposed;
class Unit;
}  // namespace Battle
namespace Model::Configs {
class IUnit;
}
namespace Platform {
class InputField;
class Label;
class NodeTemplate;
class Slider;
}  // namespace Platform
namespace Client {
class EventReturnedFromBattleSettings;
class EventTimeScaleModified;
class InfinityScrollRect;
class UIButton;
class UIButtonText;
class UIToggle;
class UIUnitHpBar;
}  // namespace Client

namespace Client {
// A declaration is enough for the pointers used here, but code that creates, uses or destroys a
// pool has to include the template's definition.
template <typename T>
class ComponentObjectPoolSceneNode;
}

namespace DevTools {

class UICheatsTestBattleFormationsElement;

class UICheatsTestBattle : public Platform::Component {
public:
    using UICheatsTestBattleFormation = Client::TestBattleFormation;

    // A lookup string: once it is changed, nothing stored under the old one is found any more.
    static constexpr const char* FormationsPrefsKey = "Formations_Key";
    static constexpr const char* IddqdDamageModifierId = "iddqd";
    static constexpr const char* PlayerPrefsKey = "UICheatsTestBattle";

    // The template's references, for panels wired in code.
    struct Parts {
        // Buttons and toggles are held weakly, so neither this struct nor the panel keeps them
        // alive. Each use has to lock the pointer and cope with a control that is gone.
        std::weak_ptr<Client::UIButton> exitBattleModeButton, enemyArmyButton, battlefieldClickButton;
        std::weak_ptr<Client::UIToggle> hpToggle, iddqdToggle, groupToggle, squadUnitToggle, drawModeToggle;
        // Templates are held by shared pointer, unlike the controls above, so they stay alive for
        // as long as the panel may still copy them. Being const, they serve as patterns and are
        // not altered through these references.
        std::shared_ptr<const Platform::NodeTemplate> unitHpBarTemplatePlayer, unitHpBarTemplateEnemy;
        Platform::NodeHandle hpBarParent, enemyArmyGallery;
        // This and the two flags below have the same defaults as the panel's own fields, so a
        // Parts left untouched here carries the same values as a panel that was never given one.
        int32_t targetLayer = -1;
        bool isLoadPlayerFormation = true;
        bool isShowTroopsInPanel = true;
        // The gallery.
        std::weak_ptr<Client::InfinityScrollRect> infinityScrollRect;
        std::vector<std::weak_ptr<UICheatsTestBattleLine>> infinityElements;
        // The formation window.
        std::weak_ptr<Client::UIButton> buttonFormations, buttonFormationsClose, buttonAdd, buttonRemove, buttonClear;
        Platform::NodeHandle sceneNodeFormationWindow, rootFormations;
        std::weak_ptr<Platform::InputField> inputFieldFormationName;
        std::shared_ptr<const Platform::NodeTemplate> templateFormation;
    };

    // Constructor and destructor are both defined out of line: formationsPool_ is a unique_ptr to
    // a type that is only declared in this header, and code that may destroy it needs the complete
    // type. Defaulting either of them here would break sources that lack the pool's definition.
    UICheatsTestBattle();
    ~UICheatsTestBattle() override;

    // Before the panel is first shown.
    void SetParts(const Parts& parts);

    // A panel was created and its gallery is open: hero points ignore clicks meanwhile.
    static bool IsGalleryModeOn();
    // The pointer starts out null and owns nothing, so a caller has to test it and should not keep
    // it beyond the panel's life.
    static UICheatsTestBattle* Instance() { return instance_; }

    // God mode on one unit, whatever the panel's switches.
    static void AddIddqd(Battle::Unit& unit);
    static void RemoveIddqd(Battle::Unit& unit);

    // Hands out the live map, not a copy. Bars come and go with units and with the switch, so
    // iterators must not be kept across such a change.
    const std::map<const Battle::Unit*, std::shared_ptr<Client::UIUnitHpBar>>& HpBars() const { return hpBars_; }

    // Button, toggle and bus handlers.
    void OnExitBattleModeClicked();
    void OnEnemyArmyButtonClicked();
    void OnBattlefieldClickButtonClicked();
    void OnHpToggled();
    void OnIddqdToggled();
    void ReturnFromFromBattleSettings(const Client::EventReturnedFromBattleSettings& event);
    // The two indices are separate because a scrolling list reuses a few row elements for more
    // data than it has rows: one names the row, the other the data it is to show. Letting go of a
    // row needs only the first.
    void OnElementEnabled(int32_t elementIndex, int32_t dataIndex);
    void OnElementDisabled(int32_t elementIndex);
    void OnAddFormationClicked();
    void OnRemoveFormationClicked();
    void OnClearFormationClicked();

    // This and Formations() return references to the panel's own vectors. A pointer to an element
    // goes stale as soon as the vector grows or is rebuilt.
    const std::vector<UICheatsTestBattleLineElementDataGroup>& Content() const { return content_; }
    const std::vector<UICheatsTestBattleFormation>& Formations() const { return formations_; }

    static const Platform::SerializedMembers<UICheatsTestBattle>& Serialized();

protected:
    virtual void CreationStep();
    virtual void ShowStep();
    virtual void HideStep();
    virtual void OnUnitSpawnedAfterBattlefieldClick(const Model::Configs::IUnit* unit, Platform::Vector3 position,
                                                    Battle::CharacterGroup group);
    virtual void OnUnitCreated(const Battle::EventUnitCreated& event);
    virtual void OnUnitDisposed(const Battle::EventUnitDisposed& event);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Dereferences the service without a test, so it may be called only once testBattleService_
    // has been set.
    Client::TestBattleService& TestBattle() const { return *testBattleService_; }

    // The panel's editor members, then a derived panel's own.
    template <class T, class... Extra>
    static Platform::SerializedMembers<T> MembersOf(Extra... extra) {
        using M = Platform::SerializedMembers<T>;
        // The fields are private to this class, so a derived panel cannot name them itself. It
        // calls MembersOf with its own type and gets these 26 entries in a table typed for that
        // panel, followed by its extras: two extra members make 28. Parts carries the same 26
        // references, so a new one belongs in both places, and in the fields. The quoted names,
        // not the C++ names, identify the entries.
        return M{M::template Member<&T::exitBattleModeButton_>("_exitBattleModeButton"),
                 M::template Member<&T::hpToggle_>("_hpToggle"),
                 M::template Member<&T::unitHpBarTemplatePlayer_>("_unitHpBarTemplatePlayer"),
                 M::template Member<&T::unitHpBarTemplateEnemy_>("_unitHpBarTemplateEnemy"),
                 M::template Member<&T::hpBarParent_>("_hpBarParent"),
                 M::template Member<&T::iddqdToggle_>("_iddqdToggle"),
                 M::template Member<&T::groupToggle_>("_groupToggle"),
                 M::template Member<&T::squadUnitToggle_>("_squadUnitToggle"),
                 M::template Member<&T::drawModeToggle_>("_drawModeToggle"),
                 M::template Member<&T::enemyArmyButton_>("_enemyArmyButton"),
                 M::template Member<&T::enemyArmyGallery_>("_enemyArmyGallery"),
                 M::template Member<&T::battlefieldClickButton_>("_battlefieldClickButton"),
                 M::template Member<&T::targetLayer_>("_targetLayer"),
                 M::template Member<&T::isShowTroopsInPanel_>("_isShowTroopsInPanel"),
                 M::template Member<&T::isLoadPlayerFormation_>("_isLoadPlayerFormation"),
                 M::template Member<&T::infinityScrollRect_>("_infinityScrollRect"),
                 M::template Member<&T::infinityElements_>("_infinityElements"),
                 M::template Member<&T::buttonFormations_>("_buttonFormations"),
                 M::template Member<&T::buttonFormationsClose_>("_buttonFormationsClose"),
                 M::template Member<&T::sceneNodeFormationWindow_>("_sceneNodeFormationWindow"),
                 M::template Member<&T::inputFieldFormationName_>("_inputFieldFormationName"),
                 M::template Member<&T::buttonAdd_>("_buttonAdd"),
                 M::template Member<&T::buttonRemove_>("_buttonRemove"),
                 M::template Member<&T::buttonClear_>("_buttonClear"),
                 M::template Member<&T::rootFormations_>("_rootFormations"),
                 M::template Member<&T::templateFormation_>("_templateFormation"),
                 extra...};
    }

    // The derived panels' buttons: copies of a button template with a caption and one action.
    using ButtonPool = Client::ComponentObjectPoolSceneNode<Client::UIButtonText>;
    // The caller owns the returned pool. Since the pool type is only declared here, the source
    // that holds the pointer needs the full definition to destroy it.
    static std::unique_ptr<ButtonPool> MakeButtonPool(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                                      const Platform::NodeHandle& parent);
    // Takes a plain pointer, so ownership of the pool stays with the caller. Whatever the action
    // captures has to live as long as the button can be clicked.
    static void AddButton(ButtonPool* pool, const std::string& caption, std::function<void()> action);
    // The result shares ownership, so a vector that is kept also keeps its buttons alive.
    static std::vector<std::shared_ptr<Client::UIButtonText>> ShownButtons(const ButtonPool* pool);

private:
    void AddHpBars();
    void AddHpBar(Battle::Unit& unit);
    void RemoveHpBars();
    void RemoveHpBar(const Battle::Unit& unit);
    bool IsOn(const std::weak_ptr<Client::UIToggle>& toggle) const;
    void ShowPlacingControls(bool shown);
    void BuildGallery();
    void SetupFormationWindow();
    void RefreshFormations();
    // Being const, it cannot bring formations_ up to date itself. Change the list first, then
    // save.
    void SaveFormations() const;
    void SetFormationWindowShown(bool shown);
    std::string FormationNameTyped() const;

    std::weak_ptr<Client::UIButton> exitBattleModeButton_;
    std::weak_ptr<Client::UIToggle> hpToggle_;
    std::shared_ptr<const Platform::NodeTemplate> unitHpBarTemplatePlayer_;
    std::shared_ptr<const Platform::NodeTemplate> unitHpBarTemplateEnemy_;
    // A node handle yields a plain pointer through Get(), which may be null, so it needs a test at
    // each use just as the weak pointers need a lock.
    Platform::NodeHandle hpBarParent_;
    std::weak_ptr<Client::UIToggle> iddqdToggle_;
    std::weak_ptr<Client::UIToggle> groupToggle_;
    std::weak_ptr<Client::UIToggle> squadUnitToggle_;
    std::weak_ptr<Client::UIToggle> drawModeToggle_;
    std::weak_ptr<Client::UIButton> enemyArmyButton_;
    Platform::NodeHandle enemyArmyGallery_;
    std::weak_ptr<Client::UIButton> battlefieldClickButton_;
    int32_t targetLayer_ = -1;
    bool isShowTroopsInPanel_ = true;
    bool isLoadPlayerFormation_ = true;
    std::shared_ptr<Client::TestBattleService> testBattleService_;
    std::shared_ptr<Battle::BattlefieldService> battlefieldService_;
    // Keyed by the unit's address, which the map does not own. An entry has to go when its unit is
    // disposed, or a later unit placed at the same address would find the old bar. Iteration
    // follows addresses, not the order in which units appeared.
    std::map<const Battle::Unit*, std::shared_ptr<Client::UIUnitHpBar>> hpBars_;
    // Handler tokens of the HP and IDDQD toggles while shown, in the switches' order.
    uint64_t toggleTokens_[2] = {0, 0};
    bool shown_ = false;
    std::weak_ptr<Client::InfinityScrollRect> infinityScrollRect_;
    std::vector<std::weak_ptr<UICheatsTestBattleLine>> infinityElements_;
    std::vector<UICheatsTestBattleLineElementDataGroup> content_;
    std::weak_ptr<Client::UIButton> buttonFormations_;
    std::weak_ptr<Client::UIButton> buttonFormationsClose_;
    Platform::NodeHandle sceneNodeFormationWindow_;
    std::weak_ptr<Platform::InputField> inputFieldFormationName_;
    std::weak_ptr<Client::UIButton> buttonAdd_;
    std::weak_ptr<Client::UIButton> buttonRemove_;
    std::weak_ptr<Client::UIButton> buttonClear_;
    Platform::NodeHandle rootFormations_;
    std::shared_ptr<const Platform::NodeTemplate> templateFormation_;
    std::vector<UICheatsTestBattleFormation> formations_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNode<UICheatsTestBattleFormationsElement>> formationsPool_;
    // One pointer for the whole program, shared with derived panels, so it can name one panel at a
    // time. It must not outlive the panel it points to, since Instance() passes it on as it is.
    static inline UICheatsTestBattle* instance_ = nullptr;
};

// The test battle's game-speed factor: a slider over the factor, the engine's speed as text,
// and a button that shows the slider and stops camera panning meanwhile.
class UICheatsTestBattleTimeScale final : public Client::UIBase {
public:
    UICheatsTestBattleTimeScale();
    ~UICheatsTestBattleTimeScale() override;

    void OnTimeScaleButtonClicked();
    void OnTimeScaleValueChanged(float value);

    static const Platform::SerializedMembers<UICheatsTestBattleTimeScale>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    void Refresh();
    // Takes changes announced on the bus, whereas OnTimeScaleValueChanged takes a value as its
    // argument, so the two ways in stay apart.
    void OnTimeScaleModified(const Client::EventTimeScaleModified& event);

    std::weak_ptr<Client::UIButton> timeScaleButton_;
    std::weak_ptr<Platform::Label> timeScaleText_;
    std::weak_ptr<Platform::Slider> timeScaleSlider_;
    bool subscribed_ = false;
};

void RegisterTestBattlePanelTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsTestBattle, "DevTools.UICheatsTestBattle")
EMBER_TYPE_NAME(DevTools::UICheatsTestBattleTimeScale, "DevTools.UICheatsTestBattleTimeScale")
