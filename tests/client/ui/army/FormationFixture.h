#pragma once
// The army set-up over the device's meta with the formation popups registered, the formation
// client, and the clan services over a loopback clan path whose answers each test scripts.

#include <memory>
#include <string>
#include <vector>

#include "ArmySetupFixture.h"
#include "client/ui/army/UIPopupFormations.h"
#include "client/ui/framework/InventoryPanelView.h"

namespace Client::Net {
class ClanServerRequestManager;
}
namespace Meta::Managers {
class FormationService;
}
namespace Meta::Managers::SaveData::Formations {
class FormationDataEntry;
}

namespace ArmyTests {

class FormationFixture : public ArmySetupFixture {
protected:
    FormationFixture();
    ~FormationFixture() override;
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::FormationService& Formations();
    // The saved slot of the key, owned by the save section, to change by hand.
    Meta::Managers::SaveData::Formations::FormationDataEntry* Saved(const std::string& key);
    void SetCampaignLevel(int32_t level);
    // Every later clan batch is answered with these response objects.
    void AnswerClan(const std::string& responses);
    void DropClanConnection();
    std::vector<std::string> ClanRequests() const;
    // The test's meta reads the wallet at the command clock, as inside a command; the device's
    // wallet reads the server clock.
    void HoldCommandClock();
    // The clan service lets go of the clan id it holds, as after a failed chat start.
    void ForgetClan();

    // Opens the slot list at once and runs two frames.
    Client::UIPopupFormations& OpenFormations(std::optional<std::string> initialKey = std::nullopt);
    Client::UIPopupFormations* FormationsPopup();
    template <class T>
    std::shared_ptr<T> Popup() {
        return Client::UIManager::Instance()->FindPopup<T>();
    }
    // The text of the one hint shown, after a few frames.
    std::string HintText();
    using ArmySetupFixture::Text;
    static std::string Text(Platform::SceneNode& node, const std::string& path);
    static bool Shown(Platform::SceneNode& node, const std::string& path);

    std::shared_ptr<Client::RecordingGameScreenSwitch> screens_ = std::make_shared<Client::RecordingGameScreenSwitch>();

private:
    std::shared_ptr<Client::Net::ClanServerRequestManager> clan_;
    std::shared_ptr<Client::IGameScreenSwitch> previousScreens_;
};

}  // namespace ArmyTests
