#pragma once
// The currency bar's fly-out buffer as callers around a screen change switch it. Until the bar
// itself lands the switch is only recorded: the current state and every call in order.

#include <vector>

namespace Client {

class UICurrency {
public:
    static void SetWaitBuffer(bool isWait);
    static bool IsWaitBuffer();
    static const std::vector<bool>& WaitBufferCalls();
    static void ResetWaitBuffer();
};

}  // namespace Client
