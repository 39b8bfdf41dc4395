#include "shell_sound.h"

#include <cstddef>

namespace mirlox {

namespace {

struct ShellCueSound {
    std::string_view name, sound, secondTake;
};

// Indexed by ShellCue.
constexpr ShellCueSound shellCueSounds[] = {
#define SHELL_CUE(name, sound, secondTake) {"shell:" #name, sound, secondTake},
#include "shell_cues.def"
#undef SHELL_CUE
};

}  // namespace

void ShellSound::setUp() {
    channel = audio.openChannel(soundVolume);
    channel2 = audio.openChannel(soundVolume);
    musicPlaying = false;
    soundVolume = 1;
    musicVolume = 1;
}

void ShellSound::playSound(ShellCue cue) {
    const ShellCueSound& s = shellCueSounds[static_cast<std::size_t>(cue)];
    if (cue == ShellCue::music) {
        if (musicPlaying || !channel) return;
        musicPlaying = true;
        audio.playOn(channel, s.sound, 999);
        audio.cueStarted(s.name);
        return;
    }
    if (cue == ShellCue::click && channel2) audio.stop(channel2);     // a click cuts off the cue before it
    bool secondTake = !s.secondTake.empty() && random.next() <= 0.7;  // a click's second take, 7 times in 10
    const ChannelId before = channel2;  // let go once the new cue has its channel
    channel2 = audio.play(secondTake ? s.secondTake : s.sound, 0, soundVolume);
    if (before) audio.release(before);
    audio.cueStarted(s.name);
}

void ShellSound::applyLevels() {
    if (channel2) audio.setLevel(channel2, soundVolume);
    audio.setOwnerLevel(owner, soundVolume);
    if (channel) audio.setLevel(channel, musicVolume);
}

void ShellSound::stopMusic() {
    musicPlaying = false;
    if (channel) audio.stop(channel);
}

}  // namespace mirlox
