// Key functions of the client service interfaces declared in core.
#include "client/core/IPayloadEnhancer.h"
#include "client/core/IPlayerDataProvider.h"
#include "client/core/IRateManager.h"
#include "client/core/ISaveAndExit.h"

namespace Client {

IPlayerDataProvider::~IPlayerDataProvider() = default;
IPayloadEnhancer::~IPayloadEnhancer() = default;

IRateManager::~IRateManager() = default;
ISaveAndExit::~ISaveAndExit() = default;

}  // namespace Client
