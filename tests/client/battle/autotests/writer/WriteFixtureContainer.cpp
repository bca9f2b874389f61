// Writes the fixture recording's table to the path given.
#include <exception>
#include <iostream>

#include "client/battle/autotests/BattleAutoTestsContainerGenerator.h"
#include "writer/FixtureRecording.h"

int main(int argc, char** argv) {
    // The output path is the one argument, and argv[0] makes the count 2. Exit code 2 means a
    // wrong call and 1 a failed write, so a caller can tell them apart.
    if (argc != 2) {
        std::cerr << "usage: ember_write_autotests_container OUTPUT\n";
        return 2;
    }
    try {
        Client::BattleAutoTestsContainerGenerator(Client::Tests::FixtureRecording(), argv[1]).CreateFile();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
