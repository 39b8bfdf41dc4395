#pragma once
// A clip: a display object with a timeline of numbered frames from 1.
//
// - A frame script runs on every entry into its frame, whether the playhead plays into it or jumps to it.
//   A jump runs the target's script at once, inside the jump.
// - A jump to the frame already shown is no entry: it runs no script and only sets the timeline playing
//   (or standing, for stopAt).
// - Objects placed on a range of frames exist only while the playhead is inside the range. They are made
//   afresh (with their placed look) when the playhead enters the range from outside it, and keep their
//   state while it stays inside.
// - Playing past the last frame goes on at frame 1.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display_object.h"

namespace mirlox {

class Clip : public DisplayObject {
  public:
    using Script = std::function<void()>;
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    Clip(std::string name, int totalFrames);

    int totalFrames() const { return frames; }
    // 0 until the clip has entered its first frame (see begin()).
    int currentFrame() const { return frame; }
    bool isPlaying() const { return playing; }

    void play();
    void stop();
    void playFrom(int target);
    void stopAt(int target);
    void playFrom(std::string_view label);
    void stopAt(std::string_view label);

    void addLabel(std::string label, int at);
    std::optional<int> frameOf(std::string_view label) const;
    std::string currentLabel() const;  // the label of the current frame, empty if none

    void setScript(int at, Script script);
    // Places an object on frames first..last (inclusive). Objects are stacked in the order they were placed,
    // beneath anything added with addChild.
    void place(int first, int last, Factory make);

    // Enters frame 1 (making its objects and running its script) if the clip has not entered a frame yet.
    // Called when the clip is made by a placement; the owner of a top-level clip calls it.
    void begin();

    // One tick of the timeline: a playing clip moves to the next frame and enters it.
    void advance();

  protected:
    void enteredStage() override;
    void leftStage() override;

  private:
    struct Placement {
        int first, last;
        Factory make;
        std::weak_ptr<DisplayObject> live;
    };
    void enter(int target);
    void checkFrame(int target) const;

    int frames;
    int frame = 0;
    bool playing = true;
    std::map<int, Script> scripts;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> placements;
    Stage* onStageOf = nullptr;  // the stage this clip entered, told again when it leaves
};

}  // namespace mirlox
