// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "support/BoardScreen.h"

#include "app/EngineGlobals.h"
#include "board/LkLayout.h"
#include "scene/LkBehavior.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"
#include "shell/GameApp.h"

#include <irrlicht.h>

#include <ctime>
#include <string>

bool BoardScreen::Load() {
    GameScene::Load();
    boardSetUp = false;
    // A scene file from another folder (a test scene): its folder is searched too, so the pictures it
    // names relatively are found.
    std::string file = settings.sceneFile;
    const size_t slash = file.rfind('/');
    // With "scenes/test/a.xml" the folder "scenes/test" is added to the search and "a.xml" is what
    // gets loaded. A name without a slash goes to the loader unchanged.
    if (slash != std::string::npos && gDevice) {
        gDevice->getFileSystem()->addFileArchive(file.substr(0, slash).c_str(), true, false, irr::io::EFAT_FOLDER);
        file = file.substr(slash + 1);
    }
    return LoadSceneFile(file.c_str(), 0);
}

void BoardScreen::Enter(const DialogArgument& /*argument*/) {
    LkLayout* board = Board();
    if (!board || !game) return;
    game->Loop().clearColor = 0xFF203040u;
    stats.Reset(static_cast<int64_t>(std::time(nullptr)));
    score = money = 0;
    lastEndFlag = -1;
    board->SetHost(this);
    if (settings.seeded) board->Rules().Random().Seed(settings.seed);
    else board->Rules().Random().UseCLibrary();
    boardSetUp = board->SetUpLayout(ScreenWorld(), game->Layouts(), settings.layout, settings.gameMode);
    autoPlayer = settings.autoplay && boardSetUp ? std::make_unique<AutoPlayer>(*board) : nullptr;
}

void BoardScreen::Update(float dtMs) {
    GameScene::Update(dtMs);
    ++frames;
    LkLayout* board = Board();
    if (!board || !boardSetUp) return;
    const bool rightDown = game->Loop().RightButtonDown();
    if (rightWasDown && !rightDown) board->CancelSelection();
    rightWasDown = rightDown;
    board->Update(dtMs);
    // The auto-player's input reaches the pieces in the next frame's message pump.
    if (autoPlayer) autoPlayer->Step();
}

PlayerRecord* BoardScreen::Player() { return game ? game->CurrentPlayer() : nullptr; }

LkLayout* BoardScreen::Board() const { return game ? game->Board() : nullptr; }

bool BoardScreen::BoardSettled() const {
    LkLayout* board = Board();
    if (!board || !boardSetUp) return false;
    if (board->Busy()) return true;  // an ended board moves no more
    if (!board->Stable()) return false;
    for (int c = 0; c < LkLayout::kColumns; ++c)
        for (int r = 0; r < LkLayout::kRows; ++r) {
            const LkPiece& piece = board->Piece(c, r);
            for (const LkLevelElement* element : {piece.picture, piece.backElement, piece.frontElement})
                if (element)
                    for (const auto& behavior : element->GetBehaviors())
                        if (behavior->GetKind() == kBehaviorFade) return false;
        }
    return true;
}
