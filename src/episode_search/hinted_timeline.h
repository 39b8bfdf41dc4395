#pragma once
// An episode timeline with the in-game walkthrough: the walkthrough button asks it for the next step, which
// it works out without holding up a tick and marks on the scene.
//
// When the episode starts it asks for the part's way file (way_file.h), made at build time; from then on a
// hint is the file's step from the state the player is in, followed to the finish (file_hint.h), at once.
// Where the file does not serve (not there, refused, a state it does not know) a search from the state runs
// in slices of a tick within bounds of states and time, and says so when it finds nothing in them.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "episode_runtime/episode_timeline.h"
#include "episode_search/file_hint.h"
#include "episode_search/hint_search.h"
#include "episode_search/way_file.h"

namespace mirlox::episode_search {

class HintedTimeline : public EpisodeTimeline {
  public:
    HintedTimeline(PackageContent content, const EpisodeContext& context);
    ~HintedTimeline() override;

    void showHint() override;
    EpisodeHint hintNow() override;
    bool hintPending() const override { return wanted; }

    static constexpr std::chrono::microseconds tickBudget{4000};  // of a tick's 41 ms at 24 ticks a second
    // The search where the file does not serve: at most this many states (a few MB), and on the screen no
    // longer than this after the press.
    static constexpr std::size_t searchStates = 20'000;
    static constexpr std::chrono::milliseconds searchTime{700};
    // How long a press waits for a way file still on its way before it searches without it.
    static constexpr std::chrono::milliseconds fileWait{300};

  protected:
    void ticked() override;
    void playerTapped() override;

  private:
    EpisodeHint shown(const Hint& hint) const;
    void askForFile();
    void fileCame(const std::string& part, std::optional<std::string> bytes);
    void sayFileProblem();
    void work(std::chrono::microseconds budget);
    void show(const Hint& hint);

    Log& log;
    PackageLoader* files;
    HintSearch search;
    std::optional<WayFile> ways;
    std::unique_ptr<FileHint> fileHint;  // on `ways`
    std::string filePart;                // the part the file was asked for
    std::string fileProblem;             // why the file does not serve, said once a hint needs it
    bool fileAsked = false, fileWaiting = false;
    std::shared_ptr<bool> alive =
        std::make_shared<bool>(true);  // a file that comes after the episode went finds it gone
    bool wanted = false;               // the walkthrough button asked and the answer is not shown yet
    bool waitShown = false;
    std::chrono::steady_clock::time_point pressed;
};

}  // namespace mirlox::episode_search
