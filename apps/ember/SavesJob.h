#pragma once
// "ember saves": reports where each client-local save section would load from, writing nothing.

#include <ostream>
#include <string>
#include <vector>

namespace Ember {

void PrintSavesUsage(std::ostream& out);

// 0 when every section reads, 1 when one is damaged, 2 for bad arguments.
int RunSavesJob(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace Ember
