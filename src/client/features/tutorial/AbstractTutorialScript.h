#pragma once
// One small step of the tutorial: when it may show, what it shows and when the player has
// done what it asks. The scheduler decides when each step is activated, updated, torn down
// and retired; a script only reports its own state.

#include <cstdint>
#include <string>
#include <string_view>

#include "services/IServiceLocator.h"

namespace Client {

class TutorialServiceClient;

class AbstractTutorialScript {
public:
    virtual ~AbstractTutorialScript();

    AbstractTutorialScript(const AbstractTutorialScript&) = delete;
    AbstractTutorialScript& operator=(const AbstractTutorialScript&) = delete;

    // A higher value wins.
    virtual int32_t Priority() const { return 0; }
    // Whether the step can still apply to this player.
    virtual bool IsAvailable() = 0;
    // Once, when the script joins the scheduler's update list.
    virtual void Initialize() = 0;
    // Once, when it leaves the list; undoes Initialize.
    virtual void Destroy() = 0;
    virtual bool ActivationCondition() = 0;
    virtual void Activate() = 0;
    // Undoes Activate and what followed it; safe on a script never activated.
    virtual void TearDown() = 0;
    // Every frame while the script is active.
    virtual void UpdateTutorialLogic() = 0;

    // The key in the saved completed list, the command and analytics: the class's name,
    // so it is part of the save format and never changes.
    const std::string& TutorialName() const { return tutorialName_; }
    Client::TutorialServiceClient& TutorialServiceClient() const;

    bool IsTutorialCompleted() const;
    // A first completion is reported once; the save changes only when the value differs.
    void SetIsTutorialCompleted(bool value);
    // No parameters, so that it can hang on a button's click directly.
    void SetTutorialCompleted() { SetIsTutorialCompleted(true); }

    bool IsRestarted() const { return isRestarted_; }
    void Restart() { isRestarted_ = true; }
    void ClearRestart() { isRestarted_ = false; }

    // Called by the scheduler before Initialize or the first TearDown.
    void Attach(Client::TutorialServiceClient& scheduler, Meta::Core::ServiceLocation::IServiceLocator& locator);

protected:
    explicit AbstractTutorialScript(std::string_view tutorialName);

    Meta::Core::ServiceLocation::IServiceLocator& Locator() const;

private:
    std::string tutorialName_;
    bool isRestarted_ = false;
    Client::TutorialServiceClient* scheduler_ = nullptr;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client
