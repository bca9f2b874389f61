#include "client/battle/autotests/BattleAutoTestsContainerGenerator.h"

#include <cstdint>
#include <fmt/format.h>
#include <fstream>
#include <utility>

#include "base/Exceptions.h"

namespace Client {

BattleAutoTestsContainerGenerator::BattleAutoTestsContainerGenerator(BattleAutoTestRunSession session,
                                                                     std::filesystem::path path)
    : session_(std::move(session)), path_(std::move(path)) {}

BattleAutoTestsContainerGenerator::~BattleAutoTestsContainerGenerator() = default;

std::string BattleAutoTestsContainerGenerator::Literal(std::string_view text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    // Three octal digits always end the escape, unlike a hex one.
                    out += fmt::format("\\{:03o}", byte);
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string BattleAutoTestsContainerGenerator::CreateSource() const {
    std::string s;
    s += "// Written by the auto-test container generator from a recording; regenerate, do not edit.\n";
    s += "#pragma once\n\n";
    s += "#include <vector>\n\n";
    s += "#include \"battle/regression/BattleAutoTestsContainer.h\"\n\n";
    s += "namespace Battle::AutoTests {\n\n";
    s += "class BattleAutoTestsContainer {\n";
    s += "public:\n";
    s += "    using RequestInfo = ::Battle::BattleAutoTestsContainer::RequestInfo;\n\n";
    s += "    static const std::vector<RequestInfo>& Infos() {\n";
    s += "        static const std::vector<RequestInfo> infos = {\n";
    for (const BattleAutoTestRunResult& result : session_.TestRunResults) {
        s += "            RequestInfo{\n";
        s += "                .Name = \"\",\n";
        s += "                .BattleInfo = " + Literal(result.BattleInfo) + ",\n";
        s += "                .UserInput = " + Literal(result.UserInput) + ",\n";
        s += fmt::format("                .MaxSteps = {},\n", result.Output.MaxSteps);
        s += fmt::format("                .IsFinished = {},\n", result.Output.IsFinished ? "true" : "false");
        s += fmt::format("                .IsPlayerWin = {},\n", result.Output.IsPlayerWin ? "true" : "false");
        // The most negative int is no literal of its own.
        if (result.Output.BattlefieldHash == INT32_MIN) {
            s += "                .BattlefieldHash = -2147483647 - 1,\n";
        } else {
            s += fmt::format("                .BattlefieldHash = {},\n", result.Output.BattlefieldHash);
        }
        s += "            },\n";
    }
    s += "        };\n";
    s += "        return infos;\n";
    s += "    }\n";
    s += "};\n\n";
    s += "}  // namespace Battle::AutoTests\n";
    return s;
}

void BattleAutoTestsContainerGenerator::CreateFile() const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw Ember::InvalidOperationException("Cannot write " + path_.string());
    }
    out << CreateSource();
    if (!out) {
        throw Ember::InvalidOperationException("Cannot write " + path_.string());
    }
}

}  // namespace Client
