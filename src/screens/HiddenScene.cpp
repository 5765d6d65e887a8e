// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/HiddenScene.h"

#include "app/PlatformContext.h"
#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/Achievements.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "platform/Platform.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkCamera.h"
#include "scene/LkElement.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"
#include "scene/LocalisedElement.h"
#include "screens/FoundObjectFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <vector>

namespace {

constexpr const char* kMusic = "musichidden";
// A found name stays readable under its stroke: dimmed to a dark brown, not faded into the wood.
constexpr uint32_t kFoundTextColour = 0xFF5A4632u;
constexpr uint32_t kWrongClickColour = 0xFFFFD2B4u;
constexpr float kStrokeThickness = 0.6f;
constexpr uint32_t kStrokeColour = 0xB0FFFFFFu;
constexpr uint32_t kPenaltyTextColour = 0xFFFF6400u;
// Coins and fire use screen coordinates, the money text is placed relative to the panel. With the
// panel at rest on (0, -300), a text at (440, 12) stands at (440, -288), close to this target, so
// a change of kPanelShownY calls for new values here and in kFireStart.
constexpr Vec2 kCoinTarget{400.0f, -290.0f};  // the money display
constexpr Vec2 kFireStart{-390.0f, -340.0f};  // the hint button
constexpr Vec2 kMoneyTextAt{440.0f, 12.0f};   // on the panel
constexpr int kCoins = 5;
constexpr float kSparkleRadius = 55.0f;
// 1000 + 80 * 29 + 1500 = 4820 ms: the last of the 30 sparkles is created with a delay of 3320 ms
// and gets 1500 ms more to play out. The 29 has to follow kHintSparkles.
constexpr float kHintEffectMs = 1000.0f + 80.0f * 29.0f + 1500.0f;  // the last sparkle has faded

// Where the hint's fill square sits in its texture.
constexpr int kFillLeft = 933, kFillTop = 47, kFillRight = 1015, kFillBottom = 129;

// Clears what an earlier hover left on the element, such as a fade-out still running, and restores
// the full colour, so that each new fade-in begins from the same state.
void FadeInFromOpaque(LkLevelElement* element, float speed) {
    element->DeleteBehaviors();
    element->visible = true;
    element->color = 0xFFFFFFFFu;
    element->Add<LkFadeInBehavior>(speed, 0.0f);
}

}  // namespace

// Both the play clock and the random seed take their time from here, so a calendar set from
// outside steers both. Without one it is the system time in seconds.
int64_t HiddenScene::Now() const { return calendar ? calendar() : static_cast<int64_t>(std::time(nullptr)); }

// Looks the element up afresh on each call, in the current level only. An id of -1, the mark for
// "none", gives null without a search, so callers can pass an unset id and test just the result.
LkLevelElement* HiddenScene::ById(int id) const {
    LkScene* world = ScreenWorld();
    LkLevel* level = world && id >= 0 ? world->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

bool HiddenScene::Load() {
    GameScene::Load();
    LkScene* world = ScreenWorld();
    if (!world || !world->LoadScene(sceneFile.c_str())) return false;
    // Without a game or a story entry the first picture, 0, is used.
    const LkStory* entry = game ? game->CurrentStoryEntry() : nullptr;
    const int picture = entry ? entry->layout : 0;
    // The number is checked before LoadLevel sees it. A bad one also ends the screen with Finish,
    // as returning false alone would only tell the caller.
    if (picture < 0 || picture >= kPictureCount) {
        char text[64];
        std::snprintf(text, sizeof text, "Bad Level number for Hidden2 : %d", picture);
        platform::ShowMessage(text, "Alert", false);
        Finish();
        return false;
    }
    world->LoadLevel(picture, sceneFile.c_str(), true);
    return true;
}

// Puts every counter, id and flag of a level back to its start, since the members outlive a single
// visit. The search does not begin here: Update calls StartSearch once kSearchStartMs has passed.
void HiddenScene::Enter(const DialogArgument& /*argument*/) {
    keyPointer.SetButtons({"hint", "btnmenu"});
    keyPointer.Reset();
    wrongClicksInRow = 0;
    penaltiesGiven = 0;
    wrongClickSigns = 0;
    for (HiddenObject& object : objects) object = HiddenObject{};
    listed = 0;
    hint = HintButton{};
    pay = LevelPay{};
    tooltipShown = false;
    tooltipImageId = tooltipTextId = moneyTextId = -1;
    searching = false;
    clockRunning = false;
    dialogOver = inactive = false;
    completeMs = 0.0f;
    // Negative means that no volume has been saved; UpdateComplete restores the music only from a
    // value of 0 or more.
    savedMusicVolume = -1.0f;
    stats = LevelStats{};

    BeginScreenFade(kOpaqueBlack, kFadeSpeed);
    LkScene* world = ScreenWorld();
    if (!world) return;
    if (LkCamera* camera = world->GetCamera()) camera->Reset();
    step = kSearching;

    // Music that is already playing goes on without a break; otherwise whatever else is running is
    // stopped first.
    if (!gSoundManager || !gSoundManager->IsPlaying(kMusic)) {
        StopMusic();
        PlayMusic(kMusic, kMusicPlayVolume, true);
    }

    if (LkLevelElement* tooltip = CreateSpriteElement(world, {0.0f, 0.0f}, "tooltip", -1.0f, false)) {
        tooltip->visible = false;
        tooltip->layer = 7;
        tooltipImageId = tooltip->GetId();
        if (LkLevelElement* text = CreateTextElement(world, {0.0f, 0.0f}, L"", "hobo14", false)) {
            text->visible = false;
            text->layer = 7;
            text->textAlign = 0;
            // The text hangs on the tooltip picture, so UpdateTooltip has to move only the
            // picture.
            text->SetParent(tooltip, false);
            text->SetPosition({0.0f, 0.0f});
            tooltipTextId = text->GetId();
        }
    }

    LkLevelElement* panel = world->FindLevelElement("panel");
    LkLevelElement* hintElement = world->FindLevelElement("hint");
    LkLevelElement* fill = world->FindLevelElement("hintfill");
    // The fill hangs on the hint button and the button on the panel, so all of them slide in
    // together. If one of the three is absent, no money text is made either and moneyTextId stays
    // -1.
    if (panel && hintElement && fill) {
        fill->SetParent(hintElement, true);
        hintElement->SetParent(panel, true);
        if (LkLevelElement* menu = world->FindLevelElement("btnmenu")) {
            menu->SetParent(panel, true);
            menu->Add<LkButtonBehavior>(
                "btn-over", "btn-down", "menu", "hobo14", true, -2.0f, 20.0f, "guimouseover", "guiclick");
        }
        if (LkLevelElement* money = CreateTextElement(world, {0.0f, 0.0f}, L"", "hobo14", false)) {
            money->textAlign = 2;
            money->layer = 5;
            money->SetParent(panel, false);
            money->SetPosition(kMoneyTextAt);
            moneyTextId = money->GetId();
        }
        // Adding nothing leaves the amount alone but writes the current balance into the new text.
        AddMoney(0);
    }

    const LkStory* entry = game ? game->CurrentStoryEntry() : nullptr;
    // Read once for the whole level: FindObject pays this amount even after the story entry has
    // changed.
    rewardPerObject = entry ? entry->money : kDefaultReward;
}

// Changes the player's purse and the level's statistic together. A penalty comes in as a negative
// n, so moneyFound is the balance of finds and penalties, not the sum of the finds alone.
void HiddenScene::AddMoney(int n) {
    PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    if (player) player->money = SaturatedSum(player->money, n, 0);
    stats.moneyFound = SaturatedSum(stats.moneyFound, n);
    if (LkLevelElement* money = ById(moneyTextId)) {
        // 24 characters are ample: the longest 32-bit int, -2147483648, takes 11 and the closing
        // zero.
        wchar_t text[24];
        std::swprintf(text, 24, L"%d", player ? player->money : 0);
        money->SetText(text);
    }
}

void HiddenScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    // Either kind of dialog takes the key-driven pointer and the menu button away from the level;
    // the rest of Update goes on running underneath.
    const bool dialogAbove = game->OpenDialogMode() == kDialogModal || game->OpenDialogMode() == kDialogOverLive;
    if (!dialogAbove) keyPointer.Update(game->Loop(), *ScreenWorld(), dtMs);
    // ConsumeClick stands first so that it is called in every frame, even with a dialog above,
    // where the click then has no effect.
    if (ConsumeClick("btnmenu", false) && !dialogAbove) {
        wrongClicksInRow = 0;
        game->ReleaseScreen();  // an achievement notice that may be showing gives way
        game->ShowDialog(DialogNumber::kPause, kDialogModal, 0);
    }
    // Once the screen is leaving, StepFadeOut drives the fade, and stepping the fade-in as well
    // would work against it.
    if (step != kLeaving) StepFadeIn(dtMs);

    switch (step) {
    case kSearching:
        if (CrossedTime(kSearchStartMs)) {
            if (gSoundManager) gSoundManager->Play("layout", false, -1.0f);
            StartSearch();
            ScheduleTutorial(TutorialBit::kHiddenObjects, 2300.0f);
        }
        // Clicks count from 2000 ms, a second after StartSearch has set the panel moving. The
        // check on searching keeps HandleClicks away from a list that has not been drawn yet.
        if (searching && elapsedMs >= kClicksFromMs) HandleClicks(dtMs);
        break;
    case kComplete: UpdateComplete(dtMs); break;
    case kOpenRecap:
        game->ReleaseScreen();  // a notice that may be showing gives way
        // The recap gets this screen as its source and reads stats and pay from it. The step after
        // this one just waits, so the dialog opens once, and kHiddenRecapDone moves the screen on.
        game->ShowDialog(DialogNumber::kHiddenRecap, kDialogOverLive, RecapArgument(this));
        step = kRecapShowing;
        break;
    case kRecapShowing: break;
    case kLeaving:
        // StepFadeOut returns false when the fade is over; only then does the screen end, with the
        // exit code that OnEvent has stored.
        if (!StepFadeOut(dtMs)) Finish();
        break;
    default: break;
    }

    achievements.Update(*game);
}

// The events that leave the level only store an exit code and change the step, which lets Update
// play the fade before Finish. Dialog and window each have a flag of their own: closing a dialog
// while the window is inactive does not start the clock.
void HiddenScene::OnEvent(EventCode code) {
    switch (code) {
    case EventCode::kQuit:
        exitCode = ExitCode::kQuit;
        step = kLeaving;
        break;
    case EventCode::kToMap:
        exitCode = ExitCode::kToMap;
        step = kLeaving;
        break;
    case EventCode::kOpenOptions: game->ShowDialog(DialogNumber::kOptions, kDialogModal, 0); break;
    case EventCode::kHiddenRecapDone:
        exitCode = ExitCode::kContinue;
        step = kLeaving;
        break;
    case EventCode::kModalOpened:
        dialogOver = true;
        StopClock();
        break;
    case EventCode::kModalClosed:
        dialogOver = false;
        StartClockIfFree();
        break;
    case EventCode::kDeactivated:
        inactive = true;
        StopClock();
        break;
    case EventCode::kActivated:
        inactive = false;
        StartClockIfFree();
        break;
    default: break;
    }
}

// Adds the seconds since the last mark to the total. Started at 100 and stopped at 130, then
// started at 200 and stopped at 215, the clock gives 30 + 15 = 45. A second stop in a row returns
// at once and counts nothing twice.
void HiddenScene::StopClock() {
    if (!clockRunning) return;
    const int64_t now = Now();
    stats.playSeconds += static_cast<int32_t>(now - stats.clockMark);
    stats.clockMark = now;
    clockRunning = false;
}

void HiddenScene::StartClockIfFree() {
    if (clockRunning || !searching || step != kSearching || dialogOver || inactive) return;
    // A fresh mark at each start keeps the pause itself out of the count.
    stats.clockMark = Now();
    clockRunning = true;
}

// Draws the list, builds its names on the panel and starts the clock. If a dialog is open or the
// window inactive at this moment, StartClockIfFree does nothing, and the event that ends the pause
// starts the clock instead.
void HiddenScene::StartSearch() {
    const int64_t now = Now();
    stats.Reset(now);
    searching = true;
    clockRunning = false;
    StartClockIfFree();
    // Stays -1 if there is no level to draw from; otherwise the last line sets it from the
    // finished list.
    hint.target = -1;

    LkScene* world = ScreenWorld();
    LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
    if (!level) return;
    std::vector<int> candidates;
    for (const auto& entry : *level) {
        const auto* element = static_cast<const LkLevelElement*>(entry.second.get());
        if (element->layer == kCandidateLayerA || element->layer == kCandidateLayerB) candidates.push_back(entry.first);
    }

    // The seed is the calendar second, so the same second and the same candidates give the same
    // list. This is how a set calendar makes the draw repeatable.
    std::srand(static_cast<unsigned>(now));
    LkLevelElement* panel = world->FindLevelElement("panel");
    if (panel) {
        // Draws without repeats: the chosen id is replaced by the last one and the vector
        // shortened. From {4, 7, 9}, pick 0 takes 4 and leaves {9, 7}. With fewer than 15
        // candidates the list is simply shorter.
        for (int slot = 0; slot < kMaxObjects && !candidates.empty(); ++slot) {
            const size_t pick = static_cast<size_t>(std::rand()) % candidates.size();
            const int id = candidates[pick];
            candidates[pick] = candidates.back();
            candidates.pop_back();
            auto* element = static_cast<LkLevelElement*>(level->FindById(id));
            HiddenObject& object = objects[slot];
            object.elementId = id;
            object.found = false;
            // Fills the list row by row, relative to the panel. Slot 7 is column 2 of row 1: x = 2
            // * 144 - 220 = 68, y = -22 - 7 = -29.
            const Vec2 at{static_cast<float>(slot % kListColumns) * 144.0f - 220.0f,
                -22.0f * static_cast<float>(slot / kListColumns) - 7.0f};
            // The element's own name in the picture is the key of its text, so each object on a
            // candidate layer needs an entry under that name.
            if (LkLevelElement* text =
                    CreateTextElement(world, {0.0f, 0.0f}, GetText(element->GetName().c_str()), "tutofont", false)) {
                text->textAlign = 1;
                text->layer = 6;
                text->SetParent(panel, false);
                text->SetPosition(at);
                text->Add<LkFadeInBehavior>(10.0f, 0.0f);
                object.textId = text->GetId();
            }
            // The behaviour keeps the address of this slot and not a copy, so the objects array
            // must stay in place while the level's elements live.
            element->Add<FoundObjectFlight>(&object);
            listed = slot + 1;
        }
        // The panel starts to move only after the names hang on it, so they ride in with it.
        panel->Add<LkMoveToBehavior>(Vec2{0.0f, kPanelShownY}, 10.0f);
    }
    hint.target = FirstNotFound();
}

// The lowest open slot is the hint's target. -1 means that nothing is left, which HandleClicks
// takes as the end of the search; an empty list gives -1 too.
int HiddenScene::FirstNotFound() const {
    for (int slot = 0; slot < listed; ++slot)
        if (objects[slot].HasObject() && !objects[slot].found) return slot;
    return -1;
}

// Builds the box around the shape's corners on the screen and tries points in it until one lies in
// the shape and in no other open object. False means that none of the points tried was free; point
// is then left unchanged.
bool HiddenScene::FreePointOn(int slot, Vec2& point) const {
    if (slot < 0 || slot >= listed) return false;
    LkLevelElement* element = ById(objects[slot].elementId);
    const LkElement* source = element ? element->GetElement() : nullptr;
    if (!source || source->GetVertexCount() < 3) return false;
    const Vec2 at = element->GetWorldPosition(), scale = element->GetWorldScale();
    const float c = std::cos(element->GetWorldRotation()), s = std::sin(element->GetWorldRotation());
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int i = 0; i < source->GetVertexCount(); ++i) {
        const Vec2 v = source->GetVertex(i);
        // Scale first, then rotation, then the position: each corner goes from the shape's own
        // coordinates to the screen's.
        const Vec2 q{v.x * scale.x, v.y * scale.y};
        const Vec2 w{at.x + q.x * c - q.y * s, at.y + q.x * s + q.y * c};
        low = {std::min(low.x, w.x), std::min(low.y, w.y)};
        high = {std::max(high.x, w.x), std::max(high.y, w.y)};
    }
    // The middle of the shape first, then a grid over it.
    constexpr int kGrid = 12;
    // k = -1 is the middle; k = 0 to 120 are the 11 by 11 inner crossings of a grid of twelfths,
    // without the box's edges. k = 12 gives column 2 and row 2, a point 2/12 along both sides.
    for (int k = -1; k < (kGrid - 1) * (kGrid - 1); ++k) {
        const Vec2 p = k < 0 ? Vec2{(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f}
                             : Vec2{low.x + (high.x - low.x) * static_cast<float>(k % (kGrid - 1) + 1) / kGrid,
                                   low.y + (high.y - low.y) * static_cast<float>(k / (kGrid - 1) + 1) / kGrid};
        // Rounded before the tests, so the point that is returned is exactly the one that passed
        // them.
        const Vec2 q{std::round(p.x), std::round(p.y)};
        if (!element->ContainsPoint(q)) continue;
        bool covered = false;
        for (int other = 0; other < listed && !covered; ++other) {
            // Found objects do not cover anything, because HandleClicks passes over them as well.
            if (other == slot || !objects[other].HasObject() || objects[other].found) continue;
            LkLevelElement* e = ById(objects[other].elementId);
            covered = e && e->ContainsPoint(q);
        }
        if (covered) continue;
        point = q;
        return true;
    }
    return false;
}

// One frame of the search: hint and tooltip first, then the mouse press, then the check for the
// end, and a penalty last. A press finds one object at most; where open objects overlap, the lower
// list slot wins.
void HiddenScene::HandleClicks(float dtMs) {
    UpdateHint(dtMs);
    UpdateTooltip();

    LkScene* world = ScreenWorld();
    const bool down = gPlatformContext && gPlatformContext->leftDown;
    // A press on either button is no wrong click, and leftDown stays set for it, so that the
    // button can still react.
    const bool overButtons = IsMouseOver("hint") || IsMouseOver("btnmenu");
    bool foundOne = false;
    if (down) {
        const Vec2 mouse = world->GetMousePosition();
        for (int slot = 0; slot < listed; ++slot) {
            HiddenObject& object = objects[slot];
            if (!object.HasObject() || object.found) continue;
            LkLevelElement* element = ById(object.elementId);
            if (!element || !element->ContainsPoint(mouse)) continue;
            FindObject(slot);
            foundOne = true;
            break;
        }
    }
    // Holding the button down does not click again in the next frame.
    if (down && !overButtons) gPlatformContext->leftDown = false;
    if (down && !foundOne && !overButtons) {
        ++wrongClicksInRow;
        PlaySound("wrongclick", false, 0.5f);
        // The clicks before a penalty (and every one once the penalties are used up) show a small cross.
        if (wrongClicksInRow <= kWrongClicksAllowed || penaltiesGiven >= kPenaltyLimit) ShowWrongClick();
    }

    // The clock stops first, as the pay is worked out from stats and the last stretch of play has
    // to be in it. The return skips the penalty check, and the new step ends the calls to
    // HandleClicks.
    if (FirstNotFound() < 0) {
        StopClock();
        searching = false;
        // The level pays as the story moves on: leaving during "All found!" keeps the bonuses.
        pay = LevelPay::ForHidden(stats);
        if (PlayerRecord* player = game->CurrentPlayer()) {
            player->AdvanceStoryLevel(game->Story());
            pay.CreditTo(*player);
        }
        step = kComplete;
        completeMs = 0.0f;
        return;
    }
    // Three wrong clicks in a row are free and the fourth brings the count to 4 > 3. A find, the
    // menu button or the penalty itself sets the count back to 0.
    if (penaltiesGiven < kPenaltyLimit && wrongClicksInRow > kWrongClicksAllowed) GivePenalty();
}

// Follows the mouse in every frame while it is over the hint button, but starts a fade only when
// the mouse enters or leaves; tooltipShown remembers which came last.
void HiddenScene::UpdateTooltip() {
    LkLevelElement* tooltip = ById(tooltipImageId);
    LkLevelElement* text = ById(tooltipTextId);
    if (!tooltip) return;
    if (IsMouseOver("hint")) {
        const Vec2 mouse = ScreenWorld()->GetMousePosition();
        tooltip->SetPosition({mouse.x + 70.0f, mouse.y + 30.0f});
        if (!tooltipShown) {
            tooltipShown = true;
            FadeInFromOpaque(tooltip, 20.0f);
            if (text) {
                text->SetText(GetText("hint"));
                FadeInFromOpaque(text, 20.0f);
            }
        }
    } else if (tooltipShown) {
        tooltipShown = false;
        for (LkLevelElement* element : {tooltip, text}) {
            if (!element) continue;
            element->DeleteBehaviors();
            element->Add<LkFadeOutBehavior>(20.0f, 0.0f, false, false);
        }
    }
}

// Runs the hint's two states. While charging, the time falls and the fill grows; once charged, the
// button waits for a click. The countdown of the last effect runs in both.
void HiddenScene::UpdateHint(float dtMs) {
    LkScene* world = ScreenWorld();
    LkLevelElement* hintElement = world->FindLevelElement("hint");
    if (hint.effectMsLeft > 0.0f) hint.effectMsLeft = std::max(0.0f, hint.effectMsLeft - dtMs);
    if (!hint.charged) {
        hint.timeLeftMs -= dtMs;
        // f is the part of the square still empty. With 30000 ms left, 30000 * 82 / 60000 = 41:
        // the upper half of the texture square is cut off (top 47 + 41 = 88) and the centre drops
        // by 20.5, which keeps the lower edge in place.
        const float f = std::clamp(hint.timeLeftMs * kHintFillHeight / kHintChargeMs, 0.0f, kHintFillHeight);
        if (LkLevelElement* fill = world->FindLevelElement("hintfill")) {
            fill->visible = true;
            auto* image = dynamic_cast<LkImageElement*>(fill->GetElement());
            if (LkSprite* sprite = image ? image->GetSprite() : nullptr)
                sprite->SetRect({kFillLeft, static_cast<int>(std::lround(f + kFillTop)), kFillRight, kFillBottom});
            fill->SetPosition({fill->GetPosition().x, -10.0f - f * 0.5f});
        }
        if (WasClicked("hint", false)) PlaySound("clickfail");
        if (hint.timeLeftMs < 0.0f) ChargeHint(hintElement);
        return;
    }
    // Charged: the button breathes until it is used.
    if (hintElement) {
        // Swings between 0.94 and 1.06, about once in 0.8 seconds (2 * pi * 130 ms).
        const float pulse = 1.0f + 0.06f * std::sin(elapsedMs / 130.0f);
        hintElement->SetScale({pulse, pulse});
    }
    if (!WasClicked("hint", false)) return;
    // A click that cannot be served, without a target or with the last effect still under way,
    // only sounds a failure: the hint stays charged.
    if (hint.target >= 0 && hint.effectMsLeft <= 0.0f) {
        PlaySound("guiclick", false, 0.5f);
        UseHint();
        // The swing stops at whatever size it had reached, so the normal size has to be set by
        // hand.
        if (hintElement) hintElement->SetScale({1.0f, 1.0f});
        PlaySound("hint");
    } else {
        PlaySound("clickfail");
    }
}

void HiddenScene::ChargeHint(LkLevelElement* hintElement) {
    hint.charged = true;
    // Refilled already now: UpdateHint leaves the time alone while the hint is charged, and the
    // next charge starts from the full minute as soon as UseHint clears the flag.
    hint.timeLeftMs = kHintChargeMs;
    if (hintElement) {
        if (LkLevelElement* halo = CreateSpriteElement(ScreenWorld(), {0.0f, 0.0f}, "halosort", -1.0f, false)) {
            halo->layer = 6;
            halo->SetParent(hintElement, false);
            halo->SetPosition({0.0f, -10.0f});
            halo->Add<LkFadeInBehavior>(10.0f, 0.0f);
            halo->Add<LkRotateBehavior>(1.2f);
            hint.haloId = halo->GetId();
        }
    }
    PlaySound("hint");
}

// Needs hint.target to be a valid slot, which UpdateHint checks before the call, because it is
// used as an index below.
void HiddenScene::UseHint() {
    hint.charged = false;
    ++stats.hintsUsed;
    if (LkLevelElement* halo = ById(hint.haloId)) {
        halo->Add<LkFadeOutBehavior>(10.0f, 0.0f, true, false);
        hint.haloId = -1;
    }
    LkLevelElement* target = ById(objects[hint.target].elementId);
    if (!target) return;
    hint.effectMsLeft = kHintEffectMs;
    LkScene* world = ScreenWorld();
    const Vec2 at = target->GetWorldPosition();
    if (LkLevelElement* fire = CreateEmitter(world, kFireStart, "fire", {-1.0f, 0.0f}, -1.0f, -1.0f)) {
        fire->layer = 6;
        fire->Add<LkMoveToBehavior>(at, 3.0f);
        fire->Add<LkTimedFadeBehavior>(2500.0f, -1.0f, 0.0f);
    }
    for (int k = 0; k < kHintSparkles; ++k) {
        // 13 sparkles make one turn, so the 30 go round the object a little more than twice:
        // number 13 lands where number 0 was, but 13 * 80 = 1040 ms later.
        const float angle = static_cast<float>(k) * 2.0f * kPi / 13.0f;
        const Vec2 p{at.x + kSparkleRadius * std::cos(angle), at.y + kSparkleRadius * std::sin(angle)};
        LkLevelElement* sparkle = CreateSpriteElement(world, p, "hintsparkle", 1000.0f + 80.0f * k, false);
        if (!sparkle) continue;
        sparkle->layer = 6;
        sparkle->SetScale({1.3f, 1.3f});
        sparkle->Add<LkFadeInBehavior>(25.0f, 0.0f);
        sparkle->Add<LkDelayBehavior>(150.0f);
        sparkle->Add<LkRotateBehavior>(4.0f);
        sparkle->Add<LkFadeOutBehavior>(12.0f, 0.0f, true, false);
    }
}

// The slot is marked as found before FirstNotFound runs, otherwise the hint would go on pointing
// at this object. The money is added at once; the coins are only for show.
void HiddenScene::FindObject(int slot) {
    HiddenObject& object = objects[slot];
    wrongClicksInRow = 0;
    object.found = true;
    hint.target = FirstNotFound();
    if (LkLevelElement* text = ById(object.textId)) StrikeThrough(text);
    if (LkLevelElement* element = ById(object.elementId)) PayCoins(element->GetWorldPosition());
    PlaySound("money", false, 0.5f);
    AddMoney(rewardPerObject);
    PlaySound("wordfound", false, 0.5f);
}

void HiddenScene::StrikeThrough(LkLevelElement* text) {
    // Removes the fade-in given by StartSearch, so that nothing is left working on the name when
    // its colour changes.
    text->DeleteBehaviors();
    text->color = kFoundTextColour;
    LkScene* world = ScreenWorld();
    LkLevelElement* stroke = CreateSpriteElement(world, {0.0f, 0.0f}, "rayure", -1.0f, false);
    if (!stroke) return;
    auto* image = dynamic_cast<LkImageElement*>(stroke->GetElement());
    const LkSprite* sprite = image ? image->GetSprite() : nullptr;
    const float width = static_cast<float>(text->GetTextWidth());
    // Without a usable picture width, 1 keeps the division below from being one by zero. A name 94
    // wide and a picture 50 wide give a scale of (94 + 6) / 50 = 2, so the stroke passes the name
    // by 3 at each end.
    const float imageWidth =
        sprite && sprite->GetRect().Width() > 0 ? static_cast<float>(sprite->GetRect().Width()) : 1.0f;
    stroke->layer = 6;
    // Under the same parent as the name, the name's position can be used as it is, and the stroke
    // moves along with the panel.
    if (LkLevelElement* panel = text->GetParent()) stroke->SetParent(panel, false);
    // The name is left-aligned at its position: the stroke centres on it.
    stroke->SetPosition({text->GetPosition().x + width / 2.0f, text->GetPosition().y});
    // A thin, half-clear stroke: the name stays readable under it.
    stroke->SetScale({(width + 6.0f) / imageWidth, kStrokeThickness});
    stroke->color = kStrokeColour;
    stroke->SetRotation(-0.05f);
    stroke->Add<LkFadeInBehavior>(10.0f, 0.0f);
}

void HiddenScene::PayCoins(Vec2 from) {
    LkScene* world = ScreenWorld();
    for (int k = 0; k < kCoins; ++k) {
        LkLevelElement* coin = CreateSpriteElement(world, from, "P7Turn", 100.0f * k, false);
        if (!coin) continue;
        coin->layer = 7;
        coin->SetScale({0.7f, 0.7f});
        // Up and over to the money display.
        const Vec2 over{(from.x + kCoinTarget.x) / 2.0f - 60.0f, std::max(from.y, kCoinTarget.y) + 120.0f};
        // The path has two points. From (0, 100) the coin first heads for (200 - 60, 100 + 120) =
        // (140, 220), then for the money display; the maximum keeps the bend above both ends.
        coin->Add<LkPathBehavior>(std::vector<Vec2>{over, kCoinTarget}, 220.0f, 1.0f);
        coin->Add<LkDelayBehavior>(0.0f);
        coin->Add<LkFadeOutBehavior>(20.0f, 0.0f, true, false);
    }
}

void HiddenScene::ShowWrongClick() {
    const Vec2 at = ScreenWorld()->GetMousePosition();
    if (LkLevelElement* cross = CreateTextElement(ScreenWorld(), at, L"\u00D7", "hobo14", false)) {
        cross->layer = 7;
        cross->color = kWrongClickColour;
        cross->SetScale({1.6f, 1.6f});
        cross->Add<LkZoomToBehavior>(2.2f, 60.0f, 0);
        cross->Add<LkFadeOutBehavior>(6.0f, 150.0f, true, true);
        ++wrongClickSigns;
    }
}

// Takes no more than the player has: with 7 left the loss is 7, not 10. With nothing left there is
// no sound and no text, but the penalty still counts towards kPenaltyLimit.
void HiddenScene::GivePenalty() {
    ++penaltiesGiven;
    wrongClicksInRow = 0;
    const PlayerRecord* player = game->CurrentPlayer();
    const int money = player ? player->money : 0;
    const int loss = std::min(kPenaltyMoney, std::max(0, money));
    if (loss <= 0) return;
    PlaySound("moneyloss", false, 0.5f);
    AddMoney(-loss);
    wchar_t text[64];
    FormatWithInteger(text, 64, GetText("clickmanus"), loss);
    const Vec2 at = ScreenWorld()->GetMousePosition();
    if (LkLevelElement* floating = CreateTextElement(ScreenWorld(), at, text, "hobo14", false)) {
        floating->layer = 7;
        floating->color = kPenaltyTextColour;
        floating->Add<LkMoveBehavior>(Vec2{0.0f, 1.0f}, 6.0f);
        floating->Add<LkZoomToBehavior>(1.4f, 100.0f, 1);
        floating->Add<LkFadeOutBehavior>(4.0f, 400.0f, true, true);
    }
}

// Runs on its own time, counted from the last find. Each moment fires in the one frame that
// contains it: 490 + 16 = 506 passes 500. A very long frame may pass both, and then the banner
// part still comes first.
void HiddenScene::UpdateComplete(float dtMs) {
    const float before = completeMs;
    completeMs += dtMs;
    auto crossed = [&](float t) { return before <= t && t < completeMs; };
    if (crossed(kBannerMs)) {
        if (gSoundManager) {
            // The volume is remembered before it drops to a third for the fanfare; the recap
            // moment below puts it back.
            savedMusicVolume = gSoundManager->GetVolume(kMusic);
            gSoundManager->SetVolume(kMusic, savedMusicVolume / 3.0f);
        }
        PlaySound("endgame");  // at its own volume, as in the match-3 levels
        if (LkLevelElement* banner = CreateSpriteElement(ScreenWorld(), {0.0f, 60.0f},
                LocalisedElementName(ScreenWorld(), "levelcomplete").c_str(), -1.0f, false)) {
            banner->layer = 6;
            banner->SetScale({0.05f, 0.05f});
            banner->Add<LkFadeInBehavior>(10.0f, 0.0f);
            banner->Add<LkZoomToBehavior>(1.0f, 60.0f, 0);
            banner->Add<LkPenduleBehavior>(5.0f, 60.0f, Vec2{0.0f, 0.0f});
            banner->Add<LkFadeOutBehavior>(5.0f, 5500.0f, true, true);
        }
    }
    if (crossed(kRecapMs)) {
        if (gSoundManager && savedMusicVolume >= 0.0f) gSoundManager->SetVolume(kMusic, savedMusicVolume);
        step = kOpenRecap;
    }
}
