// Key functions of the client service interfaces declared in core.
#include "client/core/ILobbySkinService.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/IRateManager.h"
#include "client/core/ISaveAndExit.h"

namespace Client {

ILobbySkinService::~ILobbySkinService() = default;
NoLobbySkinService::~NoLobbySkinService() = default;
IPlayerDataProvider::~IPlayerDataProvider() = default;
IRateManager::~IRateManager() = default;
ISaveAndExit::~ISaveAndExit() = default;

}  // namespace Client
