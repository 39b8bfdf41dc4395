#pragma once
// An episode timeline with the in-game walkthrough: the walkthrough button asks it for the next step, which
// it works out without holding up a tick and marks on the scene.
//
// The first ask walks the whole episode once into a way table (way_table.h): on a thread of its own where the
// platform has threads, else in slices of a few milliseconds per tick. From then on a hint is the search's
// one step from the state the player is in, looked up in the table, in a slice of one tick.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "episode_runtime/episode_timeline.h"
#include "episode_search/hint_search.h"
#include "episode_search/way_table.h"

namespace mirlox::episode_search {

class HintedTimeline : public EpisodeTimeline {
  public:
    enum class Walking { inSlices, onAThread };
#ifdef __EMSCRIPTEN__
    static constexpr Walking byDefault = Walking::inSlices;  // the browser build has no threads
#else
    static constexpr Walking byDefault = Walking::onAThread;
#endif
    HintedTimeline(PackageContent content, const EpisodeContext& context, Walking walking = byDefault);
    ~HintedTimeline() override;

    void showHint() override;
    EpisodeHint hintNow() override;
    bool hintPending() const override { return wanted; }
    bool hintWorking() const override { return walker.joinable() && !walkDone; }

    static constexpr std::chrono::microseconds tickBudget{4000};  // of a tick's 41 ms at 24 ticks a second

  protected:
    void ticked() override;
    void playerTapped() override;

  private:
    EpisodeHint shown(const Hint& hint) const;
    void work(std::chrono::microseconds budget);
    bool walkTable(std::chrono::microseconds budget, bool atOnce = false);
    void stopWalking();
    void show(const Hint& hint);

    Log& log;
    Walking walking;
    HintSearch search;
    std::unique_ptr<WayTableBuilder> builder;
    std::unique_ptr<WayTable> table;
    std::string tablePart;  // the part the table is walked for
    bool walked = false;    // the table of tablePart is made, or the episode was too large for one
    bool wanted = false;    // the walkthrough button asked and the answer is not shown yet
    bool waitShown = false;
    std::thread walker;  // Walking::onAThread: runs builder's walk
    std::atomic<bool> walkDone{false}, walkStop{false};
};

}  // namespace mirlox::episode_search
