#pragma once
// While a cut-scene plays the lobby's canvas and the main camera are off. Calls that repeat
// the current state do nothing, so nested callers do not stack. Main thread only.

#include "client/core/SingletonMandatory.h"

namespace Client {

class CutsceneManager : public SingletonMandatory<CutsceneManager> {
public:
    CutsceneManager();
    virtual ~CutsceneManager();

    bool IsCutscenePlayed() const { return isCutscenePlayed_; }

    void CallCutscene();
    void ReleaseCutscene();
    // A fresh client run in the same process starts idle: the canvas and camera a cut-scene
    // turned off were the ended run's, so nothing is handed back.
    void ResetForNewRun() { isCutscenePlayed_ = false; }

protected:
    virtual void HandleCutsceneStart();
    virtual void HandleCutsceneRelease();

private:
    bool isCutscenePlayed_ = false;
};

}  // namespace Client
