#pragma once
// The hero placement points of both sides on the battlefield: three markers a side, placed from
// the army grid's size; during set-up the player taps one to move the hero there or to pick one.
// The battle model's own hero points stay in the battle setup.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/battle/service/BattleServiceHooks.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/Point.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Battle {
class EventBattleSetup;
class EventUnitCreated;
class EventWarManagerWarStarted;
class IBattleService;
class IMoveService;
class Unit;
}  // namespace Battle
namespace Gameplay::Army {
class CellManager;
}
namespace Meta::Managers {
class BattlefieldSize;
class EventHeroDeactivated;
class EventHeroPositionChanged;
class HeroesManager;
}  // namespace Meta::Managers
namespace Platform {
class Collider;
class NodeTemplate;
}
namespace Client {
class AudioClipsGroup;
}

namespace Gameplay {

class HeroPointsManager;

// One marker; a tap counts only when both the press and the release are on it.
class HeroPoint final : public Platform::Component {
public:
    HeroPoint();
    ~HeroPoint() override;

    void DisableMouseClick() { isClickAvailable_ = false; }
    void IsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    bool Enabled() const { return isEnabled_; }
    bool IsClickAvailable() const { return isClickAvailable_; }
    // The press or release of this frame, as the per-frame update reads it.
    void UpdatePointer();

    std::shared_ptr<const Client::AudioClipsGroup> sound_;
    std::weak_ptr<Platform::Collider> collider_;
    static const Platform::SerializedMembers<HeroPoint>& Serialized();

protected:
    void OnCreate() override;
    void Update() override { UpdatePointer(); }

private:
    bool IsEligible() const;
    void OnTap();

    bool isEnabled_ = true;
    bool isClickAvailable_ = false;
    // Weak: the manager owns its points.
    std::weak_ptr<HeroPointsManager> manager_;
};

class HeroPointsSettings final : public Client::FixedPathSettingsAssetSingleton<HeroPointsSettings> {
public:
    ~HeroPointsSettings() override;
    std::shared_ptr<const Platform::NodeTemplate> heroPointTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> enemyPointTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> HeroPointTemplate() const { return heroPointTemplate_; }
    std::shared_ptr<const Platform::NodeTemplate> EnemyHeroPointTemplate() const { return enemyPointTemplate_; }
    static const Platform::SerializedMembers<HeroPointsSettings>& Serialized();
};

class HeroPointsManager final : public Meta::Core::ServiceLocation::IServiceLocation,
                                public Client::IHeroPointsSource,
                                public Client::IHeroInstanceSource {
public:
    static constexpr int32_t HeroPointsCount = 3;
    static constexpr float PointOffsetMeters = 2.0f;

    HeroPointsManager();
    // The templates to make points from; without them the settings asset is read.
    explicit HeroPointsManager(std::shared_ptr<const HeroPointsSettings> settings);
    ~HeroPointsManager() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    ::Battle::Unit* HeroInstance() const override { return heroInstance_; }
    // A different unit is announced on the client bus.
    void SetHeroInstance(::Battle::Unit* unit);

    HeroPoint& ActivePoint() const;
    int32_t GetPointIndex(const HeroPoint& point) const;
    HeroPoint& GetHeroPoint(int32_t index, ::Battle::CharacterGroup group) const;
    HeroPoint& GetHeroPoint(int32_t index, bool isEnemy) const;
    Platform::Vector3 GetHeroPointBattlefieldOffset(int32_t pointId, ::Battle::CharacterGroup group) const;
    void SetShowPoints(bool isShow);
    void SetPointsEnabled(bool isEnabled);
    void EnsureHeroPoints(bool useMaxSize) override;
    void SetPointsPosition();
    void SetPointsPosition(const Meta::Managers::BattlefieldSize& battlefieldSize);
    static Platform::Vector3 GetPointPosition(int32_t pointIndex, const Meta::Utils::Point& battlefieldSize,
                                              Platform::Vector3 middlePoint, float sign);
    void SetHeroTransform(::Battle::Unit& hero, const HeroPoint& point);

    const std::vector<std::shared_ptr<HeroPoint>>& Points(bool isEnemy) const { return isEnemy ? enemyPoints_ : heroPoints_; }

private:
    void OnBattleSetup(const ::Battle::EventBattleSetup& e);
    void OnWarStarted(const ::Battle::EventWarManagerWarStarted& e);
    void OnUnitCreated(const ::Battle::EventUnitCreated& e);
    void OnHeroDeactivated(const Meta::Managers::EventHeroDeactivated& e);
    void OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged& e);
    void Grow(std::vector<std::shared_ptr<HeroPoint>>& points, const std::shared_ptr<const Platform::NodeTemplate>& original);
    Platform::Vector3 EnemyMiddle() const;

    std::shared_ptr<const HeroPointsSettings> settings_;
    std::vector<std::shared_ptr<HeroPoint>> heroPoints_;
    std::vector<std::shared_ptr<HeroPoint>> enemyPoints_;
    ::Battle::Unit* heroInstance_ = nullptr;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<::Battle::IMoveService> moveService_;
    // Resolved at first use: the roster reaches far into the player's state.
    std::optional<Meta::Core::ServiceLocation::LazyService<Meta::Managers::HeroesManager>> heroesManager_;
};

}  // namespace Gameplay

EMBER_TYPE_NAME(Gameplay::HeroPoint, "Gameplay.HeroPoint")
EMBER_TYPE_NAME(Gameplay::HeroPointsSettings, "Gameplay.HeroPointsSettings")
EMBER_TYPE_NAME(Gameplay::HeroPointsManager, "Gameplay.HeroPointsManager")
