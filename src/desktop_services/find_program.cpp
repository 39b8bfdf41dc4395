/*
 * Looks a program up the way a shell would, by testing candidates with access() in PATH order.
 */
#include "find_program.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace mirlox {

std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        auto colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        // An empty entry means the current directory: "/usr/bin::/bin" tries /usr/bin, then ".",
        // then /bin. Without a colon left, substr() takes the whole rest.
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

}  // namespace mirlox
