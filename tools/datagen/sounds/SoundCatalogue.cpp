// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SoundCatalogue.h"

#include <cmath>
#include <functional>
#include <tuple>

#include "EffectRecipes.h"
#include "MusicPieces.h"
#include "Narrator.h"
#include "Random.h"
#include "Sequencer.h"

namespace sounds {

namespace {

using Recipe = std::function<Mono(Random&)>;

const std::map<std::string, Recipe>& EffectRecipes() {
    using namespace recipes;
    static const std::map<std::string, Recipe> table = {{"guiclick", GuiClick}, {"guimouseover", GuiMouseOver},
        {"guimove", GuiMove}, {"guicourt", GuiCourt}, {"guilong", GuiLong}, {"clickfail", ClickFail},
        {"guistartplay", GuiStartPlay}, {"tuto", Tuto}, {"hint", Hint}, {"layout", Layout}, {"objappear", ObjAppear},
        {"wordfound", WordFound}, {"wrongclick", WrongClick}, {"money", Money}, {"moneyloss", MoneyLoss},
        {"match", Match}, {"match4", Match4}, {"matchauto", [](Random& r) { return MatchAuto(r, 1); }},
        {"matchauto2", [](Random& r) { return MatchAuto(r, 2); }},
        {"matchauto3", [](Random& r) { return MatchAuto(r, 3); }},
        {"matchauto4", [](Random& r) { return MatchAuto(r, 4); }}, {"combo", Combo}, {"crack", Crack},
        {"exploplank", ExploPlank}, {"exploterre", ExploTerre}, {"exploglace", ExploGlace}, {"break1", Break1},
        {"chaine", Chaine}, {"explo1", Explo1}, {"explo2", Explo2}, {"fusee", Fusee}, {"sortlaunch", SortLaunch},
        {"electric", Electric}, {"fusionsort", FusionSort}, {"fall", Fall}, {"locked", Locked},
        {"nomoremoves", NoMoreMoves}, {"thunder", Thunder}, {"warning", Warning}, {"endgame", EndGame},
        {"achieve", Achieve}, {"excellent", Excellent}, {"timesup", TimesUp}, {"statuette", Statuette},
        {"freeluminos", FreeLuminos}, {"newshopitems", NewShopItems}, {"swapno", SwapNo}};
    return table;
}

CatalogueEntry Effect(const std::string& name, SoundFamily family, double trimDb) {
    return {name, name + ".ogg", SoundCategory::Effect, family, false, trimDb, 0.0, {}};
}

CatalogueEntry Music(const std::string& name, SoundFamily family, bool loop) {
    return {name, name + ".ogg", SoundCategory::Music, family, loop, 0.0, 0.0, {}};
}

CatalogueEntry Voice(const std::string& name, const std::string& file, const std::string& textPrefix,
    double shownFromMs, double shownUntilMs) {
    // The voice must be done a little before its subtitle starts to fade.
    return {name, file, SoundCategory::Voice, SoundFamily::Voice, false, 0.0,
        (shownUntilMs - shownFromMs) / 1000.0 - 0.2, {textPrefix + "_1", textPrefix + "_2"}};
}

std::vector<CatalogueEntry> BuildCatalogue() {
    std::vector<CatalogueEntry> list;
    // Music: the loops of the map, the swap levels and the hidden-object levels; the intro, ending and title
    // jingle play once.
    for (const char* loop : {"musichidden", "musicswap", "musicswap2", "musicchallenge", "musicmap"})
        list.push_back(Music(loop, SoundFamily::Music, true));
    list.push_back(Music("intro", SoundFamily::Music, false));
    list.push_back(Music("musicintro", SoundFamily::SceneMusic, false));
    list.push_back(Music("musicend", SoundFamily::SceneMusic, false));
    // Effects by family, a little quieter or louder where the moment asks for it: the hover breath, the click and
    // the whoosh under the chimes they go with, a landing that may come eight at a time among the feedback.
    using F = SoundFamily;
    const std::tuple<const char*, SoundFamily, double> effects[] = {{"guiclick", F::Interface, -1},
        {"guimouseover", F::Interface, -1.5}, {"guimove", F::Interface, -1}, {"guicourt", F::Interface, 0},
        {"guilong", F::Interface, 0}, {"guistartplay", F::Interface, 1}, {"tuto", F::Interface, 0},
        {"clickfail", F::Feedback, 0}, {"wrongclick", F::Feedback, 0}, {"locked", F::Feedback, 0},
        {"nomoremoves", F::Feedback, 1}, {"moneyloss", F::Feedback, 0}, {"hint", F::Feedback, 0},
        {"fall", F::Feedback, -1}, {"swapno", F::Feedback, -1}, {"match", F::Board, 0}, {"match4", F::Board, 0.5},
        {"matchauto", F::Board, 0}, {"matchauto2", F::Board, 0}, {"matchauto3", F::Board, 0},
        {"matchauto4", F::Board, 0}, {"combo", F::Board, 1}, {"crack", F::Board, 0}, {"break1", F::Board, -1},
        {"chaine", F::Board, 0}, {"exploplank", F::Board, 0}, {"exploterre", F::Board, 0}, {"exploglace", F::Board, 0},
        {"explo1", F::Magic, 0}, {"explo2", F::Magic, 1}, {"fusee", F::Magic, 0}, {"sortlaunch", F::Magic, 0},
        {"electric", F::Magic, -1}, {"fusionsort", F::Magic, 0}, {"thunder", F::Magic, 1}, {"money", F::Reward, 0},
        {"wordfound", F::Reward, 0}, {"objappear", F::Reward, -1}, {"statuette", F::Reward, 0},
        {"freeluminos", F::Reward, 0}, {"newshopitems", F::Reward, 0}, {"achieve", F::Reward, 0},
        {"excellent", F::Reward, 1}, {"endgame", F::Reward, 1}, {"timesup", F::Reward, 0}, {"layout", F::Reward, -1}};
    for (const auto& [name, family, trim] : effects) list.push_back(Effect(name, family, trim));
    for (CatalogueEntry& e : list) {
        if (e.name == "fall") e.file = "item_fall.ogg";
        // Played at their own volumes: the title jingle and the dialogs' whoosh softer, a new trophy louder.
        if (e.name == "intro" || e.name == "guimove") e.playVolume = 0.4;
        if (e.name == "achieve") e.playVolume = 1.0;
    }
    CatalogueEntry warning = Effect("warning", SoundFamily::Feedback, 0);
    warning.file = "warning.wav";
    warning.loop = true;
    list.push_back(warning);
    // Voices, each as long at most as its subtitle is shown.
    const double intro[][2] = {{2000, 9000}, {11000, 20000}, {24000, 31000}, {33000, 38000}, {40000, 47000},
        {49000, 55000}, {57000, 64000}, {66000, 75000}};
    for (int i = 0; i < 8; ++i)
        list.push_back(Voice("speakintro" + std::to_string(i), "speak-intro" + std::to_string(i) + ".ogg",
            "introtxt" + std::to_string(i + 1), intro[i][0], intro[i][1]));
    const double ending[][2] = {{2000, 7000}, {9000, 14000}, {16000, 28000}};
    for (int i = 0; i < 3; ++i)
        list.push_back(Voice("speakending" + std::to_string(i), "speak-ending" + std::to_string(i) + ".ogg",
            "endingtxt" + std::to_string(i + 1), ending[i][0], ending[i][1]));
    return list;
}

}  // namespace

const std::vector<CatalogueEntry>& SoundCatalogue() {
    static const std::vector<CatalogueEntry> list = BuildCatalogue();
    return list;
}

double FamilyLoudnessInGame(SoundFamily family) {
    switch (family) {
    case SoundFamily::Interface: return -24.0;
    case SoundFamily::Feedback: return -25.0;
    case SoundFamily::Board: return -21.0;
    case SoundFamily::Magic: return -19.0;
    case SoundFamily::Reward: return -20.0;
    case SoundFamily::Music: return -20.0;
    case SoundFamily::SceneMusic: return -23.0;
    case SoundFamily::Voice: return -18.0;
    }
    return -20.0;
}

double PlaybackGainDb(const CatalogueEntry& entry) {
    // Every screen plays its music at 0.5 and its effects at 0.5; the cut scenes play their voices at 1.
    double volume = entry.family == SoundFamily::Voice ? 1.0 : 0.5;
    if (entry.playVolume > 0.0) volume = entry.playVolume;
    // The sound library puts a mono sound in the middle of the stereo output 1.5 dB under its own loudness
    // (measured by tests/audio/SoundMixTest); music is stereo and plays as written.
    const double centreDb = entry.category == SoundCategory::Music ? 0.0 : -1.5;
    return 20.0 * std::log10(volume) + centreDb;
}

double FileLoudness(const CatalogueEntry& entry) {
    return FamilyLoudnessInGame(entry.family) + entry.trimDb - PlaybackGainDb(entry);
}

bool RenderSound(const CatalogueEntry& entry, const std::map<std::string, std::string>& texts,
    std::vector<Mono>& channels, std::string& error) {
    channels.clear();
    switch (entry.category) {
    case SoundCategory::Effect: {
        const auto recipe = EffectRecipes().find(entry.name);
        if (recipe == EffectRecipes().end()) {
            error = "no recipe";
            return false;
        }
        Random random(entry.name);
        channels.push_back(recipe->second(random));
        return !channels[0].empty();
    }
    case SoundCategory::Music: {
        Song song;
        if (!ComposeMusic(entry.name, song)) {
            error = "no composition";
            return false;
        }
        Stereo mix = RenderSong(song);
        channels.push_back(std::move(mix.left));
        channels.push_back(std::move(mix.right));
        return true;
    }
    case SoundCategory::Voice: {
        std::string line;
        for (const std::string& code : entry.textCodes) {
            const auto text = texts.find(code);
            if (text == texts.end()) {
                error = "no narration text " + code;
                return false;
            }
            line += (line.empty() ? "" : " ") + text->second;
        }
        Mono speech;
        if (!SpeakNarration(line, entry.maxSeconds, speech)) {
            error = "the narration does not fit in " + std::to_string(entry.maxSeconds) + " s";
            return false;
        }
        channels.push_back(std::move(speech));
        return true;
    }
    }
    return false;
}

}  // namespace sounds
