#pragma once
// One outgoing request as a developer sees it: the web request, the object its body was
// written from and the curl line that repeats it.

#include <any>
#include <memory>

#include "client/net/CurlBuilder.h"
#include "platform/net/WebRequest.h"

namespace Client {

struct RequestWrap {
    std::shared_ptr<Platform::WebRequest> EngineWebRequest;
    // Empty for a request without a body.
    std::any Data;
    std::shared_ptr<Client::CurlBuilder> CurlBuilder;
};

}  // namespace Client
