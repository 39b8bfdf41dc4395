#pragma once
// The art-less look of an episode on the screen: every live object placed, labelled and given its role from
// the scene's layout (scene_look.h), with the scene's backdrop, inventory strip, caption and progress line
// around the objects.
#include <memory>
#include <string>

#include "episode_look/scene_feedback.h"
#include "episode_look/scene_look.h"
#include "episode_runtime/timeline_dressing.h"

namespace mirlox {

class SceneDressing : public TimelineDressing {
  public:
    SceneDressing(const PackageContent& content, PackageLook look);

    std::vector<std::shared_ptr<DisplayObject>> beneath() const override { return {backdrop, strip}; }
    std::vector<std::shared_ptr<DisplayObject>> above() const override {
        return {caption, progress, story, flyer};
    }
    void interrupted() override { runStarts = true; }
    void dress(const EpisodeMachine& m, std::span<const std::shared_ptr<DisplayObject>> shapes) override;

  private:
    // The art name of an object's picture (see frontend/art_book.h), empty when the package has no art.
    std::string artOf(const ObjectLook& o, std::string_view name, int frame) const;
    void dressWords(const EpisodeMachine& m, const SceneLayout& layout);

    SceneLook look;
    std::string folder;
    std::shared_ptr<DisplayObject> backdrop, strip, caption, progress;
    std::shared_ptr<DisplayObject> story, flyer;  // the stop's story or the moment's words; an item flying
    SceneFeedback feedback;
    int playStart = 0;      // the frame the timeline's current run started from
    bool runStarts = true;  // the next run of the timeline starts anew (after a tap or a host call)
};

}  // namespace mirlox
