// Episode sound: the music loop, the effects, the ambience of the area in view, and the two levels derived
// from the shell's switches.
#include <cmath>

#include "episode_machine.h"

namespace mirlox {

namespace {

// Levels are whole numbers; a value that is no level at all counts as silence.
int wholeLevel(double value) {
    if (!(value >= 0)) return 0;
    return value > 1000 ? 1000 : static_cast<int>(value);
}

}  // namespace

void EpisodeMachine::setSnd(std::string_view what, double value) {
    if (what == "sound") state.soundVolume = wholeLevel(value * 2);
    if (what == "music") state.musicVolume = wholeLevel(value * package.params.musicFactor);
    state.ownerLevel = state.soundVolume;
    if (channel2) audio.setLevel(channel2, state.soundVolume);
    if (channel3) audio.setLevel(channel3, state.soundVolume);  // the ambience follows the effects' switch
    audio.setOwnerLevel(package.params.name, state.soundVolume);
    if (channel) audio.setLevel(channel, state.musicVolume);
}

void EpisodeMachine::setUpSound() {
    // the loops of the previous play, silenced at removal, are let go
    for (ChannelId loop : {channel, channel3})
        if (loop) audio.stop(loop);
    for (ChannelId before : {channel, channel2, channel3})
        if (before) audio.release(before);
    channel = audio.openChannel(state.ownerLevel);
    channel2 = audio.openChannel(state.ownerLevel);
    channel3 = 0;
    areaHeard = -1;
    int sound = gameRoot ? gameRoot->soundVolume() : 0;
    int music = gameRoot ? gameRoot->musicVolume() : 0;
    state.soundVolume = wholeLevel(sound * 2.0);
    state.musicVolume = wholeLevel(music * package.params.musicFactor);
    // the factors apply a second time here, which is what gives a play its starting levels
    setSnd("sound", state.soundVolume);
    setSnd("music", state.musicVolume);
}

void EpisodeMachine::playSound(Cue cue) {
    std::string_view resource = cueSound(cue);
    // the new sound takes the level of the channel before it, which is then let go
    const bool music = cue == Cue::music;
    ChannelId& on = music ? channel : channel2;
    const ChannelId before = on;
    // the package of two episodes plays each one's own tune
    const std::string_view part =
        music && package.params.partSelector ? std::string_view(state.gamePart) : "";
    on = audio.playPart(package.params.name, part, resource, music ? 999 : 0,
                        before  ? audio.level(before)
                        : music ? state.musicVolume
                                : state.soundVolume);
    if (before) audio.release(before);
    audio.cueStarted("episode:" + std::string(cueName(cue)));
}

void EpisodeMachine::followArea(int frame) {
    const int area = areaOf(frame);
    if (area < 0 || area == areaHeard) return;  // a frame of no area keeps the ambience of the one before
    areaHeard = area;
    const ChannelId before = channel3;
    if (before) audio.stop(before);
    channel3 = audio.playOwned(package.params.name,
                               "ambience/" + std::string(package.areas[static_cast<std::size_t>(area)].name),
                               999, state.soundVolume);
    if (before) audio.release(before);
}

void EpisodeMachine::playSound(std::string_view cueName) {
    if (auto cue = cueNamed(cueName))
        playSound(*cue);
    else
        log.line("err:no sound field named " + std::string(cueName));
}

}  // namespace mirlox
