// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "dialogs/VolumeSlider.h"

#include "dialogs/PanelDecorations.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkScene.h"

#include <algorithm>

namespace {

// Must stay twice kHalfTrack: KnobX and VolumeAt use both to convert between percent and position.
constexpr int kTrackLength = 94;
constexpr int kLabelLayer = 1;
constexpr int kAlignLeft = 1;

}  // namespace

// Expects 0 to 100 and does not clamp. The division drops fractions: volume 33 gives 3102 / 100 =
// 31, so x = -16, and VolumeAt(-16) reads back 32.
int VolumeSlider::KnobX(int volume) { return volume * kTrackLength / 100 - static_cast<int>(kHalfTrack); }

// Counts whole units from the left end: x = 10.6 gives 57 units, and 5700 / 94 is 60 percent.
int VolumeSlider::VolumeAt(float knobX) {
    const float x = std::clamp(knobX, -kHalfTrack, kHalfTrack);
    const int steps = std::max(static_cast<int>(x + kHalfTrack), 0);
    return std::min(steps * 100 / kTrackLength, 100);
}

// Keeps the name pointers without copying the text, so the strings must outlive the slider.
void VolumeSlider::Build(LkScene* scene, const char* bar, const char* knob, const char* labelCode) {
    world = scene;
    barName = bar;
    knobName = knob;
    LkLevelElement* barElement = world ? world->FindLevelElement(barName) : nullptr;
    if (!barElement) return;
    if (LkLevelElement* label = CreateTextElement(world, {-150.0f, -2.0f}, GetText(labelCode), "hobo14", true)) {
        label->textAlign = kAlignLeft;
        label->layer = kLabelLayer;
        label->SetParent(barElement, false);
    }
    HangOn(world->FindLevelElement(knobName), barElement, {0.0f, -2.0f});
}

void VolumeSlider::Show(int volume) {
    LkLevelElement* knob = world ? world->FindLevelElement(knobName) : nullptr;
    if (knob) knob->SetPosition({static_cast<float>(KnobX(volume)), knob->GetPosition().y});
}

// With the bar at 400 and a scale of 0.5, a mouse at 410 is 20 in the bar's frame, which is volume
// 71. The knob stays at 20 and does not snap to KnobX(71) = 19.
int VolumeSlider::DragTo(float mouseX) {
    LkLevelElement* bar = world ? world->FindLevelElement(barName) : nullptr;
    LkLevelElement* knob = world ? world->FindLevelElement(knobName) : nullptr;
    if (!bar || !knob) return -1;
    // The knob stands in the bar's frame, which the panel's zoom scales.
    const float scale = bar->GetWorldScale().x;
    // A bar scaled to zero cannot be divided by; the knob then goes to the centre, volume 50.
    const float local = scale != 0.0f ? (mouseX - bar->GetWorldPosition().x) / scale : 0.0f;
    const float x = std::clamp(local, -kHalfTrack, kHalfTrack);
    knob->SetPosition({x, knob->GetPosition().y});
    return VolumeAt(x);
}
