// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/NewPlayerDialog.h"

#include "app/KeyCodes.h"
#include "dialogs/PlayersDialog.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "game/ProfileStore.h"
#include "scene/FontCharacters.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Top right of the panel, clear of the title and the two game buttons.
constexpr Vec2 kCancelAt{190.0f, 92.0f};

// Gives null for a negative id, for a missing level and for an id the level does not find, so
// callers test the result each time instead of keeping a pointer.
LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
    return level && id >= 0 ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

bool NewPlayerDialog::IsNameCharacter(wchar_t character, bool first) {
    const auto c = static_cast<unsigned>(character);
    // The game's fonts draw every Latin-1 character; a name takes its letters (not × and ÷).
    const bool letter =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
    const bool digit = c >= '0' && c <= '9';
    // Spaces, hyphens and apostrophes join the parts of a name; none starts one.
    const bool joiner = c == ' ' || c == '-' || c == '\'';
    return letter || digit || (joiner && !first);
}

void NewPlayerDialog::Enter(const DialogArgument& argument) {
    name[0] = '\0';
    nameLength = 0;
    nameCharacters = 0;
    nameTextId = -1;
    cursorId = -1;
    cancelId = -1;

    LkScene* world = DialogWorld();
    if (LkLevelElement* title = CreateTextElement(world, {0.0f, 32.0f}, GetText("entername"), "guifont", true)) {
        title->layer = 1;
        AttachToPanel(title);
    }
    if (LkLevelElement* panel = world->FindLevelElement("interfaceback")) {
        if (LkLevelElement* text = CreateTextElement(world, {0.0f, 0.0f}, L"", "hobo14", true)) {
            text->textAlign = 0;
            text->layer = 1;
            text->color = 0xFFFFC880u;
            text->SetParent(panel, false);
            nameTextId = text->GetId();
            if (LkLevelElement* cursor = CreateSpriteElement(world, {0.0f, 0.0f}, "cursor", -1.0f, true)) {
                cursor->layer = 3;
                cursor->SetScale({0.5f, 1.3f});
                cursor->color = 0xFFFFFFFFu;
                cursor->SetParent(text, false);
                cursorId = cursor->GetId();
            }
        }
        static const char* const kDecorations[] = {"interfacemiddle", "mag1", "mag2", "mag3", "mag4", "mag5", "mag6",
            "mag7", "interfacebackleft", "interfacebackright", "btnTimed", "btnRelaxe"};
        for (const char* decoration : kDecorations)
            if (LkLevelElement* element = world->FindLevelElement(decoration)) element->SetParent(panel, true);
        if (CanCancel()) {
            // Made with a body, so that the button can be hit.
            if (LkLevelElement* cancel = CreateLevelElement(world, {0.0f, 0.0f}, "btnsmall01", -1.0f, true)) {
                cancel->layer = 2;
                cancel->SetParent(panel, false);
                cancel->SetPosition(kCancelAt);
                cancel->Add<LkButtonBehavior>(
                    "btnsmall02", "btnsmall03", "cancel", "hobo14", true, -3.0f, 20.0f, "guimouseover", "guiclick");
                cancelId = cancel->GetId();
            }
        }
    }

    focus.spaceIsText = true;
    focus.SetDefault("btnTimed");
    GuiDialog::Enter(argument);
    step = kStepOpen;
}

void NewPlayerDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        // The key and the character it carried are taken together, so a character never outlives its key.
        const int key = game->Loop().TakeLastKey();
        const wchar_t character = game->Loop().TakeLastChar();
        if (key == kKeyEnter) Choose(true);
        else if (key == kKeyEscape) {
            if (CanCancel()) Cancel();  // the very first player cannot be given up
        } else if (key != -1) TypeKey(key, character);
        WasClicked("editname", true);
        LkLevelElement* cancel = CancelButton();
        if (step != kStepOpen) {
            // Enter has chosen.
        } else if (ConsumeClick("btnTimed", true)) {
            Choose(true);
        } else if (ConsumeClick("btnRelaxe", true)) {
            Choose(false);
        } else if (cancel && cancel->ConsumeClicked()) {
            Cancel();
        }
    }
    CloseWhenGone();
}

LkLevelElement* NewPlayerDialog::CancelButton() const { return FindById(DialogWorld(), cancelId); }

bool NewPlayerDialog::CanCancel() const {
    const ProfileStore* profiles = game ? game->Profiles() : nullptr;
    return profiles && PlayerToReturnTo(*profiles) >= 0;
}

void NewPlayerDialog::Cancel() {
    ProfileStore* profiles = game ? game->Profiles() : nullptr;
    const int slot = profiles ? PlayerToReturnTo(*profiles) : -1;
    if (slot < 0 || step != kStepOpen) return;
    profiles->SelectPlayer(slot);
    resultCode = EventCode::kPlayerChanged;
    StartClosing();
}

int NewPlayerDialog::PlayerToReturnTo(const ProfileStore& profiles) const {
    const PlayersDialog* players =
        game ? dynamic_cast<const PlayersDialog*>(game->Dialog(DialogNumber::kPlayers)) : nullptr;
    const int before = players ? players->PlayerBeforeNew() : -1;
    if (before >= 0 && before < ProfileStore::kPlayerCount && !profiles.players[before].HasEmptyName()) return before;
    for (int slot = 0; slot < ProfileStore::kPlayerCount; ++slot)
        if (!profiles.players[slot].HasEmptyName()) return slot;
    return -1;
}

void NewPlayerDialog::TypeKey(int key, wchar_t character) {
    if (key == kKeyBackspace) {
        // The whole last letter goes, however many bytes it takes.
        if (nameLength > 0) {
            nameLength = static_cast<int>(
                Utf8PrefixLength(name, static_cast<size_t>(nameLength), static_cast<size_t>(nameLength - 1)));
            name[nameLength] = '\0';
            nameCharacters -= 1;
        }
    } else if (nameCharacters < kMaxNameLength &&
        (IsNameCharacter(character, nameLength == 0) || IsAccentedLetter(static_cast<char32_t>(character)))) {
        // Kept as typed: names are written as their owners write them ("Zoë", "Anne-Marie", "O'Neil").
        AppendToName(character);
    }
    ShowName();
}

void NewPlayerDialog::AppendToName(wchar_t character) {
    // Kept as UTF-8, as the profile stores it; a letter that would not fit whole is not taken.
    const std::string bytes = EncodeUtf8(std::wstring(1, character));
    if (static_cast<size_t>(nameLength) + bytes.size() > kMaxNameBytes) return;
    std::memcpy(name + nameLength, bytes.data(), bytes.size());
    nameLength += static_cast<int>(bytes.size());
    name[nameLength] = '\0';
    nameCharacters += 1;
}

void NewPlayerDialog::ShowName() {
    LkLevelElement* text = FindById(DialogWorld(), nameTextId);
    if (!text) return;
    text->SetTextNarrow(name);
    // The text is centred on its position, so half its width reaches its right end: a width of 80
    // puts the cursor at 40 + 10 = 50.
    if (LkLevelElement* cursor = FindById(DialogWorld(), cursorId))
        cursor->SetPosition({static_cast<float>(text->GetTextWidth()) / 2.0f + 10.0f, 0.0f});
}

void NewPlayerDialog::Choose(bool timed) {
    if (nameLength == 0) return;
    ProfileStore* profiles = game->Profiles();
    if (!profiles) return;
    const int slot = profiles->IsCurrentValid() ? profiles->currentPlayer : 0;
    profiles->SelectPlayer(slot, name);
    profiles->players[slot].timedMode = timed ? 1 : 0;
    resultCode = EventCode::kStartGame;
    StartClosing();
}
