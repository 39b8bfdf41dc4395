#pragma once
// The hint from a way file: the step the file names from the player's state, followed on copies to the
// finish, which counts the taps left and proves the way. Where the file does not serve the state itself (a
// state it does not know, as one a leave and resume in the middle of a story made, or steps that do not reach
// the finish) the hint search runs from it and looks the states it reaches up here, each by its proven steps.
#include <optional>
#include <string>

#include "episode_search/hint_search.h"
#include "episode_search/way_file.h"

namespace mirlox::episode_search {

class FileHint : public KnownWays {
  public:
    FileHint(const PackageContent& content, const WayFile& file);
    FileHint(const FileHint&) = delete;
    FileHint& operator=(const FileHint&) = delete;

    // The file's hint from `state`; nullopt where the file does not serve it.
    std::optional<Hint> from(const EpisodeState& state);
    // The taps of the file's steps from `state` to the finish, for the search.
    std::optional<int> tapsLeft(std::string_view key, const EpisodeState& state) override;

  private:
    // The step the file names from `s` (which stands as `kind`) taken on the player; nullopt when it names
    // none.
    std::optional<Action> step(const EpisodeState& s, NodeKind kind, Outcome& outcome);
    // The taps of the steps from the player's state after `outcome` to the finish.
    std::optional<int> onToFinish(Outcome outcome);

    Player player;
    StateCodec codec;
    const WayFile& file;
    std::string key;
    EpisodeState at;
};

// The hint from `state` at once: the file's, else the search's on the states the file knows, within
// `maxStates` (Hint::Kind::unknown beyond).
Hint hintWithFile(const PackageContent& content, FileHint* file, const EpisodeState& state,
                  std::size_t maxStates);

}  // namespace mirlox::episode_search
