// The language list and the config-folder panel: rows by order with the current language
// marked, a click that switches and stores the language, and the stored server folder.

#include "tools/dev/LanguagePanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevMenuFixture.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/util/LocalizationManager.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Label.h"

namespace DevTools::Tests {
namespace {

// The bundled tables ("en" first, then "de") with a language manager that can switch.
struct SwitchableTexts final : Client::ILocalizationSource {
    // Members are initialized before the constructor body runs, although they are declared further
    // down, so manager exists here. English is then the current language when a test begins.
    SwitchableTexts() { manager->ChangeLanguage("en"); }
    // Uses the aliasing constructor with an empty owner: the result points at the manager but owns
    // nothing and never deletes it. The config member therefore has to outlive every user of this
    // pointer.
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return manager; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
    std::shared_ptr<Client::LocalizationManager> manager = std::make_shared<Client::LocalizationManager>();
};

const Platform::Color White{1, 1, 1, 1};
const Platform::Color Black{0, 0, 0, 1};
// Rows alternate by index: row 0 has the even sprite with a white caption, row 1 the odd sprite
// with a black one. The active sprite replaces either on the row of the current language.
const Platform::Color EvenSprite{0.25f, 0.25f, 0.3f, 1};
const Platform::Color OddSprite{0.85f, 0.85f, 0.85f, 1};
const Platform::Color ActiveSprite{0.2f, 0.6f, 0.2f, 1};

// Opens the developer menu over a text source that the test owns, since the tests switch the
// language and need a manager that can do so. The config manager and folder storage go into the
// service locator before the menu is built. A test then activates a panel by name and reads its
// rows or label straight from the scene.
class LanguagePanelsTest : public DevMenuFixture {
protected:
    void SetUp() override {
        DevMenuFixture::SetUp();
        auto& locator = Client::ServiceLocator::Instance();
        locator.Register<Model::Configs::IConfigManager>(texts_.ConfigManager());
        locator.Register<Client::ConfigPathStorage>();
        menu_ = &OpenMenu(8);
        RunFrames(1);
        // After the menu, whose creation reads the process's Globals, which names itself the source.
        Client::Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // The process-wide source is a plain pointer to texts_, which dies with this fixture. It
        // is pointed back at Globals first, so neither the base teardown nor a later test reaches
        // a destroyed object.
        Client::Localization::SetProcessSource(&Client::Globals::Instance());
        DevMenuFixture::TearDown();
    }
    Platform::SceneNode& Show(const std::string& panel) {
        auto& node = At(*menu_, "Content/Panels/" + panel);
        Engine().SetActive(node, true);
        return node;
    }
    // Rows are found by their node name, so the index is the place in the list: Row(1) is the node
    // "Row1".
    std::shared_ptr<UICheatsEditorLanguageElement> Row(int32_t index) {
        return At(*menu_, "Content/Panels/Language/List/Content/Row" + std::to_string(index))
            .GetComponent<UICheatsEditorLanguageElement>();
    }

    SwitchableTexts texts_;
    Platform::SceneNode* menu_ = nullptr;
};

TEST_F(LanguagePanelsTest, RowsFollowTheOrderAndAClickSwitchesAndStoresTheLanguage) {
    Show("Language");
    EXPECT_EQ(Row(0)->Caption(), "English");
    EXPECT_EQ(Row(0)->LanguageId(), "en");
    EXPECT_EQ(Row(1)->Caption(), "Deutsch");
    EXPECT_EQ(Row(0)->SpriteColor(), ActiveSprite) << "the current language";
    EXPECT_EQ(Row(0)->CaptionColor(), White);
    EXPECT_EQ(Row(1)->SpriteColor(), OddSprite);
    EXPECT_EQ(Row(1)->CaptionColor(), Black);
    EXPECT_FALSE(At(*menu_, "Content/Panels/Language/List/Content/Row2").ActiveSelf()) << "two languages, two rows";

    // Calls the row's click handler directly. The checks follow without running a frame, so the
    // switch, the stored id and the new colours must all be in place when it returns.
    Row(1)->ButtonClicked();
    EXPECT_EQ(Client::Localization::CurrentLanguage(), "de");
    EXPECT_EQ(Preferences().GetString("selectedLocalization"), "de");
    EXPECT_EQ(Row(1)->SpriteColor(), ActiveSprite) << "the visible rows are recoloured";
    EXPECT_EQ(Row(0)->SpriteColor(), EvenSprite);
    EXPECT_EQ(Row(0)->CaptionColor(), White);

    // The current language again: the same id is stored again.
    Preferences().SetString("selectedLocalization", "");
    // With the stored value blanked, only a fresh write can bring "de" back; the current language
    // alone would read "de" either way.
    Row(1)->ButtonClicked();
    EXPECT_EQ(Client::Localization::CurrentLanguage(), "de");
    EXPECT_EQ(Preferences().GetString("selectedLocalization"), "de");
    EXPECT_EQ(Row(1)->SpriteColor(), ActiveSprite);
}

TEST_F(LanguagePanelsTest, TheConfigFolderPanelShowsTheRawStoredFolderEachTimeItIsShown) {
    // Looks the label up and reads it at each call, so later checks see the present text and not a
    // copy from the start.
    auto label = [&] { return At(*menu_, "Content/Panels/ConfigFolder/Folder").GetComponent<Platform::Label>()->Text(); };
    auto& panel = Show("ConfigFolder");
    EXPECT_EQ(label(), "") << "nothing stored";
    EXPECT_FALSE(Preferences().HasKey("ConfigsSubfolder")) << "showing stores nothing";
    // The panel is hidden before the folder changes and then shown again, because the label takes
    // its text when the panel is shown.
    Engine().SetActive(panel, false);
    Preferences().SetString("ConfigsSubfolder", "configs-b");
    Show("ConfigFolder");
    EXPECT_EQ(label(), "configs-b");
}

}  // namespace
}  // namespace DevTools::Tests
