#pragma once
// Developer scenes that play timelines and animations by hand: the dragon boss test scene's
// lobby and game halves, the animation preview and the chest-opening timeline tester.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Graphic.h"

namespace Client {
class GachaSceneDefinition;
}

namespace DevTools {

class UiSystem final : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    UiSystem();
    ~UiSystem() override;

    // Hides the start button, fades the black background in and shows the game UI.
    void HideUi();
    // Fades the background out.
    void ShowUi();

    std::weak_ptr<Platform::Image> imageBlackBG_;
    Platform::NodeHandle startBattleBtn_;
    Platform::NodeHandle gameUi_;

    static const Platform::SerializedMembers<UiSystem>& Serialized();

private:
    // Starts the colour tween and returns without waiting for it.
    void Fade(float alpha);
};

class TestBattleSystem final : public Platform::Component {
public:
    TestBattleSystem();
    ~TestBattleSystem() override;

    void StartBattle();
    void RestartBattle();

    std::weak_ptr<UiSystem> uiSystem_;
    Platform::NodeHandle dragonLocationPlayDirGO_;
    Platform::NodeHandle dragonLobbyPlayDirGO_;
    Platform::NodeHandle pivotDragonLobby_;
    Platform::NodeHandle pivotDragonGame_;

    static const Platform::SerializedMembers<TestBattleSystem>& Serialized();

protected:
    void Start() override;
};

class AnimationPreview final : public Platform::Component {
public:
    AnimationPreview();
    ~AnimationPreview() override;

    void ShowSelectedAnimation(int32_t id);
    // The state (or trigger) the dropdown names.
    void ShowAnimationFromUiDropdown(const std::string& selectedOption);
    void SetGO(std::vector<std::string> list) { triggersFXs_ = std::move(list); }
    void ClearGO() { triggersFXs_.clear(); }

    const std::vector<std::string>& Animations() const { return animations_; }
    void SetAnimations(std::vector<std::string> animations) { animations_ = std::move(animations); }
    const std::vector<std::string>& TriggersFXs() const { return triggersFXs_; }

    std::weak_ptr<Platform::Animator> animator_;
    std::vector<std::string> animations_;
    std::vector<std::string> triggersFXs_;
    bool isTrigersPlay_ = false;
    int32_t selectedClipID_ = 0;

    static const Platform::SerializedMembers<AnimationPreview>& Serialized();

protected:
    void Start() override;

private:
    void Show(const std::string& name);
};

class ChestOpenDevSceneControler final : public Platform::Component {
public:
    ChestOpenDevSceneControler();
    ~ChestOpenDevSceneControler() override;

    // The init button: every timeline stopped and the scene's hidden objects hidden.
    void OnInit();
    // A timeline's button: stop, then play.
    void Replay(size_t timeline);
    // "Button_" + the timeline's name, one per timeline, in order.
    const std::vector<Platform::SceneNode*>& TimelineButtons() const { return buttons_; }

    std::weak_ptr<Client::GachaSceneDefinition> gachaSceneDefinition_;
    std::vector<std::weak_ptr<Platform::PlayableDirector>> timelines_;
    Platform::NodeHandle buttonsRoot_;
    std::shared_ptr<const Platform::NodeTemplate> buttonTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> heroTemplate_;
    Platform::NodeHandle heroContainer_;

    static const Platform::SerializedMembers<ChestOpenDevSceneControler>& Serialized();

protected:
    void Start() override;

private:
    std::vector<Platform::SceneNode*> buttons_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UiSystem, "DevTools.UiSystem")
EMBER_TYPE_NAME(DevTools::TestBattleSystem, "DevTools.TestBattleSystem")
EMBER_TYPE_NAME(DevTools::AnimationPreview, "DevTools.AnimationPreview")
EMBER_TYPE_NAME(DevTools::ChestOpenDevSceneControler, "DevTools.ChestOpenDevSceneControler")
