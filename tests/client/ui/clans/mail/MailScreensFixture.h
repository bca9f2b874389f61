#pragma once
// The lobby screens with the mailbox screens over the real mail client, its text wrappers, the
// clan chat share on a loopback clan path, the server reward tables, a recording currency
// fly-in and a card-draw scene whose visibility a test sets.

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"

namespace Client::Net {
class ClanServerRequestManager;
}
namespace Client::ServerConfigs {
class ServerConfigRewardsRequester;
}
namespace Client {
class UIPopupMail;
class UIPopupMailMessage;
}  // namespace Client

namespace MailScreenTests {

struct GachaFlag final : Client::IGachaSceneVisibility {
    bool IsVisible() const override { return Visible; }
    bool Visible = false;
};

class MailScreensFixture : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every later game batch is answered with these response objects.
    void Reply(const std::string& responses);
    void ReplyClan(const std::string& responses);
    // The letters the mail client holds after a fetch of this list's members.
    void Letters(const std::string& members);
    Client::MailDataPtr Letter(const std::string& id);
    // Frames, giving the loopback server wall time.
    void Pump(int frames);
    size_t Sent(const std::string& name) const;

    Client::UIPopupMail* OpenInbox();
    Client::UIPopupMailMessage* OpenLetter(const std::string& id);
    Platform::SceneNode& InboxRoot();
    Platform::SceneNode& LetterRoot();
    Client::UIPopupMailMessage* Letter() const;

    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);
    static void Click(Platform::SceneNode& root, const std::string& path);
    std::vector<std::string> LogLines() const;
    std::vector<std::string> Hints() const;
    // The placements flown, by name: "mail", "boss", "league", "points" or "other".
    std::vector<std::string> Flown() const;

    Client::MailServiceClient& Mail() { return *Locator().GetInstance<Client::MailServiceClient>(); }

    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    std::shared_ptr<GachaFlag> gacha_ = std::make_shared<GachaFlag>();
    std::shared_ptr<Client::ServerConfigs::ServerConfigRewardsRequester> rewards_;

private:
    std::shared_ptr<Client::Net::ClanServerRequestManager> clan_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    Client::BackKeyTargets previousTargets_;
};

// Letters as the game server lists them.
std::string Arena(const std::string& id, const std::string& points, bool gathered = false, int64_t created = 10,
                  int64_t expire = 4000000000, int32_t maxPoints = 900, int32_t threshold = 500);
std::string Boss(const std::string& id, const std::string& members, bool gathered = false, int64_t created = 10,
                 int64_t expire = 4000000000, const std::string& bossId = "ash_golem");
std::string Race(const std::string& id, const std::string& local, const std::string& global, bool gathered = false,
                 int64_t created = 10);
std::string List(const std::string& members);

}  // namespace MailScreenTests
