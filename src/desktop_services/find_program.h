#pragma once
#include <string>

namespace mirlox {

// A program's full path: as given when it holds a '/', else the first executable of that name on PATH; empty
// when there is none.
std::string findProgram(const std::string& name);

}  // namespace mirlox
