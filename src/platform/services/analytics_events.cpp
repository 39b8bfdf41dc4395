/*
 * Builds the JSON for analytics events from free text. eventName turns a category, or failing that
 * an action, into a name the service accepts: sanitized() replaces characters, reserved() finds
 * clashes, then a prefix and a cut finish it. Parameter values take another path, paramValue(),
 * which only shortens them, so the original wording survives next to the simplified name. The
 * functions share no state and send nothing; the caller gets the finished object.
 */
#include "analytics_events.h"

#include <algorithm>
#include <iterator>

namespace mirlox {
namespace {

// Event names and prefixes the service keeps for its own events.
constexpr std::string_view reservedNames[] = {"ad_activeview",
                                              "ad_click",
                                              "ad_exposure",
                                              "ad_impression",
                                              "ad_query",
                                              "ad_reward",
                                              "adunit_exposure",
                                              "app_background",
                                              "app_clear_data",
                                              "app_exception",
                                              "app_install",
                                              "app_remove",
                                              "app_store_refund",
                                              "app_store_subscription_cancel",
                                              "app_store_subscription_convert",
                                              "app_store_subscription_renew",
                                              "app_update",
                                              "app_upgrade",
                                              "click",
                                              "dynamic_link_app_open",
                                              "dynamic_link_app_update",
                                              "dynamic_link_first_open",
                                              "error",
                                              "file_download",
                                              "firebase_campaign",
                                              "first_open",
                                              "first_visit",
                                              "form_start",
                                              "form_submit",
                                              "in_app_purchase",
                                              "notification_dismiss",
                                              "notification_foreground",
                                              "notification_open",
                                              "notification_receive",
                                              "os_update",
                                              "page_view",
                                              "screen_view",
                                              "scroll",
                                              "session_start",
                                              "session_start_with_rollout",
                                              "user_engagement",
                                              "video_complete",
                                              "video_progress",
                                              "video_start",
                                              "view_search_results",
                                              "view_complete"};
constexpr std::string_view reservedPrefixes[] = {"firebase_", "ga_", "google_", "gtag."};

// Plain ASCII ranges, independent of the locale and well defined for the negative char values that
// UTF-8 bytes may have, unlike std::isalpha.
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Works byte by byte: "Menu 2" becomes "Menu_2", and a two-byte letter becomes two underscores.
// Text without a letter or digit, such as "--" or "_", gives an empty string, which tells
// eventName to try its next source.
std::string sanitized(std::string_view text) {
    std::string name;
    bool meaningful = false;
    for (char c : text) {
        bool kept = letter(c) || digit(c) || c == '_';
        meaningful = meaningful || (kept && c != '_');
        name += kept ? c : '_';
    }
    return meaningful ? name : std::string();
}

// The comparison is case-sensitive: "click" is reserved, "Click" is not.
bool reserved(std::string_view name) {
    return std::find(std::begin(reservedNames), std::end(reservedNames), name) != std::end(reservedNames) ||
           std::any_of(std::begin(reservedPrefixes), std::end(reservedPrefixes),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

// At most 100 characters, never cutting a UTF-8 sequence in two.
std::string paramValue(std::string_view text) {
    // The limit counts bytes. text[end] is the first byte dropped; while it is a continuation byte
    // (10xxxxxx), the cut moves back to the start of its sequence. With 99 ASCII characters and
    // then a two-byte letter, text[100] is a continuation byte, so `end` becomes 99 and the whole
    // letter goes. Half a sequence would be invalid UTF-8, on which the JSON library's dump()
    // throws by default.
    constexpr std::size_t limit = 100;
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

std::string eventName(std::string_view category, std::string_view action) {
    std::string name = sanitized(category);
    if (name.empty()) name = sanitized(action);
    if (name.empty()) return "game_event";
    // The name is not empty here, so name[0] exists. "3 stars" arrives as "3_stars" and becomes
    // "game_3_stars"; "click" becomes "game_click".
    if (!letter(name[0]) || reserved(name)) name = "game_" + name;
    // Cut after the prefix is added, so that the prefix counts towards the 40: a 38-character name
    // starting with a digit grows to 43 and loses its last three. Only ASCII is left by now, so
    // the cut cannot split a character.
    return name.substr(0, 40);
}

nlohmann::json screenShownEvent(std::string_view name) {
    return {
        {"name",   "screen_shown"                     },
        {"params", {{"screen_name", paramValue(name)}}}
    };
}

// Different categories can share an event name, as "Menu 2" and "Menu-2" both give "Menu_2"; the
// category parameter still tells them apart.
nlohmann::json buttonEvent(std::string_view category, std::string_view action, std::string_view label) {
    return {
        {"name", eventName(category, action)},
        {"params",
         {{"category", paramValue(category)}, {"action", paramValue(action)}, {"label", paramValue(label)}}                }
    };
}

}  // namespace mirlox
