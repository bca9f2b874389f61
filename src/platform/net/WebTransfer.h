#pragma once
// One transfer's curl side: a copy of what the request asked and what the reply brought.
// While it runs only the thread running it touches it, except the abort flag and progress.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/net/WebRequest.h"

namespace Platform {

struct WebTransfer {
    WebTransfer() = default;
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Makes the easy handle; CURLINFO_PRIVATE points back here. False when curl has none.
    bool Prepare();
    // Takes the outcome from a finished easy handle.
    void Complete(CURLcode result);

    std::string method;
    std::string url;
    WebRequest::Headers headers;
    std::string body;
    int32_t timeout = 0;
    int32_t redirectLimit = 0;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode code = CURLE_OK;
    long status = 0;
    WebRequest::Headers responseHeaders;
    std::string responseBody;

    std::atomic<bool> aborted{false};
    std::atomic<float> uploadProgress{0.0f};
    std::atomic<float> downloadProgress{0.0f};
};

}  // namespace Platform
