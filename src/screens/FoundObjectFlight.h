// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A hidden object's exit once it is found: it spins and grows, a flash of stars goes with it, and both
// fly to the centre of the screen and fade away. Until then (and while input is blocked) it waits.

#include "scene/LkBehavior.h"

struct HiddenObject;

class FoundObjectFlight : public LkBehavior {
public:
    static constexpr int kKind = 1002;
    static constexpr int kFlightLayer = 5;

    explicit FoundObjectFlight(const HiddenObject* object) : object(object) {}
    int GetKind() const override { return kKind; }
    void DoUpdate(float dt) override;

private:
    void TakeOff();

    const HiddenObject* object;  // the screen's list record, which outlives the level
    bool flying = false;
};
