/*
 * Declares three views of a battle's income and the settings they are built from.
 * UIMoneyFromBattlefield2 handles battle setup, war start, war end and unit kills; it keeps its
 * UIBattleMoney counters in a map by currency key and takes its UICurrencyIconText3 labels from a
 * pool. A label gets its currency, value and path in one SetContent call, then has its own Update
 * for movement and a callback for the end of it. The views' settings can come from their
 * Serialized tables or, in code, from SetParts.
 */
#pragma once
// What the fight earns, shown while it runs: a floating "+N" coin label in the battle world
// for every enemy killed, and one HUD counter per rewarded currency that pops when its value
// changes. Boss battles count the reached damage step's rewards instead of kills.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "records/modes/BattleMode.h"

namespace Battle {
class BattleService;
class EventBattleSetup;
class EventUnitKilled;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class Unit;
}  // namespace Battle
namespace Model::Configs {
class CurrencyConfig;
}
namespace Platform {
class Image;
class Label;
class MaterialAsset;
class Sprite;
}  // namespace Platform

namespace Client {

// The constraint is part of the template's signature: this forward declaration must carry the same
// HasTypeName as the definition, or the two conflict.
template <Ember::HasTypeName T>
class ComponentObjectPool;
template <typename T>
class ComponentObjectPoolSceneNode;

// One HUD counter.
class UIBattleMoney final : public UIBase {
public:
    static constexpr const char* StringZero = "0";

    UIBattleMoney();
    ~UIBattleMoney() override;

    void SetParts(const std::shared_ptr<Platform::Label>& text, const std::shared_ptr<Platform::Image>& icon);
    void SetIcon(const Model::Configs::CurrencyConfig* currency);
    void SetMoneyText(int32_t money);
    int32_t CurrentMoney() const { return currentMoney_; }
    const Platform::TweenHandle& CurrentTween() const { return currentTween_; }

    static const Platform::SerializedMembers<UIBattleMoney>& Serialized();

private:
    std::weak_ptr<Platform::Label> moneyText_;
    std::weak_ptr<Platform::Image> moneyIcon_;
    // By default a pop starts a quarter larger, at 1.25 on each axis, and ends at 1.0 after a
    // scaleTime_ of 0.125. The target is a single float, so only the start can differ by axis.
    Platform::Vector3 scaleValueInitial_{1.25f, 1.25f, 1.25f};
    float scaleValueTarget_ = 1.0f;
    float scaleTime_ = 0.125f;
    Platform::TweenHandle currentTween_;
    int32_t currentMoney_ = 0;
};

// A floating label of world sprites: "+", one per digit and the currency's.
class UICurrencyIconText3 final : public Platform::Component {
public:
    // Hands over in code what the serialized table otherwise supplies. Its defaults repeat those
    // of the private fields, so change both together, e.g. 0.75 for interval and interval_. The
    // material, the sorting order and test_ cannot be set through it.
    struct Parts {
        std::vector<std::shared_ptr<const Platform::Sprite>> spriteSourceDigits;
        std::shared_ptr<const Platform::Sprite> spriteSourceCurrencyGold;
        std::shared_ptr<const Platform::Sprite> spriteSourceCurrencyHuntMedal;
        std::weak_ptr<Platform::SpriteRenderer> spritePlus;
        std::weak_ptr<Platform::SpriteRenderer> spriteCurrency;
        Platform::NodeHandle target;
        float interval = 0.75f;
        float intervalAddForCurrency = 0.3f;
        float minScale = 1.0f, maxScale = 1.0f;
        float minDistance = 1.0f, maxDistance = 1.0f;
    };

    UICurrencyIconText3();
    // Defined out of line because pool_ points to a type that is only declared here; an inline
    // destructor would need its full definition.
    ~UICurrencyIconText3() override;

    void SetParts(const Parts& parts);
    // onMoveComplete is taken by value and outlives this call, so whatever it captures must still
    // be valid when the movement ends.
    void SetContent(const Model::Configs::CurrencyConfig* currency, int32_t value, std::function<void()> onMoveComplete,
                    Platform::Vector3 pivot, Platform::Vector3 offset, Platform::Vector3 direction, float amount,
                    float targetTime);
    void SetCurrencyIcon(const Model::Configs::CurrencyConfig* currency);
    void SetDigits(int32_t value);
    void UpdateMovement();
    void UpdateAlpha();
    void UpdateScale(float zoom);
    void UpdateRotation();

    // Most significant first; 0 gives one 0.
    static std::vector<int32_t> GetDigits(int32_t value);
    static int32_t NumberOfDigits(int32_t value);

    float Progress() const { return progress_; }
    // The digit sprites now drawn, in order.
    std::vector<std::shared_ptr<Platform::SpriteRenderer>> Digits() const;

    static const Platform::SerializedMembers<UICurrencyIconText3>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ComponentObjectPool<Platform::SpriteRenderer>& Pool();

    std::vector<std::shared_ptr<const Platform::Sprite>> spriteSourceDigits_;
    std::shared_ptr<const Platform::Sprite> spriteSourceCurrencyGold_;
    std::shared_ptr<const Platform::Sprite> spriteSourceCurrencyHuntMedal_;
    std::shared_ptr<const Platform::MaterialAsset> spritesMaterial_;
    std::weak_ptr<Platform::SpriteRenderer> spritePlus_;
    std::weak_ptr<Platform::SpriteRenderer> spriteCurrency_;
    Platform::NodeHandle target_;
    float interval_ = 0.75f;
    float intervalAddForCurrency_ = 0.3f;
    int32_t sortingOrder_ = 100;
    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 1.0f;
    bool test_ = false;
    float distance_ = 0.0f;
    std::unique_ptr<ComponentObjectPool<Platform::SpriteRenderer>> pool_;
    // Declared after pool_ and so destroyed before it: the label lets go of its digits while the
    // pool still exists.
    std::vector<std::shared_ptr<Platform::SpriteRenderer>> digits_;
    // 0 is both the start value and a value a label can show, so prevValue_ alone can't tell a
    // fresh label from one showing 0; drawn_ holds that difference.
    int32_t prevValue_ = 0;
    bool drawn_ = false;
    Platform::Vector3 startPosition_;
    Platform::Vector3 targetPosition_;
    Platform::Vector3 offset_;
    float targetTime_ = 1.0f;
    std::function<void()> onMoveCompleted_;
    float progress_ = 0.0f;
    // As the last member it is destroyed first, while the fields above are still there.
    Platform::HookHandle zoomHook_;
};

// One row of the mode table: the node the counters go under in a battle mode, and whether they are
// shown. containerDefault uses the same struct for modes without a row.
struct UIMoneyFromBattlefield2Container {
    // The type is written in full because the member takes the name BattleMode for the rest of the
    // struct.
    Meta::Modes::BattleMode BattleMode = Meta::Modes::BattleMode::None;
    bool IsVisible = true;
    Platform::NodeHandle ParentTransform;
    static const Platform::SerializedMembers<UIMoneyFromBattlefield2Container>& Serialized();
};

class UIMoneyFromBattlefield2 final : public UIBase {
public:
    static constexpr const char* PoolRootName = "UIMoneyFromBattlefield2 Elements Pool";

    struct Parts {
        Platform::NodeHandle content;
        std::shared_ptr<const Platform::NodeTemplate> battleMoneyTemplate;
        std::vector<UIMoneyFromBattlefield2Container> containers;
        UIMoneyFromBattlefield2Container containerDefault;
        std::shared_ptr<const Platform::NodeTemplate> moneyTemplate3;
        Platform::Vector3 worldToScreenPositionOffset;
        // Direction, amount and time fit the parameters of the label's SetContent; the defaults
        // describe a rise of one unit along Y. They are repeated in the private fields and must be
        // kept equal there.
        Platform::Vector3 floatDirection{0.0f, 1.0f, 0.0f};
        float floatAmount = 1.0f;
        float floatTime = 1.0f;
    };

    UIMoneyFromBattlefield2();
    ~UIMoneyFromBattlefield2() override;

    void SetParts(const Parts& parts);
    // The battle service client unless set before the view is created.
    void SetBattleService(std::shared_ptr<Battle::BattleService> battleService) { battleService_ = std::move(battleService); }
    bool IsMoneyEnabled() const;
    // The pointer is borrowed: the caller doesn't own the config and must not delete it.
    const Model::Configs::CurrencyConfig* CurrencyAlias() const;
    // The counters by currency key, and the floating labels in flight.
    const std::map<std::string, std::shared_ptr<UIBattleMoney>>& Counters() const { return battleMoney_; }
    std::vector<std::shared_ptr<UICurrencyIconText3>> Labels() const;
    Platform::SceneNode* PoolRoot() const { return poolRoot_.Get(); }

    static const Platform::SerializedMembers<UIMoneyFromBattlefield2>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ClearCounters();
    void CreateCounters();
    void CreateCounter(const Model::Configs::CurrencyConfig* currency);
    void UpdateSoftCounter();
    void UpdateBossCounters();
    void SpawnLabel(const Battle::Unit& unit);
    Meta::Modes::BattleMode Mode() const;
    ComponentObjectPoolSceneNode<UICurrencyIconText3>& Pool();
    void OnBattleSetup(const Battle::EventBattleSetup& event);
    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);
    void OnUnitKilled(const Battle::EventUnitKilled& event);

    Platform::NodeHandle content_;
    std::shared_ptr<const Platform::NodeTemplate> battleMoneyTemplate_;
    std::vector<UIMoneyFromBattlefield2Container> containers_;
    UIMoneyFromBattlefield2Container containerDefault_;
    std::shared_ptr<const Platform::NodeTemplate> moneyTemplate3_;
    Platform::Vector3 worldToScreenPositionOffset_;
    Platform::Vector3 floatDirection_{0.0f, 1.0f, 0.0f};
    float floatAmount_ = 1.0f;
    float floatTime_ = 1.0f;
    Platform::NodeHandle poolRoot_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UICurrencyIconText3>> pool_;
    // Sorted by key, so a walk over the counters follows the string order of the keys, not the
    // order of creation.
    std::map<std::string, std::shared_ptr<UIBattleMoney>> battleMoney_;
    std::shared_ptr<Battle::BattleService> battleService_;
    bool subscribed_ = false;
};

}  // namespace Client

// These stand outside the namespace, so each type is named in full. The strings are typed by hand
// and don't follow a rename by themselves.
EMBER_TYPE_NAME(Client::UIBattleMoney, "Client.UIBattleMoney")
EMBER_TYPE_NAME(Client::UICurrencyIconText3, "Client.UICurrencyIconText3")
EMBER_TYPE_NAME(Client::UIMoneyFromBattlefield2Container, "Client.UIMoneyFromBattlefield2Container")
EMBER_TYPE_NAME(Client::UIMoneyFromBattlefield2, "Client.UIMoneyFromBattlefield2")
