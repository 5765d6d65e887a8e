// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkSoundBehavior.h"

#include "app/SoundOps.h"

void LkSoundBehavior::DoUpdate(float) {
    PlaySound(soundName, false, 0.5f);
    End();
}
