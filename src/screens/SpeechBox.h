// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The magician who tells the story: a portrait put together from face parts, a speech bubble to its
// right showing three lines at a time, a "next"/"finished" button, a talking face while the lines come
// in and a blink now and then. It is a component, not a screen: it creates its elements in the scene it
// is given (the map's screen, the board's challenge box), from the global scene's element definitions.

#include "scene/Vec2.h"

#include <string>
#include <vector>

class GameContext;
class LkButtonBehavior;
class LkLevelElement;
class LkScene;

class SpeechBox {
public:
    static constexpr int kLinesPerPage = 3;
    static constexpr float kLineTalkMs = 3000.0f;  // talking time each line adds
    static constexpr float kFirstBlinkMs = 1500.0f;
    static constexpr float kElementFadeSpeed = 10.0f;

    // game gives the player (placeholders) and the mouse release (Advance); holder is where the
    // elements are created.
    SpeechBox(GameContext* game, LkScene* holder) : game(game), holder(holder) {}

    // Builds the box at position and starts telling texts, three to a page.
    void Show(const std::vector<std::string>& texts, Vec2 position, float scale, bool withButton);
    void Update(float dtMs);
    // The reaction to a click: the next page, or the box closes after the last. Needs the button and a
    // left-button release in this frame.
    void Advance();
    // Puts the portrait on a panel of the global scene (behind it, centred at offset in the portrait's
    // units, stretched by size): a frame for the bust where nothing else holds it.
    void FramePortrait(const char* panel, Vec2 offset, Vec2 size);
    // Fades every element out (deleting it) and forgets them: the box is done.
    void Close();
    bool IsActive() const { return active; }
    // Replaces the text of line 0 to 2 of the current page.
    void SetLineText(int line, const char* text);
    // Drops every element reference (their level is gone) and stops.
    void Forget();

    int PagesLeft() const { return pagesLeft; }
    int LinesShown() const { return linesShown; }
    float TalkTimeLeft() const { return talkTimeLeft; }
    LkLevelElement* Line(int k) const { return k >= 0 && k < kLinesPerPage ? lines[k] : nullptr; }
    LkLevelElement* Button() const { return button; }
    LkLevelElement* Portrait() const { return parts[kBack]; }
    LkLevelElement* Part(const char* name) const;

    // Every "%PLAYER%", "%MONEY%" and "%ITEM%" replaced by the current player's name, money and number
    // of shop items bought.
    std::string ReplacePlaceholders(const std::string& text) const;

private:
    enum PartIndex {
        kBack,
        kBubbleCentre,
        kBubbleRight,
        kBeard,
        kMouth,
        kMoustacheLeft,
        kMoustacheRight,
        kGlasses,
        kNose,
        kBrowLeft,
        kBrowRight,
        kHat,
        kEyeLeft,
        kEyeRight,
        kPartCount
    };

    void Build(Vec2 position);
    void ShowPage();
    void ResetFace();
    void Blink();
    void RemoveLines();
    // The width a line may take inside the bubble, in the portrait's units; 0 when unknown.
    float BubbleRoom() const;
    void FadeOutAndDelete(LkLevelElement* element);

    GameContext* game = nullptr;
    LkScene* holder = nullptr;
    float scale = 1.0f;
    float talkClock = 0.0f, previousTalkClock = 0.0f;
    float talkTimeLeft = 0.0f;
    bool active = false;
    int pagesLeft = 0;
    int linesShown = 0;
    float nextBlink = kFirstBlinkMs;
    bool withButton = false;
    LkLevelElement* parts[kPartCount] = {};
    LkLevelElement* lines[kLinesPerPage] = {};
    LkLevelElement* button = nullptr;
    LkLevelElement* frame = nullptr;
    LkButtonBehavior* buttonBehavior = nullptr;  // owned by the button
    std::vector<std::string> texts;
};
