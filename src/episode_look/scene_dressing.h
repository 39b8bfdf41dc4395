#pragma once
// The art-less look of an episode on the screen: every live object placed, labelled and given its role from
// the scene's layout (scene_look.h), with the scene's backdrop, inventory strip, caption and progress line
// around the objects, and the walkthrough's mark on the next step.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "episode_look/scene_feedback.h"
#include "episode_look/scene_look.h"
#include "episode_runtime/timeline_dressing.h"

namespace mirlox {

class SceneDressing : public TimelineDressing {
  public:
    SceneDressing(const PackageContent& content, PackageLook look, Log* log = nullptr);

    std::vector<std::shared_ptr<DisplayObject>> beneath() const override {
        std::vector<std::shared_ptr<DisplayObject>> parts(nextViews.begin(), nextViews.end());
        parts.push_back(backdrop);
        parts.insert(parts.end(), loops.begin(), loops.end());
        parts.insert(parts.end(),
                     {flyer, strip, stripBack, stripMore});  // a picked item flies in under the strip
        return parts;
    }
    std::vector<std::shared_ptr<DisplayObject>> above() const override {
        return {caption, progress, speedHint, mark, story};
    }
    void interrupted() override { runStarts = true; }
    void tapped(ObjId object) override { feedback.tapped(object); }
    void dress(const EpisodeMachine& m, std::span<const std::shared_ptr<DisplayObject>> shapes) override;
    bool moving() const override { return feedback.moving() || repaged; }
    void idle(const EpisodeMachine& m) override {
        ++ticks;
        if (!looping.empty()) moveLoops(false);
        look.workAhead(m);
        if (look.picturesAheadChanged() != nextShown) showNextViews();
    }
    void markStep(const HintMark& step) override { marked = step; }

  private:
    // The art name of an object's picture (see frontend/art_book.h), empty when the package has no art.
    std::string artOf(const ObjectLook& o, std::string_view name, int frame) const;
    void dressMark(const EpisodeMachine& m, const SceneLayout& layout);
    // What the walkthrough tells the player to try, in the words of the object's label.
    std::string stepWords(const EpisodeMachine& m, const SceneLayout& layout) const;
    void dressWords(const EpisodeMachine& m, const SceneLayout& layout);
    void dressStrip(const SceneLayout& layout, std::span<const std::shared_ptr<DisplayObject>> shapes);
    // The pictures of the views the scene's taps lead to, on see-through parts for the front end to make
    // ahead.
    void showNextViews();
    // The view's loops of life where they stand now; only those that took a step move, unless `all`.
    void moveLoops(bool all);

    SceneLook look;
    std::string folder;
    std::shared_ptr<DisplayObject> backdrop, strip, caption, progress,
        speedHint;                        // how to speed up a long run
    std::shared_ptr<DisplayObject> mark;  // the walkthrough's next step
    std::shared_ptr<DisplayObject> stripBack,
        stripMore;                                // a one-row strip's arrows to the page before and after
    std::shared_ptr<DisplayObject> story, flyer;  // the stop's story or the moment's words; an item flying
    SceneFeedback feedback;
    std::array<std::shared_ptr<DisplayObject>, ViewMotion::most>
        loops;                                             // the view's loops, over its backdrop
    std::vector<ViewMotion> looping;                       // those the view shown has
    std::array<ViewMotion::Pose, ViewMotion::most> posed;  // where each stands now
    std::int64_t ticks = 0;                                // the dressing's own clock, which the loops go by
    static constexpr std::size_t nextMost = 6;
    std::array<std::shared_ptr<DisplayObject>, nextMost> nextViews;  // see-through, their art alone
    std::size_t nextShown = 0;  // the change of the pictures ahead they carry
    HintMark marked;
    int playStart = 0;             // the frame the timeline's current run started from
    int runLength = 0;             // the ticks the current run takes from its start to where it comes to rest
    bool runStarts = true;         // the next run of the timeline starts anew (after a tap or a host call)
    int stripPage = 0;             // the page of a one-row strip shown
    bool repaged = false;          // an arrow turned the strip's page: dressed again on the next tick
    std::vector<bool> heldBefore;  // the slots held at the last dress: a new one turns the strip to its page
    std::vector<bool> flagsBefore;  // the episode's flags at the last dress: a change tells a use that acted
    std::vector<Rect> shownAt;  // where each slot shown in the strip stands now, by object; empty: not there
};

}  // namespace mirlox
