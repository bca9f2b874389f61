#pragma once
// "ember bramble-siege": one tower-capture location played headless by bots, its captures and
// result printed.

#include <ostream>
#include <string>
#include <vector>

namespace Ember {

void PrintBrambleSiegeRunUsage(std::ostream& out);
// 0 with a result, 1 when the time cap ends the run first, 2 for a bad argument or name.
int RunBrambleSiegeJob(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Ember
