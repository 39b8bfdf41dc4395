#pragma once
// An episode timeline with the in-game walkthrough: the walkthrough button asks it for the next step, which
// it works out in slices of a few milliseconds per tick (no tick waits for it) and marks on the scene.
//
// The first ask walks the whole episode once into a way table (way_table.h); from then on a hint is the
// search's one step from the state the player is in, looked up in the table.
#include <chrono>
#include <memory>

#include "episode_runtime/episode_timeline.h"
#include "episode_search/hint_search.h"
#include "episode_search/way_table.h"

namespace mirlox::explore {

class HintedTimeline : public EpisodeTimeline {
  public:
    HintedTimeline(PackageContent content, Platform& platform);
    ~HintedTimeline() override;

    void showHint() override;
    EpisodeHint hintNow() override;
    bool hintPending() const override { return wanted; }

    static constexpr std::chrono::microseconds tickBudget{4000};  // of a tick's 41 ms at 24 ticks a second

  protected:
    void ticked() override;
    void playerTapped() override;

  private:
    EpisodeHint shown(const Hint& hint) const;
    void work(std::chrono::microseconds budget);
    bool walkTable(std::chrono::microseconds budget);
    void show(const Hint& hint);

    Log& log;
    HintSearch search;
    std::unique_ptr<WayTableBuilder> builder;
    std::unique_ptr<WayTable> table;
    std::string tablePart;  // the part the table is walked for
    bool walked = false;    // the table of tablePart is made, or the episode was too large for one
    bool wanted = false;    // the walkthrough button asked and the answer is not shown yet
    bool waitShown = false;
};

}  // namespace mirlox::explore
