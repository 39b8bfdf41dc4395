#pragma once
// The root of the display list: the screen. It delivers taps, presses, ticks and resizes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../moments.h"
#include "display_object.h"

namespace mirlox {

class Clip;

// Sizes for a finger, in CSS pixels, where the stage is for fingers (Stage::forFingers): text, text read at
// length, a tap area's side, the room between two, and the height under which any screen counts.
namespace fingerSize {
constexpr double text = 12, body = 14, tap = 44, gap = 8, shortScreen = 500;
}

class Stage : public DisplayObject {
  public:
    Stage();

    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
    // Sets the stage's size in pixels and tells the `resized` handlers.
    void resize(int w, int h);

    Notifier<int, int> resized;  // width and height in pixels
    bool hotspotKey = false;     // the player asked to see every tappable thing with its frame and label
    bool speechOffered = false;  // the front end can speak: the options show the speech switch
    bool speech = false;         // the player asked to hear the focused thing and what changes
    double pixelsPerCss = 1;     // the screen's pixels per CSS pixel: 3 on a phone drawn at its own pixels
    bool touchFirst = false;     // the screen is played with a finger first
    // Sized for a finger: a touch-first screen, or any screen under 500 CSS pixels tall.
    bool forFingers() const { return touchFirst || height < fingerSize::shortScreen * pixelsPerCss; }
    Notifier<> ticked;  // once per tick, after the timelines have moved
    // Told when each press, release and tap begins and ends, so that what its handlers change is one moment.
    Moments* moments = nullptr;

    // One tick: every playing clip on the stage advances one frame (parents before children), then
    // the `ticked` handlers run.
    void tick();

    // The topmost object under the pixel (px, py) that takes taps, or nullptr.
    DisplayObject* hitTest(double px, double py);
    // The object named by a '/'-separated chain of names: the first name may stand at any depth, each further
    // name is a child of the one before. Of the matches that are shown on the screen, the topmost; or
    // nullptr. "NAME#N" is the Nth child of that name of its parent (from 1; "#N" alone the Nth without a
    // name), and the stage's own name first ("stage/...") is the stage itself.
    DisplayObject* findPath(std::string_view path);
    // The path findPath() takes to `object` and to nothing else: "stage/" and every name down to it, each
    // with "#N" where its parent has more than one child of that name. Empty when it is not on this stage.
    std::string pathOf(const DisplayObject& object) const;
    // Every shown object in drawing order (bottom first).
    std::vector<DisplayObject*> drawOrder();

    // Input: a press, a release and a completed tap on `target`. The notifications go to the target and then
    // to each of its ancestors. An object that ignores taps (or is inside one) gets nothing.
    void press(DisplayObject& target);
    void release(DisplayObject& target);
    void tap(DisplayObject& target);

    // The stage position of a point given in `object`'s own units, and the other way round.
    void toStage(const DisplayObject& object, double& px, double& py) const;
    void toLocal(const DisplayObject& object, double& px, double& py) const;

    // Clips tell their stage when they come and go, and the display list when its order changes, so that a
    // tick walks a list of the clips kept between ticks instead of the whole display list.
    void clipEntered() { clipsStale = true; }
    void clipLeft(Clip& clip);
    void orderChanged() { clipsStale = true; }

  private:
    int width = 550, height = 400;
    std::vector<Clip*> clips;  // every clip on the stage, parents before children (when not stale)
    bool clipsStale = true;
    std::vector<Clip*> ticking;  // this tick's clips
    bool inTick = false;
    std::vector<std::shared_ptr<DisplayObject>> leftInTick;  // kept alive until the tick is over
    std::weak_ptr<DisplayObject> pressedObject;
};

}  // namespace mirlox
