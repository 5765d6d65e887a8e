// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board on screen: a managed object of the scene framework that owns the 221 cells (LkPiece) and
// the board's rules, sets a level up from a layout record, and every frame runs the rules and turns
// what they report into level elements (pictures, obstacles, effects, popups), sounds, statistics and
// player counters. The game application owns one board for the whole run; the swap screens drive it.

#include "board/BoardDecor.h"
#include "board/LkPiece.h"
#include "board/rules/Board.h"
#include "scene/ManagedObject.h"
#include "scene/Vec2.h"

#include <cstdint>
#include <memory>
#include <vector>

class BoardHost;
class LayoutTable;
class LkLevelElement;
class LkScene;
struct LayoutRecord;

class LkLayout : public CManagedObjectBase {
public:
    static constexpr int kColumns = Board::kColumns;
    static constexpr int kRows = Board::kRows;
    static constexpr int32_t kDefaultMoves = 80;
    static constexpr float kDefaultTotalTimeMs = 600000.0f;
    static constexpr int kMarkerCount = 4;
    // The hint's arrows: their size and their beat (scale 1.4 growing and shrinking by 15 %).
    static constexpr float kHintScale = 1.4f;
    static constexpr float kHintPulse = 0.15f;
    static constexpr float kHintPulsePeriodMs = 110.0f;

    LkLayout();
    ~LkLayout() override;
    const char* GetTypeName() const override { return "LkLayout"; }

    // Builds the level in the scene's current level from a layout record. The caller has applied the
    // defaults (see SetUpLayout). Level elements the board made for an earlier level are forgotten, not
    // deleted: they went with their level.
    void SetUp(LkScene* scene, const LayoutRecord* record, ::GameMode gameMode, int32_t layoutIndex, int32_t moves,
        float totalTimeMs);
    // The same from the layout table, with the defaults: 80 moves and 600000 ms when the record gives
    // none, the record's own game mode when gameMode is negative. False (nothing built) for an index
    // outside the table.
    bool SetUpLayout(LkScene* scene, const LayoutTable& table, int32_t layoutIndex, int32_t gameMode);

    // One frame: the rules' update, then their events mapped to the screen, then the pictures follow
    // their pieces.
    void Update(float dtMs);
    // Piece events (press, double-click) from the pieces' input behaviors.
    void OnEvent(int event, CManagedObjectBase* sender) override;
    // The right button was released.
    void CancelSelection();
    // The mouse entered or left a piece's picture (its idle animation, its return to the still frame).
    void Hover(LkPiece& piece, bool entering);

    void SetHost(BoardHost* newHost) { host = newHost; }
    BoardHost* Host() const { return host; }
    // Input to the pieces is blocked from outside (a dialog over the board, a tutorial).
    void SetInputBlocked(bool blocked) { inputBlocked = blocked; }
    bool InputBlocked() const { return inputBlocked; }

    // Queries of the swap screen and the tools.
    Board& Rules() { return rules; }
    const Board& Rules() const { return rules; }
    bool Busy() const { return rules.Busy(); }
    bool LevelComplete() const { return rules.LevelComplete(); }
    bool MovesRanOut() const { return rules.MovesRanOut(); }
    bool TimeUp() const { return rules.TimeUp(); }
    bool PuzzleFailed() const { return rules.PuzzleFailed(); }
    bool NoMoreMoves() const { return rules.NoMoreMoves(); }
    bool Stable() const { return rules.Stable(); }
    ::GameMode GameMode() const { return rules.GameModeValue(); }
    int32_t MovesLeft() const { return rules.MovesLeft(); }
    int32_t StatuettesLeft() const { return rules.StatuettesLeft(); }
    bool IsSetUp() const { return scene != nullptr; }
    LkScene* Scene() const { return scene; }

    LkPiece& Piece(int column, int row) { return pieces[column][row]; }
    const LkPiece& Piece(int column, int row) const { return pieces[column][row]; }
    // Cell centre in scene units.
    Vec2 CellPosition(int column, int row) const { return {rules.CellX(column), rules.CellY(row)}; }
    float TopY() const { return rules.TopY(); }
    // The element name of a kind's picture for an animation type ("P7", "P7Idle", "P7Turn"); empty
    // for kinds without picture. out must hold 16 characters.
    void PictureElementName(PieceKind kind, PieceAnimation animation, char out[16]) const;

    const std::vector<LkLevelElement*>& FrameElements() const { return frame; }
    LkLevelElement* Marker(int i) const { return markers[i]; }
    LkLevelElement* Tooltip() const { return tooltip; }
    LkLevelElement* TooltipText() const { return tooltipText; }
    LkLevelElement* HintArrow(int i) const { return hintArrows[i]; }

private:
    void ForgetElements();
    void HandleEvents();
    void Handle(const struct BoardEvent& event);
    // Where an event happens: on a cell (with its piece) or at a point of the scene.
    struct EventPlace {
        bool onCell;
        LkPiece* piece;
        Vec2 at;
    };
    void HandlePictureEvent(const struct BoardEvent& event, const EventPlace& place);
    void HandleEffectEvent(const struct BoardEvent& event, const EventPlace& place);
    void HandleCellEvent(const struct BoardEvent& event, const EventPlace& place);
    void HandleGuideEvent(const struct BoardEvent& event, const EventPlace& place);
    void HandleGameEvent(const struct BoardEvent& event, const EventPlace& place);
    void SyncPictures();
    void UpdateFloorShading();

    // Building.
    void CreatePicture(LkPiece& piece, PieceKind kind, RocketDirection direction, float fadeDelay, bool initial);
    void BuildLayers(float fadeSpeed);
    void ApplyBack(LkPiece& piece, BackCode code);
    void ApplyFront(LkPiece& piece, FrontCode code);
    void ApplyEarthEdges(LkPiece& piece, int32_t edges);
    void BuildFrame();
    void BuildMarkers();
    void ShowMarkers(int column, int row);
    void HideMarkers();

    // Effects.
    LkLevelElement* Sprite(Vec2 at, const char* element, int layer);
    void FlyCoin(Vec2 from);
    void Shards(Vec2 at, const char* const names[4]);
    void FallingPiece(Vec2 at, const char* element, float rotation, float spin);
    void ShowHint(int column, int row, int direction);
    void PulseHint(float dtMs);
    Vec2 StackedPopupPlace(Vec2 at) const;
    void HideHint();
    void BoardPulse();
    void ShockWave(int mode, Vec2 centre);
    void PointsPopup(LkPiece& piece, int32_t points, bool doubled);
    void RocketFlight(LkPiece& piece, RocketDirection direction);
    void StatuetteFound(LkPiece& piece);
    void CageFreed(LkPiece& piece);
    void CountUp(BoardCounter counter, int32_t amount);
    void RequestTutorials();
    void NoMoreMovesFade(bool out);

    Board rules;
    LkPiece pieces[kColumns][kRows];
    LkScene* scene = nullptr;
    BoardHost* host = nullptr;
    bool inputBlocked = false;
    int32_t layoutIndex = -1;

    std::vector<LkLevelElement*> frame;
    LkLevelElement* markers[kMarkerCount] = {};
    LkLevelElement* tooltip = nullptr;
    LkLevelElement* tooltipText = nullptr;
    LkLevelElement* hintArrows[2] = {};
    // The last points popups, by id (the level deletes them as they fade): a new one stacks above them.
    static constexpr int kPopupMemory = 12;
    static constexpr float kPopupWidth = 40.0f, kPopupHeight = 26.0f;
    int popupIds[kPopupMemory] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int nextPopup = 0;
    float hintPulseMs = 0.0f;  // the shown hint's beat
    LkLevelElement* noMoreMovesSign = nullptr;
    // The flying fragments of the match check being reported (index = the rules' fragment index).
    struct Fragment {
        LkLevelElement* element;
        int32_t colour;
    };
    std::vector<Fragment> fragments;
    BoardDecor::CodeGrid codes{};
};
