/*
 * Holds the caller's side of one HTTP exchange: setters gather the request, Send checks the
 * address and hands it to the current engine's network, and the accessors read the outcome. The
 * factories build on the same constructor and setters, so their requests obey the same header
 * checks. While a transfer runs, the request shares it through transfer_ and reads live progress
 * from it. A result_ other than InProgress is what counts as done, and Abort and both progress
 * readers branch on it.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/net/WebNetwork.h"
#include "platform/net/WebTransfer.h"

namespace Platform {
namespace {

// True for an absolute http or https address with a host.
bool IsWebAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) {
        return false;
    }
    // With flags 0 curl guesses no scheme, so "example.com/a" fails here.
    bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    // The chain stops at the first failure, so scheme and host are read only after curl has filled
    // them. Falling through instead of returning lets the frees below run on every outcome;
    // curl_free accepts null.
    ok = ok && curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
         curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host[0] != '\0' &&
         (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https"));
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return ok;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char above 127 can
               // be, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

// Only the flag is set: the transfer may still be held elsewhere and run on another thread, and
// aborted is atomic for that reason.
WebRequest::~WebRequest() {
    if (transfer_) {
        transfer_->aborted = true;
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetRequestHeader("Content-Type", std::move(contentType));
    request->SetBody(std::move(body));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const Headers& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

// The fields q = "a b" and n = "1" give "q=a%20b&n=1": a space becomes %20, not '+'.
std::string WebRequest::EncodeForm(const Headers& fields) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Not std::isalnum: the locale must not change the bytes sent.
    auto encode = [](std::string& out, std::string_view text) {
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '.' || c == '_' || c == '~';
            if (unreserved) {
                out += c;
            } else {
                // The high four bits pick the first digit and the low four the second, so byte
                // 0xC3 becomes "%C3". The unsigned copy keeps the index within 0 to 15.
                out += '%';
                out += hex[u >> 4];
                out += hex[u & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name and value adds '=', so out is empty only before the
        // first field.
        if (!out.empty()) {
            out += '&';
        }
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // A line break would let the value add headers or a body of its own.
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    // The message quotes the name alone, which keeps a rejected value out of the error text.
    if (name.empty() || name.find(':') != std::string::npos || breaks(name) || breaks(value)) {
        throw Ember::ArgumentException("Not a valid header: '" + name + "'", "name");
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int32_t seconds) {
    if (seconds < 0) {
        throw Ember::ArgumentOutOfRangeException("seconds", std::to_string(seconds), "A time-out cannot be negative");
    }
    timeout_ = seconds;
}

void WebRequest::SetRedirectLimit(int32_t limit) {
    if (limit < 0) {
        throw Ember::ArgumentOutOfRangeException("limit", std::to_string(limit), "A redirect limit cannot be negative");
    }
    redirectLimit_ = limit;
}

void WebRequest::Send() {
    if (sent_) {
        throw Ember::InvalidOperationException("A web request is sent once");
    }
    // Checked before sent_ is set, so a request refused for its address still counts as unsent.
    if (!IsWebAddress(url_)) {
        throw Ember::ArgumentException("Not an http or https address: '" + url_ + "'", "url");
    }
    sent_ = true;
    Engine::Current()->Network().Start(*this);
}

void WebRequest::Abort() {
    // Before Send there is nothing to stop, and a finished request keeps its result.
    if (!sent_ || IsDone()) {
        return;
    }
    if (const auto network = network_.lock()) {
        network->Abort(*this);
    } else {  // the engine is gone: nothing runs the transfer any more
        result_ = WebRequestResult::ConnectionError;
        error_ = "Request aborted";
        transfer_.reset();
    }
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

float WebRequest::UploadProgress() const {
    // A failed or aborted request also reads 1, since done means any final result.
    if (IsDone()) {
        return 1.0f;
    }
    return transfer_ ? transfer_->uploadProgress.load() : 0.0f;
}

float WebRequest::DownloadProgress() const {
    if (IsDone()) {
        return 1.0f;
    }
    return transfer_ ? transfer_->downloadProgress.load() : 0.0f;
}

}  // namespace Platform
