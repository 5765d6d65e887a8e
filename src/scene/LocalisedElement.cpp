// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LocalisedElement.h"

#include "scene/LkLanguage.h"
#include "scene/LkScene.h"

std::string LocalisedElementName(const LkScene* scene, const char* name) {
    const std::string& language = CurrentLanguage();
    if (!scene || !name || language == kEnglish) return name ? name : "";
    std::string localised = std::string(name) + "_" + language;
    if (!scene->FindElement(localised)) return name;
    return localised;
}
