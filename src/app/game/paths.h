#pragma once
// Where the game finds its files on a desktop: the executable's folder, the saves, the settings.
#include <filesystem>
#include <string>

namespace mirlox {

// Empty when it cannot be known (no /proc).
std::filesystem::path executableDir();
// Where the episode packages are: beside the executable in a build folder, lib/mirlox when installed;
// empty when the executable's folder is not known.
std::filesystem::path packageDir();
// $XDG_DATA_HOME/mirlox, or ~/.local/share/mirlox.
std::filesystem::path defaultDataDir();
// $XDG_CONFIG_HOME/mirlox/settings.json, or ~/.config/mirlox/settings.json.
std::filesystem::path playerSettingsFile();
// The settings shipped with the game: installed beside the executable's share folder, or the source tree's.
std::filesystem::path shippedSettingsFile();
// The pictures shipped with the game: installed in the share folder, or the source tree's.
std::filesystem::path shippedArtDir();

}  // namespace mirlox
