// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The game without a mouse, headless on the default data with the fixed clock: once with the keys
// alone and once with a game controller alone (SDL's virtual pad; the name is still typed). A new player
// is made, the intro skipped, the first hidden-object picture and the first board won, an item bought,
// the options changed and the game quit from the pause menu, and not one mouse event is sent.

#include "app/KeyCodes.h"
#include "app/RunEnd.h"
#include "board/LkLayout.h"
#include "dialogs/GuiDialog.h"
#include "dialogs/RecapDialog.h"
#include "game/LkShopItem.h"
#include "loop/InputInjector.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "screens/CutScene.h"
#include "screens/HiddenScene.h"
#include "screens/SwapScene.h"
#include "support/KeyBoardPlayer.h"
#include "support/KeyPointerDriver.h"
#include "support/StoryRun.h"
#include "support/VirtualPad.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Plays the game from a new player to the quit through one loop, a key decision and then a frame.
// Each pass settles the last key first: it is let go, then the wait runs out, and after that the
// open dialog or the current screen chooses the next step. What to do is read afresh from the
// game's state each time, so little is remembered beyond the pending key, the letters typed and
// the two marks for options and quitting. Both tests share this logic: a plugged pad turns the
// same key codes into its buttons and changes how map buttons are reached. The pad must therefore
// be plugged in before play begins.
constexpr int kWaitFrames = 6;   // the screen answers a key before the next one
constexpr int kPageFrames = 30;  // a page of the magician's story is read
constexpr int64_t kMaxFrames = 200000;

class NoMouseTest : public StoryRun {
protected:
    void TearDown() override {
        // Both calls need SDL's joystick system still up, so they come before the base class's
        // teardown. The handle is closed before its device is detached; in the keyboard run there
        // is neither, and both guards skip.
        if (pad) SDL_JoystickClose(pad);
        if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
        StoryRun::TearDown();
    }
    // The pad plugged in once the game reads its controllers.
    void PlugPad() {
        ASSERT_TRUE(Runner()->Context().EnableGamepads());
        PlugVirtualPad(padIndex, pad);
    }
    // The key as the keyboard gives it, or as the pad's button standing for it.
    void Key(int key, bool pressed, wchar_t character) {
        // A pad that is set takes over: a mapped key becomes a button press or release and returns
        // before the keyboard is reached, and its character is dropped.
        if (pad) {
            int button = -1;
            switch (key) {
            case kKeyUp: button = SDL_CONTROLLER_BUTTON_DPAD_UP; break;
            case kKeyDown: button = SDL_CONTROLLER_BUTTON_DPAD_DOWN; break;
            case kKeyLeft: button = SDL_CONTROLLER_BUTTON_DPAD_LEFT; break;
            case kKeyRight: button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT; break;
            case kKeyEnter: button = SDL_CONTROLLER_BUTTON_A; break;
            case kKeyEscape: button = SDL_CONTROLLER_BUTTON_B; break;
            case kKeyPause: button = SDL_CONTROLLER_BUTTON_START; break;
            default: break;
            }
            if (button >= 0) {
                SDL_JoystickSetVirtualButton(pad, button, pressed ? 1 : 0);
                return;
            }
            // Outside typing, a key without a button fails the test and returns here, so a pad run
            // cannot pass by falling back on the keyboard. Tab is such a key, which is why the map
            // is walked differently with a pad.
            ASSERT_TRUE(typing) << "the pad has no key " << key;
        }
        Runner()->Key(key, pressed, character);
    }
    // Sends only the press; Decide sends the release and counts the wait. With the default 6, the
    // press goes out on frame 1, the release on frame 2, frames 3 to 8 pass idle, and frame 9
    // decides again.
    void Tap(int key, int wait = kWaitFrames) {
        Key(key, true, key == kKeyEnter ? L'\r' : 0);
        releaseKey = key;
        idle = wait;
    }

    // One frame of the player's input, then the frame.
    bool Frame() {
        Decide();
        ++frames;
        // Read after Decide, which steps a frame itself for each letter typed: those extra frames
        // are not counted in frames, and the comparison below covers just the step that follows.
        const SceneNumber before = App().currentScene;
        const bool going = Runner()->Step(1);
        if (App().currentScene != before) {
            std::printf("[no mouse] screen %d left for %d at frame %lld\n", SlotOf(before), SlotOf(App().currentScene),
                static_cast<long long>(frames));
            CompareSave(SlotOf(before), SlotOf(App().currentScene));
        }
        return going;
    }
    void Decide() {
        // The release comes before anything else, since the next Tap would overwrite releaseKey
        // and leave the old key held down.
        if (releaseKey >= 0) {
            Key(releaseKey, false, 0);
            releaseKey = -1;
            return;
        }
        if (idle > 0) {
            --idle;
            return;
        }
        GameApp& app = App();
        // A notice does not count as a dialog here: the screen beneath it goes on being played.
        if (app.dialogMode != kDialogNone && app.dialogMode != kDialogNotice && app.dialogIndex >= 0) Dialog();
        else Screen();
    }
    // The dialog's focus to the named control, then its press.
    void FocusAndPress(GuiDialog& dialog, const std::string& name) {
        if (!dialog.focus.Shown() || dialog.focus.FocusedName() != name) Tap(kKeyDown);
        else Tap(kKeyEnter);
    }
    void Dialog() {
        GameApp& app = App();
        GuiDialog* open = app.Dialog(app.OpenDialog());
        if (!open) return;
        auto* recap = dynamic_cast<RecapDialog*>(open);
        // No key goes to a dialog that is still opening or closing. A recap is also answered at
        // its own answer step, which it has besides the common open one.
        if (open->GetStep() != GuiDialog::kStepOpen && !(recap && recap->GetStep() == RecapDialog::kStepAnswer)) return;
        switch (app.OpenDialog()) {
        case DialogNumber::kNewPlayer:
            if (typed < name.size()) {
                typing = true;
                const char c = name[typed++];
                // The key code is the capital letter while the character keeps its case: 'n' (110)
                // is sent as key 78 with the character 'n'. Press, frame and release happen in
                // this one call, straight to the keyboard even when a pad is plugged in.
                const int key = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
                Runner()->Key(key, true, static_cast<wchar_t>(static_cast<unsigned char>(c)));
                Runner()->Step(1);
                Runner()->Key(key, false, 0);
                typing = false;
                return;
            }
            FocusAndPress(*open, "btnTimed");
            return;
        case DialogNumber::kPause: FocusAndPress(*open, quitting ? "btnquit" : "btnresume"); return;
        case DialogNumber::kOptions:
            // The mark is set with the single Left press, so the volume goes down one step and
            // later calls head for OK.
            if (!optionsChanged) {
                if (open->focus.Shown() && open->focus.FocusedName() == "slidebar2") {
                    Tap(kKeyLeft);  // the sound effects a step down
                    optionsChanged = true;
                } else {
                    Tap(kKeyDown);
                }
                return;
            }
            FocusAndPress(*open, "btnok");
            return;
        case DialogNumber::kPlayers: FocusAndPress(*open, "btncancel"); return;
        default: FocusAndPress(*open, "btnok"); return;
        }
    }
    void Screen() {
        GameApp& app = App();
        const SceneNumber n = app.currentScene;
        if (n == SceneNumber::kIntro || n == SceneNumber::kEnding) {
            const int step = app.Scene(n)->GetStep();
            if (step == CutScene::kStepPictures || step == CutScene::kStepPictures2 || step == CutScene::kStepPictures3)
                Tap(kKeyEscape);
        } else if (n == SceneNumber::kMap) {
            Map();
        } else if (IsHiddenScene(n)) {
            Hidden(*static_cast<HiddenScene*>(app.Scene(n)));
        } else if (IsSwapScene(n)) {
            Swap(*static_cast<SwapScene*>(app.Scene(n)));
        }
    }
    // Keys: Tab walks the map's buttons; the pad leads the pointer there with the D-pad. Then Enter / A.
    void PressMapButton(const std::string& button) {
        LkScene& world = *App().screenWorld;
        LkLevelElement* element = world.FindLevelElement(button);
        if (!element) return;
        // Tab moves the pointer from button to button, so arrival is judged by the pointer lying
        // on the element. The wait of 1 keeps the walk short.
        if (!pad) {
            if (element->ContainsPoint(world.GetMousePosition())) Tap(kKeyEnter);
            else Tap(kKeyTab, 1);
            return;
        }
        const WindowPixel at = InputInjector::WorldToWindow(world, element->GetWorldPosition());
        // The driver sends its keys through Key and not Tap, so no release or wait is left for
        // Decide and it can steer again on the next frame. Enter follows once it reports arrival.
        if (pointer->StepToward(at.x, at.y)) Tap(kKeyEnter);
    }
    void Map() {
        auto& map = Map_();
        PlayerRecord* player = Anna();
        switch (map.GetStep()) {
        case MapScene::kStepWelcomeButtons: PressMapButton("btnplay"); return;
        case MapScene::kStepStoryTelling: Tap(kKeyEnter, kPageFrames); return;
        case MapScene::kStepShop: break;
        default: return;
        }
        if (!player) return;
        // With two levels won the errands remain: the options first, then the pause dialog.
        // Setting quitting before the tap makes the pause dialog choose quit over resume, and
        // keeps the tap from being repeated.
        if (player->storyLevel >= 2) {
            if (!optionsChanged) PressMapButton("btnoption");
            else if (!quitting) {
                quitting = true;
                Tap(pad ? kKeyPause : kKeyEscape);
            }
            return;
        }
        const int first = player->shopPage * MapScene::kShopSlotsPerPage;
        // Slots count from 1 and items from 0, hence the - 1: slot 1 on page 0 is item 0. An open
        // tooltip is dealt with before another item is chosen, by buying or, if the money falls
        // short, by closing it.
        if (const int slot = map.TooltipSlot(); slot > 0) {
            const LkShopItem* item = App().Shop().Item(first + slot - 1);
            PressMapButton(item && player->money >= item->price ? "btnbuy" : "guibuyclose");
            return;
        }
        for (int slot = 1; slot <= MapScene::kShopSlotsPerPage; ++slot) {
            const int index = first + slot - 1;
            const LkShopItem* item = App().Shop().Item(index);
            // The last page may have more slots than items, so the index is checked before bought
            // is read. Once nothing on this page is both new and affordable, the loop falls
            // through to the play button.
            if (index < MapScene::kShopItemCount && item && !player->bought[index] && player->money >= item->price) {
                PressMapButton("shopitem" + std::to_string(slot));
                return;
            }
        }
        PressMapButton("btnplay");
    }
    // The name Map is taken by the step above, so the scene itself is reached under this one.
    MapScene& Map_() { return *static_cast<MapScene*>(App().Scene(SceneNumber::kMap)); }
    void Hidden(HiddenScene& hidden) {
        // Searching starts 1.5 s after the time from which the picture takes clicks.
        if (hidden.GetStep() != HiddenScene::kSearching || hidden.elapsedMs < HiddenScene::kClicksFromMs + 1500.0f)
            return;
        for (int slot = 0; slot < hidden.ListedCount(); ++slot) {
            if (hidden.Object(slot).found || !hidden.Object(slot).HasObject()) continue;
            Vec2 at;
            // An object with no free point is passed over for this frame and tried again on the
            // next. The return below keeps the pointer on one target at a time.
            if (!hidden.FreePointOn(slot, at)) continue;
            const WindowPixel pixel = InputInjector::WorldToWindow(*App().screenWorld, at);
            if (pointer->StepToward(pixel.x, pixel.y)) Tap(kKeyEnter);
            return;
        }
    }
    void Swap(SwapScene& swap) {
        if (swap.GetStep() != SwapScene::kStepPlaying || !swap.BoardStarted()) return;
        LkLayout* board = App().Board();
        if (board->LevelComplete() || board->TimeUp() || board->PuzzleFailed()) return;
        // The board player is made for one screen's board and cursor, so another swap screen gets
        // a new one; on the same screen it is kept and carries on.
        if (!boardPlayer || boardScreen != &swap)
            boardPlayer = std::make_unique<KeyBoardPlayer>(
                *board, swap.Cursor(), [this](int k, bool p, wchar_t c) { Key(k, p, c); });
        boardScreen = &swap;
        boardPlayer->Step();
    }

    // The whole run; true once the game has ended.
    void Play() {
        pointer = std::make_unique<KeyPointerDriver>([this](int k, bool p, wchar_t c) { Key(k, p, c); });
        // A known starting volume: one step down from 80 gives the 70 that the final check
        // expects.
        Runner()->Context().config.effectsVolume = 80;
        while (frames < kMaxFrames && App().PassAllowed() && Frame()) {}
    }
    void ExpectTheRunDone() {
        // Reaching the frame limit means the run got stuck; the message tells on which screen and
        // step.
        ASSERT_LT(frames, kMaxFrames) << "screen " << SlotOf(App().currentScene) << ", step "
                                      << App().Scene(App().currentScene)->GetStep();
        // The loop also ends when a pass is refused or a step fails, so the quit itself has to be
        // checked.
        EXPECT_TRUE(gQuit) << "the pause menu's quit ended the game";
        ASSERT_NE(Anna(), nullptr);
        EXPECT_EQ(std::string(Anna()->name), name);
        EXPECT_GE(Anna()->storyLevel, 2) << "the hidden-object picture and the board won";
        int bought = 0;
        for (int i = 0; i < MapScene::kShopItemCount; ++i) bought += Anna()->bought[i];
        EXPECT_GE(bought, 1) << "an item bought";
        EXPECT_EQ(Runner()->Context().config.effectsVolume, 70) << "the options changed";
        EXPECT_EQ(Runner()->MouseEventsInjected(), 0);
    }

    std::string name = "Anna";
    size_t typed = 0;
    bool typing = false;
    bool optionsChanged = false, quitting = false;
    // -1 means no key is waiting to be let go.
    int releaseKey = -1, idle = 0;
    int64_t frames = 0;
    std::unique_ptr<KeyPointerDriver> pointer;
    std::unique_ptr<KeyBoardPlayer> boardPlayer;
    // Compared by address only, to notice a change of screen.
    const SwapScene* boardScreen = nullptr;
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
};

TEST_F(NoMouseTest, TheKeysAlonePlayFromANewPlayerToTheQuit) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    Play();
    ExpectTheRunDone();
}

TEST_F(NoMouseTest, AGameControllerAlonePlaysFromANewPlayerToTheQuit) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // Plugged in after the start, because the game's context must exist to read controllers, and
    // before Play, whose first key already depends on the pad.
    ASSERT_NO_FATAL_FAILURE(PlugPad());
    Play();
    ExpectTheRunDone();
}

}  // namespace
