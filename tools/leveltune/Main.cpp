// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// leveltune [--all | --sample | --layouts N,N,...] [--seeds N] [--threads N] [--think MIN,MAX] [--positions N]
//           [--min-win-rate R] [--write-allowances FILE] [--out DIR] [game folder]
// leveltune [--threads N] --make-puzzles COUNT FILE
// Plays the layouts the story reaches (all 300 with --all, one of each game mode with --sample, or the
// ones listed) with the board's rules and the auto-player's move choice, proves the puzzles, and writes
// the level report into the output folder. --write-allowances also writes the time and move allowances
// the plays suggest as the data generator's table; --make-puzzles writes its puzzle boards instead.
// Exit status 0 when every level played meets its criteria, 1 when one does not, 2 when the data or the
// arguments are wrong.
#include "LevelData.h"
#include "LevelReport.h"
#include "LevelRunner.h"
#include "PuzzleMaker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

int Usage() {
    std::fprintf(stderr,
        "usage: leveltune [--all | --sample | --layouts N,N,...] [--seeds N] [--threads N] [--think MIN,MAX]\n"
        "                 [--positions N] [--min-win-rate R] [--write-allowances FILE] [--out DIR] [game folder]\n"
        "       leveltune [--threads N] --make-puzzles COUNT FILE\n");
    return 2;
}

bool ParseList(const char* text, std::vector<int32_t>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        const long value = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end || value < 0 || value >= LayoutTable::kRecordCount) return false;
        out.push_back(static_cast<int32_t>(value));
    }
    return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    RunSettings settings;
    bool all = false;
    bool sample = false;
    std::vector<int32_t> listed;
    int32_t makePuzzles = 0;
    std::string puzzleFile, allowanceFile;
    std::string gameFolder = LEVELTUNE_GAME_DIR;
    std::string outFolder = LEVELTUNE_OUT_DIR;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--all") == 0) {
            all = true;
        } else if (std::strcmp(arg, "--sample") == 0) {
            sample = true;
        } else if (std::strcmp(arg, "--layouts") == 0 && hasValue) {
            if (!ParseList(argv[++i], listed)) return Usage();
        } else if (std::strcmp(arg, "--seeds") == 0 && hasValue) {
            settings.seeds = std::atoi(argv[++i]);
        } else if (std::strcmp(arg, "--threads") == 0 && hasValue) {
            settings.threads = std::atoi(argv[++i]);
        } else if (std::strcmp(arg, "--think") == 0 && hasValue) {
            float low = 0, high = 0;
            if (std::sscanf(argv[++i], "%f,%f", &low, &high) != 2 || low < 0 || high < low) return Usage();
            settings.pace.thinkMinMs = low * 1000;
            settings.pace.thinkMaxMs = high * 1000;
        } else if (std::strcmp(arg, "--positions") == 0 && hasValue) {
            settings.puzzleLimits.positions = std::atoi(argv[++i]);
        } else if (std::strcmp(arg, "--min-win-rate") == 0 && hasValue) {
            settings.criteria.minTimedWinRate = std::atof(argv[++i]);
        } else if (std::strcmp(arg, "--make-puzzles") == 0 && i + 2 < argc) {
            makePuzzles = std::atoi(argv[++i]);
            puzzleFile = argv[++i];
            if (makePuzzles < 1) return Usage();
        } else if (std::strcmp(arg, "--write-allowances") == 0 && hasValue) {
            allowanceFile = argv[++i];
        } else if (std::strcmp(arg, "--out") == 0 && hasValue) {
            outFolder = argv[++i];
        } else if (arg[0] == '-') {
            return Usage();
        } else {
            gameFolder = arg;
        }
    }
    if (settings.seeds < 1 || settings.puzzleLimits.positions < 1) return Usage();
    if (settings.threads <= 0)
        settings.threads = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    if (makePuzzles > 0) {
        // Writes the data generator's puzzle table; plays nothing else.
        // A pool ten times as large, so that the ramp has hard ones and every figure to pick from.
        const std::vector<MadePuzzle> puzzles =
            PickRamp(MakePuzzles(makePuzzles * 10, 400000, 1, settings.threads, PuzzleDemands{}), makePuzzles);
        std::ofstream file(puzzleFile, std::ios::binary);
        file << PuzzleTableSource(puzzles);
        std::printf("leveltune: %zu puzzles written to %s\n", puzzles.size(), puzzleFile.c_str());
        return file && static_cast<int32_t>(puzzles.size()) == makePuzzles ? 0 : 1;
    }

    // Loading enters the game folder: the output folder is made absolute first.
    std::error_code error;
    const std::filesystem::path out = std::filesystem::absolute(outFolder, error);
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "leveltune: cannot make %s\n", outFolder.c_str());
        return 2;
    }
    LevelData data;
    std::string problem;
    if (!data.Load(gameFolder, problem)) {
        std::fprintf(stderr, "leveltune: %s\n", problem.c_str());
        return 2;
    }

    if (sample) listed = SampleLayouts(data);
    std::vector<int32_t> indices = listed.empty() ? ReachableLayouts(data) : listed;
    if (all) {
        indices.clear();
        for (int32_t i = 0; i < LayoutTable::kRecordCount; ++i) indices.push_back(i);
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<LayoutSummary> summaries = RunLayouts(data.Layouts(), indices, settings);
    ReportFacts facts;
    facts.seeds = settings.seeds;
    facts.thinkMinSeconds = settings.pace.thinkMinMs / 1000;
    facts.thinkMaxSeconds = settings.pace.thinkMaxMs / 1000;
    facts.threads = settings.threads;
    facts.criteria = settings.criteria;
    facts.runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (!allowanceFile.empty()) {
        std::ofstream file(allowanceFile, std::ios::binary);
        file << AllowanceTableSource(summaries, settings.criteria);
        if (!file) {
            std::fprintf(stderr, "leveltune: cannot write %s\n", allowanceFile.c_str());
            return 2;
        }
    }

    const StoryEconomy story = BuildStory(data, summaries);
    if (!WriteReport(out.string(), data, story, summaries, facts)) {
        std::fprintf(stderr, "leveltune: cannot write the report into %s\n", out.string().c_str());
        return 2;
    }

    // The verdict: the story's levels by default, the layouts asked for otherwise.
    int failing = 0, judged = 0;
    const std::vector<int32_t> reachable = ReachableLayouts(data);
    for (const LayoutSummary& s : summaries) {
        const bool counts =
            !listed.empty() || std::find(reachable.begin(), reachable.end(), s.index) != reachable.end();
        if (!counts) continue;
        ++judged;
        if (s.Passes()) continue;
        ++failing;
        std::string reasons;
        for (const std::string& f : s.failures) reasons += (reasons.empty() ? "" : "; ") + f;
        std::printf("layout %d (%s): %s\n", s.index, GameModeName(s.allowance.gameMode), reasons.c_str());
    }
    // A story level whose layout is not in the table cannot be played at all.
    if (listed.empty()) {
        for (const StoryLevel& level : story.levels) {
            if (!level.swap || level.summary) continue;
            ++failing;
            ++judged;
            std::printf("story entry %d: layout %d is not in the table\n", level.entry, level.layout);
        }
    }
    std::printf("leveltune: %d of %d level layouts pass, %zu layouts played in %.0f s; report in %s\n",
        judged - failing, judged, summaries.size(), facts.runSeconds, out.string().c_str());
    return failing ? 1 : 0;
}
