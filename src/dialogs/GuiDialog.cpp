// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/GuiDialog.h"

#include "app/PlatformContext.h"
#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "scene/LkElement.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"

// Gives dialogs their shared opening, frame update and closing, all acting on the dialog world's
// current level. Enter resets the clock and the result and starts the zoom and fade, so content
// must already be built to fade in with the rest; it leaves step to the derived dialog.
// StartClosing sends the elements away and changes step, after which CloseWhenGone, called every
// frame, posts resultCode through Close once the level is empty. The derived dialog has to set
// resultCode before that, or the empty code is posted.
void GuiDialog::Enter(const DialogArgument& /*argument*/) {
    if (gPlatformContext) gPlatformContext->RestoreCursor();
    elapsedMs = 0.0f;
    previousElapsedMs = 0.0f;
    finished = false;
    resultCode = EventCode{};  // no answer yet
    PlaySound("guimove", false, 0.4f);
    if (LkLevelElement* panel = DialogWorld()->FindLevelElement("interfaceback")) {
        panel->SetScale({1.5f, 1.5f});
        panel->Add<LkZoomToBehavior>(1.0f, 12.0f, 0);
    }
    FadeInElements();
}

void GuiDialog::Update(float dtMs) {
    GameScene::Update(dtMs);
    // IsMouseOver tests against this stored position, so it answers for the latest Update.
    const Vec2 mouse = DialogWorld()->GetMousePosition();
    mouseX = mouse.x;
    mouseY = mouse.y;
    // Notices run over a screen that keeps its keys.
    if (step != kStepClosing && game && game->OpenDialogMode() != kDialogNotice) focus.Update(game->Loop());
}

bool GuiDialog::IsMouseOver(const std::string& name) {
    LkLevelElement* element = DialogWorld()->FindLevelElement(name);
    return element && element->ContainsPoint({mouseX, mouseY});
}

bool GuiDialog::ConsumeClick(const std::string& name, bool /*playSound*/) { return DialogWorld()->ConsumeClick(name); }

// Needs a game. The screen is released before the code is posted, so the dialog no longer counts
// as open by then.
void GuiDialog::Close(EventCode code) {
    Finish();
    game->ReleaseScreen();
    game->PostEvent(code);
}

void GuiDialog::StartClosing() {
    FadeOutElements();
    PlaySound("guimove", false, 0.4f);
    if (LkLevelElement* panel = DialogWorld()->FindLevelElement("interfaceback"))
        panel->Add<LkZoomToBehavior>(1.5f, 5.0f, 0);
    if (LkLevelElement* particles = DialogWorld()->FindLevelElement("guiparticle")) particles->pendingDestroy = true;
    step = kStepClosing;
}

bool GuiDialog::AllGone() const {
    const LkLevel* level = DialogWorld()->GetCurrentLevel();
    // A missing level counts as gone, so closing cannot wait forever for it.
    return !level || level->Empty();
}

void GuiDialog::CloseWhenGone() {
    // The step test keeps a dialog whose level is empty for another reason from closing.
    if (step == kStepClosing && AllGone()) Close(resultCode);
}

void GuiDialog::FadeInElements() {
    LkLevel* level = DialogWorld()->GetCurrentLevel();
    if (!level) return;
    for (const auto& entry : *level)
        static_cast<LkLevelElement*>(entry.second.get())->Add<LkFadeInBehavior>(10.0f, 0.0f);
}

void GuiDialog::FadeOutElements() {
    LkLevel* level = DialogWorld()->GetCurrentLevel();
    if (!level) return;
    for (const auto& entry : *level) {
        auto* element = static_cast<LkLevelElement*>(entry.second.get());
        // An element without a picture runs no behavior, so it would never fade away and the dialog
        // would never close.
        if (!element->GetElement()) element->pendingDestroy = true;
        else element->Add<LkFadeOutBehavior>(8.0f, 0.0f, true, false);
    }
}

// Without a panel in the level the element simply stays unparented.
void GuiDialog::AttachToPanel(LkLevelElement* element) {
    if (!element) return;
    if (LkLevelElement* panel = DialogWorld()->FindLevelElement("interfaceback")) element->SetParent(panel, false);
}
