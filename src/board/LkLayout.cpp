// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "board/LkLayout.h"

#include "app/PlatformContext.h"
#include "app/SoundOps.h"
#include "board/BoardHost.h"
#include "board/LkPieceInputBehavior.h"
#include "board/LkShockWaveBehavior.h"
#include "game/BoardTutorials.h"
#include "game/LayoutTable.h"
#include "game/PlayerRecord.h"
#include "platform/Platform.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkCamera.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "scene/LkSoundBehavior.h"
#include "scene/LocalisedElement.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr float kEffectVolume = 0.5f;
constexpr float kFadingLifeMs = 10000.0f;
// In scene units, with y growing upwards; the coins of FlyCoin head for this point.
const Vec2 kMoneyDisplay{-430.0f, 350.0f};

// Layers of the board's level elements.
constexpr int kLayerBack = 2;
constexpr int kLayerPicture = LkLevelElement::kStillLayers;  // the first layer that moves
constexpr int kLayerFront = 4;
// Shared by what must lie above the pieces and their covers: the cage, the earth's edges, its
// cracks and the explosions.
constexpr int kLayerFront2 = 5;
constexpr int kLayerEffects = 6;
constexpr int kLayerTop = 7;

// The unturned picture points up and positive angles turn anticlockwise, so left is a quarter turn
// plus and right a quarter turn minus.
float RocketRotation(RocketDirection direction) {
    switch (direction) {
    case RocketDirection::kDown: return kPi;
    case RocketDirection::kRight: return -kPi / 2.0f;
    case RocketDirection::kLeft: return kPi / 2.0f;
    default: return 0.0f;
    }
}

// The per-cell delay of the centre-outwards fades.
float CentreDelay(int column, int row, float factor) {
    // The squared distance from cell (8, 6) times the factor. With factor 10 the centre starts at
    // 0 ms, cell (0, 6) at 640 ms and the corner (0, 0) at 1000 ms.
    return static_cast<float>((6 - row) * (6 - row) + (8 - column) * (8 - column)) * factor;
}

}  // namespace

LkLayout::LkLayout() : CManagedObjectBase("board") {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            LkPiece& piece = pieces[c][r];
            // The back pointer and the place are set here for good. OnEvent and Hover use them to
            // tell the rules which cell was meant, so pieces stay put and their pictures are what
            // moves.
            piece.board = this;
            piece.column = c;
            piece.row = r;
            // Once for the life of the board: listeners are never removed.
            piece.AddListener(this);
        }
    frame.reserve(kColumns * kRows * 4);
    fragments.reserve(kColumns * kRows);
}

LkLayout::~LkLayout() = default;

// Lets go of what belonged to the last level before a new one is built. The frame, marks, tooltip,
// arrows and sign are not destroyed here, just no longer pointed at, so a call in mid-level would
// leave them standing in the scene.
void LkLayout::ForgetElements() {
    for (auto& column : pieces)
        for (LkPiece& piece : column) piece.Reset();
    frame.clear();
    fragments.clear();
    for (auto& marker : markers) marker = nullptr;
    tooltip = tooltipText = nullptr;
    hintArrows[0] = hintArrows[1] = nullptr;
    noMoreMovesSign = nullptr;
}

// Returns false and leaves the present board untouched when the table has no such record. A
// negative gameMode means the record's own mode, and a count or total time of zero or less is
// replaced by the default.
bool LkLayout::SetUpLayout(LkScene* targetScene, const LayoutTable& table, int32_t index, int32_t gameMode) {
    const LayoutRecord* record = table.Record(index);
    if (!record) return false;
    const int32_t moves = record->count > 0 ? record->count : kDefaultMoves;
    const float total = record->totaltime > 0 ? static_cast<float>(record->totaltime) : kDefaultTotalTimeMs;
    // A mode outside the list plays as the normal game.
    SetUp(targetScene, record, GameModeOr(gameMode >= 0 ? gameMode : record->gamemode, GameMode::kNormal), index, moves,
        total);
    return true;
}

// The order matters: the old elements are forgotten before the scene changes, the rules fill their
// cells, their events make the pictures, and then the layers are laid from the cells.
void LkLayout::SetUp(LkScene* targetScene, const LayoutRecord* record, ::GameMode gameMode, int32_t index,
    int32_t moves, float totalTimeMs) {
    ForgetElements();
    scene = targetScene;
    layoutIndex = index;
    // Events left over from the last level would otherwise be played on the new scene.
    rules.ClearEvents();
    rules.SetUp(record, gameMode, index, moves, totalTimeMs);
    if (rules.UnknownCodeCount() > 0)
        std::fprintf(stderr, "layout %d: %d unknown cell code(s) treated as empty\n", index, rules.UnknownCodeCount());
    // The set-up's events create the pictures; the layers follow from the cells.
    HandleEvents();
    BuildLayers(5.0f);
    // Reads the codes grid that BuildLayers has just filled, so it cannot come earlier.
    BuildFrame();
    BuildMarkers();
    tooltip = CreateSpriteElement(scene, {0.0f, 0.0f}, "tooltip", -1.0f, false);
    if (tooltip) {
        tooltip->layer = kLayerTop;
        tooltip->visible = false;
        tooltipText = CreateTextElement(scene, {0.0f, 0.0f}, L"", "galaxy16", false);
        if (tooltipText) {
            tooltipText->layer = kLayerTop;
            tooltipText->visible = false;
            tooltip->AddChild(tooltipText);
        }
    }
    SyncPictures();
    UpdateFloorShading();
}

// One frame of the board. The rules move first, then their events make, drop or exchange pictures,
// and SyncPictures places what is there now. The shading comes last because it reads the codes
// that SyncPictures refreshes. Without a scene the rules stand still too.
void LkLayout::Update(float dtMs) {
    if (!scene) return;
    if (!rules.LevelComplete() && !rules.NoMoreMoves()) RequestTutorials();
    rules.Update(dtMs);
    HandleEvents();
    SyncPictures();
    UpdateFloorShading();
    PulseHint(dtMs);
}

void LkLayout::PulseHint(float dtMs) {
    // The first arrow stands for the whole hint, as direction 5 shows that one alone. HideHint
    // clears it, which ends the beat while the arrow fades.
    if (!hintArrows[0]) return;
    // Larger than a selection and beating, so that it is seen at a glance.
    hintPulseMs += dtMs;
    // The sine takes radians, so a full beat lasts about 6.28 times kHintPulsePeriodMs. The scale
    // swings between kHintScale * (1 - kHintPulse) and kHintScale * (1 + kHintPulse).
    const float scale = kHintScale * (1.0f + kHintPulse * std::sin(hintPulseMs / kHintPulsePeriodMs));
    for (LkLevelElement* arrow : hintArrows)
        if (arrow) arrow->SetScale({scale, scale});
}

// Runs on each frame until the level is complete or out of moves and keeps no note of what it
// asked for. It relies on the host to open a popup once, however often it is requested.
void LkLayout::RequestTutorials() {
    if (!host) return;
    if (const PlayerRecord* player = host->Player()) {
        const TutorialBit story = StoryLevelTutorial(player->storyLevel);
        if (player->storyLevel == 1) {
            // The very first board shows its hint at once, until the player has made a match.
            if (player->matchCount == 0) {
                // Tested on each frame, so a hint that was hidden comes back until the first match
                // is counted in matchCount by CountUp.
                if (!rules.Hint().shown) rules.ShowHint();
                host->RequestTutorial(story, kStoryTutorialDelayMs);
            }
        } else if (story != TutorialBit::kNone) {
            host->RequestTutorial(story, kStoryTutorialDelayMs);
        }
    }
    // Does not depend on a player record: a host without one still gets the request for the mode's
    // popup.
    if (const TutorialBit mode = GameModeTutorial(rules.GameModeValue()); mode != TutorialBit::kNone)
        host->RequestTutorial(mode, kModeTutorialDelayMs);
}

// Entry for presses from the mouse and from BoardCursor. The rules decide what a press means; the
// events they raise are handled at once, so the answer is seen without waiting for the next
// Update.
void LkLayout::OnEvent(int event, CManagedObjectBase* sender) {
    auto* piece = dynamic_cast<LkPiece*>(sender);
    // Events from anything but a piece of this board are ignored, and so are those that come
    // before a scene is set.
    if (!piece || piece->board != this || !scene) return;
    if (event == PieceEvent::kPress) {
        // When the rules report true the button is marked as up, so the same hold is not read as
        // another press.
        if (rules.Press(piece->column, piece->row) && gPlatformContext) gPlatformContext->leftDown = false;
    } else if (event == PieceEvent::kDoubleClick) {
        rules.DoubleClick(piece->column, piece->row);
    } else {
        return;
    }
    HandleEvents();
    SyncPictures();
}

void LkLayout::CancelSelection() {
    if (!scene) return;
    rules.CancelSelection();
    HandleEvents();
    SyncPictures();
}

// Handles the events but does not sync the pictures; a changed position or scale shows with the
// next Update or press.
void LkLayout::Hover(LkPiece& piece, bool entering) {
    if (!scene) return;
    rules.Hover(piece.column, piece.row, entering);
    HandleEvents();
}

// Builds "P", the kind's character and, for colours, a suffix: a colour with character x gives
// "PxIdle", "PxTurn" or, for other animations, "Px". Other kinds get the plain name whatever the
// animation. A kind without a character gives an empty name.
void LkLayout::PictureElementName(PieceKind kind, PieceAnimation animation, char out[16]) const {
    const char ch = rules.ElementCharacter(kind);
    if (!ch) {
        out[0] = '\0';
        return;
    }
    const bool animated = IsColour(kind);
    const char* suffix = "";
    if (animated && animation == PieceAnimation::kIdle) suffix = "Idle";
    else if (animated && animation == PieceAnimation::kTurning) suffix = "Turn";
    std::snprintf(out, 16, "P%c%s", ch, suffix);
}

// ---- The rules' events ------------------------------------------------------------------------------

void LkLayout::HandleEvents() {
    // Events are played in the order the rules raised them, then the list is emptied so that none
    // is played twice. A handler must not make the rules raise new events, since the list is being
    // walked and is cleared right after.
    for (const BoardEvent& event : rules.Events()) Handle(event);
    rules.ClearEvents();
    // Fragments are sent to a new special piece by the match check that threw them, in the same list;
    // afterwards they belong to their fade alone.
    fragments.clear();
}

// Works out the event's place once for the handlers. On the grid that is the piece and its cell's
// centre; off the grid the piece is null and the point comes from the event's x and y. Handlers
// that need a piece must test it.
void LkLayout::Handle(const BoardEvent& e) {
    const bool onCell = BoardGeometry::Inside(e.column, e.row);
    const EventPlace place{
        onCell, onCell ? &pieces[e.column][e.row] : nullptr, onCell ? CellPosition(e.column, e.row) : Vec2{e.x, e.y}};
    // There is no default on purpose of safety in use: a type added to BoardEventType must be put
    // in one of these groups, or it passes without effect.
    switch (e.type) {
    case BoardEventType::PictureCreated:
    case BoardEventType::PictureReleased:
    case BoardEventType::PicturesExchanged:
    case BoardEventType::PictureAnimation:
    case BoardEventType::PieceLanded: HandlePictureEvent(e, place); break;
    case BoardEventType::PieceExploded:
    case BoardEventType::Fragment:
    case BoardEventType::FragmentsToCell:
    case BoardEventType::Effect:
    case BoardEventType::Storm:
    case BoardEventType::Halo:
    case BoardEventType::RocketFlight:
    case BoardEventType::ComboPicture:
    case BoardEventType::BoardPulse:
    case BoardEventType::ShockWave:
    case BoardEventType::Points:
    case BoardEventType::Sound: HandleEffectEvent(e, place); break;
    case BoardEventType::BackChanged:
    case BoardEventType::FrontChanged:
    case BoardEventType::EarthEdges:
    case BoardEventType::EarthCracked:
    case BoardEventType::SpecialMade:
    case BoardEventType::StatuetteFound:
    case BoardEventType::CageFreed: HandleCellEvent(e, place); break;
    case BoardEventType::SelectionShown:
    case BoardEventType::SelectionHidden:
    case BoardEventType::HintShown:
    case BoardEventType::HintHidden:
    case BoardEventType::ButtonUsed:
    case BoardEventType::NoMoreMovesStarted:
    case BoardEventType::Reshuffled:
    case BoardEventType::NoMoreMovesEnded: HandleGuideEvent(e, place); break;
    case BoardEventType::MoneyGained:
    case BoardEventType::BoardStuck:
    case BoardEventType::Counter:
    case BoardEventType::ChallengeChanged:
    case BoardEventType::EndFlag:
    case BoardEventType::Alert: HandleGameEvent(e, place); break;
    }
}

// The pieces' pictures: made, dropped, exchanged, animated, landed.
void LkLayout::HandlePictureEvent(const BoardEvent& e, const EventPlace& place) {
    LkPiece* const piece = place.piece;
    const Vec2 at = place.at;
    switch (e.type) {
    case BoardEventType::PictureCreated:
        // For this event a is the kind, b the rocket's direction, f the delay of the fade-in, and
        // the flag marks pictures of the first set-up.
        if (piece) CreatePicture(*piece, e.CodeA<PieceKind>(), e.CodeB<RocketDirection>(), e.f, e.flag);
        break;
    case BoardEventType::PictureReleased:
        if (piece) piece->ReleasePicture();
        break;
    case BoardEventType::PicturesExchanged:
        // Pictures change owners while the pieces keep their cells. The shown position, scale and
        // layer go along, because SyncPictures compares with them: left behind, they could match
        // the new motion by chance and the picture would not be moved.
        if (piece && BoardGeometry::Inside(e.column2, e.row2)) {
            LkPiece& other = pieces[e.column2][e.row2];
            LkLevelElement* mine = piece->picture;
            const uint32_t myId = piece->pictureId;
            piece->TakePicture(other.picture);
            piece->pictureId = other.pictureId;
            other.TakePicture(mine);
            other.pictureId = myId;
            std::swap(piece->animationType, other.animationType);
            std::swap(piece->shownX, other.shownX);
            std::swap(piece->shownY, other.shownY);
            std::swap(piece->shownScale, other.shownScale);
            std::swap(piece->shownLayer, other.shownLayer);
        }
        break;
    case BoardEventType::PictureAnimation:
        if (piece) {
            // Set here already because SyncPictures, which also copies the kind, runs after the
            // whole list of events.
            piece->kind = e.CodeB<PieceKind>();
            piece->ShowAnimation(e.CodeA<PieceAnimation>());
        }
        break;
    case BoardEventType::PieceLanded:
        // Puts the picture exactly on its cell at full size and notes it as shown, so SyncPictures
        // finds nothing left to correct.
        if (piece && piece->picture) {
            piece->picture->SetPosition(at);
            piece->picture->SetScale({1.0f, 1.0f});
            piece->shownX = at.x;
            piece->shownY = at.y;
            piece->shownScale = 1.0f;
            // A small bounce: the path goes 7 units up and back to the cell's centre.
            if (e.flag) piece->picture->Add<LkPathBehavior>(std::vector<Vec2>{{at.x, at.y + 7.0f}, at}, 900.0f, 0.5f);
        }
        break;  // its sound comes as a sound event
    default: break;
    }
}

// What flies, flashes and sounds over the board.
void LkLayout::HandleEffectEvent(const BoardEvent& e, const EventPlace& place) {
    const bool onCell = place.onCell;
    LkPiece* const piece = place.piece;
    const Vec2 at = place.at;
    switch (e.type) {
    case BoardEventType::PieceExploded:
        if (LkLevelElement* boom =
                CreateFadingElement(scene, at, e.flag ? "explo1" : "explo1png", -1.0f, -1.0f, 0.6f, kFadingLifeMs))
            boom->layer = kLayerFront2;
        break;
    case BoardEventType::Fragment: {
        char name[16];
        // For a fragment x and y carry the velocity and f the spin, so its starting point has to
        // come from the cell. The colour in a is kept with the shard for FragmentsToCell.
        PictureElementName(e.CodeA<PieceKind>(), PieceAnimation::kStill, name);
        LkLevelElement* shard = CreateBodyElement(scene, at, name, true, -1.0f);
        if (!shard) break;
        shard->layer = kLayerEffects;  // collision on: it bounces off the screen borders
        shard->linearVelocity = {e.x, e.y};
        shard->angularVelocity = e.f;
        shard->Add<LkFadeOutBehavior>(4.0f, 1000.0f, true, false);
        fragments.push_back({shard, e.a});
        break;
    }
    case BoardEventType::FragmentsToCell:
        for (Fragment& fragment : fragments) {
            // Takes the shards of one colour and passes over those already sent off or about to be
            // destroyed.
            if (fragment.colour != e.a || !fragment.element || fragment.element->pendingDestroy) continue;
            LkLevelElement* shard = fragment.element;
            // The first flight's fade must go, or it would run along with the new one. Gravity is
            // switched off below so that it does not pull the shard from its path.
            shard->DeleteBehaviors();
            shard->layer = kLayerEffects;
            shard->gravity = false;
            shard->Add<LkPathBehavior>(std::vector<Vec2>{at}, 250.0f, 0.1f);
            shard->Add<LkFadeOutBehavior>(20.0f, 200.0f, true, false);
            // Cleared so that another gathering event in the same list cannot redirect this shard.
            fragment.element = nullptr;
        }
        break;
    case BoardEventType::Effect:
        if (e.name) {
            LkLevelElement* effect =
                CreateFadingElement(scene, at, e.name, -1.0f, -1.0f, e.f > 0.0f ? e.f : 1.0f, kFadingLifeMs);
            if (effect) {
                effect->layer = kLayerEffects;
                // Here b is a delay in milliseconds, while for a storm it counts steps of 70 ms: 3
                // means 210 ms there.
                if (e.b > 0) effect->delay = static_cast<float>(e.b);
            }
        }
        break;
    case BoardEventType::Storm:
        if (onCell && BoardGeometry::Inside(e.column2, e.row2)) {
            const Vec2 to = CellPosition(e.column2, e.row2);
            const float dx = to.x - at.x, dy = to.y - at.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // One sprite is laid midway between the two cells and then stretched and turned to
            // join them.
            LkLevelElement* bolt = CreateFadingElement(
                scene, {(at.x + to.x) * 0.5f, (at.y + to.y) * 0.5f}, "storm", -1.0f, -1.0f, 1.0f, kFadingLifeMs);
            if (!bolt) break;
            // The factor is 1/128, so cells 128 units apart give a scale of 1 and cells 256 units
            // apart a scale of 2.
            bolt->SetScale({distance * 0.0078125f, 0.8f});
            // Two cells in one column have dx 0; the quarter turn is given directly there instead
            // of dividing by zero.
            bolt->SetRotation((dx != 0.0f ? std::atan(dy / dx) : kPi / 2.0f) + kPi);
            bolt->color = 0xFFFFFFC8u;
            bolt->layer = kLayerEffects;
            if (e.b > 0) bolt->delay = 70.0f * static_cast<float>(e.b);
            bolt->Add<LkFadeOutBehavior>(20.0f, 200.0f, true, false);
        }
        break;
    case BoardEventType::Halo:
        if (LkLevelElement* halo = Sprite(at, "halobomb", kLayerTop)) {
            halo->SetScale({0.5f, 0.5f});
            halo->color = 0x80808080u;
            halo->Add<LkFadeOutBehavior>(20.0f, 300.0f, true, false);
            halo->Add<LkZoomToBehavior>(500.0f, 100.0f, 0);
        }
        break;
    case BoardEventType::RocketFlight:
        if (piece) RocketFlight(*piece, e.CodeA<RocketDirection>());
        break;
    case BoardEventType::ComboPicture:
        if (!e.name) break;
        // This name is looked up in its localised form before drawing; other names are used as
        // they come. Both kinds take their place from x and y, not from the cell.
        if (std::string_view(e.name) == "combomatch") {
            if (LkLevelElement* combo =
                    Sprite({e.x, e.y}, LocalisedElementName(scene, "combomatch").c_str(), kLayerEffects)) {
                combo->SetScale({0.3f, 0.3f});
                combo->Add<LkFadeInBehavior>(10.0f, 0.0f);
                combo->Add<LkZoomToBehavior>(5.0f, 10.0f, 0);
                combo->Add<LkFadeOutBehavior>(10.0f, 1000.0f, true, false);
            }
        } else if (LkLevelElement* combo =
                       CreateFadingElement(scene, {e.x, e.y}, e.name, 30.0f, -1.0f, e.f, kFadingLifeMs)) {
            combo->layer = kLayerEffects;
            combo->color = 0xFFFFFFFFu;
        }
        break;
    case BoardEventType::BoardPulse: BoardPulse(); break;
    case BoardEventType::ShockWave: ShockWave(e.a, {e.x, e.y}); break;
    case BoardEventType::Points:
        // PointsPopup also adds the score, so a points event without a cell changes neither the
        // picture nor the score.
        if (piece) PointsPopup(*piece, e.a, e.flag);
        break;
    case BoardEventType::Sound:
        if (e.name) PlaySound(e.name, e.flag, kEffectVolume);
        break;
    default: break;
    }
}

// A cell's floor and cover change, and what they held comes free.
void LkLayout::HandleCellEvent(const BoardEvent& e, const EventPlace& place) {
    // In a change of floor or cover, a holds the old code and b the new one. The old one is thrown
    // off as shards or as one falling picture before the new one is laid in its place.
    LkPiece* const piece = place.piece;
    const Vec2 at = place.at;
    switch (e.type) {
    case BoardEventType::BackChanged: {
        if (!piece) break;
        const BackTraits& old = TraitsOf(e.CodeA<BackCode>());
        if (old.shard) {
            // A floor has one shard name. With the second slot null, Shards treats it as a single
            // piece thrown up from the centre.
            const char* const shards[4] = {old.shard, nullptr, nullptr, nullptr};
            Shards(at, shards);
            // A short flash: it fades out in a few tenths of a second.
            if (LkLevelElement* flash = Sprite(at, "whiteeffect", kLayerEffects))
                flash->Add<LkFadeOutBehavior>(15.0f, 0.0f, true, false);
        } else if (old.code == BackCode::kCage) {
            // The cage's own spin is drawn here, not by the rules.
            FallingPiece(at, old.picture, kPi / 2.0f, static_cast<float>(rules.Random().Below(20) - 10));
        } else if (old.picture) {
            // A lock that stood turned starts its fall with the same quarter turn that ApplyBack
            // gave it, so it does not jump.
            FallingPiece(at, old.picture, old.turned ? kPi / 2.0f : 0.0f, 0.0f);
        }
        ApplyBack(*piece, e.CodeB<BackCode>());
        break;
    }
    case BoardEventType::FrontChanged: {
        if (!piece) break;
        const FrontTraits& old = TraitsOf(e.CodeA<FrontCode>());
        if (old.shards[0]) {
            Shards(at, old.shards);
        } else if (old.fallingPicture) {
            // For this event f shifts the falling picture sideways from the cell's centre.
            FallingPiece({at.x + e.f, at.y}, old.fallingPicture, old.fallsTurned ? kPi / 2.0f : 0.0f, 0.0f);
        }
        ApplyFront(*piece, e.CodeB<FrontCode>());
        break;
    }
    case BoardEventType::EarthEdges:
        if (piece) ApplyEarthEdges(*piece, e.a);
        break;
    case BoardEventType::EarthCracked:
        if (LkLevelElement* cracks = Sprite(at, "animcracks", kLayerFront2))
            cracks->Add<LkFadeOutBehavior>(20.0f, 500.0f, true, false);
        break;
    case BoardEventType::SpecialMade: break;  // its picture comes with PictureCreated
    case BoardEventType::StatuetteFound:
        if (piece) StatuetteFound(*piece);
        break;
    case BoardEventType::CageFreed:
        if (piece) CageFreed(*piece);
        break;
    default: break;
    }
}

// What guides the player: the selection, the hint, the no-more-moves sign.
void LkLayout::HandleGuideEvent(const BoardEvent& e, const EventPlace&) {
    switch (e.type) {
    case BoardEventType::SelectionShown: ShowMarkers(e.column, e.row); break;
    case BoardEventType::SelectionHidden: HideMarkers(); break;
    case BoardEventType::HintShown: ShowHint(e.column, e.row, e.a); break;
    case BoardEventType::HintHidden: HideHint(); break;
    case BoardEventType::ButtonUsed:
        // As in OnEvent, the button is marked as up once the rules have used it.
        if (gPlatformContext) gPlatformContext->leftDown = false;
        break;
    case BoardEventType::NoMoreMovesStarted: NoMoreMovesFade(true); break;
    case BoardEventType::Reshuffled: NoMoreMovesFade(false); break;
    case BoardEventType::NoMoreMovesEnded: break;
    default: break;
    }
}

// What the game around the board hears: money, counters, goals, faults.
void LkLayout::HandleGameEvent(const BoardEvent& e, const EventPlace& place) {
    const bool onCell = place.onCell;
    const Vec2 at = place.at;
    switch (e.type) {
    case BoardEventType::MoneyGained:
        // The coin is just a picture: the money is added at once, without waiting for it to
        // arrive, and also when the event has no cell.
        if (onCell) FlyCoin(at);
        if (host) host->AddMoney(e.a);
        break;
    case BoardEventType::BoardStuck:
        // A fault of the rules: logged with the picture (pieces, front, back, states) to set it up again.
        std::fprintf(stderr, "board: layout %d stuck for %.0f s, its swaps ended:\n%s", layoutIndex,
            Board::kStuckBoardMs / 1000.0f, rules.StuckPicture().c_str());
        break;
    case BoardEventType::Counter: CountUp(e.CodeA<BoardCounter>(), e.b); break;
    case BoardEventType::ChallengeChanged:
        if (host) host->ChallengeChanged();
        break;
    case BoardEventType::EndFlag:
        if (host) host->EndFlagSet(static_cast<BoardEndFlag>(e.a));
        break;
    case BoardEventType::Alert:
        if (e.name) platform::ShowMessage(e.name, "Alert", false);
        break;
    default: break;
    }
}

// ---- Pictures -----------------------------------------------------------------------------------------

void LkLayout::CreatePicture(LkPiece& piece, PieceKind kind, RocketDirection direction, float fadeDelay, bool initial) {
    // The old picture goes first, so a piece holds one at a time. If no new element can be made,
    // the piece keeps its kind but has no picture, a state the other methods test for.
    piece.ReleasePicture();
    piece.kind = kind;
    piece.direction = direction;
    const BoardCell& cell = rules.Cell(piece.column, piece.row);
    // The start is the rules' own motion point rather than the cell's centre, the same value
    // SyncPictures compares with.
    const Vec2 at{cell.piece.motion.x, cell.piece.motion.y};
    LkLevelElement* picture = CreateLevelElement(scene, at, nullptr, -1.0f, false);
    if (!picture) return;
    picture->layer = kLayerPicture;
    if (kind == PieceKind::kRocket) picture->SetRotation(RocketRotation(direction));
    // The first pictures fade in slowly, spread by their delay; later ones come twice as fast and
    // at once.
    if (initial) picture->Add<LkFadeInBehavior>(5.0f, fadeDelay);
    else picture->Add<LkFadeInBehavior>(10.0f, 0.0f);
    piece.TakePicture(picture);
    piece.pictureId = cell.piece.motion.pictureId;
    piece.animationType = PieceAnimation::kStill;
    piece.ShowAnimation(PieceAnimation::kStill);
    // The body follows the element's shape, so the element comes before the input.
    picture->Add<LkPieceInputBehavior>();
    // Notes what the element shows now. If the rules already hold another scale or layer, the next
    // SyncPictures sees the difference and sets it.
    piece.shownX = at.x;
    piece.shownY = at.y;
    piece.shownScale = 1.0f;
    piece.shownLayer = kLayerPicture;
}

// Copies the rules' cells into the pieces and moves the pictures after them. The rules are the
// master here: a value written straight to one of these fields of a piece is overwritten at the
// next call.
void LkLayout::SyncPictures() {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            LkPiece& piece = pieces[c][r];
            const BoardCell& cell = rules.Cell(c, r);
            const PieceContents& contents = cell.piece;
            piece.kind = contents.kind;
            piece.state = contents.state;
            piece.settleTimer = contents.settleTimer;
            piece.direction = contents.direction;
            piece.back = cell.back;
            piece.front = cell.front;
            piece.frontUnder = cell.frontUnder;
            piece.hitPoints = cell.hitPoints;
            piece.blocked = cell.blocked;
            piece.earthTopEdge = cell.earthTopEdge;
            // Keeps the grid that the floor shading reads in step with the rules; this and the
            // copies above are made for cells without a picture too.
            codes[c][r] = {cell.back, cell.front};
            LkLevelElement* picture = piece.picture;
            if (!picture) continue;
            const PieceMotion& motion = contents.motion;
            // An exact comparison is right here, as the shown values are copies of earlier motion
            // values. Elements at rest are not touched.
            if (motion.x != piece.shownX || motion.y != piece.shownY) {
                picture->SetPosition({motion.x, motion.y});
                piece.shownX = motion.x;
                piece.shownY = motion.y;
            }
            if (motion.scale != piece.shownScale) {
                picture->SetScale({motion.scale, motion.scale});
                piece.shownScale = motion.scale;
            }
            if (motion.layer != piece.shownLayer) {
                picture->layer = motion.layer;
                piece.shownLayer = motion.layer;
            }
        }
}

// ---- Layers -------------------------------------------------------------------------------------------

void LkLayout::BuildLayers(float fadeSpeed) {
    // Lays floor and cover for the whole grid from the rules' cells. Both layers of a cell share
    // one delay, so they appear together.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            LkPiece& piece = pieces[c][r];
            const BoardCell& cell = rules.Cell(c, r);
            // Shading looks up, left and diagonally up-left. Going row by row from the top left,
            // those codes are filled in before ApplyBack needs them.
            codes[c][r] = {cell.back, cell.front};
            piece.back = cell.back;
            piece.front = cell.front;
            piece.frontUnder = cell.frontUnder;
            piece.earthTopEdge = cell.earthTopEdge;
            const float delay = rules.AppearDelay(c, r);
            if (cell.back != BackCode::kNone) {
                ApplyBack(piece, cell.back);
                if (piece.backElement) piece.backElement->Add<LkFadeInBehavior>(fadeSpeed, delay);
            }
            if (cell.front != FrontCode::kNone) {
                ApplyFront(piece, cell.front);
                if (piece.frontElement) piece.frontElement->Add<LkFadeInBehavior>(fadeSpeed, delay);
                if (piece.frontElement2) piece.frontElement2->Add<LkFadeInBehavior>(fadeSpeed, delay);
            }
        }
    // The edge element exists for earth alone and was made hidden by ApplyFront; this pass gives
    // it the edges the rules worked out.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (pieces[c][r].frontElement2) ApplyEarthEdges(pieces[c][r], rules.Cell(c, r).earthEdges);
}

// Changes the floor of one cell and reuses its element where there is one. The code is written to
// the piece and to the codes grid together, since the shading of the neighbours reads the grid.
void LkLayout::ApplyBack(LkPiece& piece, BackCode code) {
    piece.back = code;
    codes[piece.column][piece.row].back = code;
    if (code == BackCode::kNone) {
        piece.ReleaseBack();
        return;
    }
    const Vec2 at = piece.CellPosition();
    if (!piece.backElement) {
        piece.backElement = CreateSpriteElement(scene, at, nullptr, -1.0f, false);
        if (!piece.backElement) return;
        piece.backElement->userData = &piece;
        piece.backElement->layer = kLayerBack;
    }
    LkLevelElement* back = piece.backElement;
    // The element may still carry the last floor's look, such as a vertical lock's quarter turn or
    // a cage's higher layer, so these are put back before the new code sets its own.
    back->SetRotation(0.0f);
    back->SetScale({1.0f, 1.0f});
    back->layer = kLayerBack;
    back->color = 0xFFFFFFFFu;
    const BackTraits& traits = TraitsOf(code);
    const char* name = traits.picture;
    if (code == BackCode::kClear) {
        // Cleared floor has no fixed picture: its name follows from the neighbours' shadows and
        // its tint from the distance to the centre.
        name = BoardDecor::FloorShading(codes, piece.column, piece.row);
        back->color = BoardDecor::FloorTint(piece.column, piece.row);
    }
    // A cage stands above the pieces it holds; the chain locks sway behind them.
    if (code == BackCode::kCage) back->layer = kLayerFront2;
    if (traits.turned) back->SetRotation(kPi / 2.0f);
    back->SetElementByName(name);
    // Keeps the name's pointer, which UpdateFloorShading compares later.
    piece.backShown = name;
    if (traits.drifts) {
        back->SetScale({0.95f, 0.95f});
        back->Add<LkSinusYBehavior>(2.0f, 800.0f, 0.0f);
        back->Add<LkCosinusXBehavior>(2.0f, 800.0f, 0.0f);
    }
}

// A change in one cell can alter the shading of the cells to its right, below it and diagonally
// below right: for (4, 4) these are (5, 4), (4, 5) and (5, 5). Checking the whole grid spares
// tracking them.
void LkLayout::UpdateFloorShading() {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            LkPiece& piece = pieces[c][r];
            if (piece.back != BackCode::kClear || !piece.backElement) continue;
            const char* name = BoardDecor::FloorShading(codes, c, r);
            // Compares pointers, not text. This works because both names come from FloorShading,
            // which returns the same literal for the same case.
            if (name == piece.backShown) continue;
            piece.backElement->SetElementByName(name);
            piece.backShown = name;
        }
}

// Changes the cover of one cell, as ApplyBack does for the floor. Earth gets a second element for
// its edges, kept when one kind of earth gives way to another and destroyed when another cover
// takes its place.
void LkLayout::ApplyFront(LkPiece& piece, FrontCode code) {
    piece.front = code;
    codes[piece.column][piece.row].front = code;
    if (code == FrontCode::kNone) {
        piece.ReleaseFront();
        return;
    }
    const Vec2 at = piece.CellPosition();
    if (!piece.frontElement) {
        piece.frontElement = CreateSpriteElement(scene, at, nullptr, -1.0f, false);
        if (!piece.frontElement) return;
        piece.frontElement->userData = &piece;
        piece.frontElement->layer = kLayerFront;
    }
    const int variant = rules.Cell(piece.column, piece.row).frontVariant;
    LkLevelElement* front = piece.frontElement;
    front->color = 0xFFFFFFFFu;
    front->SetElementByName(FrontPicture(code, variant));
    if (IsEarth(code)) {
        front->color = BoardDecor::DistanceTint(piece.column, piece.row, BoardDecor::kEarthTintFactor);
        if (!piece.frontElement2) {
            piece.frontElement2 = CreateSpriteElement(scene, at, nullptr, -1.0f, false);
            if (piece.frontElement2) {
                piece.frontElement2->layer = kLayerFront2;
                // Stays hidden until ApplyEarthEdges gives it a picture.
                piece.frontElement2->visible = false;
            }
        }
    } else if (piece.frontElement2) {
        piece.frontElement2->MarkForDestroy();
        piece.frontElement2 = nullptr;
    }
}

// Expects ApplyFront to have made both elements and does nothing otherwise. With no open side the
// edge is hidden but kept, so that it can show again when the bits change.
void LkLayout::ApplyEarthEdges(LkPiece& piece, int32_t edges) {
    LkLevelElement* edge = piece.frontElement2;
    if (!edge || !piece.frontElement) return;
    if (edges <= 0) {
        edge->DeleteBehaviors();
        edge->visible = false;
        return;
    }
    char name[24];
    BoardDecor::EarthEdgeName(edges, piece.earthTopEdge, name);
    edge->SetElementByName(name);
    edge->visible = true;
}

void LkLayout::BuildFrame() {
    // One ring of cells beyond the grid too: a floor on its edge (the tip of a diamond on the last
    // row) gets its bar there.
    for (int r = -1; r <= kRows; ++r)
        for (int c = -1; c <= kColumns; ++c) {
            // Floor cells carry no frame themselves. The bounds test comes first, as the ring
            // outside the grid has no entry in codes; FrameBits does its own test for the
            // neighbours.
            if (BoardGeometry::Inside(c, r) && IsFloor(codes[c][r].back)) continue;
            const char* names[8];
            const int n = BoardDecor::FrameElements(BoardDecor::FrameBits(codes, c, r), names);
            for (int i = 0; i < n; ++i) {
                LkLevelElement* piece = Sprite(CellPosition(c, r), names[i], kLayerFront);
                if (!piece) continue;
                piece->Add<LkFadeInBehavior>(5.0f, 0.0f);
                frame.push_back(piece);
            }
        }
}

void LkLayout::BuildMarkers() {
    static const char* const kNames[kMarkerCount] = {"seltopleft", "seltopright", "selbottomleft", "selbottomright"};
    for (int i = 0; i < kMarkerCount; ++i) {
        // Made once, hidden and far outside the view. ShowMarkers and HideMarkers then reuse the
        // same four elements for each selection.
        markers[i] = Sprite({-5000.0f, -5000.0f}, kNames[i], kLayerTop);
        if (!markers[i]) continue;
        markers[i]->SetScale({1.1f, 1.1f});
        markers[i]->visible = false;
    }
}

void LkLayout::ShowMarkers(int column, int row) {
    if (!BoardGeometry::Inside(column, row)) return;
    const Vec2 centre = CellPosition(column, row);
    for (int i = 0; i < kMarkerCount; ++i) {
        LkLevelElement* marker = markers[i];
        if (!marker) continue;
        // Clears the sway and fade of the last selection, which would otherwise add to the new
        // ones.
        marker->DeleteBehaviors();
        // The remainder of i picks the side and the half picks the row: mark 0 goes to (-14, +15)
        // from the centre, mark 3 to (+16, -15).
        marker->SetPosition({centre.x - 14.0f + 30.0f * static_cast<float>(i % 2),
            centre.y + 15.0f - 30.0f * static_cast<float>(i / 2)});
        marker->color = 0xFFFFFFFFu;
        // The bottom pair runs half a turn behind the top pair, and the right pair behind the
        // left, so the marks move against each other.
        marker->Add<LkSinusYBehavior>(1.0f, 100.0f, kPi * static_cast<float>(i / 2));
        marker->Add<LkCosinusXBehavior>(1.0f, 100.0f, kPi * static_cast<float>(i % 2) + kPi / 2.0f);
        marker->Add<LkFadeInBehavior>(20.0f, 100.0f);
        marker->visible = true;
    }
}

void LkLayout::HideMarkers() {
    for (LkLevelElement* marker : markers) {
        if (!marker) continue;
        marker->DeleteBehaviors();
        marker->visible = false;
    }
}

// ---- Effects ------------------------------------------------------------------------------------------

LkLevelElement* LkLayout::Sprite(Vec2 at, const char* element, int layer) {
    // May return null, so callers test the result before they use it.
    LkLevelElement* sprite = CreateSpriteElement(scene, at, element, -1.0f, false);
    if (sprite) sprite->layer = layer;
    return sprite;
}

void LkLayout::FlyCoin(Vec2 from) {
    LkLevelElement* coin = Sprite(from, "P7Turn", kLayerTop);
    if (!coin) return;
    coin->Add<LkPathBehavior>(std::vector<Vec2>{kMoneyDisplay}, 70.0f, 0.1f);
    coin->Add<LkFadeOutBehavior>(10.0f, 1000.0f, true, false);
    coin->Add<LkZoomToBehavior>(0.3f, 0.8f, 0);
}

void LkLayout::Shards(Vec2 at, const char* const names[4]) {
    // Four corners flying apart; a single name is one piece thrown up from the centre.
    static const Vec2 kCorners[4] = {{-20.0f, 20.0f}, {20.0f, 20.0f}, {-20.0f, -20.0f}, {20.0f, -20.0f}};
    for (int i = 0; i < 4; ++i) {
        if (!names[i]) continue;
        // The second slot decides the case, so a cover that breaks into several shards must have a
        // name there.
        const bool single = !names[1];
        const Vec2 offset = single ? Vec2{} : kCorners[i];
        LkLevelElement* shard = CreateBodyElement(scene, at + offset, names[i], true, -1.0f);
        if (!shard) continue;
        shard->layer = kLayerEffects;
        // Shards pass through everything, unlike the fragments of pieces, which bounce off the
        // screen's borders.
        shard->collisionMask = 0;
        // The corner at (-20, 20) flies with (-8, 8) and spin -4, the one at (20, -20) with (8, 0)
        // and spin 4. A single piece has offset zero, so it rises straight at 6 without spin.
        shard->linearVelocity = single ? Vec2{0.0f, 6.0f} : Vec2{offset.x * 0.4f, 4.0f + offset.y * 0.2f};
        shard->angularVelocity = offset.x * 0.2f;
        shard->Add<LkFadeOutBehavior>(6.0f, 300.0f, true, false);
    }
}

void LkLayout::FallingPiece(Vec2 at, const char* element, float rotation, float spin) {
    LkLevelElement* falling = CreateBodyElement(scene, at, element, true, -1.0f);
    if (!falling) return;
    falling->layer = kLayerEffects;
    falling->collisionMask = 0;
    falling->SetRotation(rotation);
    // A small throw upwards before it drops.
    falling->linearVelocity = {0.0f, 3.0f};
    falling->angularVelocity = spin;
    falling->Add<LkFadeOutBehavior>(6.0f, 300.0f, true, false);
}

// Returns the wished point, raised until no remembered popup is too near. With one popup at the
// very same spot, the new one goes kPopupHeight above it. If the rounds run out, the last raised
// point is used.
Vec2 LkLayout::StackedPopupPlace(Vec2 at) const {
    LkLevel* level = scene ? scene->GetCurrentLevel() : nullptr;
    if (!level) return at;
    // Popups still rising near the spot: the new one goes above them instead of over them.
    for (int tries = 0; tries < kPopupMemory; ++tries) {
        bool clear = true;
        for (int id : popupIds) {
            // A popup that has faded away is not found in the level and no longer takes up room; a
            // negative id is an unused slot.
            auto* other = id >= 0 ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
            if (!other) continue;
            const Vec2 p = other->GetPosition();
            // Strictly less, so popups exactly one height apart count as clear and the search can
            // end.
            if (std::abs(p.x - at.x) < kPopupWidth && std::abs(p.y - at.y) < kPopupHeight) {
                at.y = p.y + kPopupHeight;
                clear = false;
            }
        }
        if (clear) break;
    }
    return at;
}

void LkLayout::PointsPopup(LkPiece& piece, int32_t points, bool doubled) {
    const char* name = nullptr;
    switch (points) {
    case 5: name = "pt5"; break;
    case 10: name = "pt10"; break;
    case 15: name = "pt15"; break;
    case 30: name = "pt30"; break;
    default: break;
    }
    if (LkLevelElement* popup = Sprite(StackedPopupPlace(piece.CellPosition()), name, kLayerEffects)) {
        popupIds[nextPopup] = popup->GetId();
        // The slots form a ring: after the last one the oldest id is overwritten.
        nextPopup = (nextPopup + 1) % kPopupMemory;
        // Changes the look alone. The points are added below as given, so they must already hold
        // the doubled value.
        if (doubled) {
            popup->SetScale({1.2f, 1.2f});
            popup->color = 0xFFFFB400u;
        }
        popup->Add<LkMoveBehavior>(Vec2{0.0f, 1.0f}, 7.0f);
        popup->Add<LkFadeInBehavior>(10.0f, 0.0f);
        popup->Add<LkFadeOutBehavior>(10.0f, 1000.0f, true, false);
    }
    // Outside the test on the popup, so the score counts even if no picture could be made.
    if (host) host->AddScore(points);
}

// Draws the flight and nothing more; no cell or score is changed here. The target keeps the
// rocket's column or row, and up is the case left when no other direction matches.
void LkLayout::RocketFlight(LkPiece& piece, RocketDirection direction) {
    const Vec2 at = piece.CellPosition();
    LkLevelElement* rocket = Sprite(at, "Pd", kLayerTop);
    if (!rocket) return;
    rocket->Add<LkFadeOutBehavior>(20.0f, 1400.0f, true, false);
    rocket->SetRotation(RocketRotation(direction));
    Vec2 target{at.x, 550.0f};
    if (direction == RocketDirection::kDown) target = {at.x, -550.0f};
    else if (direction == RocketDirection::kRight) target = {700.0f, at.y};
    else if (direction == RocketDirection::kLeft) target = {-700.0f, at.y};
    rocket->Add<LkMoveToBehavior>(target, 30.0f);
    // The flame sits 25 units below the centre of a rocket pointing up, at its tail, and is its
    // child so that it goes along. Its fade starts 200 ms before the rocket's.
    if (LkLevelElement* flame = CreateEmitter(scene, {0.0f, -25.0f}, "Em358", {0.0f, 0.0f}, 50.0f, 2.0f)) {
        flame->particles.particleSize = 0.3f;
        flame->particles.emitterBox = {5.0f, 5.0f};
        flame->layer = kLayerTop;
        flame->Add<LkFadeOutBehavior>(20.0f, 1200.0f, true, false);
        rocket->AddChild(flame);
    }
}

// An older hint is faded out first, so two never stand at full strength. A cell off the grid or a
// direction of zero or less leaves no hint.
void LkLayout::ShowHint(int column, int row, int direction) {
    HideHint();
    if (!BoardGeometry::Inside(column, row) || direction <= 0) return;
    const Vec2 c = CellPosition(column, row);
    Vec2 right, left;
    float turn = 0.0f;
    // Directions 1 to 4 put a pair of arrows above, below, left or right of the cell; 5 puts a
    // single arrow 55 units above its centre.
    switch (direction) {
    case 1:
        right = {c.x - 10, c.y + 27};
        left = {c.x + 10, c.y + 27};
        turn = kPi / 2.0f;
        break;
    case 2:
        right = {c.x - 10, c.y - 27};
        left = {c.x + 10, c.y - 27};
        turn = kPi / 2.0f;
        break;
    case 3:
        right = {c.x - 27, c.y + 10};
        left = {c.x - 27, c.y - 10};
        break;
    case 4:
        right = {c.x + 27, c.y + 10};
        left = {c.x + 27, c.y - 10};
        break;
    default:
        right = {c.x, c.y + 55};
        turn = -kPi / 2.0f;
        break;
    }
    const bool vertical = direction == 1 || direction == 2 || direction == 5;
    // Starts the beat of PulseHint at the plain kHintScale, the scale the arrows are given below.
    hintPulseMs = 0.0f;
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && direction == 5) break;
        LkLevelElement* arrow = Sprite(i == 0 ? right : left, i == 0 ? "hintright" : "hintleft", kLayerTop);
        if (!arrow) continue;
        arrow->SetRotation(turn);
        arrow->SetScale({kHintScale, kHintScale});
        arrow->Add<LkFadeInBehavior>(10.0f, 0.0f);
        // Half a turn between the two arrows makes them sway in opposite directions.
        const float phase = i == 0 ? 0.0f : kPi;
        if (vertical) arrow->Add<LkSinusYBehavior>(10.0f, 100.0f, phase);
        else arrow->Add<LkCosinusXBehavior>(10.0f, 100.0f, phase);
        hintArrows[i] = arrow;
    }
}

void LkLayout::HideHint() {
    // Taken by reference, so that clearing it below empties the board's own pointer. The arrow
    // then finishes its fade without the board, and ShowHint can fill the slot at once.
    for (LkLevelElement*& arrow : hintArrows) {
        if (!arrow) continue;
        arrow->Add<LkFadeOutBehavior>(10.0f, 0.0f, true, false);
        arrow = nullptr;
    }
}

void LkLayout::BoardPulse() {
    LkCamera* camera = scene ? scene->GetCamera() : nullptr;
    if (!camera) return;
    // Three beats that grow weaker, 20, 10 and 5 per cent, with a return to 1.0 after each, so the
    // camera ends at its normal size.
    static const float kFactors[6] = {1.2f, 1.0f, 1.1f, 1.0f, 1.05f, 1.0f};
    for (float factor : kFactors) {
        camera->Add<LkZoomToBehavior>(factor, 100.0f, 0);
        camera->Add<LkDelayBehavior>(0.0f);
    }
}

// Shakes the floor elements alone; pictures and covers get no behaviour from it.
void LkLayout::ShockWave(int mode, Vec2 centre) {
    for (auto& column : pieces)
        for (LkPiece& piece : column)
            if (piece.back != BackCode::kNone && piece.backElement)
                piece.backElement->Add<LkShockWaveBehavior>(mode, centre, 5000.0f);
}

// Plays in two parts: the first picture sways on the cell and begins to fade at 1500 ms, just when
// the delay of the second ends and it rises, turning and growing.
void LkLayout::StatuetteFound(LkPiece& piece) {
    const Vec2 at = piece.CellPosition();
    if (LkLevelElement* first = Sprite(at, "Pe", kLayerTop)) {
        first->Add<LkFadeInBehavior>(10.0f, 500.0f);
        first->Add<LkCosinusXBehavior>(3.0f, 100.0f, kPi / 2.0f);
        first->Add<LkFadeOutBehavior>(50.0f, 1500.0f, true, false);
    }
    if (LkLevelElement* second = Sprite(at, "Pe", kLayerTop)) {
        second->delay = 1500.0f;
        second->Add<LkCosinusXBehavior>(70.0f, 400.0f, kPi / 2.0f);
        second->Add<LkMoveBehavior>(Vec2{0.0f, 1.0f}, 8.0f);
        second->Add<LkRotateBehavior>(5.0f);
        second->Add<LkZoomToBehavior>(2.0f, 1.0f, 0);
        second->Add<LkFadeOutBehavior>(5.0f, 5000.0f, true, false);
    }
}

// Two lights leave the cage after 800 ms for the same point at the top. Their sway is half a turn
// apart, so they swing to opposite sides, and the first one alone carries the sound.
void LkLayout::CageFreed(LkPiece& piece) {
    const Vec2 at = piece.CellPosition();
    for (int i = 0; i < 2; ++i) {
        LkLevelElement* light = Sprite(at, "luminos", kLayerTop);
        if (!light) continue;
        light->delay = 800.0f;
        light->SetScale(i == 0 ? Vec2{1.2f, 1.2f} : Vec2{0.9f, 0.9f});
        if (i == 1) light->color = 0xFFFFC878u;
        light->Add<LkFadeInBehavior>(10.0f, 0.0f);
        if (i == 0) light->Add<LkCosinusXBehavior>(100.0f, 800.0f, kPi / 2.0f);
        else light->Add<LkCosinusXBehavior>(50.0f, 800.0f, 3.0f * kPi / 2.0f);
        light->Add<LkMoveToBehavior>(Vec2{0.0f, 500.0f}, i == 0 ? 1.8f : 1.7f);
        light->Add<LkFadeOutBehavior>(10.0f, 5000.0f, true, false);
        if (i == 0) {
            light->Add<LkSoundBehavior>("freeluminos")->startDelay = 500.0f;
        }
    }
}

// Matches and tiles are statistics of the level and go to the host; the other counters are added
// to the player's record. kMatches and kMatchCount are separate: the second feeds the matchCount
// that RequestTutorials reads.
void LkLayout::CountUp(BoardCounter counter, int32_t amount) {
    if (counter == BoardCounter::kMatches) {
        // AddMatch takes no amount, so an amount of 3 becomes three calls.
        for (int i = 0; i < amount; ++i)
            if (host) host->AddMatch();
        return;
    }
    if (counter == BoardCounter::kTiles) {
        for (int i = 0; i < amount; ++i)
            if (host) host->AddTile();
        return;
    }
    PlayerRecord* player = host ? host->Player() : nullptr;
    // Without a player these counts are dropped.
    if (!player) return;
    switch (counter) {
    case BoardCounter::kCombos: player->combos = SaturatedSum(player->combos, amount); break;
    case BoardCounter::kMatchCount: player->matchCount = SaturatedSum(player->matchCount, amount); break;
    case BoardCounter::kSpellsUsed: player->spellsUsed = SaturatedSum(player->spellsUsed, amount); break;
    case BoardCounter::kRockets: player->rockets = SaturatedSum(player->rockets, amount); break;
    case BoardCounter::kChains: player->chains = SaturatedSum(player->chains, amount); break;
    case BoardCounter::kStatues: player->statues = SaturatedSum(player->statues, amount); break;
    case BoardCounter::kCages: player->cages = SaturatedSum(player->cages, amount); break;
    default: break;
    }
}

// Fades the colour pieces out when no move is left and back in after the reshuffle, from the
// centre outwards. Special pieces, rockets and statuettes stay visible throughout.
void LkLayout::NoMoreMovesFade(bool out) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            LkPiece& piece = pieces[c][r];
            if (!piece.picture || !IsColour(rules.Cell(c, r).piece.kind)) continue;
            const float delay = CentreDelay(c, r, 10.0f);
            if (out) {
                // The third argument is false here, where passing effects give true: these
                // pictures are needed again for the fade-in.
                piece.picture->Add<LkFadeOutBehavior>(10.0f, delay, false, false);
            } else {
                // The fade-out leaves its mark on the colour, so it is set back to full white
                // before the fade-in.
                piece.picture->color = 0xFFFFFFFFu;
                piece.picture->Add<LkFadeInBehavior>(10.0f, delay);
            }
        }
    if (out) {
        HideHint();
        noMoreMovesSign = Sprite({0.0f, 0.0f}, LocalisedElementName(scene, "nomoremoves").c_str(), kLayerEffects);
        if (noMoreMovesSign) {
            // Starts at five times its size and shrinks to normal while fading in; on leaving it
            // grows again as it fades.
            noMoreMovesSign->SetScale({5.0f, 5.0f});
            noMoreMovesSign->Add<LkFadeInBehavior>(10.0f, 0.0f);
            noMoreMovesSign->Add<LkZoomToBehavior>(1.0f, 20.0f, 0);
        }
    } else if (noMoreMovesSign) {
        noMoreMovesSign->Add<LkFadeOutBehavior>(10.0f, 0.0f, true, false);
        noMoreMovesSign->Add<LkZoomToBehavior>(10.0f, 30.0f, 0);
        // The sign finishes its fade without the board, and a further call finds nothing left to
        // remove.
        noMoreMovesSign = nullptr;
    }
}
