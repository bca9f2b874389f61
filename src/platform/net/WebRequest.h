#pragma once
// The one way the client talks HTTP: a transfer over libcurl, started with Send() and
// finished by the current engine's network step (see WebNetwork). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class WebNetwork;
struct WebTransfer;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// ASCII letters compared ignoring case, as header names and schemes are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // Make it with std::make_shared (or the factories below): Send needs a shared owner.
    WebRequest(std::string method, std::string url);
    // A request released while it runs is abandoned: its transfer stops, no trace line.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A body of bytes with its content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    // Fields url-encoded in the given order, as "application/x-www-form-urlencoded".
    static std::shared_ptr<WebRequest> PostForm(std::string url, const Headers& fields);
    // name=value pairs joined by '&', every byte but RFC 3986's unreserved ones percent-encoded.
    static std::string EncodeForm(const Headers& fields);

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    // Appended: headers keep their order and may repeat. A name that is empty or holds a
    // colon, or a name or value holding a line break, fails with ArgumentException.
    void SetRequestHeader(std::string name, std::string value);
    const Headers& RequestHeaders() const { return requestHeaders_; }
    void SetBody(std::string body) { body_ = std::move(body); }
    const std::string& Body() const { return body_; }
    // Whole seconds for the whole transfer; 0 waits for ever.
    void SetTimeout(int32_t seconds);
    int32_t Timeout() const { return timeout_; }
    // How many redirects are followed; 0 follows none (the redirect's reply is the result).
    void SetRedirectLimit(int32_t limit);
    int32_t RedirectLimit() const { return redirectLimit_; }

    // Starts the transfer on the current engine's network, once. An address that does not
    // parse, or whose scheme is not http or https, fails with ArgumentException naming it,
    // and nothing is sent.
    void Send();
    // Ends a transfer in progress at once, as a connection error "Request aborted".
    void Abort();

    bool IsSent() const { return sent_; }
    bool IsDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult Result() const { return result_; }
    // The HTTP status of the reply; 0 when no reply came.
    int64_t ResponseCode() const { return status_; }
    // Empty on success; says what went wrong otherwise (never a body, never a secret).
    const std::string& Error() const { return error_; }
    // The reply's headers in order, and one looked up ignoring case (the first of that name).
    const Headers& ResponseHeaders() const { return responseHeaders_; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::string& Text() const { return responseBody_; }
    std::vector<uint8_t> Data() const { return {responseBody_.begin(), responseBody_.end()}; }
    // 0 to 1 while running (0 while the size is not known yet); 1 once done.
    float UploadProgress() const;
    float DownloadProgress() const;

private:
    friend class WebNetwork;

    std::string method_;
    std::string url_;
    Headers requestHeaders_;
    std::string body_;
    int32_t timeout_ = 0;
    int32_t redirectLimit_ = 32;
    bool sent_ = false;

    WebRequestResult result_ = WebRequestResult::InProgress;
    int64_t status_ = 0;
    std::string error_;
    Headers responseHeaders_;
    std::string responseBody_;
    std::weak_ptr<WebNetwork> network_;
    std::shared_ptr<WebTransfer> transfer_;  // while in progress
    std::vector<std::string> secrets_;       // values of its secret headers
};

}  // namespace Platform
