#pragma once
// The root object of the lobby scene "UISetup": initialises the client managers, then runs
// the fixed per-frame list of service updates and the list of late updates for the rest of
// the process, each callback on its own; publishes EventGameLoaded 1 s after its start and
// tears every service down when destroyed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Client {
class FramePrewarm;
}

namespace Client::Startup {

class EntryPoint2 : public Platform::Component {
public:
    using UpdateCallback = std::function<void()>;
    using IServiceLocator = Meta::Core::ServiceLocation::IServiceLocator;
    using IService = Meta::Core::ServiceLocation::IService;

    // A service type of the update lists: its name and how it is resolved.
    struct UpdatableType {
        std::string_view Name;
        std::shared_ptr<IService> (*Resolve)(IServiceLocator& locator) = nullptr;
    };
    // One step of the managers' initialisation.
    struct ManagerStep {
        std::string_view Name;
        void (*Initialize)(IServiceLocator& locator) = nullptr;
    };
    // The internal-error popup's content: keys, button style, and what OK does.
    struct ErrorPopup {
        std::string CaptionKey;
        std::string DescriptionKey;
        std::string OkCaptionKey;
        std::string ButtonStyle;
        bool DisableNoClose = false;
        std::function<void()> OkAction;
    };
    using ShowErrorPopup = std::function<void(ErrorPopup)>;

    static constexpr const char* SceneName = "UISetup";
    static constexpr float GameLoadedDelay = 1.0f;

    static const std::vector<UpdatableType>& UpdatableTypes();
    static const std::vector<UpdatableType>& LateUpdatableTypes();
    static const std::vector<ManagerStep>& ManagerSteps();

    EntryPoint2();
    ~EntryPoint2() override;

    static const Platform::SerializedMembers<EntryPoint2>& Serialized();

    // Before the component is added (tests): other lists and another popup.
    void SetTypes(std::vector<UpdatableType> updatable, std::vector<UpdatableType> lateUpdatable);
    void SetManagerSteps(std::vector<ManagerStep> steps);
    void SetShowErrorPopup(ShowErrorPopup show);

    // Publishes EventGameLoaded on the client bus.
    static void CallOnLoadingCompleted();

    size_t UpdateCount() const { return updates_.size(); }
    size_t LateUpdateCount() const { return lateUpdates_.size(); }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitializeManagers();
    void SetUpdates();
    static void Run(const std::vector<UpdateCallback>& callbacks);

    std::vector<UpdateCallback> updates_;
    std::vector<UpdateCallback> lateUpdates_;
    std::vector<UpdatableType> updatableTypes_;
    std::vector<UpdatableType> lateUpdatableTypes_;
    std::vector<ManagerStep> managerSteps_;
    ShowErrorPopup showErrorPopup_;
    std::unique_ptr<FramePrewarm> setUpPrewarm_;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::EntryPoint2, "Client.Startup.EntryPoint2")
