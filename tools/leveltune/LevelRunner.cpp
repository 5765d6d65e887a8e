// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "LevelRunner.h"

#include "board/rules/BoardCodes.h"
#include "game/LayoutTable.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <thread>

namespace {

// Runs work(0) .. work(count - 1) on `threads` threads, each taking the next index as it gets free.
void ParallelFor(int count, int threads, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& thread : pool) thread.join();
}

enum class Play : uint8_t { Timed, Relaxed, HumanTimed, HumanRelaxed };

struct Task {
    int32_t layout;  // position in the summaries
    int32_t seed;    // -1: the puzzle search
    Play play;
    bool Timed() const { return play == Play::Timed || play == Play::HumanTimed; }
};

// Relaxed play runs out of neither time nor moves: what it uses is what the level needs.
LayoutRecord Unbounded(const LayoutRecord& record) {
    LayoutRecord copy = record;
    if (copy.Mode() == GameMode::kMoveCount) copy.count = 100000;
    return copy;
}

}  // namespace

std::vector<LayoutSummary> RunLayouts(
    const LayoutTable& layouts, const std::vector<int32_t>& indices, const RunSettings& settings) {
    const int n = static_cast<int>(indices.size());
    std::vector<LayoutSummary> summaries(static_cast<size_t>(n));
    std::vector<Task> tasks;
    for (int i = 0; i < n; ++i) {
        const LayoutRecord& record = *layouts.Record(indices[i]);
        LayoutSummary& summary = summaries[i];
        summary.index = indices[i];
        summary.allowance = LevelAllowance::Of(record);
        summary.contents = LayoutContents::Of(record);
        summary.puzzle = summary.allowance.gameMode == GameMode::kPuzzle;
        if (summary.puzzle) tasks.push_back(Task{i, -1, Play::Timed});
    }
    for (int i = 0; i < n; ++i) {
        for (int32_t seed = 1; seed <= settings.seeds; ++seed) {
            for (Play play : {Play::Timed, Play::Relaxed, Play::HumanTimed, Play::HumanRelaxed})
                tasks.push_back(Task{i, seed, play});
        }
    }
    std::vector<LayoutRecord> unbounded;
    for (int i = 0; i < n; ++i) unbounded.push_back(Unbounded(*layouts.Record(indices[i])));

    // The longest plays first (relaxed play may go on past the allowance), so that no thread is left
    // with a long one at the end while the others wait.
    auto cost = [&](const Task& task) {
        if (task.seed < 0) return std::numeric_limits<double>::max();
        const double allowance = summaries[static_cast<size_t>(task.layout)].allowance.totalTimeMs;
        return allowance * (task.Timed() ? 1.0 : settings.pace.relaxedGiveUp);
    };
    std::stable_sort(tasks.begin(), tasks.end(), [&](const Task& a, const Task& b) { return cost(a) > cost(b); });

    // Results go to fixed places, so the threads share nothing they write.
    std::vector<PlayResult> results(tasks.size());
    const int threads = settings.threads > 0 ? settings.threads : std::max(1u, std::thread::hardware_concurrency());
    ParallelFor(static_cast<int>(tasks.size()), threads, [&](int t) {
        const Task& task = tasks[static_cast<size_t>(t)];
        LayoutSummary& summary = summaries[static_cast<size_t>(task.layout)];
        const LayoutRecord& record = *layouts.Record(summary.index);
        if (task.seed < 0) {
            summary.proof = SolvePuzzle(record, summary.index, 1, settings.puzzleLimits);
            FindFewestMoves(record, summary.index, settings.puzzleLimits, summary.challenge);
            PlayRandomly(record, summary.index, settings.criteria.puzzleRandomRuns, 1, settings.puzzleLimits, -1,
                summary.challenge);
            if (summary.proof.solved) {
                const PlayResult replay =
                    PlayLevel(record, summary.index, true, 1, settings.pace, &summary.proof.moves);
                summary.proofWinsTimed = replay.Won();
                summary.proofSeconds = replay.timeMs / 1000.0;
            }
            return;
        }
        const bool human = task.play == Play::HumanTimed || task.play == Play::HumanRelaxed;
        PlayerPace pace = human ? PlayerPace::Human() : settings.pace;
        pace.frameMs = settings.pace.frameMs;
        pace.relaxedGiveUp = settings.pace.relaxedGiveUp;
        // The first tries are other boards than the relaxed plays the allowances are drawn from.
        const uint32_t seed = static_cast<uint32_t>(task.seed) + (task.play == Play::HumanTimed ? 1000u : 0u);
        results[static_cast<size_t>(t)] = PlayLevel(task.Timed() ? record : unbounded[static_cast<size_t>(task.layout)],
            summary.index, task.Timed(), seed, pace);
    });

    std::vector<std::vector<PlayResult>> byPlay[4];
    for (auto& plays : byPlay) plays.resize(static_cast<size_t>(n));
    for (size_t t = 0; t < tasks.size(); ++t) {
        if (tasks[t].seed < 0) continue;
        byPlay[static_cast<int>(tasks[t].play)][static_cast<size_t>(tasks[t].layout)].push_back(results[t]);
    }
    for (int i = 0; i < n; ++i) {
        summaries[i].timed = PlaySummary::Of(byPlay[0][i]);
        summaries[i].relaxed = PlaySummary::Of(byPlay[1][i]);
        summaries[i].humanTimed = PlaySummary::Of(byPlay[2][i]);
        summaries[i].humanRelaxed = PlaySummary::Of(byPlay[3][i]);
        summaries[i].humanSecondsAll = PlaySeconds(byPlay[3][i]);
        summaries[i].humanMovesAll = PlayMoves(byPlay[3][i]);
        summaries[i].autoSecondsAll = PlaySeconds(byPlay[1][i]);
        summaries[i].autoMovesAll = PlayMoves(byPlay[1][i]);
        Judge(summaries[i], settings.criteria);
    }
    return summaries;
}
