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
    if (auto* camera = MainCameraController::Instance()) {
        camera->SetCameraEnabled(false);
    }
}

void CutsceneManager::HandleCutsceneRelease() {
    UIManager::Instance()->ActivateCanvas();
    if (auto* camera = MainCameraController::Instance()) {
        camera->SetCameraEnabled(true);
    }
}

}  // namespace Client
