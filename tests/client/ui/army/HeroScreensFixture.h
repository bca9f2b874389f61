#pragma once
// The lobby over the device's meta with the hero screens registered: heroes A, B, C found and
// D unfound in the bundled table's order, gold given directly, and the hero window, the talent
// popup and the choice popup opened through the UI manager.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/ui/army/HeroCards.h"
#include "client/ui/army/UIPopupHeroTalentInfo.h"
#include "client/ui/army/UIWindowHeroInfo.h"

namespace Meta::Managers {
class HeroesManager;
class HeroTalentService;
}  // namespace Meta::Managers

namespace Platform {
class AssetBundles;
}

namespace ArmyTests {

class HeroScreensFixture : public ScreenTests::ScreensFixture {
protected:
    HeroScreensFixture();
    ~HeroScreensFixture() override;
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::HeroesManager& Heroes();
    Meta::Managers::HeroTalentService& Talents();
    const Model::Configs::HeroConfig& Hero(const std::string& key);
    // Found at the level with the shards left over.
    void Find(const std::string& key, int32_t level = 1, int32_t shards = 0);
    void GiveGold(int32_t amount);

    Client::UIWindowHeroInfo& OpenWindow(const std::string& key, Client::UIWindowHeroInfoMode mode);
    Client::UIWindowHeroInfo* Window();
    Client::UIPopupHeroTalentInfo& OpenTalentPopup(const std::string& talentKey);
    Client::UIPopupHeroTalentInfo* TalentPopup();
    Client::UIPopupAvailableHeroes& OpenChoicePopup();
    Client::UIPopupAvailableHeroes* ChoicePopup();

    // A copy of the template under the canvas, destroyed after the test; its T.
    template <class T>
    std::shared_ptr<T> Make(const std::string& templatePath) {
        return Instantiate(templatePath).GetComponent<T>();
    }
    Platform::SceneNode& Instantiate(const std::string& templatePath);
    Platform::SceneNode& WindowAt(const std::string& path);
    Platform::SceneNode& PopupAt(Platform::SceneNode& popup, const std::string& path);
    static std::string Text(Platform::SceneNode& node);
    static bool Shown(Platform::SceneNode& node) { return node.ActiveInHierarchy(); }
    // The one hint on screen, or how many there are.
    std::string HintText();
    // The journal's command names since the given record.
    std::vector<std::string> Commands(size_t from = 0) const { return JournalNames(from); }

private:
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::vector<Platform::NodeHandle> made_;
};

}  // namespace ArmyTests
