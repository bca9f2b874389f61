#pragma once
// Runs one tower-capture battle at a time on the client: starts it on the mode's start call,
// fits the mode's camera, loads the road template with its level, wires touch input, labels
// and the battle screen, and on the end saves the new stars and reports the result.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/BrambleSiegeEvents.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BsLocationConfig;
}
namespace Platform {
class Camera;
}
namespace Client {
class UIScreenBase;
}
namespace BrambleSiege {
class TowersUIController;
class UIBrambleSiegeSelectionController;
}  // namespace BrambleSiege

namespace BrambleSiege::Gameplay {

class BattlefieldView;
class IBrambleSiegeBattleScreen;

class BrambleSiegeBattleManager final : public Client::SceneSingleton<BrambleSiegeBattleManager> {
public:
    static constexpr Client::SceneSingletonResourcePath ResourcePathMarker{"BrambleSiege/BrambleSiegeBattleManager"};

    BrambleSiegeBattleManager();
    ~BrambleSiegeBattleManager() override;

    std::optional<std::string> CurrentLocationKey() const;
    bool IsBattle() const;
    float TotalTime() const;
    std::vector<Data::Tower*> GetTowers() const;
    // The current or last battlefield and location.
    const std::shared_ptr<Data::Battlefield>& Battlefield() const { return battlefield_; }
    const Model::Configs::BsLocationConfig* Location() const { return location_; }
    const std::shared_ptr<BattlefieldView>& BattleInstance() const { return battleInstance_; }

    void StartBattle(const Model::Configs::BsLocationConfig& location);
    void Cleanup();
    void Exit();
    void Leave();
    void StateBattleWin();
    void StateBattleLoose();

    static const Platform::SerializedMembers<BrambleSiegeBattleManager>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void FitCamera();
    // The battle screen of the layout, when it is one.
    IBrambleSiegeBattleScreen* Screen() const;
    void SetCameraActive(bool active);
    void OnBattlefieldStateChanged(const Data::EventBrambleSiegeBattlefieldStateChanged& event);
    void OnStartBattleCall(const Client::EventBrambleSiegeStartBattleCall& event);

    std::weak_ptr<UIBrambleSiegeSelectionController> uiBrambleSiegeSelectionController_;
    std::weak_ptr<TowersUIController> uiController_;
    std::weak_ptr<Client::UIScreenBase> uiScreen_;
    std::weak_ptr<Platform::Camera> camera_;
    float defaultCameraSize_ = 5.0f;
    Platform::Vector2 defaultScreenResolution_{1920.0f, 1080.0f};
    float minAspectRatio_ = 0.0f;
    std::shared_ptr<BattlefieldView> battleInstance_;
    std::shared_ptr<Data::Battlefield> battlefield_;
    // Replaced battlefields, kept until the labels and views that read them are gone.
    std::vector<std::pair<int32_t, std::shared_ptr<Data::Battlefield>>> retired_;
    const Model::Configs::BsLocationConfig* location_ = nullptr;
};

}  // namespace BrambleSiege::Gameplay

EMBER_TYPE_NAME(BrambleSiege::Gameplay::BrambleSiegeBattleManager, "BrambleSiege.Gameplay.BrambleSiegeBattleManager")
