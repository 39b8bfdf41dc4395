#pragma once
// The progress record `gameDat`: the two switches, the selected episode and the episode table.
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/store/store.h"

namespace mirlox {

struct EpisodeRecord {
    std::string name;
    std::string file;  // the episode package that plays it, and its key in the package cache
    bool finished = false;
    bool save = false;        // a play-through was started and not finished
    std::string customstart;  // part selector handed to the package's run
    std::string walk;         // walkthrough link
};

struct GameDat {
    int sound = 1;
    int music = 1;
    int selectedEpisode = 1;  // 1 to 5
    std::array<EpisodeRecord, 5> episodes;

    EpisodeRecord& selected() { return episodes[static_cast<std::size_t>(selectedEpisode - 1)]; }
    const EpisodeRecord& selected() const { return episodes[static_cast<std::size_t>(selectedEpisode - 1)]; }
    EpisodeRecord& episode(int no) { return episodes[static_cast<std::size_t>(no - 1)]; }
    const EpisodeRecord& episode(int no) const { return episodes[static_cast<std::size_t>(no - 1)]; }
};

inline constexpr std::array<std::string_view, 4> knownPackages{"np1", "np2", "np3", "np4"};
bool knownPackage(std::string_view file);

GameDat defaultGameDat(const std::array<std::string, 5>& walkthroughs);

// Episodes 1 and 2 are always open; episode n from 3 on once episode n - 1 is finished.
bool episodeOpen(const GameDat& record, int no);

Value toValue(const GameDat& record);

// The stored record over `defaults`, field by field: a field that is missing, of another type or out of range
// keeps its default, and each such repair is one log line. A card's `file` and `customstart` are always the
// defaults' (a stored one that differs is repaired), so a stored record cannot choose what is opened or
// played.
GameDat restoreGameDat(const Value& stored, const GameDat& defaults, Log& log);

// An episode whose finishing achievement is among `earned` while the record does not have it finished (the
// game ended between the two files of the finish) is marked finished and not resumable, with one log line.
// True when one was.
bool finishedFromAchievements(GameDat& record, const std::set<std::string>& earned, Log& log);

}  // namespace mirlox
