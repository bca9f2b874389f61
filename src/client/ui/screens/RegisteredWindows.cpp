#include "client/ui/screens/RegisteredWindows.h"

#include "base/Format.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"

namespace Client {

void OpenRegisteredWindow(std::string_view windowName, std::string_view setupName, bool useAsync) {
    auto ui = UIManager::Instance();
    const OverlayClass* window = UIManager::FindOverlayClass(windowName);
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(setupName);
    if (!ui || window == nullptr || setup == nullptr) {
        Platform::Engine::Current()->LogError(Ember::Format("{0} is not registered", windowName));
        return;
    }
    ui->ActivateWindow(*window, setup(), ActivationSettings(useAsync));
}

}  // namespace Client
