// mirlox-include-check ROOT [TABLE]: checks every #include of the source tree at ROOT against the layers
// table (ROOT/tools/include_check/layers.txt unless TABLE is given); prints one line per include that crosses
// a layer it may not and exits 1 when there is any.
#include <fstream>
#include <iostream>
#include <sstream>

#include "include_check/include_rules.h"

int main(int argc, char** argv) {
    using namespace mirlox::includecheck;
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: mirlox-include-check ROOT [TABLE]\n";
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::filesystem::path tableFile =
        argc == 3 ? std::filesystem::path(argv[2]) : root / "tools" / "include_check" / "layers.txt";
    std::ifstream in(tableFile);
    if (!in) {
        std::cerr << "include check: cannot read the layers table " << tableFile.string() << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    Table table = parseTable(text.str(), errors);
    for (const std::string& e : errors) std::cerr << tableFile.string() << ":" << e << "\n";
    if (!errors.empty()) return 2;
    std::vector<Finding> findings = checkTree(root, table);
    for (const Finding& f : findings)
        std::cerr << f.file << ":" << (f.line ? std::to_string(f.line) + ":" : "") << " " << f.why << "\n";
    if (!findings.empty()) {
        std::cerr << "include check: " << findings.size() << " include(s) cross the layers of "
                  << tableFile.string() << "\n";
        return 1;
    }
    return 0;
}
