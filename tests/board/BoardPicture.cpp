// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "BoardPicture.h"

#include "board/rules/BoardText.h"
#include "game/LayoutTable.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// A middle value no layout uses.
constexpr int32_t kUnknownMiddle = 7;

// Characters with no case of their own, '.' among them, keep the kEmpty set at the start. 'x'
// returns early because its value is a bare number that goes into the record without passing
// through MiddleCode.
int32_t MiddleOf(char c) {
    MiddleCode code = MiddleCode::kEmpty;
    switch (c) {
    case 'a': code = MiddleCode::kSmallBomb; break;
    case 'b': code = MiddleCode::kColourSpell; break;
    case 'c': code = MiddleCode::kLargeBomb; break;
    case '^': code = MiddleCode::kRocketUp; break;
    case 'v': code = MiddleCode::kRocketDown; break;
    case '>': code = MiddleCode::kRocketRight; break;
    case '<': code = MiddleCode::kRocketLeft; break;
    case 'e': code = MiddleCode::kStatuette; break;
    case '?': code = MiddleCode::kRandom; break;
    case 'x': return kUnknownMiddle;
    default:
        // MiddleColour takes a zero-based index, so '3' becomes 2.
        if (c >= '1' && c <= '5') code = MiddleColour(c - '1');
        break;
    }
    return CodeValue(code);
}

// The obstacles' own picture characters; anything else is none (front) or cleared floor (back).
FrontCode FrontOf(char c) {
    // The search uses the rules' own traits table, so a front code added there with a textChar can
    // be drawn without a change here.
    for (const FrontTraits& traits : kFrontTraits)
        if (traits.textChar == c) return traits.code;
    return FrontCode::kNone;
}

BackCode BackOf(char c) {
    for (const BackTraits& traits : kBackTraits)
        if (traits.textChar == c) return traits.code;
    // A mistyped back character also ends up here and becomes plain floor without an error.
    return BackCode::kClear;
}

// Extraction skips runs of whitespace, so groups may be padded to line up, but an empty cell
// inside a group must be written as '.'. A blank line gives no groups.
std::vector<std::string> Groups(const std::string& line) {
    std::vector<std::string> groups;
    std::istringstream in(line);
    std::string group;
    while (in >> group) groups.push_back(group);
    return groups;
}

// The rectangle is not clipped here; each coordinate goes straight to Board::Cell, column first.
template <typename F>
Picture Layer(const Board& board, int column, int row, int width, int height, F character) {
    Picture picture;
    for (int r = row; r < row + height; ++r) {
        std::string line;
        for (int c = column; c < column + width; ++c) line += character(board.Cell(c, r));
        picture.push_back(line);
    }
    return picture;
}

}  // namespace

std::unique_ptr<LayoutRecord> MakeLayout(const Picture& picture, const PictureOptions& options) {
    auto layout = std::make_unique<LayoutRecord>();
    // Cells the picture never reaches keep these zeros, and the keepPlaying and keepMove checks
    // below rely on that reading as BackCode::kNone.
    std::memset(layout.get(), 0, sizeof(LayoutRecord));
    layout->gamemode = CodeValue(options.gameMode);
    for (size_t y = 0; y < picture.size(); ++y) {
        const std::vector<std::string> groups = Groups(picture[y]);
        // A blank row still uses up its y, so it leaves a row without cells and the rows below
        // keep their place.
        if (groups.empty()) continue;
        // The piece group alone sets the width: a shorter front or back group is filled up with
        // none or cleared floor, and any excess is ignored. "12 g." puts glass on the first piece
        // only.
        for (size_t x = 0; x < groups[0].size(); ++x) {
            const int c = options.column + static_cast<int>(x);
            const int r = options.row + static_cast<int>(y);
            if (!BoardGeometry::Inside(c, r)) continue;
            LayoutCell& cell = layout->Cell(c, r);
            cell.middle = MiddleOf(groups[0][x]);
            cell.front =
                CodeValue(groups.size() > 1 && x < groups[1].size() ? FrontOf(groups[1][x]) : FrontCode::kNone);
            cell.back = CodeValue(groups.size() > 2 && x < groups[2].size() ? BackOf(groups[2][x]) : BackCode::kClear);
        }
    }
    // Done after the picture is drawn, so a cell the picture itself defines here wins over the
    // helper cell.
    if (options.keepPlaying && layout->Cell(16, 12).Back() == BackCode::kNone)
        layout->Cell(16, 12).back = CodeValue(BackCode::kFill);
    if (options.keepMove && layout->Cell(16, 0).Back() == BackCode::kNone) {
        layout->Cell(16, 0).back = CodeValue(BackCode::kClear);
        layout->Cell(16, 0).middle = CodeValue(MiddleCode::kSmallBomb);
    }
    return layout;
}

// The seed is set before SetUp so that whatever set-up draws from Random() repeats from run to
// run. SetUp gets a raw pointer to the record, so the holder must outlive any use of the board.
PictureBoard MakeBoard(const Picture& picture, const PictureOptions& options) {
    PictureBoard result;
    result.layout = MakeLayout(picture, options);
    result.board = std::make_unique<Board>();
    result.board->Random().Seed(options.seed);
    result.board->SetUp(result.layout.get(), options.gameMode, options.layoutIndex, options.moves, 600000.0f);
    return result;
}

Picture Pieces(const Board& board, int column, int row, int width, int height) {
    return Layer(board, column, row, width, height, [](const BoardCell& cell) { return BoardPieceChar(cell.piece); });
}

Picture Fronts(const Board& board, int column, int row, int width, int height) {
    return Layer(
        board, column, row, width, height, [](const BoardCell& cell) { return BoardFrontChar(CodeValue(cell.front)); });
}

Picture Backs(const Board& board, int column, int row, int width, int height) {
    return Layer(
        board, column, row, width, height, [](const BoardCell& cell) { return BoardBackChar(CodeValue(cell.back)); });
}

void Step(Board& board, int frames, float dt) {
    for (int i = 0; i < frames; ++i) board.Update(dt);
}

// At least one frame runs before the state is looked at, so a press made just before the call gets
// an Update first. False means either busy or out of frames; the defaults allow 3000 frames of 10
// ms, 30 seconds of board time.
bool RunUntilStable(Board& board, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        board.Update(dt);
        if (board.Busy()) return false;
        if (board.Stable() && !board.SpellRunning() && !board.Swapping()) return true;
    }
    return false;
}

// The result of the run is dropped, so a test that must know whether the board settled calls
// RunUntilStable itself.
void SwapAndSettle(Board& board, int c1, int r1, int c2, int r2) {
    board.Press(c1, r1);
    board.Press(c2, r2);
    RunUntilStable(board);
}

// Counts everything still in the event log, so tests call ClearEvents first to leave out what
// set-up produced.
int CountEvents(const Board& board, BoardEventType type) {
    int count = 0;
    for (const BoardEvent& event : board.Events()) count += event.type == type ? 1 : 0;
    return count;
}

int CountSound(const Board& board, const char* name) {
    int count = 0;
    for (const BoardEvent& event : board.Events()) {
        // The whole name must match: "matchauto" does not count "matchauto2". The type is tested
        // first, so names of other events are never compared.
        count += event.type == BoardEventType::Sound && std::strcmp(event.name, name) == 0 ? 1 : 0;
    }
    return count;
}

std::vector<int> PointsShown(const Board& board) {
    std::vector<int> points;
    for (const BoardEvent& event : board.Events()) {
        if (event.type == BoardEventType::Points) points.push_back(event.a);
    }
    return points;
}

// The records are read as raw bytes, so the file must have exactly the memory layout of
// LayoutRecord. A file with fewer than kRecordCount records gives null, just like a missing one.
std::unique_ptr<LayoutRecord[]> GeneratedLayouts() {
    std::FILE* file = std::fopen(SERAVIN_BINARY_DIR "/datagen-stage/data/layouts.bin", "rb");
    if (!file) return nullptr;
    auto records = std::make_unique<LayoutRecord[]>(LayoutTable::kRecordCount);
    const size_t read = std::fread(records.get(), sizeof(LayoutRecord), LayoutTable::kRecordCount, file);
    std::fclose(file);
    // The explicit move is needed because a name inside a conditional expression is not moved
    // implicitly, and a unique_ptr cannot be copied.
    return read == LayoutTable::kRecordCount ? std::move(records) : nullptr;
}
