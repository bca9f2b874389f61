/*
 * Collects a request's method, address, headers and body and renders them as one curl command.
 * Headers keep the order in which they were first set, and GetString masks and quotes while it
 * writes, so the stored values stay as given. CurlResultString keeps its first rendering, so
 * headers have to be set before it is read.
 */
#include "client/net/CurlBuilder.h"

#include <cctype>

#include "client/core/errors/CredentialMasking.h"

namespace Client {
namespace {

constexpr std::string_view kMask = "***";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// Headers that carry a secret: any authorization header, tokens, signatures and cookies.
bool IsCredentialHeader(std::string_view name) {
    // Lower-casing first makes the test ignore case, so "X-HandshakeAuthorization" matches through
    // its ending.
    const std::string lower = Lower(name);
    const std::string_view view = lower;
    return view.find("authorization") != std::string_view::npos || view.ends_with("token") ||
           view.ends_with("signature") || view == "cookie";
}

// Inside single quotes a shell takes everything literally but the quote itself, which
// closes the argument: it is written as close, escaped quote, reopen.
void AppendQuoted(std::string& out, std::string_view text) {
    // For example, it's becomes it'\''s. The caller writes the surrounding quotes.
    for (const char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
}

}  // namespace

CurlBuilder::CurlBuilder(std::string url, std::string jsonContent)
    : method_("POST"), url_(std::move(url)), jsonContent_(std::move(jsonContent)) {}

CurlBuilder::CurlBuilder(std::string url) : method_("GET"), url_(std::move(url)) {}

void CurlBuilder::SetHeader(const std::string& header, std::string headerContent) {
    for (auto& [name, value] : headers_) {
        // Names are compared exactly, so "Accept" and "accept" are kept as two headers.
        if (name == header) {
            value = std::move(headerContent);
            return;
        }
    }
    headers_.emplace_back(header, std::move(headerContent));
}

const std::string& CurlBuilder::CurlResultString() {
    // Empty can stand for "not built yet" because GetString's result starts with "curl" whatever
    // the fields hold.
    if (curlResultString_.empty()) {
        curlResultString_ = GetString();
    }
    return curlResultString_;
}

std::string CurlBuilder::GetString() const {
    std::string line = "curl -X ";
    AppendQuoted(line, method_);
    line += " '";
    AppendQuoted(line, url_);
    line += "' -H 'Content-Type: application/json'";
    line += ' ';
    for (const auto& [name, value] : headers_) {
        line += "-H '";
        AppendQuoted(line, name);
        line += ": ";
        AppendQuoted(line, IsCredentialHeader(name) ? kMask : std::string_view(value));
        line += "' ";
    }
    if (!jsonContent_.empty()) {
        line += "-d '";
        // Masking comes before quoting so that it works on the body's own text, not on text with
        // shell escapes in it.
        AppendQuoted(line, MaskCredentials(jsonContent_));
        line += "'";
    }
    return line;
}

}  // namespace Client
