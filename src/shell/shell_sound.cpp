#include "shell_sound.h"

namespace mirlox {

void ShellSound::setUp() {
    channel = audio.openChannel(soundVolume);
    channel2 = audio.openChannel(soundVolume);
    musicPlaying = false;
    soundVolume = 1;
    musicVolume = 1;
}

// A cue on a channel of its own; the channel of the cue before is let go.
void ShellSound::playCue(std::string_view sound) {
    const ChannelId before = channel2;
    channel2 = audio.play(sound, 0, soundVolume);
    if (before) audio.release(before);
}

void ShellSound::playSound(std::string_view cue) {
    if (cue == "click") {
        if (channel2) audio.stop(channel2);  // a click cuts off the cue before it
        playCue(random.next() > 0.7 ? "sss_click" : "sss_click2");
    } else if (cue == "select") {
        playCue("sss_select");
    } else if (cue == "noice") {
        playCue("sss_noice");
    } else if (cue == "play") {
        playCue("sss_play");
    } else if (cue == "complete") {
        playCue("sss_complete");
    } else if (cue == "music") {
        if (musicPlaying || !channel) return;
        musicPlaying = true;
        audio.playOn(channel, "mmmusic_snd", 999);
    }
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
