/*
 * Switches the lobby's canvas and main camera off for a cut-scene and on again afterwards. One
 * flag guards both directions, so a single release ends the cut-scene however many calls came
 * before it.
 */
#include "client/startup/managers/CutsceneManager.h"

#include "client/battle/camera/MainCameraController.h"
#include "client/ui/framework/UIManager.h"

namespace Client {

CutsceneManager::CutsceneManager() = default;
CutsceneManager::~CutsceneManager() = default;

void CutsceneManager::CallCutscene() {
    if (isCutscenePlayed_) {
        return;
    }
    // Set before the handler runs, so a call made from inside it already counts as a repeat.
    isCutscenePlayed_ = true;
    HandleCutsceneStart();
}

void CutsceneManager::ReleaseCutscene() {
    if (!isCutscenePlayed_) {
        return;
    }
    isCutscenePlayed_ = false;
    HandleCutsceneRelease();
}

void CutsceneManager::HandleCutsceneStart() {
    UIManager::Instance()->DeactivateCanvas();
    // Only the lobby's own camera: a switch must not build a camera rig where none is.
    if (MainCameraController::HasInstance()) {
        MainCameraController::Instance()->SetCameraEnabled(false);
    }
}

void CutsceneManager::HandleCutsceneRelease() {
    UIManager::Instance()->ActivateCanvas();
    // The camera rig may have gone during the cut-scene; then only the canvas comes back.
    if (MainCameraController::HasInstance()) {
        MainCameraController::Instance()->SetCameraEnabled(true);
    }
}

}  // namespace Client
