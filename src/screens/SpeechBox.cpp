// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/SpeechBox.h"

#include "app/KeyCodes.h"
#include "flow/GameContext.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkElement.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkImageElement.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds the talking magician and runs his speech. Show creates the portrait, the bubble and the
// optional button, then ShowPage lays out up to three texts and sets the talking time. Update, fed
// with elapsed milliseconds, moves the face and makes it blink, and Advance turns the page or
// closes the box. The other elements are made children of the portrait, so their places are in its
// units and follow its scale. The class keeps plain pointers to elements living in the scene:
// Close fades them out for deletion, while Forget just drops the pointers.
constexpr int kLayer = 7;
constexpr float kBubbleX = 380.0f, kBubbleY = 0.0f;
constexpr float kBubbleMargin = 24.0f;    // between the lines and the bubble's border
constexpr float kBlinkFadeSpeed = 60.0f;  // about 80 ms closing, then as long opening again
constexpr float kLineFadeDelayMs = 500.0f;

// A sprite definition's name and its offset within the portrait. Row i belongs to parts[i], so a
// row added without its PartIndex entry shifts the parts after it. The first row's offset is not
// used, since Build puts the portrait at the caller's position.
struct PartPlace {
    const char* name;
    float x, y;
};

// Each part's place on the portrait, in the order of SpeechBox::PartIndex.
const PartPlace kParts[] = {
    {"magicianback", 0.0f, 0.0f},
    {"magguicenter", kBubbleX, kBubbleY},
    {"magguiright", kBubbleX + 292.5f, -1.5f},
    {"magicianbarb", 2.0f, -88.0f},
    {"magbouche", 3.0f, -10.0f},
    {"magmoustleft", -15.0f, -10.0f},
    {"magmoustright", 25.0f, -10.0f},
    {"maglunettes", -2.0f, 39.0f},
    {"magnoze", 4.0f, 24.0f},
    {"magsourcilleft", -16.0f, 55.0f},
    {"magsourcilright", 16.0f, 55.0f},
    {"magmaskhat", 0.0f, 58.0f},
    {"mageyeleft", -12.0f, 38.0f},
    {"mageyeright", 14.0f, 38.0f},
};

// The search resumes behind the inserted value, so a player whose name is itself "%PLAYER%" does
// not keep the loop running forever.
void ReplaceAll(std::string& text, const char* placeholder, const std::string& value) {
    const size_t length = std::strlen(placeholder);
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, length, value);
}

}  // namespace

// Null for an unknown name, and also for a known part that was not created or has been forgotten.
LkLevelElement* SpeechBox::Part(const char* name) const {
    for (int i = 0; i < kPartCount; ++i)
        if (std::strcmp(kParts[i].name, name) == 0) return parts[i];
    return nullptr;
}

std::string SpeechBox::ReplacePlaceholders(const std::string& text) const {
    std::string result = text;
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    std::string name, money = "0", items = "0";
    if (player) {
        // The name may fill its whole array without a terminating zero, so the length is bounded
        // by the array's size.
        name.assign(player->name, strnlen(player->name, sizeof player->name));
        money = std::to_string(player->money);
        int bought = 0;
        for (uint8_t flag : player->bought) bought += flag ? 1 : 0;
        items = std::to_string(bought);
    }
    ReplaceAll(result, "%PLAYER%", name);
    ReplaceAll(result, "%MONEY%", money);
    ReplaceAll(result, "%ITEM%", items);
    return result;
}

void SpeechBox::Build(Vec2 position) {
    for (int i = 0; i < kPartCount; ++i) {
        // Only the portrait gets a place in the scene. At scale 0.5 the bubble's offset of 380
        // puts it 190 scene units to the right.
        const Vec2 place = i == kBack ? position : Vec2{kParts[i].x, kParts[i].y};
        LkLevelElement* part = CreateSpriteElement(holder, place, kParts[i].name, -1.0f, true);
        parts[i] = part;
        if (!part) continue;
        part->layer = kLayer;
        if (i == kBack) part->SetScale({scale, scale});
        if (i == kBubbleCentre) part->SetScale({1.5f, 1.0f});
        if (i == kEyeLeft || i == kEyeRight) part->visible = false;  // shut only while blinking
    }
    LkLevelElement* back = parts[kBack];
    // The places above were given as offsets already, so the parts are attached without converting
    // them.
    for (int i = kBack + 1; i < kPartCount; ++i)
        if (parts[i] && back) parts[i]->SetParent(back, false);

    button = nullptr;
    buttonBehavior = nullptr;
    if (withButton) {
        button = CreateLevelElement(holder, {kBubbleX, kBubbleY - 60.0f}, "magbutton", -1.0f, true);
        if (button) {
            button->layer = kLayer;
            if (back) button->SetParent(back, false);
            auto behavior = std::make_unique<LkButtonBehavior>(
                "magbuttonover", "magbuttondown", "finished", "hobo14", true, 0.0f, 20.0f, "guimouseover", "guiclick");
            behavior->fromGlobal = true;  // both pictures come from the global scene, before it makes them
            // The pointer is taken before the move, which leaves the unique_ptr empty. It is valid
            // only as long as the button lives.
            buttonBehavior = behavior.get();
            button->AddBehavior(std::move(behavior));
        }
    }
}

void SpeechBox::Show(const std::vector<std::string>& newTexts, Vec2 position, float newScale, bool newWithButton) {
    if (!holder) return;
    // Drops pointers without removing elements: a box still on screen needs Close first, or its
    // elements stay in the scene.
    Forget();
    scale = newScale > 0.0f ? newScale : 1.0f;
    withButton = newWithButton;
    // Build reads scale and withButton, so both are set before it.
    Build(position);
    nextBlink = kFirstBlinkMs;
    active = true;
    talkClock = previousTalkClock = 0.0f;
    texts = newTexts;
    // Rounds up: 7 texts give (7 + 2) / 3 = 3 pages. No texts give 0 pages, yet one page of blank
    // lines is shown and the next Advance closes the box.
    pagesLeft = static_cast<int>((texts.size() + kLinesPerPage - 1) / kLinesPerPage);
    linesShown = 0;
    ShowPage();
    for (LkLevelElement* part : parts)
        if (part && part != parts[kEyeLeft] && part != parts[kEyeRight])
            part->Add<LkFadeInBehavior>(kElementFadeSpeed, 0.0f);
    if (button) button->Add<LkFadeInBehavior>(kElementFadeSpeed, 0.0f);
}

void SpeechBox::ShowPage() {
    talkTimeLeft = 0.0f;
    const int remaining = static_cast<int>(texts.size()) - linesShown;
    if (LkLevelElement* label = buttonBehavior ? buttonBehavior->Label() : nullptr)
        label->SetTextNarrow(GetTextNarrow(pagesLeft <= 1 ? "finished" : "next"));
    // Height of the first row and gap between rows. With a button at scale 1, three rows stand at
    // 35, 13 and -9, two at 28 and -7, and a single one at 3. The gap is divided by the scale that
    // the portrait applies again: at 0.5 it becomes 44, still 22 in the scene.
    float a = 3.0f, g = 0.0f;
    if (remaining >= 3) {
        a = 35.0f;
        g = 22.0f / scale;
    } else if (remaining == 2) {
        a = 28.0f;
        g = 35.0f / scale;
    }
    if (!withButton) a -= 3.0f;
    for (int k = 0; k < kLinesPerPage; ++k) {
        const bool hasText = linesShown < static_cast<int>(texts.size());
        std::string text;
        if (hasText) {
            talkTimeLeft += kLineTalkMs;
            text = ReplacePlaceholders(texts[static_cast<size_t>(linesShown)]);
            ++linesShown;
        }
        // Rows without text get an element too, so that SetLineText can fill them later.
        LkLevelElement* line =
            CreateNarrowTextElement(holder, {kBubbleX, kBubbleY + a - k * g}, text.c_str(), "hobo14", true);
        lines[k] = line;
        if (!line) continue;
        line->textAlign = 0;
        line->layer = kLayer;
        if (parts[kBack]) line->SetParent(parts[kBack], false);
        // A long line is narrowed to stay inside the bubble's border.
        float lineScale = 0.95f / scale;
        const float room = BubbleRoom();
        const float width = static_cast<float>(line->GetTextWidth()) * lineScale;
        // At scale 1, a text 300 wide takes 285 at 0.95. With room for 252 the scale becomes 0.95
        // * 252 / 285 = 0.84, in height as well as width.
        if (room > 0.0f && width > room) lineScale *= room / width;
        line->SetScale({lineScale, lineScale});
        // The rows start to appear 500, 1000 and 1500 ms after the page is set up.
        line->Add<LkFadeInBehavior>(kElementFadeSpeed, kLineFadeDelayMs * (k + 1));
    }
}

float SpeechBox::BubbleRoom() const {
    const LkLevelElement* bubble = parts[kBubbleCentre];
    const auto* image = bubble ? dynamic_cast<const LkImageElement*>(bubble->GetElement()) : nullptr;
    const LkSprite* sprite = image ? image->GetSprite() : nullptr;
    if (!sprite || sprite->GetRect().Width() <= 0) return 0.0f;
    // The scale is the 1.5 stretch from Build: a sprite 200 wide leaves 300 - 48 = 252. A sprite
    // of 32 or less gives no positive room, and ShowPage then skips the narrowing.
    return static_cast<float>(sprite->GetRect().Width()) * bubble->GetScale().x - 2.0f * kBubbleMargin;
}

void SpeechBox::SetLineText(int line, const char* text) {
    if (line < 0 || line >= kLinesPerPage || !lines[line]) return;
    // The line keeps the scale ShowPage computed for its first text; the new one is not measured.
    lines[line]->SetTextNarrow(ReplacePlaceholders(text ? text : "").c_str());
}

void SpeechBox::Update(float dtMs) {
    if (!active) return;
    talkTimeLeft -= dtMs;
    previousTalkClock = talkClock;
    talkClock += dtMs;
    // True in the frame that passes the blink time, such as a step from 1490 to 1506 for 1500. The
    // next blink is then set 800 to 2299 ms later.
    if (previousTalkClock <= nextBlink && nextBlink < talkClock) {
        nextBlink += 800.0f + static_cast<float>(std::rand() % 1500);
        Blink();
    }
    if (talkTimeLeft > 0.0f) {
        const float t = talkTimeLeft;
        // A fast sine inside a slow one keeps r within 0.025, so the mouth moves at most 2.5
        // units. Both sines approach 0 with talkTimeLeft, which brings the face back near rest
        // when the talking ends. The constants added to r below repeat the offsets in kParts and
        // have to change with them.
        const float r = std::sin(t / 800.0f) * 0.025f * std::sin(t / 80.0f);
        if (parts[kMoustacheRight]) parts[kMoustacheRight]->SetRotation(r);
        if (parts[kMoustacheLeft]) parts[kMoustacheLeft]->SetRotation(-r);
        if (parts[kMouth]) parts[kMouth]->SetPosition({3.0f, 100.0f * r - 10.0f});
        if (parts[kBeard]) parts[kBeard]->SetPosition({2.0f, 40.0f * r - 88.0f});
        if (parts[kNose]) parts[kNose]->SetPosition({4.0f, 10.0f * r + 24.0f});
    }
}

void SpeechBox::Blink() {
    for (LkLevelElement* eye : {parts[kEyeLeft], parts[kEyeRight]}) {
        if (!eye) continue;
        // Clears what an earlier blink left behind, so that two pairs of fades do not work on one
        // eye.
        eye->DeleteBehaviors();
        eye->visible = true;
        eye->color = 0xFFFFFFFFu;
        eye->Add<LkFadeInBehavior>(kBlinkFadeSpeed, 0.0f);
        // The delay is 5000 / 60, about 83 ms, the time the lid takes to close. Unlike in
        // FadeOutAndDelete the first flag is false, because the next blink uses the same element.
        eye->Add<LkFadeOutBehavior>(kBlinkFadeSpeed, 5000.0f / kBlinkFadeSpeed, false, true);
    }
}

void SpeechBox::ResetFace() {
    for (int i : {kMoustacheLeft, kMoustacheRight, kBrowLeft, kBrowRight})
        if (parts[i]) parts[i]->SetRotation(0.0f);
    if (parts[kMouth]) parts[kMouth]->SetPosition({3.0f, -10.0f});
    if (parts[kBeard]) parts[kBeard]->SetPosition({2.0f, -88.0f});
    if (parts[kNose]) parts[kNose]->SetPosition({4.0f, 24.0f});
    // The eyes are left out because Blink controls their colour.
    for (int i = 0; i < kPartCount; ++i)
        if (parts[i] && i != kEyeLeft && i != kEyeRight) parts[i]->color = 0xFFFFFFFFu;
}

// The element goes away when its fade ends, so the caller must drop its pointer, as RemoveLines
// and Close do.
void SpeechBox::FadeOutAndDelete(LkLevelElement* element) {
    if (!element) return;
    element->Add<LkFadeOutBehavior>(kElementFadeSpeed, 0.0f, true, false);
}

void SpeechBox::RemoveLines() {
    for (LkLevelElement*& line : lines) {
        FadeOutAndDelete(line);
        line = nullptr;
    }
}

void SpeechBox::Advance() {
    if (!active || !withButton || !game) return;
    // A click anywhere, or Space or Enter, turns the page.
    if (!game->Loop().LeftClicked() && !game->Loop().TakeKeyPress(kKeySpace) && !game->Loop().TakeKeyPress(kKeyEnter))
        return;
    // The click that turned the page may have hit the button too; it is used up here.
    if (button) button->ConsumeClicked();
    // Counted down before ShowPage, which picks the button's label from it: the last page has 1
    // left and reads "finished".
    --pagesLeft;
    if (pagesLeft <= 0) {
        Close();
        return;
    }
    ResetFace();
    RemoveLines();
    ShowPage();
}

void SpeechBox::FramePortrait(const char* panel, Vec2 offset, Vec2 size) {
    LkLevelElement* back = parts[kBack];
    // Needs a portrait, so Show comes first. One frame is made per showing, until Forget clears
    // it.
    if (!back || frame) return;
    frame = CreateSpriteElement(holder, {0.0f, 0.0f}, panel, -1.0f, true);
    if (!frame) return;
    frame->layer = kLayer - 1;  // behind the portrait's parts
    frame->SetParent(back, false);
    frame->SetPosition(offset);
    frame->SetScale(size);
    frame->Add<LkFadeInBehavior>(kElementFadeSpeed, 0.0f);
}

void SpeechBox::Close() {
    if (!active) return;
    // The lines and parts hang on the portrait: each fades out and goes on its own.
    RemoveLines();
    for (LkLevelElement* part : parts) FadeOutAndDelete(part);
    // The button's pictures and label are separate elements and are reached through its behavior,
    // so they are faded while that pointer is still held.
    if (buttonBehavior) {
        FadeOutAndDelete(buttonBehavior->HoverImage());
        FadeOutAndDelete(buttonBehavior->PressedImage());
        FadeOutAndDelete(buttonBehavior->Label());
    }
    FadeOutAndDelete(button);
    FadeOutAndDelete(frame);
    Forget();
}

// Touches no element, so it also works after the level has destroyed them. With active false,
// Update, Advance and Close return at once.
void SpeechBox::Forget() {
    for (LkLevelElement*& part : parts) part = nullptr;
    for (LkLevelElement*& line : lines) line = nullptr;
    button = nullptr;
    frame = nullptr;
    buttonBehavior = nullptr;
    active = false;
    pagesLeft = 0;
}
