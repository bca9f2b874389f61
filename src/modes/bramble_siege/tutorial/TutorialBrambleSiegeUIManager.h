#pragma once
// What the mode's tutorial draws over a battle besides the hint text: a caption over the first
// tower of each side, and a pointing hand (with an arrow when it moves) over the hint root.
// Hand and arrow hide while a popup is open and come back when it closes.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/ui/framework/UIEvent.h"
#include "client/util/ScenePools.h"
#include "modes/bramble_siege/model/Faction.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client {
class UIBrambleSiegeTowerHint;
class ITower;
}  // namespace Client

namespace BrambleSiege::Tutorial {

class TutorialBrambleSiegeUIManager final : public Client::SceneSingleton<TutorialBrambleSiegeUIManager> {
public:
    static constexpr Client::SceneSingletonResourcePath ResourcePathMarker{"Scene/Tutorial/TutorialBrambleSiegeUIManager"};
    static constexpr float HandLoopDuration = 2.0f;
    static constexpr float ArrowRotation = -205.0f;

    TutorialBrambleSiegeUIManager();
    ~TutorialBrambleSiegeUIManager() override;

    void SetTowerHints(bool enabled);
    void SetTowerArrowAnimated(bool enabled);
    void ShowHandOnTowerType(const std::string& type, Gameplay::Data::Faction faction);
    void HideHand();
    const std::shared_ptr<const Platform::Sprite>& HintPortrait() const { return hintPortrait_; }

    // What is on screen now, for tests and tools.
    Platform::SceneNode* Hand() const { return hand_.Get(); }
    Platform::SceneNode* Arrow() const { return arrow_.Get(); }
    size_t ShownTowerHints() const { return shownHints_.size(); }

    static const Platform::SerializedMembers<TutorialBrambleSiegeUIManager>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Platform::SceneNode* HintRoot() const;
    // The main camera's screen point of the world position as a local point of the hint root.
    std::optional<Platform::Vector3> HintRootPoint(Platform::Vector3 world) const;
    Platform::SceneNode* EnsureInstance(Platform::NodeHandle& handle, const std::shared_ptr<const Platform::NodeTemplate>& source);
    void ReleaseHints();
    void OnPopupOpened();
    void OnPopupClosed();

    std::shared_ptr<const Platform::NodeTemplate> hintTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> handTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> arrowTemplate_;
    std::shared_ptr<const Platform::Sprite> hintPortrait_;

    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<Client::UIBrambleSiegeTowerHint>> hintPool_;
    std::vector<std::shared_ptr<Client::UIBrambleSiegeTowerHint>> shownHints_;
    // The hints read the towers through these until they are released.
    std::vector<std::shared_ptr<const Client::ITower>> hintTowers_;
    Platform::NodeHandle hand_;
    Platform::NodeHandle arrow_;
    Platform::TweenHandle handMotion_;
    bool wasHandShownBeforePopup_ = false;
    uint64_t popupOpenedToken_ = 0;
    uint64_t popupClosedToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace BrambleSiege::Tutorial

EMBER_TYPE_NAME(BrambleSiege::Tutorial::TutorialBrambleSiegeUIManager, "BrambleSiege.Tutorial.TutorialBrambleSiegeUIManager")
