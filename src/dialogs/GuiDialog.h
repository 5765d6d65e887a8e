// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The base of every dialog: a level of "global.xml" in the dialog world, opened with a zoom and a fade
// of all its elements, closed with the reverse, and answering the screen with a result code once every
// element has faded away. Element look-ups search the dialog world.

#include "dialogs/DialogFocus.h"
#include "flow/GameScene.h"

class GuiDialog : public GameScene {
public:
    // The closing state: the dialog closes as soon as its elements are gone.
    static constexpr int kStepClosing = 4;
    static constexpr int kStepOpen = 2;

    explicit GuiDialog(GameContext* game) : GameScene(game) {}

    // The common opening: each dialog builds its content first, then calls this.
    void Enter(const DialogArgument& argument) override;
    // The timeline, then the mouse position in dialog-world coordinates.
    void Update(float dtMs) override;
    bool IsMouseOver(const std::string& name) override;
    bool ConsumeClick(const std::string& name, bool playSound) override;
    // Finishes, hands the screen back (no dialog open any more) and posts code to it.
    virtual void Close(EventCode code);
    // Fades every element out, each deleted at the end of its fade; step becomes kStepClosing.
    virtual void StartClosing();
    // The dialog's level holds no element any more.
    bool AllGone() const;

    // The keys' focus press on a control without a button behavior (check boxes).
    bool TakeFocusPress(const std::string& name) override { return focus.TakePress(name); }

    EventCode resultCode{};
    float mouseX = 0.0f, mouseY = 0.0f;
    // Reset by the game as the dialog opens; the dialog adds its check boxes and sliders in Enter.
    DialogFocus focus;

protected:
    // Every element of the dialog's level fades in from its own colour with alpha 0.
    void FadeInElements();
    // Every element fades out and is deleted; elements that show nothing cannot fade and go at once.
    void FadeOutElements();
    // Places an element made at run time on the panel, at its given position relative to the panel.
    void AttachToPanel(class LkLevelElement* element);
    // Ends the visit in step kStepClosing once every element is gone.
    void CloseWhenGone();
};
