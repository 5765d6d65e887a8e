// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SoundCatalogue.h"

#include <functional>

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
  static const std::map<std::string, Recipe> table = {
      {"guiclick", GuiClick}, {"guimouseover", GuiMouseOver}, {"guimove", GuiMove}, {"guicourt", GuiCourt},
      {"guilong", GuiLong}, {"clickfail", ClickFail}, {"guistartplay", GuiStartPlay}, {"tuto", Tuto},
      {"hint", Hint}, {"layout", Layout}, {"objappear", ObjAppear}, {"wordfound", WordFound},
      {"wrongclick", WrongClick}, {"money", Money}, {"moneyloss", MoneyLoss}, {"match", Match}, {"match4", Match4},
      {"matchauto", [](Random& r) { return MatchAuto(r, 1); }}, {"matchauto2", [](Random& r) { return MatchAuto(r, 2); }},
      {"matchauto3", [](Random& r) { return MatchAuto(r, 3); }}, {"matchauto4", [](Random& r) { return MatchAuto(r, 4); }},
      {"combo", Combo}, {"crack", Crack}, {"exploplank", ExploPlank}, {"exploterre", ExploTerre},
      {"exploglace", ExploGlace}, {"break1", Break1}, {"chaine", Chaine}, {"explo1", Explo1}, {"explo2", Explo2},
      {"fusee", Fusee}, {"sortlaunch", SortLaunch}, {"electric", Electric}, {"fusionsort", FusionSort},
      {"fall", Fall}, {"locked", Locked}, {"nomoremoves", NoMoreMoves}, {"thunder", Thunder},
      {"warning", Warning}, {"endgame", EndGame}, {"achieve", Achieve}, {"excellent", Excellent},
      {"timesup", TimesUp}, {"statuette", Statuette}, {"freeluminos", FreeLuminos},
      {"newshopitems", NewShopItems}, {"swapno", SwapNo}};
  return table;
}

CatalogueEntry Effect(const std::string& name, double trimDb = 0.0) {
  return {name, name + ".ogg", SoundCategory::Effect, false, trimDb, 0.0, {}};
}

CatalogueEntry Music(const std::string& name, bool loop) {
  return {name, name + ".ogg", SoundCategory::Music, loop, 0.0, 0.0, {}};
}

CatalogueEntry Voice(const std::string& name, const std::string& file, const std::string& textPrefix,
                     double shownFromMs, double shownUntilMs) {
  // The voice must be done a little before its subtitle starts to fade.
  return {name, file, SoundCategory::Voice, false, 0.0, (shownUntilMs - shownFromMs) / 1000.0 - 0.2,
          {textPrefix + "_1", textPrefix + "_2"}};
}

std::vector<CatalogueEntry> BuildCatalogue() {
  std::vector<CatalogueEntry> list;
  // Music: the loops of the map, the swap levels and the hidden-object levels; the intro, ending and title
  // jingle play once.
  for (const char* loop : {"musichidden", "musicswap", "musicswap2", "musicchallenge", "musicmap"})
    list.push_back(Music(loop, true));
  list.push_back(Music("intro", false));
  list.push_back(Music("musicintro", false));
  list.push_back(Music("musicend", false));
  // Effects, quieter or louder than their category where the moment asks for it.
  const std::pair<const char*, double> effects[] = {
      {"guiclick", -3}, {"guimouseover", -8}, {"clickfail", -3}, {"objappear", -2}, {"newshopitems", 0},
      {"crack", -1}, {"exploplank", 0}, {"exploterre", 0}, {"fusionsort", 0}, {"fusee", 0}, {"explo1", 1},
      {"explo2", 2}, {"statuette", 0}, {"combo", 0}, {"matchauto", -1}, {"matchauto2", -1}, {"matchauto3", -1},
      {"matchauto4", -1}, {"hint", -2}, {"money", -1}, {"moneyloss", -1}, {"wrongclick", -2}, {"wordfound", 0},
      {"guicourt", -3}, {"guilong", -2}, {"achieve", 0}, {"break1", -1}, {"chaine", 0}, {"guimove", -5},
      {"guistartplay", 0}, {"fall", -4}, {"layout", -2}, {"locked", -2}, {"match", -1}, {"match4", 0},
      {"nomoremoves", 0}, {"electric", -1}, {"sortlaunch", 0}, {"endgame", 0}, {"timesup", 0},
      {"freeluminos", -1}, {"exploglace", 0}, {"tuto", -2}, {"excellent", 1}, {"thunder", 2}};
  for (const auto& [name, trim] : effects) list.push_back(Effect(name, trim));
  list.push_back(Effect("swapno", -4));  // a refused swap: heard, never loud
  for (CatalogueEntry& e : list)
    if (e.name == "fall") e.file = "item_fall.ogg";
  CatalogueEntry warning = Effect("warning", -4);
  warning.file = "warning.wav";
  warning.loop = true;
  list.push_back(warning);
  // Voices, each as long at most as its subtitle is shown.
  const double intro[][2] = {{2000, 9000},   {11000, 20000}, {24000, 31000}, {33000, 38000},
                             {40000, 47000}, {49000, 55000}, {57000, 64000}, {66000, 75000}};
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

double CategoryLoudnessDb(SoundCategory category) {
  switch (category) {
    case SoundCategory::Effect: return -16.0;
    case SoundCategory::Music: return -17.0;
    case SoundCategory::Voice: return -18.0;  // speech peaks high: a lower level keeps the limiter off the words
  }
  return -16.0;
}

bool RenderSound(const CatalogueEntry& entry, const std::map<std::string, std::string>& texts,
                 std::vector<Mono>& channels, std::string& error) {
  channels.clear();
  switch (entry.category) {
    case SoundCategory::Effect: {
      const auto recipe = EffectRecipes().find(entry.name);
      if (recipe == EffectRecipes().end()) { error = "no recipe"; return false; }
      Random random(entry.name);
      channels.push_back(recipe->second(random));
      return !channels[0].empty();
    }
    case SoundCategory::Music: {
      Song song;
      if (!ComposeMusic(entry.name, song)) { error = "no composition"; return false; }
      Stereo mix = RenderSong(song);
      channels.push_back(std::move(mix.left));
      channels.push_back(std::move(mix.right));
      return true;
    }
    case SoundCategory::Voice: {
      std::string line;
      for (const std::string& code : entry.textCodes) {
        const auto text = texts.find(code);
        if (text == texts.end()) { error = "no narration text " + code; return false; }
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
