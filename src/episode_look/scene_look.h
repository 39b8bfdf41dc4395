#pragma once
// How an episode's scene stands on the 550 by 400 design while it has no art: each drawn object gets a role,
// a caption and a box, laid out here; the scene gets its caption, its area's backdrop, the inventory
// strip and, between scenes, a progress line with the caption of the scene where the timeline comes to rest.
//
// Where a hotspot leads is found by tapping it on a copy of the episode's state and settling the copy; the
// real state is never touched. That work is done once for each scene (frame, flags, objects and wiring) and
// kept, so a tick that changes nothing the player sees costs a lookup.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "episode_look/look_tables.h"
#include "episode_look/view_compositions.h"
#include "episode_runtime/episode_machine.h"
#include "platform/display/display_object.h"

namespace mirlox {

struct ObjectLook {
    bool drawn = false;      // false: the object is not shown (an invisible tap area nobody listens to)
    Role role = Role::None;  // a hotspot, an item, a target, a prop or a slot
    std::string caption;
    Rect box;                  // in design units on the episode's clip
    int leadsTo = 0;           // a way: the scene a tap on it comes to rest on; 0 when it never rests
    bool composed = false;     // the view's composition places it
    std::string sign, toward;  // a composed way's sign and where it points (view_compositions.h)
    bool far = false;          // a character the composition marks as far off
    int stripPage = 0;         // a held item in a composed view's one-row strip: the page of the row it is on
    bool ready = false;        // a target whose item is in hand
};

struct SceneLayout {
    bool shown = false;    // the episode is on the screen with a frame to show
    std::string area;      // the backdrop's caption
    std::string areaName;  // the area as the package names it
    int scene = 0;         // the scene whose backdrop shows: the current one, or where the timeline rests
    std::string caption;   // the scene's caption; empty between scenes
    std::string restsAt;   // between scenes: where the timeline comes to rest (the progress line's caption)
    bool moving = false;   // between scenes
    int runTicks = 0;      // between scenes: the ticks left until the timeline comes to rest
    bool holding = false;  // the inventory strip holds something
    Rect captionBox, stripBox, progressBox, hintBox;
    // A composed view's strip is one row: what is held beyond it is paged by an arrow at each end.
    int stripPages = 1;
    Rect stripBackBox, stripMoreBox;
    std::vector<ObjectLook> objects;  // by object
    bool composed = false;  // the view has a composition: the picture, its part and the things' boxes
    std::string picture;    // within the art folder; empty: the area's backdrop
    Rect part;              // the box of the picture the design shows, in the picture's own units
    std::vector<ViewMotion> motion;  // the view's little loops of life, drawn over its picture
};

namespace sceneArea {
constexpr double width = 550, height = 400;
constexpr double minTap = 22;  // the smallest side of anything a player taps
// The side strip's options button stands in the top right corner; nothing of the scene goes there.
constexpr Rect optionsCorner{490, 0, 60, 60};
}  // namespace sceneArea

class SceneLook {
  public:
    // `log` hears of a malformed views.json and, where the package has one, of each view shown without a
    // composition, once; none: nobody.
    SceneLook(const PackageContent& content, PackageLook look, Log* log = nullptr);
    ~SceneLook();
    SceneLook(const SceneLook&) = delete;
    SceneLook& operator=(const SceneLook&) = delete;

    // The look of `m`'s state. `playStart` is the frame the current run of the timeline started from: two
    // runs that pass the same objects towards different scenes are told apart by it.
    const SceneLayout& of(const EpisodeMachine& m, int playStart);

    // While the player looks at `m`'s scene: works out the look of where one more of its taps leads, so that
    // the tap finds it made and costs a lookup. False once every tap of the scene is worked out, until
    // restartAhead() says the scene changed.
    bool workAhead(const EpisodeMachine& m);
    void restartAhead() {
        aheadNext = 0;
        aheadDone = false;
        if (!nextPictures.empty()) ++nextChanges;
        nextPictures.clear();
    }
    // The composed pictures (and parts) of the views the scene's taps lead to, as far as they are worked out:
    // what the front end may make ahead, so that the first frame after a way finds its backdrop made.
    const std::vector<ViewPicture>& picturesAhead() const { return nextPictures; }
    std::size_t picturesAheadChanged() const { return nextChanges; }  // counts each change of that list

    const LookTables& lookTables() const { return tables; }
    const ViewCompositions& compositions() const { return views; }
    std::size_t looksMade() const { return made; }  // how many scenes were worked out, for tests
    std::size_t looksMadeAhead() const { return madeAhead; }

  private:
    struct Quiet;
    struct Making;  // one scene's look, made step by step
    SceneLayout make(const EpisodeMachine& m);
    void notePictureAhead(const SceneLayout& next);
    std::string keyOf(const EpisodeState& s, bool atRest, int playStart) const;

    const PackageContent& content;
    LookTables tables;
    ViewCompositions views;
    Log* log;
    std::unordered_set<int> saidUncomposed;  // the frames shown without a composition, said once each
    std::unique_ptr<Quiet> quiet;  // the copy's own machine, with a log, sound and host that go nowhere
    std::unique_ptr<Quiet> ahead;  // another, for the taps worked ahead
    std::unordered_map<std::string, SceneLayout> cache;
    std::size_t made = 0, madeAhead = 0;
    std::size_t aheadNext = 0;  // the next of the scene's attachments to work ahead
    bool aheadDone = false;
    std::vector<ViewPicture> nextPictures;  // the pictures of the views worked ahead, each once
    std::size_t nextChanges = 0;
};

}  // namespace mirlox
