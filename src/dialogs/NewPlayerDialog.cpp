// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/NewPlayerDialog.h"

#include "app/KeyCodes.h"
#include "game/GameApp.h"
#include "game/ProfileStore.h"
#include "scene/FontCharacters.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "screens/EventCodes.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

LkLevelElement* FindById(LkScene* world, int id) {
    LkLevel* level = world ? world->GetCurrentLevel() : nullptr;
    return level && id >= 0 ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
}

}  // namespace

void NewPlayerDialog::Enter(intptr_t argument) {
    name[0] = '\0';
    nameLength = 0;
    nameCharacters = 0;
    nameTextId = -1;
    cursorId = -1;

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
                                                   "mag7", "interfacebackleft", "interfacebackright", "btnTimed",
                                                   "btnRelaxe"};
        for (const char* decoration : kDecorations)
            if (LkLevelElement* element = world->FindLevelElement(decoration)) element->SetParent(panel, true);
    }

    GuiDialog::Enter(argument);
    step = kStepOpen;
}

void NewPlayerDialog::Update(float dtMs) {
    GuiDialog::Update(dtMs);
    if (step == kStepOpen) {
        // The key and the character it carried are taken together, so a character never outlives its key.
        const int key = game->TakeLastKey();
        const wchar_t character = game->TakeLastChar();
        if (key != -1) TypeKey(key, character);
        WasClicked("editname", true);
        if (ConsumeClick("btnTimed", true)) Choose(true);
        else if (ConsumeClick("btnRelaxe", true)) Choose(false);
    }
    CloseWhenGone();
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
    } else if (nameCharacters < kMaxNameLength && character >= 0 && character < 128) {
        int c = static_cast<int>(character);
        // A name starts with a capital; the rest is written in small letters.
        if (std::isalpha(c)) c = nameLength == 0 ? std::toupper(c) : std::tolower(c);
        if (std::isalnum(c) || c == ' ') AppendToName(static_cast<wchar_t>(c));
    } else if (nameCharacters < kMaxNameLength && IsAccentedLetter(static_cast<char32_t>(character))) {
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
    resultCode = kEventStartGame;
    StartClosing();
}
