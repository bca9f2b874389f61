#pragma once
// Chooses the one tutorial script shown at a time. Once the lobby has loaded it keeps the
// scripts that still apply; every frame it picks the shown one by priority, runs it, and
// retires the completed and unavailable ones. Auto-tests run without tutorials.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/features/tutorial/AbstractTutorialScript.h"
#include "services/IServiceLocator.h"

namespace Client {

class EventAutoTestStart;
class EventGameLoaded;

class TutorialServiceClient : public Meta::Core::ServiceLocation::IServiceLocation, public IServiceLocationUpdate {
public:
    using ScriptList = std::vector<std::unique_ptr<AbstractTutorialScript>>;
    // The Bramble Siege mode sits above the client and hands in its two scripts this way;
    // without a factory their places stay empty.
    using ScriptFactory = std::unique_ptr<AbstractTutorialScript> (*)();

    // One of each script, in the fixed order of every pass.
    TutorialServiceClient();
    // The given scripts in that order instead.
    explicit TutorialServiceClient(ScriptList scripts);
    ~TutorialServiceClient() override;

    static void SetBrambleSiegeScriptFactories(ScriptFactory hint01, ScriptFactory hint02);

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void UpdateService() override;

    void FindTutorials(EventGameLoaded&);
    bool IsTutorialCompleted(const std::string& name) const;
    // Tears down the active script and empties the update list; the listed scripts get no
    // Destroy.
    void Disable();

    const ScriptList& ExistingTutorials() const { return existingTutorials_; }
    const std::vector<AbstractTutorialScript*>& UpdateList() const { return updateList_; }
    AbstractTutorialScript* ActiveScript() const { return activeScript_; }

private:
    void OnAutoTestStart(EventAutoTestStart&) { Disable(); }
    void Retire();

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    ScriptList existingTutorials_;
    std::vector<AbstractTutorialScript*> updateList_;
    AbstractTutorialScript* activeScript_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::TutorialServiceClient, "Client.TutorialServiceClient")
