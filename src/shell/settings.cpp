/*
 * Fills one ShellSettings from two JSON files, the shipped one first and the player's over it.
 * Both go through applyFile, which reads and parses within limits, and then apply, which copies
 * field by field. A field that is absent or of the wrong type leaves the earlier value standing,
 * and that is what makes the second file an override and not a replacement.
 */
#include "settings.h"

#include <nlohmann/json.hpp>

#include "episode_runtime/achievements.h"
#include "platform/store/store_file.h"

namespace mirlox {
namespace {

using Json = nlohmann::json;

// Reads one text field; a present field of another type is logged and ignored.
void readText(const Json& doc, const char* key, std::string& into, const std::string& file, Log& log) {
    // An absent key changes nothing, but a present empty text does overwrite. The log line names
    // the key and not its value, which matters because apiSecret is read here too.
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (it->is_string())
        into = it->get<std::string>();
    else
        log.line("settings " + file + ": " + key + " is not a text; ignored");
}

// Expects doc to be a JSON object; applyFile checks that before calling.
void apply(const Json& doc, ShellSettings& s, const std::string& file, Log& log) {
    if (auto it = doc.find("walkthroughs"); it != doc.end()) {
        // A list of more than five is refused as a whole. A shorter one sets only its first
        // places: two links in the player's file replace links 1 and 2 and keep the shipped 3 to
        // 5.
        if (!it->is_array() || it->size() > s.walkthroughs.size()) {
            log.line("settings " + file + ": walkthroughs is not a list of up to five links; ignored");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                if ((*it)[i].is_string())
                    s.walkthroughs[i] = (*it)[i].get<std::string>();
                else
                    log.line("settings " + file + ": walkthrough " + std::to_string(i + 1) +
                             " is not a text; ignored");
            }
        }
    }
    readText(doc, "site", s.site, file, log);
    readText(doc, "social", s.social, file, log);
    if (auto it = doc.find("playGames"); it != doc.end()) {
        if (!it->is_object()) {
            log.line("settings " + file + ": playGames is not a table of ids; ignored");
        } else {
            for (auto& [key, id] : it->items()) {
                // Only known achievement keys enter the map, so a misspelt one is logged and not
                // carried along as an entry nobody looks up.
                if (!achievementNamed(key))
                    log.line("settings " + file + ": playGames has no achievement " + quotedText(key) +
                             "; ignored");
                else if (!id.is_string())
                    log.line("settings " + file + ": playGames id of " + quotedText(key) +
                             " is not a text; ignored");
                else
                    s.playGamesIds[key] = id.get<std::string>();
            }
        }
    }
    if (auto it = doc.find("analytics"); it != doc.end()) {
        if (!it->is_object()) {
            log.line("settings " + file + ": analytics is not a table; ignored");
        } else {
            readText(*it, "measurementId", s.analyticsMeasurementId, file, log);
            readText(*it, "apiSecret", s.analyticsApiSecret, file, log);
            readText(*it, "endpoint", s.analyticsEndpoint, file, log);
        }
    }
}

// Never fails to its caller: on any problem `s` stays as it was. `required` changes only what is
// logged, not whether loading goes on.
void applyFile(const std::filesystem::path& path, bool required, ShellSettings& s, Log& log) {
    // Outside input: only a small regular file is read (a link to one is fine: settings are often linked).
    BoundedRead read = readBoundedFile(path, maxStoreBytes, /*followLinks=*/true);
    if (!read.ok) {
        // A missing player file is the one silent case. A missing shipped file, or either file
        // refused for another reason, is logged.
        if (required || !read.missing)
            log.line("settings " + path.string() + ": " + (read.missing ? "cannot be read" : read.reason) +
                     "; " + (required ? "using empty settings" : "ignored"));
        return;
    }
    // Nesting is measured on the raw bytes before parsing. Too deep a document becomes the same
    // discarded value that parse returns for malformed text with exceptions turned off, so both
    // end in the branch below.
    Json doc = nestedDeeperThan(read.bytes, maxStoreDepth) ? Json(Json::value_t::discarded)
                                                           : Json::parse(read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log.line("settings " + path.string() + ": not a settings document; ignored");
        return;
    }
    apply(doc, s, path.string(), log);
}

}  // namespace

ShellSettings loadSettings(const std::filesystem::path& shipped, const std::filesystem::path& player,
                           Log& log) {
    ShellSettings s;
    // Every achievement key gets an entry up front; an empty id means none is configured, and
    // getAchi then uses the key itself.
    for (auto key : achievementKeys) s.playGamesIds[std::string(key)] = "";
    applyFile(shipped, true, s, log);
    // An empty path means there is no player file to look for. This call must stay second, since
    // the later file wins.
    if (!player.empty()) applyFile(player, false, s, log);
    return s;
}

}  // namespace mirlox
