/*
 * Reads effects, music and ambience from three JSON texts and renders any sound by name into
 * samples. The constructor fills the tables once, dropping and logging entries that fail their
 * checks, so make() can follow the stored instrument indexes and bed names without checking them
 * again. make() tries the name as an ambience, then as a tune, then as an effect, and falls back
 * to a blip. What it renders is brought to the loudness of its kind, and loops are folded before
 * that, since folding adds samples together.
 */
#include "sound_book.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace mirlox {

namespace {

using Json = nlohmann::json;

// The text parsed, or null (discarded) when it is no JSON object.
Json parsed(std::string_view text) {
    // With exceptions switched off, broken text comes back as a discarded value, so the readers
    // need only one test for bad syntax and for a wrong top level.
    Json doc = Json::parse(text, nullptr, false);
    return doc.is_object() ? doc : Json(Json::value_t::discarded);
}

// Brings the loudest 100 ms of `samples` to `target`.
void evenOut(std::vector<float>& samples, double target, int rate) {
    const double now = loudness(samples, rate);
    // Silence has no loudness to scale from, and dividing by it would give an endless factor, so
    // it is left as it is. Otherwise 0.05 brought to 0.1 doubles every sample.
    if (now <= 0) return;
    const float k = static_cast<float>(target / now);
    for (float& s : samples) s *= k;
}

// A loop folds what rings on past its end back onto its start, so it joins without a click.
void fold(std::vector<float>& samples, std::size_t length) {
    if (length == 0) return;
    // Samples that end early are padded with silence, so the loop keeps its full length and stays
    // in time.
    if (samples.size() < length) samples.resize(length, 0.0f);
    // The remainder lets a long tail wrap more than once: with length 10 and 25 samples, samples
    // 10 and 20 are both added to sample 0. Writes land below length, so the tail being read is
    // never changed.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// A note's pitch from its name: "C4", "F#3", "Bb2"; 0 for no note.
double noteHz(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must be left. The length is compared first, so "C#" is refused
    // before name[at] could read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return 0;
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, which is 440 Hz. A flat may cross into the octave
    // below: Cb4 gives 59, the same as B3.
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A part's notes: tokens "NOTE:BEATS", chords "C3+E3+G3:4", rests "r:2"; BEATS may be left out (1).
bool readNotes(std::string_view text, Tune& tune, std::size_t instrument, double gain, bool held,
               double& length, std::string& error) {
    // Doubles as the running position in beats. "C3+E3:2 r G3" puts C3 and E3 at beat 0, rests
    // from 2 to 3, puts G3 at 3 and ends with length 4. On failure the notes already added stay in
    // the tune, so the caller must drop it.
    length = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view token = text.substr(at, end - at);
        at = end;
        if (token == "|") continue;  // a bar line, for the reader
        std::string_view pitches = token.substr(0, token.find(':'));
        double beats = 1;
        if (pitches.size() < token.size()) {
            std::string number(token.substr(pitches.size() + 1));
            char* stop = nullptr;
            beats = std::strtod(number.c_str(), &stop);
            // Refuses "C4:" with nothing after the colon, and anything left over after the number.
            // The range is written as a negated test so that NaN fails it too.
            if (number.empty() || *stop != 0 || !(beats > 0 && beats <= 64)) {
                error = "a note's length is not 0 to 64 beats: " + std::string(token);
                return false;
            }
        }
        if (pitches != "r") {
            // Runs while p <= size so that an empty pitch at the end is still looked at: "C3+"
            // reaches noteHz with an empty name and is refused.
            for (std::size_t p = 0; p <= pitches.size();) {
                std::size_t plus = std::min(pitches.find('+', p), pitches.size());
                double hz = noteHz(pitches.substr(p, plus - p));
                if (hz <= 0) {
                    error = "no note " + std::string(pitches.substr(p, plus - p));
                    return false;
                }
                // All notes of a chord get the same start, because length moves on only after the
                // whole token.
                tune.notes.push_back({length, beats, hz, instrument, gain, held});
                p = plus + 1;
            }
        }
        length += beats;
        // Counts the notes of all parts read so far, since they share one list; it is tested after
        // each token.
        if (tune.notes.size() > 4096) {
            error = "more than 4096 notes";
            return false;
        }
    }
    return true;
}

std::string ownerOf(std::string_view name) {
    auto slash = name.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash));
}

}  // namespace

SoundBook::SoundBook(Log* log)
    : SoundBook(shippedSoundText("effects.json"), shippedSoundText("music.json"),
                shippedSoundText("ambience.json"), log) {}

// The log is set before the readers run, because they report through it.
SoundBook::SoundBook(std::string_view effectsText, std::string_view musicText, std::string_view ambienceText,
                     Log* log)
    : log(log) {
    readEffects(effectsText);
    readMusic(musicText);
    readAmbience(ambienceText);
}

void SoundBook::bad(std::string_view what) const {
    if (log) log->line("sound: " + std::string(what));
}

void SoundBook::readEffects(std::string_view text) {
    Json doc = parsed(text);
    if (doc.is_discarded()) return bad("effects.json is not a JSON object; every cue plays its blip");
    for (const auto& [name, entry] : doc.items()) {
        // An entry that can't be read is left out of the table, and that absence is what makes
        // make() play a blip for it.
        VoiceRead read = readVoice(entry);
        if (!read.voice) {
            bad("effects.json: " + quotedText(name) + " " + read.error + "; it plays its blip");
            continue;
        }
        effects.emplace(name, *read.voice);
    }
}

void SoundBook::readMusic(std::string_view text) {
    Json doc = parsed(text);
    if (doc.is_discarded()) return bad("music.json is not a JSON object; the music plays blips");
    // Maps names to positions in instruments. Notes store the position, which stays valid while
    // the vector grows, as a pointer into it would not.
    std::map<std::string, std::size_t, std::less<>> named;
    if (auto it = doc.find("instruments"); it != doc.end() && it->is_object())
        for (const auto& [name, entry] : it->items()) {
            VoiceRead read = readVoice(entry);
            if (!read.voice) {
                bad("music.json: instrument " + quotedText(name) + " " + read.error);
                continue;
            }
            // The size is taken before the push, so it is the index the new voice is about to get.
            named.emplace(name, instruments.size());
            instruments.push_back(*read.voice);
        }
    auto it = doc.find("tunes");
    if (it == doc.end() || !it->is_object()) return bad("music.json has no tunes");
    for (const auto& [name, entry] : it->items()) {
        Tune tune;
        std::string error;
        // value() throws on anything but an object, so the type is tested first. From here each
        // check runs only while error is empty, and the first reason found is the one logged.
        const Json parts = entry.is_object() ? entry.value("parts", Json()) : Json();
        if (!entry.is_object() || !parts.is_array() || parts.empty()) error = "has no parts";
        if (error.empty() && entry.contains("tempo") &&
            !(entry["tempo"].is_number() && entry["tempo"].get<double>() >= 20 &&
              entry["tempo"].get<double>() <= 300))
            error = "tempo is not 20 to 300 beats a minute";
        if (error.empty()) {
            tune.tempo = entry.value("tempo", 90.0);
            tune.loop = entry.value("loop", true) != false;
        }
        for (std::size_t p = 0; error.empty() && p < parts.size(); ++p) {
            const Json& part = parts[p];
            auto instrument =
                part.is_object() && part.contains("instrument") && part["instrument"].is_string()
                    ? named.find(part["instrument"].get<std::string>())
                    : named.end();
            double length = 0;
            // A gain that is missing or no number counts as 1; others are held between 0 and 4.
            const double gain = part.is_object() && part.value("gain", Json(1)).is_number()
                                    ? std::clamp(part.value("gain", 1.0), 0.0, 4.0)
                                    : 1.0;
            if (instrument == named.end())
                error = "part " + std::to_string(p + 1) + " names no instrument of the file";
            else if (!part.value("notes", Json()).is_string())
                error = "part " + std::to_string(p + 1) + " has no notes";
            else if (!readNotes(part["notes"].get<std::string>(), tune, instrument->second, gain,
                                part.value("held", Json(false)) == true, length, error))
                error = "part " + std::to_string(p + 1) + ": " + error;
            // The tune is as long as its longest part; shorter parts are silent at their end.
            tune.beats = std::max(tune.beats, length);
        }
        // Beats become seconds through the tempo: 90 beats at 90 a minute are exactly 60 seconds
        // and pass, 91 do not.
        if (error.empty() && tune.beats * 60 / tune.tempo > 60) error = "is longer than a minute";
        double work = 0;
        // A held note costs its own sounding time, 2 seconds for 4 beats at tempo 120, while any
        // other costs what its instrument's voice costs. The total is bounded here so that no tune
        // that is too heavy reaches renderTune.
        for (const Tune::Note& n : tune.notes)
            work += n.held ? n.beats * 60 / tune.tempo : voiceWork(instruments[n.instrument]);
        if (error.empty() && work > maxVoiceWork) error = "takes more than a few minutes of voices to make";
        if (!error.empty()) {
            bad("music.json: tune " + quotedText(name) + " " + error + "; it plays a blip");
            continue;
        }
        tunes.emplace(name, std::move(tune));
    }
}

void SoundBook::readAmbience(std::string_view text) {
    Json doc = parsed(text);
    if (doc.is_discarded()) return bad("ambience.json is not a JSON object; the areas are quiet");
    // The beds must be read before the areas, which are checked against them below.
    if (auto it = doc.find("beds"); it != doc.end() && it->is_object())
        for (const auto& [name, entry] : it->items()) {
            VoiceRead read = readVoice(entry);
            if (!read.voice || voiceLength(*read.voice) < 1) {
                bad("ambience.json: bed " + quotedText(name) + " " +
                    (read.voice ? std::string("is shorter than a second") : read.error));
                continue;
            }
            beds.emplace(name, *read.voice);
        }
    auto it = doc.find("areas");
    if (it == doc.end() || !it->is_object()) return bad("ambience.json has no areas");
    for (const auto& [owner, areas] : it->items()) {
        if (!areas.is_object()) {
            bad("ambience.json: " + quotedText(owner) + " is not an object of areas");
            continue;
        }
        for (const auto& [area, bed] : areas.items()) {
            if (!bed.is_string() || !beds.contains(bed.get<std::string>())) {
                bad("ambience.json: " + quotedText(owner + "/" + area) +
                    " names no bed of the file; it is quiet");
                continue;
            }
            // Stores the bed's name under "owner/area". The check above makes sure the bed exists,
            // and make() relies on that when it calls beds.at().
            ambiences.emplace(owner + "/" + area, bed.get<std::string>());
        }
    }
}

std::vector<float> SoundBook::renderTune(const Tune& tune, std::uint64_t seed, int rate) const {
    std::vector<float> out;
    const double beat = 60 / tune.tempo;
    for (std::size_t i = 0; i < tune.notes.size(); ++i) {
        const Tune::Note& n = tune.notes[i];
        // A copy, so that the changes for this note leave the shared instrument as it was.
        Voice v = instruments[n.instrument];
        // Keeps the slide's ratio at the new pitch: an instrument going from 100 to 110 Hz played
        // at 440 goes to 484. It must come before the pitch is overwritten, as it divides by the
        // old one.
        if (v.to > 0) v.to = n.hz * v.to / v.pitch;
        v.pitch = n.hz;
        v.gain *= n.gain;
        if (n.held) v.length = n.beats * beat + v.release;
        // Each note gets a seed of its own, counted up from the tune's. The last argument is its
        // start in samples: beat 2 at tempo 120 and rate 48000 starts at 2 * 0.5 * 48000 = 48000.
        renderVoice(v, rate, seed + i, out, static_cast<std::size_t>(n.beat * beat * rate));
    }
    // The loop's length comes from the beats and not from the samples, so notes that ring on past
    // the last beat don't delay the repeat.
    if (tune.loop) fold(out, static_cast<std::size_t>(tune.beats * beat * rate));
    return out;
}

MadeSound SoundBook::make(std::string_view name, int rate) const {
    MadeSound made;
    // Depends on the full name, owner included, so a cue without an entry gets a different seed
    // under another owner.
    const std::uint64_t seed = soundSeed(name);
    if (auto at = name.find("/ambience/"); at != std::string_view::npos) {
        made.kind = SoundKind::ambience;
        // The marker is 10 characters long, so "town/ambience/dock" looks up "town/dock".
        auto it = ambiences.find(std::string(name.substr(0, at)) + "/" + std::string(name.substr(at + 10)));
        if (it == ambiences.end()) return made;  // an area without an ambience is quiet
        const Voice& bed = beds.at(it->second);
        renderVoice(bed, rate, seed, made.samples);
        // a bed loops over its first layer: the copies scattered past its end fold back onto its start
        fold(made.samples,
             static_cast<std::size_t>((bed.layers.empty() ? bed.length : bed.layers[0].length) * rate));
        evenOut(made.samples, ambienceLoudness, rate);
        return made;
    }
    auto tune = tunes.find(name);
    // Only when the exact name has no tune is the part cut from the owner: "town.b/theme" then
    // tries "town/theme".
    if (const std::string owner = ownerOf(name); tune == tunes.end() && owner.find('.') != std::string::npos)
        tune = tunes.find(owner.substr(0, owner.find('.')) + std::string(name.substr(owner.size())));
    if (auto it = tune; it != tunes.end()) {
        made.kind = it->second.loop ? SoundKind::music : SoundKind::effect;
        made.samples = renderTune(it->second, seed, rate);
        evenOut(made.samples, it->second.loop ? musicLoudness : effectLoudness, rate);
        return made;
    }
    // Effects are shared by all owners, so the lookup uses only what follows the first slash:
    // "town.b/tap" looks up "tap".
    const std::string_view plain = name.substr(ownerOf(name).empty() ? 0 : ownerOf(name).size() + 1);
    Voice blip;
    if (auto it = effects.find(plain); it != effects.end()) {
        blip = it->second;
    } else {
        bad("no entry for " + quotedText(name) + "; it plays a blip");
        // The seed's remainder gives 300 to 1199 Hz, and the slide below ends a tenth higher: 400
        // goes to 440.
        blip.pitch = 300 + static_cast<double>(seed % 900);  // a pitch of its own, told apart from the rest
        blip.to = blip.pitch * 1.1;
        blip.length = 0.12;
        blip.decay = 20;
    }
    renderVoice(blip, rate, seed, made.samples);
    evenOut(made.samples, effectLoudness, rate);
    return made;
}

// Builds the form make() takes apart: "town", "b" and "tap" give "town.b/tap", and an empty part
// gives "town/tap".
std::string ownedSoundName(std::string_view owner, std::string_view part, std::string_view sound) {
    std::string name(owner);
    if (!part.empty()) name.append(".").append(part);
    return name.append("/").append(sound);
}

// Lists only the effects whose voice could be read; entries refused on loading are missing here.
std::vector<std::string> SoundBook::effectNames() const {
    std::vector<std::string> names;
    for (const auto& [name, voice] : effects) names.push_back(name);
    return names;
}

// Likewise holds only the tunes that passed every check in readMusic.
std::vector<std::string> SoundBook::tuneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, tune] : tunes) names.push_back(name);
    return names;
}

// Uses the same key as make(), so false means that make() returns no samples for the area.
bool SoundBook::hasAmbience(std::string_view owner, std::string_view area) const {
    return ambiences.contains(std::string(owner) + "/" + std::string(area));
}

}  // namespace mirlox
