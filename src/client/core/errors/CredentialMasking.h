#pragma once
// Keeps credentials and reply bodies out of failure messages, textual forms and log lines.
// Every network client shows request and reply texts through these.

#include <string>
#include <string_view>

namespace Client {

// The text with the value of every member, at any depth of JSON text, whose name is "AuthCode"
// or "Jwt" (a signed claim in a journal record) or ends in "Token" or "Signature" (any letter
// case; "AuthToken", "token" and "accessToken" among them) replaced by "***". Everything else stays byte for byte, so text that is not JSON
// comes back unchanged.
std::string MaskCredentials(std::string_view text);

// "<N bytes>": a body shown by its size only.
std::string DescribeBody(std::string_view text);

// The reply through MaskCredentials when it is JSON, else by its size.
std::string DescribeReply(std::string_view text);

}  // namespace Client
