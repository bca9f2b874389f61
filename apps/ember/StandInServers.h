#pragma once
// The loopback stand-ins of the start-up tests, started in-process for `--stand-in-servers`, so
// a start-up can be watched without any server. They live as long as this object.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>

namespace Ember {

class StandInServers {
public:
    // saveFixture: the player's server-held sections by name, which the game API serves;
    // handshakeFlags: the flag word of the handshake's answer.
    explicit StandInServers(const std::map<std::string, boost::json::object>& saveFixture = {},
                            int32_t handshakeFlags = 0);
    ~StandInServers();
    StandInServers(const StandInServers&) = delete;
    StandInServers& operator=(const StandInServers&) = delete;

    // The client settings that point a run at the stand-ins.
    std::vector<std::pair<std::string, std::string>> Settings() const;

private:
    struct Servers;
    std::unique_ptr<Servers> servers_;
};

}  // namespace Ember
