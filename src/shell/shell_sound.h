#pragma once
// The shell's own playback: the menu music on one channel, the screens' cues on another, and the two
// switches.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/random.h"

namespace mirlox {

enum class ShellCue : std::uint8_t {
#define SHELL_CUE(name, sound, secondTake) name,
#include "shell_cues.def"
#undef SHELL_CUE
};

class ShellSound {
  public:
    // `owner`: the display object whose own sounds follow the effects switch.
    ShellSound(Audio& audio, Random& random, std::string owner)
        : audio(audio), random(random), owner(std::move(owner)) {}

    // Two silent channels at the current sound level, music not started, both switches on.
    void setUp();
    // The music starts its loop once; any other cue plays on the effects channel.
    void playSound(ShellCue cue);
    // The effects channel and the owner's sounds follow `soundVolume`, the music channel `musicVolume`.
    void applyLevels();
    void stopMusic();

    int soundVolume = 1;
    int musicVolume = 1;
    ChannelId channel = 0;   // music
    ChannelId channel2 = 0;  // the cue started last
    bool musicPlaying = false;

  private:
    Audio& audio;
    Random& random;
    std::string owner;
};

}  // namespace mirlox
