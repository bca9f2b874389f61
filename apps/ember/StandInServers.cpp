#include "StandInServers.h"

#include "support/StartupStandIns.h"

namespace Ember {

struct StandInServers::Servers {
    TestSupport::StartupStandIns StandIns;
};

StandInServers::StandInServers() : servers_(std::make_unique<Servers>()) {}

StandInServers::~StandInServers() = default;

std::vector<std::pair<std::string, std::string>> StandInServers::Settings() const {
    return {{"credentials.AuthUrl", servers_->StandIns.AuthUrl()},
            {"credentials.HandshakeUrl", servers_->StandIns.HandshakeUrl()}};
}

}  // namespace Ember
