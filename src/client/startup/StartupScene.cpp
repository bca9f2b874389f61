/*
 * Builds the three start-up windows under the root canvas, hands them to a new entry point and
 * attaches that to its own node.
 */
#include "client/startup/StartupScene.h"

#include "client/startup/EntryPoint.h"
#include "client/startup/UILoadingCanvas.h"
#include "client/startup/UIPopupBanned.h"
#include "client/startup/UIPopupMessageSeparated.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Startup {

std::shared_ptr<EntryPoint> CreateStartupScene(Platform::SceneNode& rootCanvas) {
    auto engine = Platform::Engine::Current();
    auto canvas = UILoadingCanvas::Create(&rootCanvas);
    auto popup = UIPopupMessageSeparated::Create(&rootCanvas);
    auto banned = UIPopupBanned::Create(&rootCanvas);
    auto entry = std::make_shared<EntryPoint>();
    // Done before the component is attached, so the entry point already holds its windows when the
    // engine first calls it.
    entry->SetWindows(popup, banned, canvas);
    engine->AddComponent(engine->CreateNode("EntryPoint"), entry);
    return entry;
}

}  // namespace Client::Startup
