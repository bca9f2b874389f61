#include "client/net/RequestWrapManager.h"

#include <string>

#include "base/Exceptions.h"
#include "platform/Engine.h"

namespace Client {

void RequestWrapManager::Add(std::shared_ptr<RequestWrap> requestWrap) {
    if (!requestWrap) {
        throw Ember::ArgumentNullException("requestWrap");
    }
    if (!requestWrap->CurlBuilder) {
        throw Ember::ArgumentNullException("requestWrap.CurlBuilder");
    }
    // Built before the record is kept, so a failure leaves nothing behind.
    const std::string line = "<color=#C11F4D>" + requestWrap->CurlBuilder->CurlResultString() + "</color>";
    wraps_.push_back(std::move(requestWrap));
    Platform::Engine::Current()->Log(line);
}

}  // namespace Client
