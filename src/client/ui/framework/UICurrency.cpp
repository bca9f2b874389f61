/*
 * Keeps the wait-buffer switches in one list shared by all callers; the newest entry is the
 * current state, and an empty list reads as off.
 */
#include "client/ui/framework/UICurrency.h"

namespace Client {
namespace {

std::vector<bool>& Calls() {
    static std::vector<bool> calls;
    return calls;
}

}  // namespace

void UICurrency::SetWaitBuffer(bool isWait) { Calls().push_back(isWait); }

bool UICurrency::IsWaitBuffer() { return !Calls().empty() && Calls().back(); }

const std::vector<bool>& UICurrency::WaitBufferCalls() { return Calls(); }

void UICurrency::ResetWaitBuffer() { Calls().clear(); }

}  // namespace Client
