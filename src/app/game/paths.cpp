/*
 * Works out where the game's files are from the environment and from the executable's own place.
 * The player's files go under the XDG folders, or under the home folder when those are unset,
 * while shipped files are sought relative to the executable, with the source tree as the fallback
 * in builds that define it. Nothing is created here, so a returned path may not exist.
 */
#include "paths.h"

#include <cstdlib>
#include <system_error>

namespace mirlox {
namespace {

// An unset and an empty HOME are treated alike: both give the current folder.
std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::current_path();
}

std::filesystem::path xdg(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    // A relative XDG path is invalid by the XDG rules and is ignored.
    if (v && *v == '/') return v;
    return home() / fallback;
}

}  // namespace

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc the folder is not known; the current one is no stand-in, anyone may put files there.
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path packageDir() {
    auto beside = executableDir();
    if (beside.empty()) return {};
    std::error_code ec;
    // np1.so stands for the whole set, and a copy beside the executable wins over an installed
    // one. The error code keeps a folder that cannot be read from throwing; it counts as not
    // found.
    if (std::filesystem::exists(beside / "np1.so", ec)) return beside;
    // For an executable at /usr/bin/mirlox this is /usr/lib/mirlox.
    auto installed = beside.parent_path() / "lib" / "mirlox";
    return std::filesystem::exists(installed / "np1.so", ec) ? installed : beside;
}

std::filesystem::path defaultDataDir() { return xdg("XDG_DATA_HOME", ".local/share") / "mirlox"; }

std::filesystem::path playerSettingsFile() {
    return xdg("XDG_CONFIG_HOME", ".config") / "mirlox" / "settings.json";
}

std::filesystem::path shippedSettingsFile() {
    auto exe = executableDir();
    // /usr/bin/mirlox gives /usr/share/mirlox/settings.json; the path stays empty when the
    // executable's folder is unknown.
    auto installed =
        exe.empty() ? std::filesystem::path() : exe.parent_path() / "share" / "mirlox" / "settings.json";
    std::error_code ec;
    if (!installed.empty() && std::filesystem::exists(installed, ec)) return installed;
#ifdef MIRLOX_DATA_SOURCE_DIR
    return std::filesystem::path(MIRLOX_DATA_SOURCE_DIR) / "settings.json";
#else
    return installed;
#endif
}

std::filesystem::path shippedArtDir() {
    auto installed = executableDir().parent_path() / "share" / "mirlox" / "art";
    std::error_code ec;
    if (std::filesystem::exists(installed, ec)) return installed;
#ifdef MIRLOX_DATA_SOURCE_DIR
    return std::filesystem::path(MIRLOX_DATA_SOURCE_DIR) / "art";
#else
    return installed;
#endif
}

}  // namespace mirlox
