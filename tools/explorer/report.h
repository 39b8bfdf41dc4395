#pragma once
// The explorer's plain-text report on one episode.
#include <string>
#include <string_view>

#include "explorer/findings.h"

namespace mirlox::explorer {

struct Subject {
    std::string title;      // "Episode 1 (package np1)"
    std::string_view part;  // the part selector the walk ran with
};

std::string reportText(const Subject& subject, const PackageContent& content, const Walk& walk,
                       const Findings& findings);

// A path as the player's taps: "s3_212 bankaBtn tarakannBtn(during 1514) (wait at 681)".
std::string tapsText(const PackageContent& content, const Walk& walk, const Path& path);

// How many of a path's actions are taps.
std::size_t tapCount(const Walk& walk, const Path& path);

}  // namespace mirlox::explorer
