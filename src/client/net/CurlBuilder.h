#pragma once
// A request as a curl command line a developer can paste into a terminal to repeat the call.
// Credentials are masked and every argument is quoted for a POSIX shell.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Client {

class CurlBuilder {
public:
    // A POST with that body.
    CurlBuilder(std::string url, std::string jsonContent);
    // A GET without a body.
    explicit CurlBuilder(std::string url);

    // A header set again keeps its first place and takes the new value.
    void SetHeader(const std::string& header, std::string headerContent);

    // Built on the first read and kept: headers set afterwards do not appear.
    const std::string& CurlResultString();

    std::string GetString() const;

private:
    std::string method_;
    std::string url_;
    std::string jsonContent_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string curlResultString_;
};

}  // namespace Client
