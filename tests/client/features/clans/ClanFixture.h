#pragma once
// The client meta fixture with the clan API client on a loopback path that answers each clan
// batch with scripted responses, counters of the clan change events, and helpers to read the
// clan requests, their seeds and failures. The server clock moves only by Step.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "../support/ClientMetaFixture.h"
#include "client/core/Task.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/util/ILocalizationSource.h"
#include "config/IConfigManager.h"

namespace Client {
class EventClanMyClanChanged;
class EventClanListChanged;
}  // namespace Client

namespace ClanTesting {

struct ClanEventCounts {
    int myClanChanged = 0;
    int listChanged = 0;
    void OnMyClan(const Client::EventClanMyClanChanged&) { ++myClanChanged; }
    void OnList(const Client::EventClanListChanged&) { ++listChanged; }
};

// The texts of the fixture's game data.
class FixtureTexts final : public Client::ILocalizationSource {
public:
    explicit FixtureTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    ~FixtureTexts() override;
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override;
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

class ClanFixture : public FeatureTesting::ClientMetaFixture {
protected:
    ClanFixture() = default;
    // The game data's texts in that language.
    explicit ClanFixture(const std::string& language) : ClientMetaFixture(language) {}
    void SetUp() override;
    void TearDown() override;

    // Every later clan batch is answered with these response objects (a JSON array's items).
    void Answer(const std::string& responses);
    // The clan batches are answered with these in turn, the last one for every later batch.
    void AnswerInTurn(const std::vector<std::string>& responses);
    // Each clan request as compact JSON of the whole item ({"ClanMyClan":{}}).
    std::vector<std::string> ClanRequests() const;
    // The "X-Balancer-Seed" header of each clan batch.
    std::vector<std::string> Seeds() const;
    // A clan batch of one request, for answers that come with another request's reply.
    void OtherClanBatch();

    // Moves the server clock on by whole seconds, then runs one frame (the ticks).
    void Step(int64_t seconds);
    int64_t Now() const;


    std::shared_ptr<Client::Net::ClanServerRequestManager> clan_;
    ClanEventCounts events_;
    FixtureTexts texts_{config_.Manager()};
};

}  // namespace ClanTesting
