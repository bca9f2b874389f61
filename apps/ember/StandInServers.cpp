#include "StandInServers.h"

#include "support/StartupStandIns.h"

namespace Ember {

struct StandInServers::Servers {
    TestSupport::StartupStandIns StandIns;
};

StandInServers::StandInServers(const std::map<std::string, boost::json::object>& saveFixture, int32_t handshakeFlags,
                               const std::optional<StandInRouletteRun>& rouletteRun)
    : servers_(std::make_unique<Servers>()) {
    if (handshakeFlags != 0) servers_->StandIns.ServeHandshakeFlags(handshakeFlags);
    if (rouletteRun) {
        boost::json::object entry;
        entry["RouletteConfigId"] = rouletteRun->RouletteConfigId;
        entry["RouletteServerId"] = rouletteRun->RouletteServerId;
        entry["Signature"] = rouletteRun->Signature;
        entry["StartAt"] = TestSupport::StartupStandIns::ServerNow;
        entry["FinishAt"] = TestSupport::StartupStandIns::ServerNow + rouletteRun->Seconds;
        boost::json::object response;
        response["ResponseRouletteSchedule"] = std::move(entry);
        servers_->StandIns.ServeInEveryReply(response);
    }
    if (saveFixture.empty()) return;
    boost::json::object sections;
    for (const auto& [name, section] : saveFixture) sections[name] = section;
    servers_->StandIns.ServeUserData(sections);
}

StandInServers::~StandInServers() = default;

std::vector<std::pair<std::string, std::string>> StandInServers::Settings() const {
    return {{"credentials.AuthUrl", servers_->StandIns.AuthUrl()},
            {"credentials.HandshakeUrl", servers_->StandIns.HandshakeUrl()}};
}

}  // namespace Ember
