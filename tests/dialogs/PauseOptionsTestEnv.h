// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The pause menu and the options over a probe map, in their own fixture game folder (the shell
// fixtures with both dialog levels laid out) and again in the generated default data.

#include "dialogs/DialogTestEnv.h"

#include <filesystem>

class PauseOptionsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (onDefaultData || IsSkipped() || HasFatalFailure()) return;
        std::filesystem::copy(SERAVIN_FIXTURES "/pauseoptions", folder().path,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Whether a behavior of that kind runs on the element.
    static bool HasBehavior(LkLevelElement* element, int kind) {
        if (!element) return false;
        for (const auto& behavior : element->GetBehaviors())
            if (behavior->GetKind() == kind) return true;
        return false;
    }
    // The child of `parent` that shows this text, or null.
    static LkLevelElement* ChildWithText(LkLevelElement* parent, const std::wstring& text) {
        if (!parent) return nullptr;
        for (LkLevelElement* child : parent->GetChildren())
            if (child->GetText() && text == child->GetText()) return child;
        return nullptr;
    }
};
