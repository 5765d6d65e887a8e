// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkSprite.h"

#include "scene/LkImage.h"

const std::string& LkSprite::GetImageName() const {
    static const std::string none;
    return image ? image->GetName() : none;
}
