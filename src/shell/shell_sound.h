#pragma once
// The shell's own playback: the menu music on one channel, the screens' cues on another, and the two
// switches.
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/random.h"

namespace mirlox {

class ShellSound {
  public:
    // `owner`: the display object whose own sounds follow the effects switch.
    ShellSound(Audio& audio, Random& random, std::string owner)
        : audio(audio), random(random), owner(std::move(owner)) {}

    // Two silent channels at the current sound level, music not started, both switches on.
    void setUp();
    // Plays a cue by name: "click", "select", "noice", "play", "complete" or "music"; any other name plays
    // nothing.
    void playSound(std::string_view cue);
    // The effects channel and the owner's sounds follow `soundVolume`, the music channel `musicVolume`.
    void applyLevels();
    void stopMusic();

    int soundVolume = 1;
    int musicVolume = 1;
    ChannelId channel = 0;   // music
    ChannelId channel2 = 0;  // the cue started last
    bool musicPlaying = false;

  private:
    void playCue(std::string_view sound);

    Audio& audio;
    Random& random;
    std::string owner;
};

}  // namespace mirlox
