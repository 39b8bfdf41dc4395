/*
 * Turns the progress record into its stored form and back, and supplies the default one. Restoring
 * starts from a copy of the defaults and replaces a field only after the stored value passes its
 * check, so a damaged record still comes back complete. The `Repairs` helper makes those checks
 * and logs each value it turns down. The finished flags decide which episodes are open, and earned
 * achievements can set flags that the record lacks.
 */
#include "progress_record.h"

#include <algorithm>

#include "episode_runtime/achievements.h"
#include "platform/services/services.h"

namespace mirlox {
namespace {

// A stored value as it may appear in a log line: short, whatever it holds.
std::string shown(const Value& v) {
    // Invalid UTF-8 is replaced because the default handler would throw. Escaping to ASCII also
    // means that the cut at 40 bytes cannot split a character.
    std::string text = v.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Each reader leaves `into` untouched when it fails, so the caller must put the default there
// beforehand. The log is held by reference and has to outlive this object.
class Repairs {
  public:
    Repairs(Log& log) : log(log) {}

    // True when the stored text was taken.
    bool text(const Value& obj, const char* key, std::string& into, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            missing(where + key);
            return false;
        }
        if (!it->is_string()) {
            wrong(where + key, *it, "is not a text");
            return false;
        }
        into = it->get<std::string>();
        return true;
    }
    void flag(const Value& obj, const char* key, bool& into, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end())
            missing(where + key);
        else if (!it->is_boolean())
            wrong(where + key, *it, "is not true or false");
        else
            into = it->get<bool>();
    }
    void whole(const Value& obj, const char* key, int& into, int low, int high, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            missing(where + key);
        } else if (!it->is_number_integer()) {
            wrong(where + key, *it, "is not a whole number");
        } else {
            // Read in a wider type so that the range is checked before narrowing: 4294967297 is
            // refused here, whereas cast to int first it could pass as 1. Both bounds are allowed
            // values.
            auto n = it->get<long long>();
            if (n < low || n > high)
                wrong(where + key, *it, "is not " + std::to_string(low) + " to " + std::to_string(high));
            else
                into = static_cast<int>(n);
        }
    }
    void missing(const std::string& field) {
        log.line("savedObject: " + field + " is missing; the default stays");
    }
    void wrong(const std::string& field, const Value& v, const std::string& why) {
        log.line("savedObject: " + field + " " + shown(v) + " " + why + "; the default stays");
    }
    Log& log;
};

}  // namespace

bool knownPackage(std::string_view file) {
    return std::find(knownPackages.begin(), knownPackages.end(), file) != knownPackages.end();
}

// Episodes 4 and 5 share package np4 and differ only in `customstart`, "ep4" against "ep5". The
// "false" of the others is a text, not a boolean.
GameDat defaultGameDat(const std::array<std::string, 5>& walkthroughs) {
    GameDat d;
    const char* files[] = {"np1", "np2", "np3", "np4", "np4"};
    const char* starts[] = {"false", "false", "false", "ep4", "ep5"};
    for (std::size_t i = 0; i < d.episodes.size(); ++i)
        d.episodes[i] = {
            "Episode " + std::to_string(i + 1), files[i], false, false, starts[i], walkthroughs[i]};
    return d;
}

// The test for 1 and 2 comes first because `episode(0)` would index outside the table. Episode 3
// looks at whether episode 2 is finished.
bool episodeOpen(const GameDat& record, int no) { return no <= 2 || record.episode(no - 1).finished; }

// These keys must match the ones `restoreGameDat` looks up; a key renamed here alone would be
// logged as missing on the next restore and its value lost to the default.
Value toValue(const GameDat& record) {
    Value episodes = Value::array();
    for (auto& e : record.episodes)
        episodes.push_back({
            {"name",        e.name       },
            {"file",        e.file       },
            {"finished",    e.finished   },
            {"save",        e.save       },
            {"customstart", e.customstart},
            {"walk",        e.walk       }
        });
    return {
        {"sound",           record.sound          },
        {"music",           record.music          },
        {"selectedEpisode", record.selectedEpisode},
        {"episodes",        std::move(episodes)   }
    };
}

GameDat restoreGameDat(const Value& stored, const GameDat& defaults, Log& log) {
    GameDat r = defaults;
    Repairs fix(log);
    // Leaving early gives one log line for a null or a list, instead of one for every field.
    if (!stored.is_object()) {
        log.line("savedObject: " + shown(stored) + " is not a progress record; the defaults stay");
        return r;
    }
    fix.whole(stored, "sound", r.sound, 0, 1, "");
    fix.whole(stored, "music", r.music, 0, 1, "");
    fix.whole(stored, "selectedEpisode", r.selectedEpisode, 1, 5, "");

    auto list = stored.find("episodes");
    if (list == stored.end()) {
        fix.missing("episodes");
        return r;
    }
    if (!list->is_array()) {
        fix.wrong("episodes", *list, "is not a list");
        return r;
    }
    if (list->size() != r.episodes.size())
        log.line("savedObject: episodes holds " + std::to_string(list->size()) +
                 " records, not 5; the defaults stand for the missing ones");
    // A stored list of 3 updates the first three episodes and leaves 4 and 5 at their defaults; of
    // a list of 7, the last two are ignored.
    std::size_t count = std::min(list->size(), r.episodes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Value& e = (*list)[i];
        std::string where = "episodes[" + std::to_string(i) + "].";
        EpisodeRecord& out = r.episodes[i];
        if (!e.is_object()) {
            fix.wrong("episodes[" + std::to_string(i) + "]", e, "is not an episode record");
            continue;
        }
        fix.text(e, "name", out.name, where);
        // What a card plays is the game's, never the record's: a stored package or part could make one card
        // play another card's episode and save it under the wrong store.
        std::string file;
        // The stored text goes into a local, so `out.file` keeps its default whatever was read.
        // `text` must succeed first, as `at` throws on an absent key.
        if (fix.text(e, "file", file, where) && file != out.file)
            fix.wrong(where + "file", e.at("file"),
                      knownPackage(file) ? "is not this card's package" : "is not an episode package");
        fix.flag(e, "finished", out.finished, where);
        fix.flag(e, "save", out.save, where);
        std::string part;
        if (fix.text(e, "customstart", part, where) && part != out.customstart)
            fix.wrong(where + "customstart", e.at("customstart"), "is not this card's part");
        // The text is taken before the link check, so one that is not a web link stays in the
        // record and is only logged. An empty text passes without a line.
        if (fix.text(e, "walk", out.walk, where) && !out.walk.empty() && !Browser::webLink(out.walk))
            log.line("savedObject: " + where + "walk " + shown(e.at("walk")) +
                     " is not a web link; it will not be opened");
    }
    return r;
}

bool finishedFromAchievements(GameDat& record, const std::set<std::string>& earned, Log& log) {
    bool marked = false;
    for (int no = 1; no <= static_cast<int>(record.episodes.size()); ++no) {
        // The result is dereferenced unchecked, so every episode number in the table needs a
        // finishing achievement.
        const std::string key(keyOf(*finishingAchievement(no)));
        EpisodeRecord& episode = record.episode(no);
        if (episode.finished || !earned.count(key)) continue;
        episode.finished = true;
        // Clearing `save` keeps the selection screen from offering "Continue" on a finished
        // episode. A second call with the same achievements changes nothing and returns false.
        episode.save = false;
        log.line("savedObject: episodes[" + std::to_string(no - 1) + "].finished is false while " + key +
                 " is earned; the episode is marked finished");
        marked = true;
    }
    return marked;
}

}  // namespace mirlox
