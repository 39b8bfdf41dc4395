/*
 * Keeps the menu music on one channel and the id of the latest cue in another, so a level change
 * can reach both. setUp comes first, because music is started only on a channel that is not 0.
 */
#include "shell_sound.h"

namespace mirlox {

void ShellSound::setUp() {
    channel = audio.openChannel(soundVolume);
    channel2 = audio.openChannel(soundVolume);
    musicPlaying = false;
    soundVolume = 1;
    musicVolume = 1;
}

void ShellSound::playSound(std::string_view cue) {
    if (cue == "click") {
        if (channel2) audio.stop(channel2);  // a click cuts off the cue before it
        // A draw of 0.8 plays sss_click; 0.7 itself or less plays sss_click2.
        channel2 = audio.play(random.next() > 0.7 ? "sss_click" : "sss_click2", 0, soundVolume);
    } else if (cue == "select") {
        channel2 = audio.play("sss_select", 0, soundVolume);
    } else if (cue == "noice") {
        channel2 = audio.play("sss_noice", 0, soundVolume);
    } else if (cue == "play") {
        channel2 = audio.play("sss_play", 0, soundVolume);
    } else if (cue == "complete") {
        channel2 = audio.play("sss_complete", 0, soundVolume);
    } else if (cue == "music") {
        // A repeated request leaves running music alone; stopMusic clears the flag, so the next
        // request starts it again.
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
