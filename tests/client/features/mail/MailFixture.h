#pragma once
// The client meta fixture with the mail client and its text wrappers, the clan API client on a
// loopback path for the shares, and a small set of texts in English: the game data's league,
// boss and race rows, with only the localisation keys a test names.

#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/events/MailEvents.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/features/mail/MailServiceClient.h"
#include "client/util/ILocalizationSource.h"

namespace Client::Net {
class ClanServerRequestManager;
}

namespace MailTesting {

// The fixture's game data is also the process's source of texts.
class MailFixture : public FeatureTesting::ClientMetaFixture, public Client::ILocalizationSource {
public:
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override;
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return {}; }

protected:
    MailFixture();
    ~MailFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The texts the fixture knows, key to English text; the mail keys are among them only when
    // a test adds them before SetUp.
    static std::vector<std::pair<std::string, std::string>> BaseTexts();
    void UseTexts(const std::vector<std::pair<std::string, std::string>>& texts);

    // Every later game batch is answered with these response objects (a JSON array's items).
    void AnswerGame(const std::string& responses);
    void AnswerClan(const std::string& responses);
    // The requests of the clan batches, each as compact JSON of the whole item.
    std::vector<std::string> ClanRequests() const { return Requests("/clan"); }

    Client::MailServiceClient& Mail() { return *Locator().GetInstance<Client::MailServiceClient>(); }
    Client::MailClientWrapperService& Wrappers() {
        return *Locator().GetInstance<Client::MailClientWrapperService>();
    }
    void SetNow(int64_t now);

    int cacheChanged_ = 0;
    void OnCacheChanged(const Client::EventMailClientCacheChanged&) { ++cacheChanged_; }

private:
    std::shared_ptr<Client::Net::ClanServerRequestManager> clan_;
};

}  // namespace MailTesting
