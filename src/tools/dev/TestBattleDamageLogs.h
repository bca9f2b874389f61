/*
 * Two components and a settings holder share the work. The log component has one handler per
 * battle event and takes its rows from a pool, keeping those on screen in a queue; a row has one
 * setter per kind of hit and a common one that receives finished amount text and its colour. The
 * option for amounts is a static flag, so rows read it without being handed a settings object.
 * Battle, bus and interface types are merely declared here, so code that uses their members must
 * include their own headers.
 */
#pragma once
// The test battle's on-screen hit log: one row per damage, miss and evasion the battle
// publishes (running number, attacker, kind, target, amount, seconds since the war started),
// the most recent rows only. A settings area holds whether a damage changed by modifiers
// also shows its amount before them.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class EventWarManagerWarStarted;
class Unit;
struct Damage;
}  // namespace Battle
namespace BusEvents::Units::HealthAbilities {
class EventUnitDamaged;
class EventUnitEvadedDamage;
class EventUnitMissed;
}  // namespace BusEvents::Units::HealthAbilities
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class Sprite;
}  // namespace Platform
namespace Client {
class UIButton;
class UISliderAnimated;
class UIToggle;
// Declared without a body, so the full definition is needed wherever the unique_ptr to such a pool
// creates or destroys it; the log's constructor and destructor are therefore defined out of line.
template <typename T>
class ComponentObjectPoolSceneNode;
}  // namespace Client

namespace DevTools {

class UICheatsTestBattleDamageLogsSettings {
public:
    static constexpr const char* PanelName = "UICheatsTestBattleDamageLogsSettings";
    static constexpr const char* SwitchName = "ShowUnmodified";

    // One value for the whole program, whichever log or row reads it. It is false from program
    // start until something writes it, and changing it does not by itself touch texts already set
    // on rows.
    static inline bool ShowUnmodified = false;

    static void LoadSettings();
    // Every write of the store reaches the disk at once.
    static void SaveSettings();
};

class UICheatsTestBattleDamageLogsElement final : public Platform::Component {
public:
    static constexpr Platform::Color DamageColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Platform::Color MissColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Platform::Color EvasionColor{0.0f, 1.0f, 0.0f, 1.0f};

    UICheatsTestBattleDamageLogsElement();
    ~UICheatsTestBattleDamageLogsElement() override;

    void SetDamage(int32_t index, const Battle::Damage& damage, float timeFromStart);
    void SetMiss(int32_t index, const Battle::Damage& damage, float timeFromStart);
    void SetEvasion(int32_t index, const Battle::Damage& damage, float timeFromStart);
    // The amount arrives as finished text with its colour, so the caller settles how a kind of hit
    // looks before this call.
    void SetContent(int32_t index, const Battle::Damage& damage, const std::string& damageText,
                    Platform::Color damageTextColor, float timeFromStart);
    void SetBackground(int32_t index);
    // Const because it changes the label handed in and no member of the row. The label is a
    // reference, so a weak label member has to be locked and checked before the call.
    void SetUnit(Platform::Label& label, const Battle::Unit* unit) const;

    // The amount text of a damage under the current option.
    static std::string DamageText(const Battle::Damage& damage);

    int32_t Index() const { return index_; }

    static const Platform::SerializedMembers<UICheatsTestBattleDamageLogsElement>& Serialized();

private:
    friend class UICheatsTestBattleDamageLogs;

    // The row does not own its labels and images. Lock each reference before use; the lock gives
    // null when the part was never bound or is already destroyed.
    std::weak_ptr<Platform::Image> background_;
    std::weak_ptr<Platform::Label> damager_;
    std::weak_ptr<Platform::Image> damageType_;
    std::weak_ptr<Platform::Label> target_;
    std::weak_ptr<Platform::Label> damageAmount_;
    std::weak_ptr<Platform::Label> timeFromStart_;
    // Unlike the labels, the sprites are held by shared ownership, so they stay loaded as long as
    // the row exists.
    std::shared_ptr<const Platform::Sprite> meleeDamageSprite_;
    std::shared_ptr<const Platform::Sprite> rangeDamageSprite_;
    Platform::Color playerColor_{0.0f, 0.0f, 1.0f, 1.0f};
    Platform::Color enemyColor_{1.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color backgroundColorEven_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color backgroundColorOdd_{0.8f, 0.8f, 0.8f, 1.0f};
    int32_t index_ = 0;
};

class UICheatsTestBattleDamageLogs final : public Platform::Component {
public:
    static constexpr const char* LogsSwitchPanel = "UICheatsTestBattle";
    static constexpr const char* LogsSwitchName = "Logs";

    UICheatsTestBattleDamageLogs();
    ~UICheatsTestBattleDamageLogs() override;

    float TimeFromStart() const;
    void ResetTime();
    void OnUnitDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& event);
    void OnUnitMissed(const BusEvents::Units::HealthAbilities::EventUnitMissed& event);
    void OnUnitEvadedDamage(const BusEvents::Units::HealthAbilities::EventUnitEvadedDamage& event);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    // Returns a reference, so callers have no null result to handle.
    UICheatsTestBattleDamageLogsElement& GetPoolElement();
    void OnLogsToggled();
    void ButtonSettingsClicked();

    // The rows on screen, oldest first.
    const std::deque<std::shared_ptr<UICheatsTestBattleDamageLogsElement>>& Rows() const { return queue_; }

    static const Platform::SerializedMembers<UICheatsTestBattleDamageLogs>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool LogsOn() const;

    std::weak_ptr<Client::UIToggle> logsToggle_;
    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    // Signed, while the size of the queue is unsigned: compare the two through a cast, or a
    // negative length turns into a huge one.
    int32_t damageLogLength_ = 15;
    Platform::NodeHandle sceneNodeSettings_;
    std::weak_ptr<Client::UIButton> buttonSettings_;
    std::weak_ptr<Client::UISliderAnimated> toggleShowUnmodified_;

    float startTime_ = 0.0f;
    // Declared before the queue on purpose of destruction order: members die in reverse, so the
    // queue releases its rows first and the pool goes after them.
    std::unique_ptr<Client::ComponentObjectPoolSceneNode<UICheatsTestBattleDamageLogsElement>> pool_;
    std::deque<std::shared_ptr<UICheatsTestBattleDamageLogsElement>> queue_;
    // Kept apart from the queue's size, which stops growing once old rows are dropped and so
    // cannot number the hits.
    int32_t innerCounter_ = 0;
    bool shown_ = false;
    uint64_t toggleToken_ = 0;
};

void RegisterDamageLogTypes();

}  // namespace DevTools

// The registered name is a separate string, so renaming the class in C++ does not change it by
// itself.
EMBER_TYPE_NAME(DevTools::UICheatsTestBattleDamageLogs, "DevTools.UICheatsTestBattleDamageLogs")
EMBER_TYPE_NAME(DevTools::UICheatsTestBattleDamageLogsElement, "DevTools.UICheatsTestBattleDamageLogsElement")
