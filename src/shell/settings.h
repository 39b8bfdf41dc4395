#pragma once
// Deployment settings: links and service identifiers that belong to a release, not to the code.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "platform/log.h"

namespace mirlox {

struct ShellSettings {
    std::array<std::string, 5> walkthroughs;  // one walkthrough video link per episode; empty = none
    std::string site;                         // the maker's web site
    std::string social;                       // the maker's page on a social network
    std::map<std::string, std::string, std::less<>> playGamesIds;  // achievement key -> Google Play Games id
    std::string analyticsMeasurementId;
    std::string analyticsApiSecret;
    std::string analyticsEndpoint;
};

// The settings shipped with the game, each field overridden by the player's file where that sets it. A file
// that is missing, broken or holds a field of the wrong type costs one log line; what it sets well still
// counts. A missing player file is normal and logs nothing.
ShellSettings loadSettings(const std::filesystem::path& shipped, const std::filesystem::path& player,
                           Log& log);

}  // namespace mirlox
