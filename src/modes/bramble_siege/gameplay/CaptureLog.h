#pragma once
// The captures of a subscribed battlefield as printed lines:
// "<time> capture <tower id> <invader> from <owner> (level <n>)".

#include <string>
#include <vector>

#include "modes/bramble_siege/model/BrambleSiegeEvents.h"

namespace BrambleSiege::Gameplay::Data {
class Battlefield;
}

namespace BrambleSiege::Gameplay {

class CaptureLog {
public:
    explicit CaptureLog(const Data::Battlefield& battlefield);
    ~CaptureLog();
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

    static std::string FormatTime(float seconds);

private:
    void OnBeforeCapture(const Data::EventBrambleSiegeTowerBeforeCapture& event);

    const Data::Battlefield* battlefield_;
    std::vector<std::string> lines_;
};

std::string_view FactionName(Data::Faction faction);

}  // namespace BrambleSiege::Gameplay
