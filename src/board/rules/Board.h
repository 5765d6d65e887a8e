// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The match-3 board's rules, apart from drawing: cells and pieces, the frame update, falling and refilling,
// swapping, matching, cascades and scoring, special pieces and spells, obstacles, hints and the reshuffle.
// It reads a layout record, takes input commands and reports what happened as a list of events.

#include "board/rules/BoardCell.h"
#include "board/rules/BoardEvent.h"
#include "board/rules/BoardGeometry.h"
#include "board/rules/BoardInput.h"
#include "board/rules/BoardRandom.h"
#include "board/rules/LayoutRecord.h"

#include <cstdint>
#include <string>

// A quiet board shows its hint after this long: soon enough to help a player who is stuck, late
// enough not to play for one who is thinking.
constexpr float kBoardHintDelayMs = 16000.0f;

// The hint: the first move the last search found.
struct BoardHint {
    float timer = kBoardHintDelayMs;  // counts down while the board is stable
    int32_t column = -1;
    int32_t row = -1;
    int32_t direction = 0;  // 0 none; 1 partner above; 2 below; 3 left; 4 right; 5 special piece
    bool shown = false;
};

// Time is kept by whoever shows the gauge; the board asks it once per frame at its place in the update.
class BoardClock {
public:
    virtual ~BoardClock() = default;
    // Advances by the frame time; true when time has just run out (the board then sets time up).
    virtual bool Advance(float dtMs) = 0;
};

class Board {
public:
    static constexpr int kColumns = BoardGeometry::kColumns;
    static constexpr int kRows = BoardGeometry::kRows;
    static constexpr int kSpellPieceSpawns = 200;  // spawns before a colour spell piece comes
    static constexpr int kReshuffleTries = 10;
    // When no re-roll gives a move, the pieces are filled in anew this many times before one becomes a bomb.
    static constexpr int kRefillTries = 50;
    // A board neither stable nor changing for this long (game time) is stuck: its swaps are ended.
    static constexpr float kStuckBoardMs = 10000.0f;
    static constexpr float kHintDelayMs = kBoardHintDelayMs;

    Board();

    BoardRandom& Random() { return random; }
    // Optional; null: time never runs out.
    void SetClock(BoardClock* clock) { this->clock = clock; }

    // Builds the level from a record (null: an empty board). The caller has applied the defaults (80 moves,
    // 600000 ms, a game mode from the command line). Events: PictureCreated for every piece; the view
    // builds the layers (back, front, variants, earth edges) from the cells afterwards.
    void SetUp(const LayoutRecord* record, GameMode gameMode, int32_t layoutIndex, int32_t moves, float totalTimeMs);

    // One frame.
    void Update(float dtMs);

    // Input. Press returns true when the press was used (the caller clears its button-down state).
    bool Press(int column, int row);
    void DoubleClick(int column, int row);
    void CancelSelection();
    void Hover(int column, int row, bool entering);
    void Apply(const BoardInput& input);

    // The events since the last ClearEvents (the view handles them once per frame, then clears them).
    const BoardEventList& Events() const { return events; }
    void ClearEvents() { events.Clear(); }

    // Cells.
    const BoardCell& Cell(int column, int row) const { return cells[column][row]; }
    // Null outside the grid.
    const BoardCell* CellAt(int column, int row) const {
        return BoardGeometry::Inside(column, row) ? &cells[column][row] : nullptr;
    }
    float TopY() const { return topY; }
    float CellX(int column) const { return BoardGeometry::CellX(column); }
    float CellY(int row) const { return BoardGeometry::CellY(row, topY); }
    // The character of a kind's element names ("P7", "P7Idle", "P7Turn"); 0 for kinds without picture.
    char ElementCharacter(PieceKind kind) const;
    int32_t AppearPattern() const { return appearPattern; }
    // Start delay of the initial fade-in of cell (column, row) for the appear pattern.
    float AppearDelay(int column, int row) const;

    // State the view and the swap screen read.
    GameMode GameModeValue() const { return gameMode; }
    int32_t MovesLeft() const { return movesLeft; }
    int32_t StatuettesLeft() const { return statuettesLeft; }
    float TotalTimeMs() const { return totalTime; }
    int32_t StatuettesFound() const { return statuettesFound; }
    int32_t CagesFreed() const { return cagesFreed; }
    bool LevelComplete() const { return levelComplete; }
    bool MovesRanOut() const { return movesRanOut; }
    bool TimeUp() const { return timeUp; }
    bool PuzzleFailed() const { return puzzleFailed; }
    bool NoMoreMoves() const { return noMoreMoves; }
    // Level complete, time up, moves ran out or puzzle failed.
    bool Busy() const { return levelComplete || timeUp || movesRanOut || puzzleFailed; }
    bool Stable() const { return stable; }
    bool SpellRunning() const { return spellRunning; }
    bool Swapping() const { return swapping; }
    bool Validating() const { return validating; }
    int32_t SpellNumber() const { return spellRunning ? spellNumber : -1; }
    bool InputLocked() const { return inputLocked; }
    int32_t SelectionColumn() const { return selectionA[0]; }
    int32_t SelectionRow() const { return selectionA[1]; }
    int32_t SecondSelectionColumn() const { return selectionB[0]; }
    int32_t SecondSelectionRow() const { return selectionB[1]; }
    int32_t CascadeCount() const { return cascadeCount; }
    int32_t SpawnCount() const { return spawnCount; }
    // The colours random pieces come in on this level (kinds 1 to the count).
    int32_t ColourCount() const { return colourCount; }
    const BoardHint& Hint() const { return hint; }
    // Totals since set-up (the events carry each gain too).
    int64_t Score() const { return score; }
    int64_t Money() const { return money; }
    int64_t CounterTotal(BoardCounter counter) const;
    // Layout codes outside the known lists met at set-up (treated as empty); the view reports them once.
    int32_t UnknownCodeCount() const { return unknownCodes; }
    // Stuck boards found since the board was made (set-up does not reset it), and the text picture of the
    // last one as it was found (see BoardText.h).
    int32_t StuckBoards() const { return stuckBoards; }
    const std::string& StuckPicture() const { return stuckPicture; }

    // Goal and end hooks.
    void SetTimeUp();
    void ShowHint();
    // On a board with a goal beyond points (floor to clear, earth, cages, a move count) the hint
    // points at the move that does most for it, as the auto-player would choose, not the first found.
    void PreferGoalMoveForHint();
    void HideHint();

    // Searches: true when the board offers a move (records the first one in the hint).
    bool HasMove();
    // Re-rolls every colour and special piece into ordinary pieces, up to ten tries until a move exists.
    // True when the board offers a move afterwards.
    bool Reshuffle();
    // After failed re-rolls: the ordinary pieces are filled in anew (the cells the layout fills at random
    // included, obstacles, statuettes and caged pieces kept) until a move exists; when none comes, one
    // free piece becomes a small bomb. False only when the board holds no free piece at all.
    bool Refill();
    // The match check of one frame (the update runs it; public for tests and benchmarks).
    void MatchCheck();

    // Tests and tools: replace a cell's layers and piece without events (then call Relink()).
    BoardCell& MutableCell(int column, int row) { return cells[column][row]; }

private:
    friend class BoardTestAccess;

    // Set-up and pieces.
    void Reset();
    PieceKind RandomOrdinaryKind(int column, int row);
    bool CompletesRun(int column, int row, PieceKind kind) const;
    void SetKind(int column, int row, PieceKind kind, bool initial, float fadeDelay);
    void ClearCell(int column, int row, float settleTime);
    void ExchangeContents(int c1, int r1, int c2, int r2);
    void Land(int column, int row, bool fromFall);
    void ShowAnimation(int column, int row, PieceAnimation type);
    void UpdatePiece(int column, int row, float dt);
    void FallAndRefill();
    void UpdateStability();
    void ShineWave(float dt);
    void MoveCheck(float dt);
    void GoalCheck();
    void SetEndFlag(BoardEndFlag which);
    // A hash of everything that moves or counts down: equal from frame to frame, nothing changes.
    uint64_t ProgressSignature() const;
    void GuardAgainstStuck(float dt);

    // Swapping and matching.
    void SwapFinished(int column, int row);
    void SwapBackFinished(int column, int row);
    // The two swapped pieces trade cells and land; false when the sender does not stand on the first selection.
    bool TradeSwappedPieces(int column, int row);
    // Both selected pieces start towards each other's cell (a swap or its way back).
    void StartSwapMoves(PieceState state);
    void ShowSelection(int column, int row);
    void HideSelection();
    // The selection is dropped: markers hidden, the selected piece back to its still frame.
    void DropSelection();
    // An explosion takes the piece in (column, row) while it swaps: its partner lands in its cell and
    // the swap is over.
    void EndSwap(int column, int row);
    // Every piece that moves without getting anywhere lands where it stands; no swap is left running.
    void EndStuckSwaps();
    void FindGroup(int column, int row);
    uint32_t Explode(int column, int row, int combo, bool fromSwap, bool collectFragments);
    void CreateSpecial(int column, int row, PieceKind kind);
    void AddPoints(int column, int row, int points, bool doubled);
    void AddMoney(int column, int row, int amount);
    void Count(BoardCounter counter, int amount = 1);
    void PlaySound(const char* name, bool looped = false);
    void Alert(const char* text);

    // Specials and spells.
    void Activate(int column, int row, PieceKind partner);
    void SpecialEffect(int column, int row, PieceKind kind, RocketDirection direction);
    void ExplodeCell(int column, int row);
    void StartSpell(PieceKind spell, int column, int row, PieceKind colour);
    void SpellStep(float dt);
    void ColourSpellStep();
    void RocketStep();
    void BuildRocketPath(int column, int row, RocketDirection direction);
    void BoardPulse();
    // A fading effect element over the cell in layer 6.
    void EffectAt(int column, int row, const char* name, float scale = 1.0f, int startDelayMs = 0);
    void ShockWave(int mode, int column, int row);

    // Obstacles.
    BoardEvent* ApplyFront(int column, int row, FrontCode code);  // the change event, null during set-up
    BoardEvent* ApplyBack(int column, int row, BackCode code);
    uint32_t DirectHit(int column, int row, bool deep);
    uint32_t FloorHit(int column, int row, int& points);
    void NeighbourHit(int column, int row);
    void HitNeighbour(int column, int row);
    void ComputeEarthEdges(int column, int row);
    void FloorClearedInCageMode(int column, int row);
    void StatuetteFound(int column, int row);

    // Hints and no-more-moves.
    bool FindMove(int column, int row, PieceKind kind);
    bool Movable(int column, int row) const;
    bool KindAt(int column, int row, PieceKind kind) const;
    bool Free(int column, int row) const;
    void HintUpdate(float dt);
    void NoMoreMovesStep(float dt);
    bool ReshuffleOnce();
    bool RefillOnce();

    BoardEvent* Emit(BoardEventType type, int column = -1, int row = -1);
    BoardCell& At(int column, int row) { return cells[column][row]; }
    const BoardCell& At(int column, int row) const { return cells[column][row]; }

    BoardCell cells[kColumns][kRows];
    BoardEventList events;
    BoardRandom random;
    BoardClock* clock = nullptr;
    const LayoutRecord* record = nullptr;

    GameMode gameMode = GameMode::kNormal;
    int32_t layoutIndex = 0;
    int32_t movesLeft = 0;
    float totalTime = 0.0f;
    float topY = BoardGeometry::kTopYNormal;
    char elementCharacters[kPieceKindTableSize] = {};
    int32_t appearPattern = 0;
    int32_t selectionA[2] = {-1, -1};
    int32_t selectionB[2] = {-1, -1};
    bool swapping = false;
    bool validating = false;
    bool levelComplete = false;
    bool movesRanOut = false;
    bool timeUp = false;
    bool puzzleFailed = false;
    bool noMoreMoves = false;
    bool stable = false;
    int32_t stableCountdown = 5;
    int32_t cascadeCount = 0;
    int32_t spellNumber = -1;
    bool spellRunning = false;
    PieceKind spellColour = PieceKind::kNone;
    int32_t spellColumn = 0;
    int32_t spellRow = 0;
    int32_t spellStep = 0;
    float spellClock = 0.0f;
    int32_t rocketStage = 0;
    int32_t spawnCount = 0;
    int32_t colourCount = kColourCount;
    int32_t statuettesLeft = 0;
    int32_t statuettesFound = 0;
    int32_t cagesFreed = 0;
    bool moveCheckArmed = true;
    bool judgingSwap = false;  // the match check is judging a swap: it ends the swap itself
    float stuckClock = 0.0f;
    uint64_t lastSignature = 0;
    int32_t stuckBoards = 0;
    std::string stuckPicture;
    bool reshuffleGaveUp = false;  // ten re-rolls found no move: no new sequence until something moves
    bool settingUp = false;        // obstacle changes during set-up send no events
    float moveCheckDelay = 100.0f;
    bool inputLocked = false;
    BoardHint hint;
    float shineClock = 0.0f;
    bool shineRunning = false;
    float shinePosition = 0.0f;
    float noMoreMovesClock = 0.0f;
    bool noMoreMovesStarted = false;
    bool noMoreMovesReshuffled = false;
    uint32_t nextPictureId = 1;
    int64_t score = 0;
    int64_t money = 0;
    int64_t counters[kBoardCounterCount] = {};
    int32_t unknownCodes = 0;
    char alertText[48] = {};

    // One match check's work lists (kept here so a frame allocates nothing).
    struct CellRef {
        int8_t column;
        int8_t row;
    };
    CellRef group[BoardGeometry::kCellCount * 4];
    int groupSize = 0;
    bool groupRejected = false;
    CellRef matched[BoardGeometry::kCellCount * 4];
    int matchedSize = 0;
    CellRef finalList[BoardGeometry::kCellCount];
    int finalSize = 0;
    int fragmentCount = 0;
    PieceKind fragmentColours[BoardGeometry::kCellCount];
    // The colour spell's targets and the rocket paths.
    CellRef spellTargets[BoardGeometry::kCellCount];
    int spellTargetCount = 0;
    static constexpr int kMaxRocketPaths = 10;
    CellRef rocketPaths[kMaxRocketPaths][kColumns];
    int rocketPathLength[kMaxRocketPaths] = {};
    int rocketPathsInUse = 0;
    // Reshuffle: which cells take part; refill: which empty cells get a piece.
    bool shuffleMarks[kColumns][kRows] = {};
    bool refillMarks[kColumns][kRows] = {};
    bool listed[kColumns][kRows] = {};  // already in the matched list of this check
};
