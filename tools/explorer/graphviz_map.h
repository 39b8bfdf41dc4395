#pragma once
// A Graphviz map of an episode: its scenes as nodes grouped by area, the player's taps as edges.
#include <filesystem>
#include <optional>
#include <string>

#include "explorer/findings.h"

namespace mirlox::explorer {

std::string graphvizMap(const PackageContent& content, const Walk& walk, const Findings& findings);

// Renders `dotFile` to an SVG beside it with Graphviz's `dot`; the SVG's path, or nothing when `dot` is not
// installed or fails.
std::optional<std::filesystem::path> renderSvg(const std::filesystem::path& dotFile);

}  // namespace mirlox::explorer
