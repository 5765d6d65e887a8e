// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "ReportTables.h"

#include "StoryReview.h"
#include "board/rules/BoardCodes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

using Row = std::vector<std::string>;

// Turns the story's economy and the layouts' play summaries into four tables of ready-made strings
// and writes them to one folder as CSV, Markdown and HTML. WriteTables drives it: the row builders
// format the cells into a Table first, and the writers then only frame and escape those strings,
// so the formats show the same figures. Cells are matched to headers by position alone, so a row
// must hold as many cells as its header, with blanks where a measure does not apply. A "verdict"
// column, where there is one, stands last and reads "ok" for a row that passes.
struct Table {
    Row header;
    std::vector<Row> rows;
};

// Counts and measures alike come in as doubles, so one format serves them all. With no decimals
// the value is rounded, not cut: 2.7 gives "3". snprintf never writes past the 48 bytes, and a
// longer result is shortened to fit.
std::string Number(double value, int decimals = 0) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Takes a share where 1 is the whole and rounds to whole percents: 0.456 becomes "46 %". Legend
// also passes margins less one, so a negative share has to work too.
std::string Percent(double share) { return Number(100 * share) + " %"; }

// The text "ok" is more than wording: WriteHtml compares a row's last cell with it to colour
// failing rows. Otherwise the reasons are joined with "; " between them, none before the first.
std::string Verdict(const LayoutSummary& summary) {
    if (summary.Passes()) return "ok";
    std::string text;
    for (const std::string& failure : summary.failures) text += (text.empty() ? "" : "; ") + failure;
    return text;
}

// Joined as in Verdict, but no flags gives an empty cell and not "ok", because a flag has no part
// in whether the level passes.
std::string Flags(const LayoutSummary& summary) {
    std::string text;
    for (const std::string& flag : summary.flags) text += (text.empty() ? "" : "; ") + flag;
    return text;
}

// Puzzles: fewest moves, the exact search's positions and back-tracks, random play's wins.
std::string SearchText(const LayoutSummary& summary) {
    if (!summary.puzzle) return "";
    return Number(summary.proof.positions) + " / " + Number(summary.proof.backtracks);
}

std::string RandomText(const LayoutSummary& summary) {
    // A puzzle without random runs gets a blank, since "0 %" would read as runs that were played
    // and all lost.
    if (!summary.puzzle || summary.challenge.randomRuns == 0) return "";
    return Percent(summary.challenge.RandomWinRate());
}

std::string ProofText(const LayoutSummary& summary) {
    if (!summary.puzzle) return "";
    // The two failures differ in what they prove: "none" is for a search that was exhausted, "not
    // found" for one that ended before that and so leaves the question open.
    if (!summary.proof.solved) return summary.proof.exhausted ? "none" : "not found";
    return Number(static_cast<double>(summary.proof.moves.size())) + " moves, " + Number(summary.proofSeconds) + " s";
}

Table StoryTableRows(const StoryEconomy& story) {
    Table table;
    table.header = {"#", "type", "layout", "mode", "moves", "time (s)", "timed win", "relaxed win", "median moves",
        "median time (s)", "money", "specials", "cascades", "cascades a move", "new player first try", "difficulty",
        "puzzle proof", "fewest moves", "search positions / back-tracks", "random play wins", "flags", "verdict"};
    for (const StoryLevel& level : story.levels) {
        Row row{Number(level.entry), level.levelType, Number(level.layout)};
        const LayoutSummary* s = level.summary;
        // Two cases share the short row: a hidden-object level, which has no board to measure, and
        // a swap level whose layout was not among the summaries. Testing s here is also what
        // allows the other branch to dereference it.
        if (!level.swap || !s) {
            // The blanks are counted by hand. Three cells are in place already; the mode and six
            // blanks follow, which puts the money in the eleventh column, and ten more blanks
            // leave the verdict in the twenty-second. A new column in the header needs a cell in
            // both branches.
            row.insert(row.end(),
                {level.swap ? "?" : "hidden object", "", "", "", "", "", "", Number(level.money), "", "", "", "", "",
                    "", "", "", "", "", level.swap ? "layout missing" : "ok"});
        } else {
            // The move allowance is shown here for move-count levels only; in the other modes the
            // cell stays blank. LayoutRows prints the figure for every layout.
            const bool counted = s->allowance.gameMode == GameMode::kMoveCount;
            row.insert(row.end(),
                {GameModeName(s->allowance.gameMode), counted ? Number(s->allowance.moves) : "",
                    Number(s->allowance.totalTimeMs / 1000), Percent(s->timed.WinRate()), Percent(s->relaxed.WinRate()),
                    Number(s->timed.medianMoves), Number(s->timed.medianSeconds), Number(level.money),
                    Number(s->timed.meanSpecials, 1), Number(s->timed.meanCascades, 1),
                    Number(s->timed.cascadesPerMove, 2), s->puzzle ? "" : Percent(s->humanTimed.WinRate()),
                    Number(Difficulty(*s), 2), ProofText(*s), s->puzzle ? Number(s->challenge.fewestMoves) : "",
                    SearchText(*s), RandomText(*s), Flags(*s), Verdict(*s)});
        }
        table.rows.push_back(row);
    }
    // The after-story entry replays the challenges a player skipped, on their own layouts.
    std::string replayed, failing;
    // Collects the layouts of all levels whose mode is not normal. Hidden-object levels have no
    // summary and drop out at the first test. The list is per level, so a layout used by two such
    // levels appears twice.
    for (const StoryLevel& level : story.levels) {
        if (!level.summary || level.summary->allowance.gameMode == GameMode::kNormal) continue;
        replayed += (replayed.empty() ? "" : " ") + Number(level.layout);
        if (!level.summary->Passes()) failing += (failing.empty() ? "" : " ") + Number(level.layout);
    }
    Row after{"after", "swap5", replayed.empty() ? "none" : replayed, "skipped challenges"};
    // Pads the four cells with empty strings up to one short of the header's width, so that the
    // verdict pushed next lands in the last column, where WriteHtml looks for it.
    after.resize(table.header.size() - 1);
    // Any text other than "ok" makes the HTML row show as failing, so a single failing challenge
    // marks the whole after-story row.
    after.push_back(failing.empty() ? "ok" : "replays failing layouts " + failing);
    table.rows.push_back(after);
    return table;
}

Table LayoutRows(const std::vector<LayoutSummary>& layouts) {
    Table table;
    table.header = {"layout", "mode", "moves", "time (s)", "cells", "floor", "statuettes", "random pieces", "timed win",
        "relaxed win", "median moves", "median time (s)", "fastest win (s)", "relaxed median time (s)", "median score",
        "median money", "specials", "cascades", "longest cascade", "reshuffles", "time up", "moves ran out",
        "puzzle failed", "gave up", "proof moves", "proof positions", "proof back-tracks", "fewest moves",
        "random play wins", "cascades a move", "new player first try", "new player relaxed median (s)",
        "first-try target", "flags", "verdict"};
    for (const LayoutSummary& s : layouts) {
        // The columns without "relaxed", "proof" or "new player" in their name that measure play
        // come from the timed runs, which t abbreviates.
        const PlaySummary& t = s.timed;
        // Thirty-five cells in exactly the header's order; nothing checks the match, so insert a
        // new measure at the same place in both lists. Puzzle measures are blank for other
        // layouts, and the new player's measures and target are blank for puzzles.
        table.rows.push_back(Row{Number(s.index), GameModeName(s.allowance.gameMode), Number(s.allowance.moves),
            Number(s.allowance.totalTimeMs / 1000), Number(s.contents.cells), Number(s.contents.floorToClear),
            Number(s.contents.statuettes), Number(s.contents.randomPieces), Percent(t.WinRate()),
            Percent(s.relaxed.WinRate()), Number(t.medianMoves), Number(t.medianSeconds, 1),
            Number(t.fastestWinSeconds, 1), Number(s.relaxed.medianSeconds, 1), Number(t.medianScore),
            Number(t.medianMoney), Number(t.meanSpecials, 1), Number(t.meanCascades, 1), Number(t.longestCascade),
            Number(t.meanReshuffles, 1), Number(t.ends[static_cast<int>(PlayEnd::TimeUp)]),
            Number(t.ends[static_cast<int>(PlayEnd::MovesRanOut)]),
            Number(t.ends[static_cast<int>(PlayEnd::PuzzleFailed)]), Number(t.ends[static_cast<int>(PlayEnd::GaveUp)]),
            s.puzzle && s.proof.solved ? Number(static_cast<double>(s.proof.moves.size())) : "",
            s.puzzle ? Number(s.proof.positions) : "", s.puzzle ? Number(s.proof.backtracks) : "",
            s.puzzle ? Number(s.challenge.fewestMoves) : "", RandomText(s), Number(t.cascadesPerMove, 2),
            s.puzzle ? "" : Percent(s.humanTimed.WinRate()), s.puzzle ? "" : Number(s.humanRelaxed.medianSeconds, 1),
            s.puzzle ? "" : Percent(FirstTryTarget(s.index)), Flags(s), Verdict(s)});
    }
    return table;
}

// Takes its own copy because it sorts. An even count averages the two middle values: 1, 3, 4, 10
// gives 3.5. An empty list gives 0, which is why ModeRows tests for emptiness first and prints a
// blank instead.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One row per game mode over the given layouts: the measures of tension, thought and reward side by side.
Table ModeRows(const std::vector<const LayoutSummary*>& layouts) {
    Table table;
    table.header = {"mode", "layouts", "timed win", "new player first try", "median moves", "moves allowed / needed",
        "median time / allowance", "cascades a move", "puzzle fewest moves", "puzzle search positions",
        "puzzle back-tracks", "puzzle random play wins", "failing", "flagged"};
    for (GameMode mode : kGameModes) {
        // Each measure has its own list, and the lists can differ in length: a layout that lacks a
        // measure adds nothing to it, so it does not pull the median towards zero.
        std::vector<double> win, firstTry, moves, moveMargin, timeShare, cascades, fewest, positions, backtracks,
            random;
        int failing = 0, flagged = 0;
        for (const LayoutSummary* s : layouts) {
            if (s->allowance.gameMode != mode) continue;
            // Counted before the puzzle branch leaves the loop body, so failing and flagged cover
            // puzzles as well.
            failing += s->Passes() ? 0 : 1;
            flagged += s->flags.empty() ? 0 : 1;
            // Puzzles are described by their proof and by random play, not by the auto-player's
            // timed runs. The continue keeps them out of the lists below, whose columns then print
            // blank for the puzzle row.
            if (s->puzzle) {
                fewest.push_back(s->challenge.fewestMoves);
                positions.push_back(s->proof.positions);
                backtracks.push_back(s->proof.backtracks);
                random.push_back(s->challenge.RandomWinRate());
                continue;
            }
            win.push_back(s->timed.WinRate());
            firstTry.push_back(s->humanTimed.WinRate());
            moves.push_back(s->timed.medianMoves);
            // Moves allowed over moves needed, taken from relaxed play: 30 allowed against a
            // median of 24 gives 1.25. The test for a positive median avoids a division by zero
            // when relaxed play gave none.
            if (mode == GameMode::kMoveCount && s->relaxed.medianMoves > 0)
                moveMargin.push_back(s->allowance.moves / s->relaxed.medianMoves);
            // Both sides are brought to milliseconds: a median of 90 s against an allowance of
            // 120000 ms gives 0.75.
            if (s->allowance.totalTimeMs > 0)
                timeShare.push_back(s->timed.medianSeconds * 1000 / s->allowance.totalTimeMs);
            cascades.push_back(s->timed.cascadesPerMove);
        }
        // The number of layouts is read from a list that gets one value per layout: fewest for
        // puzzles, win for the rest. A mode with no layouts gets no row.
        const size_t count = mode == GameMode::kPuzzle ? fewest.size() : win.size();
        if (count == 0) continue;
        auto median = [](const std::vector<double>& v, int decimals) {
            return v.empty() ? std::string() : Number(Median(v), decimals);
        };
        auto percent = [](const std::vector<double>& v) { return v.empty() ? std::string() : Percent(Median(v)); };
        table.rows.push_back(
            Row{GameModeName(mode), Number(static_cast<double>(count)), percent(win), percent(firstTry),
                median(moves, 0), median(moveMargin, 2), median(timeShare, 2), median(cascades, 2), median(fewest, 0),
                median(positions, 0), median(backtracks, 0), percent(random), Number(failing), Number(flagged)});
    }
    return table;
}

// Quotes a field only when it holds a comma, a quote or a line feed, and doubles the quotes
// inside: a "b", c becomes "a ""b"", c". Unquoted, such a comma would shift all later columns of
// the row.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Works character by character from input to output, so the & of an entity just written is not
// escaped again. Quotes stay as they are, so use the result between tags and not inside an
// attribute value.
std::string HtmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

void WriteCsv(std::ostream& out, const Table& table) {
    auto line = [&](const Row& row) {
        // The separator goes before every field but the first, which leaves no empty column at the
        // end of the line. The header takes the same path as the rows and so is quoted by the same
        // rule.
        for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << CsvField(row[i]);
        out << "\n";
    };
    line(table.header);
    for (const Row& row : table.rows) line(row);
}

void WriteMarkdown(std::ostream& out, const Table& table) {
    auto line = [&](const Row& row) {
        out << "|";
        for (const std::string& cell : row) out << " " << cell << " |";
        out << "\n";
    };
    line(table.header);
    // Markdown needs this line of dashes, one group per column, between header and rows; without
    // it the text is not taken as a table.
    out << "|";
    for (size_t i = 0; i < table.header.size(); ++i) out << "---|";
    out << "\n";
    for (const Row& row : table.rows) line(row);
}

void WriteHtml(std::ostream& out, const Table& table) {
    out << "<table>\n<tr>";
    for (const std::string& cell : table.header) out << "<th>" << HtmlText(cell) << "</th>";
    out << "</tr>\n";
    for (const Row& row : table.rows) {
        // Only tables that end in a "verdict" column can have failing rows. The per-mode tables
        // end in "flagged", where a count would never equal "ok" and each row would turn red.
        // Header and row must not be empty, as back() is called on both.
        const bool failing = table.header.back() == "verdict" && row.back() != "ok";
        out << (failing ? "<tr class=\"fail\">" : "<tr>");
        for (const std::string& cell : row) out << "<td>" << HtmlText(cell) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n";
}

// The summary lines above the tables.
std::vector<std::string> Findings(
    const StoryEconomy& story, const std::vector<LayoutSummary>& layouts, const ReportFacts& facts) {
    int swapLevels = 0, passing = 0, hidden = 0;
    std::vector<std::string> lines;
    for (const StoryLevel& level : story.levels) {
        if (!level.swap) {
            ++hidden;
            continue;
        }
        // A swap level without a summary still counts here but cannot count as passing, so a
        // missing layout lowers the first ratio of the report.
        ++swapLevels;
        if (level.summary && level.summary->Passes()) ++passing;
    }
    // Counted per layout, while passing is counted per level: a good layout used by two levels
    // adds two there and one here.
    int layoutsPassing = 0;
    for (const LayoutSummary& s : layouts) layoutsPassing += s.Passes() ? 1 : 0;
    const size_t items = story.buyOrder.size();
    // The last level's figure is the final one, because itemsAffordable is worked out from the
    // running total after each level.
    const int owned = story.levels.empty() ? 0 : story.levels.back().itemsAffordable;
    lines.push_back(Number(static_cast<double>(story.levels.size())) + " story levels: " + Number(swapLevels) +
        " match-3, " + Number(hidden) + " hidden-object; " + Number(story.challenges) +
        " challenges the after-story replays when skipped.");
    lines.push_back("Match-3 story levels meeting every criterion: " + Number(passing) + " of " + Number(swapLevels) +
        " (layouts played: " + Number(layoutsPassing) + " of " + Number(static_cast<double>(layouts.size())) +
        " pass).");
    // priceSums holds running totals, so its last value is the price of the whole shop.
    lines.push_back("Money earned by a player who wins every level once: " + Number(story.earned) + "; the shop's " +
        Number(static_cast<double>(items)) + " items cost " +
        Number(story.priceSums.empty() ? 0 : story.priceSums.back()) + "; a saving player owns " + Number(owned) +
        " of them by the end.");
    lines.push_back(std::string("First item affordable at entry 1: ") + (story.firstItemAtEntry1 ? "yes" : "no") + ".");
    std::string last = "Every item owned after entry (auto-player, 1.5x slower, 2x slower): ";
    // The label above names the speeds in the order of kEconomySlowdown, and the line below reads
    // indices 0 to 2 directly. Changing the set of speeds means changing both texts as well. A
    // negative entry is the mark for "never".
    for (int k = 0; k < kEconomySpeeds; ++k)
        last += (k ? ", " : "") + (story.lastItemEntry[k] < 0 ? std::string("never") : Number(story.lastItemEntry[k]));
    // Only the auto-player's pace decides the flag, and both ends count: 44 and 47 are fine, 43
    // and 48 are flagged, and so is -1 for never.
    const bool nearEnd = story.lastItemEntry[0] >= 44 && story.lastItemEntry[0] <= 47;
    lines.push_back(last + "; earned " + Number(story.earnedAt[0]) + ", " + Number(story.earnedAt[1]) + ", " +
        Number(story.earnedAt[2]) +
        (nearEnd ? " (the last item near the end: ok)." : " (FLAG: the last item is wanted at entries 44 to 47)."));
    int flagged = 0;
    for (const LayoutSummary& s : layouts) flagged += s.flags.empty() ? 0 : 1;
    lines.push_back("Layouts flagged (tension and reward rules, not failing): " + Number(flagged) + " of " +
        Number(static_cast<double>(layouts.size())) + ".");
    lines.push_back(Number(facts.seeds) + " seeds per layout in timed and in relaxed play, think time " +
        Number(facts.thinkMinSeconds, 1) + " to " + Number(facts.thinkMaxSeconds, 1) + " s per move at " +
        Number(1000 / kFrameMs) + " frames per second; " + Number(facts.threads) + " threads, " +
        Number(facts.runSeconds) + " s.");
    return lines;
}

// Puts the pass marks in words, read from the criteria the run was judged by, so the text follows
// a changed threshold. The new player's think time and error rate are plain text and must be
// edited by hand. The move margins are ratios, hence the minus one: 1.4 is told as "40 %".
std::string Legend(const Criteria& criteria) {
    return "Win rates are the auto-player's share of won plays; medians are over the won plays (moves, play time from "
           "the board's start, money paid: coins, gold earth and the recap's time money). A level fails when no play "
           "wins it, when its timed win rate is below " +
        Percent(criteria.minTimedWinRate) + ", when a median win takes less than " + Number(criteria.minWinSeconds) +
        " s, when the layout leaves nothing to do in its mode, or when a puzzle has no proven solution that fits in "
        "its time, can be solved in fewer than " +
        Number(criteria.puzzleMinMoves) +
        " moves, is solved by the exact search without taking a move back, or is "
        "solved by random legal moves in " +
        Percent(criteria.puzzleMaxRandomWinRate) + " or more of " + Number(criteria.puzzleRandomRuns) +
        " runs. Flags do not fail a level; they mark a dig that takes the auto-player "
        "fewer than " +
        Number(criteria.digMinMoves) + " or more than " + Number(criteria.digMaxMoves) +
        " moves, a move count more than " + Percent(criteria.movesMarginHigh - 1) + " or less than " +
        Percent(criteria.movesMarginLow - 1) +
        " over what the auto-player needs at its median (relaxed play, moves "
        "unbounded), free cascades outside " +
        Number(criteria.minCascadesPerMove, 2) + " to " + Number(criteria.maxCascadesPerMove, 2) +
        " a move, and a new player (think time 1.5 to 4 s growing with the "
        "board, one move in five not the best) winning fewer first tries than the layout's target less " +
        Percent(criteria.firstTrySlack) + ".";
}

}  // namespace

// The names are cell text in the tables, and the literals live as long as the program, so callers
// may keep the pointer. With no default case, a compiler can warn when a mode is added without a
// name; a value outside the list gives "unknown".
const char* GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::kNormal: return "normal";
    case GameMode::kPuzzle: return "puzzle";
    case GameMode::kDig: return "dig";
    case GameMode::kMoveCount: return "move count";
    case GameMode::kCage: return "cage";
    }
    return "unknown";
}

// Builds every table and line first and only then opens the files. The folder must exist already,
// since opening a stream does not create it. Returns false when a file cannot be opened or a
// stream has reported an error by the end.
bool WriteTables(const std::string& folder, const StoryEconomy& story, const std::vector<LayoutSummary>& layouts,
    const ReportFacts& facts, const std::vector<std::string>& review) {
    const Table levels = StoryTableRows(story);
    const Table played = LayoutRows(layouts);
    std::vector<const LayoutSummary*> storyLayouts, allLayouts;
    // Levels that share a layout point to the same summary, so comparing pointers is enough to
    // take each layout once. Otherwise a layout played twice in the story would weigh double in
    // the per-mode medians. The order is that of first use.
    for (const StoryLevel& level : story.levels)
        if (level.summary && std::find(storyLayouts.begin(), storyLayouts.end(), level.summary) == storyLayouts.end())
            storyLayouts.push_back(level.summary);
    for (const LayoutSummary& s : layouts) allLayouts.push_back(&s);
    const Table storyModes = ModeRows(storyLayouts), allModes = ModeRows(allLayouts);
    std::vector<std::string> findings = Findings(story, layouts, facts);
    // The review lines join the findings before either report is written, so Markdown and HTML
    // list them alike, after the computed ones.
    findings.insert(findings.end(), review.begin(), review.end());

    std::ofstream csv(folder + "/levels.csv"), layoutCsv(folder + "/layouts.csv");
    std::ofstream md(folder + "/levels.md"), html(folder + "/levels.html");
    // All four are tested before anything is written, so no report is filled while another is
    // missing. Those that did open have already been created or emptied at this point.
    if (!csv || !layoutCsv || !md || !html) return false;
    WriteCsv(csv, levels);
    WriteCsv(layoutCsv, played);

    md << "# Level report\n\n";
    for (const std::string& line : findings) md << "- " << line << "\n";
    md << "\n" << Legend(facts.criteria) << "\n\n## Per game mode: the story's layouts (medians)\n\n";
    WriteMarkdown(md, storyModes);
    md << "\n## Per game mode: every layout played (medians)\n\n";
    WriteMarkdown(md, allModes);
    // The pictures are linked by bare file name, so they have to lie in the same folder as the
    // reports. Nothing here draws them or checks that they exist.
    md << "\n![difficulty](difficulty.png)\n\n![economy](economy.png)\n\n## Story levels\n\n";
    WriteMarkdown(md, levels);
    md << "\n## Layouts played\n\n";
    WriteMarkdown(md, played);
    md << "\n![layouts](layouts.png)\n";

    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Level report</title><style>"
            "body{font-family:sans-serif}table{border-collapse:collapse;font-size:13px}"
            "td,th{border:1px solid #bbb;padding:2px 6px}tr.fail{background:#fdd}</style></head><body>\n"
            "<h1>Level report</h1>\n<ul>\n";
    // The same plain lines go to both reports; only here do they need escaping, as a "<" or "&" in
    // them would be read as markup.
    for (const std::string& line : findings) html << "<li>" << HtmlText(line) << "</li>\n";
    html << "</ul>\n<p>" << HtmlText(Legend(facts.criteria))
         << "</p>\n<h2>Per game mode: the story's layouts (medians)</h2>\n";
    WriteHtml(html, storyModes);
    html << "<h2>Per game mode: every layout played (medians)</h2>\n";
    WriteHtml(html, allModes);
    html << "<img src=\"difficulty.png\"><br>\n<img src=\"economy.png\">\n"
         << "<h2>Story levels</h2>\n";
    WriteHtml(html, levels);
    html << "<h2>Layouts played</h2>\n";
    WriteHtml(html, played);
    html << "<h2>All layouts</h2>\n<img src=\"layouts.png\">\n</body></html>\n";
    // A stream that has failed stays failed, so one test per file at the end stands in for a check
    // after each write.
    return static_cast<bool>(md) && static_cast<bool>(html) && static_cast<bool>(csv) && static_cast<bool>(layoutCsv);
}
