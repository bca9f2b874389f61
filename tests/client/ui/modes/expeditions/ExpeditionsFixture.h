#pragma once
// The lobby screens over a player whose expeditions are unlocked with the day's offers drawn,
// the expedition screens registered and a recording currency fly-in.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionGlobalProgress.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionSelect.h"
#include "client/ui/modes/expeditions/UIWindowExpeditions.h"

namespace Meta::Managers {
class ExpeditionService;
}

namespace ExpeditionTests {

class ExpeditionsFixture : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::ExpeditionService& Service();
    void FindHero(const std::string& key);
    // A run as a start makes it, ending at the given server second.
    void Run(const std::string& expedition, const std::string& task, const std::string& hero, int64_t endTime);
    void MarkCompleted(const std::string& expedition, const std::string& task);
    void Flush();
    // Moves the server clock on by that many seconds in one frame, then lets the views see it.
    void Advance(int64_t seconds);
    int64_t Now();

    Client::Expeditions::UIWindowExpeditions& OpenWindow();
    Client::Expeditions::UIWindowExpeditions* Window();
    std::shared_ptr<Client::Expeditions::UIWindowExpeditionsElementExpedition> Element(const std::string& key);
    std::shared_ptr<Client::Expeditions::UIWindowExpeditionsElementFaction> Faction(const std::string& key);
    Client::Expeditions::UIPopupExpeditionSelect* SelectPopup();
    // The hint texts shown since the test began.
    std::vector<std::string> Hints() const;
    // The text of the label at the path below the node.
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);

    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    size_t journalBefore_ = 0;

private:
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
};

}  // namespace ExpeditionTests
