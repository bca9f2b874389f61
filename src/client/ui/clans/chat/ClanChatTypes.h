#pragma once
// The clan chat rows' component types, for the layouts that name them.

namespace Client {

void RegisterClanChatTypes();

}  // namespace Client
