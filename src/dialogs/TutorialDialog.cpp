// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/TutorialDialog.h"

#include "app/KeyCodes.h"
#include "app/PlatformContext.h"
#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/PlayerRecord.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

#include <string>

namespace {

// The text lines of each tutorial: language codes <prefix>-1 to <prefix>-<count>, left-aligned at x.
struct TutorialText {
    // Compared with the bit Enter receives; AddLines writes the rows whose bit is equal to it.
    TutorialBit bit;
    const char* prefix;
    // Lines in use, at most the 5 that y has room for; a row with 4 lines leaves y[4] at zero, and
    // it is not read.
    int count;
    float x;
    float y[5];
};

// A bit without a row here gets no text lines. A new row needs language codes numbered from 1 up
// to its count.
const TutorialText kTexts[] = {
    {TutorialBit::kMatches, "tutomatch3", 5, -90.0f, {75.0f, 50.0f, 25.0f, 0.0f, -25.0f}},
    {TutorialBit::kHiddenObjects, "tutohidden", 5, -120.0f, {71.0f, 46.0f, 21.0f, -4.0f, -29.0f}},
    {TutorialBit::kSpecialPieces, "tutobonus", 4, -90.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kCoins, "tutopiece", 4, -130.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kCages, "tutocage", 4, -140.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kPuzzle, "tutopuzzle", 4, -140.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kDig, "tutodeterreobj", 4, -140.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kMoveCount, "tutocount", 4, -140.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
    {TutorialBit::kEarth, "tutoearth", 4, -90.0f, {75.0f, 50.0f, 25.0f, 0.0f}},
};

// Resolves a stored id afresh for each use, so an element the level has meanwhile deleted comes
// back as null instead of a dangling pointer. A negative id means that no element was created.
LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world && id >= 0 ? world->GetCurrentLevel() : nullptr;
    return level ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

void TutorialDialog::Enter(const DialogArgument& argument) {
    // The number comes from GameScene::Update. An argument of another kind yields 0 here.
    const auto bit = static_cast<TutorialBit>(argument.Number());
    if (gPlatformContext) gPlatformContext->RestoreCursor();
    elapsedMs = 0.0f;
    previousElapsedMs = 0.0f;
    finished = false;
    resultCode = EventCode{};  // no answer yet
    checkedId = -1;
    // The dialog object outlives a visit, so ids left from the previous popup must not be looked
    // up in this one.
    for (int& id : spellIds) id = -1;

    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 100.0f}, GetText("tutorial"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    // Update asks for both controls by these same names, so a renamed element has to change in
    // both places.
    focus.AddControl("showhint", DialogFocus::Kind::kCheckBox);
    focus.SetDefault("btnok");
    if (LkLevelElement* box = world->FindLevelElement("showhint")) {
        if (LkLevelElement* label = CreateTextElement(world, {25.0f, 0.0f}, GetText("dontshowhint"), "hobo14", true)) {
            label->textAlign = 1;
            label->layer = 1;
            label->SetParent(box, false);
            // Set again once the box is the parent, so (25, 0) holds whatever attaching did to the
            // position.
            label->SetPosition({25.0f, 0.0f});
        }
        if (LkLevelElement* checked = CreateSpriteElement(world, {0.0f, 0.0f}, "checked", -1.0f, true)) {
            checked->layer = 2;
            checked->SetParent(box, false);
            checked->SetPosition({0.0f, 0.0f});
            // Update shows or hides the tick through this id. If the sprite could not be created
            // the id stays -1 and the popup works without a tick.
            checkedId = checked->GetId();
        }
    }
    AddLines(bit);
    AddIllustration(bit);

    PlaySound("tuto", false, 0.5f);
    FadeInElements();
    // Update reads the check box, OK and Escape in this step only.
    step = kStepOpen;
    game->PostEvent(EventCode::kDialogOpened);
}

// Writes the lines of the matching row. For kCoins these are "tutopiece-1" to "tutopiece-4" at x =
// -130, going down from y = 75 to 0.
void TutorialDialog::AddLines(TutorialBit bit) {
    for (const TutorialText& text : kTexts) {
        if (text.bit != bit) continue;
        for (int i = 0; i < text.count; ++i) {
            const std::string code = std::string(text.prefix) + "-" + std::to_string(i + 1);
            LkLevelElement* line =
                CreateTextElement(DialogWorld(), {text.x, text.y[i]}, GetText(code.c_str()), "tutofontbig", true);
            // A line that could not be created is left out; the others keep their places, since
            // each has its own y.
            if (!line) continue;
            line->textAlign = 1;
            line->layer = 1;
            AttachToPanel(line);
        }
    }
}

// Creates one picture on the panel at layer 1, or returns null when the sprite cannot be created,
// so callers test the result before adding a behavior. Rotation is in radians.
LkLevelElement* TutorialDialog::AddPicture(const char* name, float x, float y, float scale, float rotation) {
    LkLevelElement* picture = CreateSpriteElement(DialogWorld(), {x, y}, name, -1.0f, true);
    if (!picture) return nullptr;
    picture->layer = 1;
    AttachToPanel(picture);
    picture->SetScale({scale, scale});
    picture->SetRotation(rotation);
    return picture;
}

// Relies on Enter having reset spellIds first, because only the kSpecialPieces case fills them. A
// bit without a case adds no picture.
void TutorialDialog::AddIllustration(TutorialBit bit) {
    switch (bit) {
    case TutorialBit::kMatches: {
        AddPicture("tutotile", -150.0f, 40.0f, 0.8f, 0.0f);
        // Two arrows swing left and right against each other over the tile.
        if (LkLevelElement* arrow = AddPicture("tutoarrow1", -150.0f, 55.0f, 1.0f, -kPi / 2.0f)) {
            arrow->layer = 2;
            // The last arguments of the two arrows, -kPi / 2 and kPi / 2, lie half a turn apart,
            // which makes their swings opposite. Changing one alone would break the mirror effect.
            arrow->Add<LkCosinusXBehavior>(10.0f, 100.0f, -kPi / 2.0f);
        }
        if (LkLevelElement* arrow = AddPicture("tutoarrow2", -150.0f, 25.0f, 1.0f, kPi / 2.0f)) {
            arrow->layer = 2;
            arrow->Add<LkCosinusXBehavior>(10.0f, 100.0f, kPi / 2.0f);
        }
        break;
    }
    case TutorialBit::kHiddenObjects:
        // The picture sways as if searched through.
        if (LkLevelElement* picture = AddPicture("tutohidden", -165.0f, 40.0f, 0.8f, 0.0f))
            picture->Add<LkCosinusXBehavior>(8.0f, 250.0f, 0.0f);
        break;
    case TutorialBit::kSpecialPieces:
        // All four pictures stand on the same spot, with rotations of 0, 90, 180 and 270 degrees,
        // so no more than one may be visible at a time.
        for (int i = 0; i < kSpellCount; ++i) {
            const std::string name = "tutospell" + std::to_string(i + 1);
            if (LkLevelElement* spell = AddPicture(name.c_str(), -150.0f, 25.0f, 1.0f, kPi / 2.0f * i))
                spellIds[i] = spell->GetId();
        }
        // Picks the picture for time 0 at once, so the four do not lie on top of each other until
        // the first Update.
        TurnSpells();
        break;
    case TutorialBit::kCoins:
        // The coins bob as if about to be picked up.
        if (LkLevelElement* picture = AddPicture("tutomoney", -160.0f, 25.0f, 0.9f, 0.0f))
            picture->Add<LkSinusYBehavior>(6.0f, 150.0f, 0.0f);
        break;
    case TutorialBit::kCages:
    case TutorialBit::kPuzzle:
    case TutorialBit::kDig: AddPicture("achievechallenge", -180.0f, 25.0f, 1.0f, 0.0f); break;
    case TutorialBit::kMoveCount: AddPicture("achievechallenge", -180.0f, 40.0f, 1.0f, 0.0f); break;
    case TutorialBit::kEarth: AddPicture("tutoearth", -150.0f, 25.0f, 1.0f, 0.0f); break;
    default: break;
    }
}

// The four spell pictures show one after the other, each turned a quarter further.
void TutorialDialog::TurnSpells() {
    // Whole periods passed, wrapped to the picture count: at 1700 ms 1700 / 500 gives 3, the
    // fourth picture; at 2000 ms 4 % 4 gives 0 and the round starts again.
    const int shown = static_cast<int>(elapsedMs / kSpellShowMs) % kSpellCount;
    // In tutorials without spells the ids are all -1, so nothing is found and the loop changes
    // nothing.
    for (int i = 0; i < kSpellCount; ++i)
        if (LkLevelElement* spell = FindById(DialogWorld(), spellIds[i])) spell->visible = i == shown;
}

void TutorialDialog::Update(float dtMs) {
    // Comes first because TurnSpells reads elapsedMs, which the base update carries forward.
    GuiDialog::Update(dtMs);
    TurnSpells();
    if (step == kStepOpen) {
        PlayerRecord* player = game->CurrentPlayer();
        // The tick follows the player's setting every frame instead of being switched by the
        // click, so a change made below shows on the next frame. Without a player it stays hidden.
        if (LkLevelElement* checked = FindById(DialogWorld(), checkedId))
            checked->visible = player && player->showTutorials;
        // WasClicked is asked before the player is tested, so the press is used up even without a
        // player. Once the setting is 0, ScheduleTutorial queues no further popups for this
        // player.
        if (WasClicked("showhint", true) && player) player->showTutorials = player->showTutorials ? 0 : 1;
        if (ConsumeClick("btnok", true) || game->Loop().ConsumeKey(kKeyEscape) ||
            game->Loop().TakeKeyPress(kKeyEscape)) {
            resultCode = EventCode::kResume;
            StartClosing();
        }
    }
    // Runs in every step, because the fade-out goes on after the frame in which the player
    // answered.
    CloseWhenGone();
}
