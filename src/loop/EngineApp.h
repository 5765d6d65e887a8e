// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The engine level of the application: both scene worlds are advanced and drawn, global scene data and
// texts are loaded at start, mouse movement is sampled for the behaviors.

#include "app/DialogMode.h"
#include "loop/AppBase.h"

#include <string>

class EngineApp : public AppBase {
public:
    explicit EngineApp(GameHost* host);
    ~EngineApp() override;

    void AcquireResources() override;
    void ApplyCursorVisibility() override;
    void DrawFrame() override;
    void UpdateFrame() override;
    void Init() override;
    // The language the run starts in.
    static std::string StartLanguage();
    virtual void UpdateInput();
    void DescribeScreen(int& screen, int& dialogMode) const override;

    float mouseDeltaX = 0.0f, mouseDeltaY = 0.0f;  // 10 x the mouse movement since the previous frame
    int32_t previousMouseX = 0, previousMouseY = 0;
    int32_t dialogIndex = -1;          // the open dialog, -1 when none
    int32_t dialogMode = kDialogNone;  // a DialogMode
};
