/*
 * Turns tune text and hit patterns into timed notes. A tune is split into tokens, each with its
 * pitches and a length in beats; play walks them with a running beat and converts to milliseconds
 * only when it writes a note. Everything gathers in one list in the order of the calls, not sorted
 * by time, and recipe copies that list into a looping sound. A tune is parsed whole before its
 * first note is written, so a bad token adds nothing from that tune.
 */
#include "art/sounds/music_score.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qs {

namespace {

struct Token {
    std::vector<float> pitches;  // none for a rest
    float beats = 0;             // 0: as the token before
};

// strtof rather than std::from_chars: not every standard library this game
// is built with (the browser's) reads floating point with from_chars.
float parseBeats(std::string_view text, std::string_view token) {
    const std::string digits(text);
    char* end = nullptr;
    const float beats = digits.empty() ? 0 : std::strtof(digits.c_str(), &end);
    // The whole text must be a number: "1x" stops early, and an empty length leaves `end` null, so
    // both are refused. Writing !(beats > 0) rather than beats <= 0 also catches NaN.
    if (end != digits.c_str() + digits.size() || !(beats > 0) || !std::isfinite(beats)) {
        throw std::invalid_argument("bad length in the tune token \"" + std::string(token) + "\"");
    }
    return beats;
}

Token parseToken(std::string_view token) {
    Token parsed;
    std::string_view pitches = token;
    if (auto colon = token.find(':'); colon != std::string_view::npos) {
        parsed.beats = parseBeats(token.substr(colon + 1), token);
        pitches = token.substr(0, colon);
    }
    // A rest returns with its length but no pitches, so play writes nothing and still moves on.
    if (pitches == "r") {
        return parsed;
    }
    while (!pitches.empty()) {
        const auto plus = pitches.find('+');
        parsed.pitches.push_back(noteNumber(pitches.substr(0, plus)));
        pitches = plus == std::string_view::npos ? std::string_view{} : pitches.substr(plus + 1);
    }
    return parsed;
}

std::vector<Token> parseTune(std::string_view tune) {
    std::vector<Token> tokens;
    // Length of a first token that gives none; after that the last length carries over, through
    // rests and bar lines too.
    float beats = 1;
    std::size_t at = 0;
    while (at < tune.size()) {
        const std::size_t start = tune.find_first_not_of(" \n|", at);
        if (start == std::string_view::npos) {
            break;
        }
        // At the last token the search finds nothing and returns npos, which min turns into the
        // end of the text.
        const std::size_t end = std::min(tune.find_first_of(" \n|", start), tune.size());
        Token token = parseToken(tune.substr(start, end - start));
        beats = token.beats > 0 ? token.beats : beats;
        token.beats = beats;
        tokens.push_back(std::move(token));
        at = end;
    }
    return tokens;
}

}  // namespace

float noteNumber(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
    auto refuse = [&] { return std::invalid_argument("not a note name: \"" + std::string(name) + "\""); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw refuse();
    }
    // Semitones above the C of the octave. "Bb3" gives 11 - 1 = 10, and then 12 * (3 + 1) + 10 =
    // 58.
    int pitch = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        pitch += name[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // Nothing may follow the octave, and a name without one, such as "C#", fails here.
    if (error != std::errc() || end != name.data() + name.size()) {
        throw refuse();
    }
    return static_cast<float>(12 * (octave + 1) + pitch);
}

MusicScore::MusicScore(float beatsPerMinute, int barBeats) : beatMs(60000.0f / beatsPerMinute), beatsPerBar(barBeats) {}

void MusicScore::play(Voice voice, float atBeat, std::string_view tune, float gain, float pan, float sustain) {
    float beat = atBeat;
    for (const Token& token : parseTune(tune)) {
        for (float pitch : token.pitches) {
            // Notes of a chord share one start. `sustain` changes only how long a note sounds, not
            // when the next begins: at 120 beats a minute a 2-beat note with sustain 0.35 sounds
            // for 350 ms, and the next token starts after 1000 ms.
            written.push_back({.voice = voice, .atMs = msAt(beat), .pitch = pitch,
                               .lengthMs = msAt(token.beats) * sustain, .gain = gain, .pan = pan});
        }
        beat += token.beats;
    }
}

void MusicScore::everyBar(Voice voice, int fromBar, int bars, std::string_view tune, float gain, float pan,
                          float sustain) {
    // Bars count from 0, so with four beats to the bar, bar 2 starts at beat 8.
    for (int bar = fromBar; bar < fromBar + bars; ++bar) {
        play(voice, static_cast<float>(bar * beatsPerBar), tune, gain, pan, sustain);
    }
}

void MusicScore::rhythm(const Note& hit, float atBeat, float stepBeats, std::string_view pattern, int times) {
    float beat = atBeat;
    for (int round = 0; round < times; ++round) {
        for (char step : pattern) {
            // The accent scales the hit's own gain: 0.32 becomes 0.432 on X and 0.176 on o. A rest
            // yields 0 and adds no note, but the beat still advances.
            const float accent = step == 'X' ? 1.35f : step == 'x' ? 1.0f : step == 'o' ? 0.55f : 0.0f;
            if (accent > 0) {
                Note note = hit;
                note.gain *= accent;
                add(note, beat);
            }
            beat += stepBeats;
        }
    }
}

void MusicScore::add(Note note, float atBeat) {
    // Added to the note's own time, so a hit with atMs 20 lands 20 ms after each of its steps.
    note.atMs += msAt(atBeat);
    written.push_back(note);
}

SoundRecipe MusicScore::recipe(std::string name, int bars, float level, float reverb, float echoMs,
                               float echoFeedback) const {
    // The 0.5 rounds to the nearest millisecond, as the cast alone would cut the fraction off.
    return {.name = std::move(name), .lengthMs = static_cast<int>(barMs() * static_cast<float>(bars) + 0.5f),
            .looping = true, .level = level, .reverb = reverb, .echoMs = echoMs, .echoFeedback = echoFeedback,
            .notes = written};
}

}  // namespace qs
