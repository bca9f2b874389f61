#pragma once
// Writes a recording out as the C++ source of the built-in recorded-battle table: the class
// Battle::AutoTests::BattleAutoTestsContainer, whose Infos() holds one record per result, of
// the regression runner's own record type.

#include <filesystem>
#include <string>
#include <string_view>

#include "client/battle/autotests/BattleAutoTestRunResult.h"

namespace Client {

class BattleAutoTestsContainerGenerator {
public:
    BattleAutoTestsContainerGenerator(BattleAutoTestRunSession session, std::filesystem::path path);
    ~BattleAutoTestsContainerGenerator();

    void CreateFile() const;
    // The file's text.
    std::string CreateSource() const;

    // A C++ string literal of the text: backslashes, quotes and control characters escaped, so
    // that any JSON text reads back unchanged.
    static std::string Literal(std::string_view text);

private:
    BattleAutoTestRunSession session_;
    std::filesystem::path path_;
};

}  // namespace Client
