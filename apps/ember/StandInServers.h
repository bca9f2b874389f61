#pragma once
// The loopback stand-ins of the start-up tests, started in-process for `--stand-in-servers`, so
// a start-up can be watched without any server. They live as long as this object.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ember {

class StandInServers {
public:
    StandInServers();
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
