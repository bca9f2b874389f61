// The battle scene's diagnostics marker is known to the template reader by its full name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "client/battle/views/BattlefieldView.h"
#include "client/battle/views/UnitView.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Writes a one-child node template into a temporary resources folder, loads it through the engine
// and checks that the component type named in the JSON ends up on the child node and not on the
// root. Control runs in a fixed order: view types are registered, the file is written, the engine
// is installed on that folder, and then the template is loaded and instantiated.
class BattlefieldViewTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(BattlefieldViewTest, ABattleSceneNodeCarriesTheMarkerByItsFullName) {
    RegisterViewTypes();
    const auto folder = TempDir() / "res";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Field.json") << R"({"type": "Platform.NodeTemplate", "root": {"children": [
        {"name": "Battlefield", "components": [{"type": "Gameplay.Battle.Views.Diagnostics.BattlefieldView"}]}]}})";
    Platform::PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);
    // The cast gives null when nothing was loaded and when the resource is of another kind, so one
    // assertion covers both before the dereference.
    auto loaded = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Field"));
    ASSERT_NE(loaded, nullptr);
    auto& root = Engine().Instantiate(*loaded);
    ASSERT_EQ(root.Children().size(), 1u);
    EXPECT_NE(root.Children()[0]->GetComponent<Gameplay::Battle::Views::Diagnostics::BattlefieldView>(), nullptr);
    EXPECT_EQ(root.GetComponent<Gameplay::Battle::Views::Diagnostics::BattlefieldView>(), nullptr);
}

}  // namespace
}  // namespace Client::Tests
