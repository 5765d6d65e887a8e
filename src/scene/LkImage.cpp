// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/LkImage.h"

#include "app/ImageManager.h"

void LkImage::SetFileName(const std::string& path) {
    fileName = path.substr(0, kMaxFileNameLength);
    for (char& c : fileName)
        if (c == '\\') c = '/';
}

LkImageRegistry::~LkImageRegistry() { LkImageRegistry::Clear(); }

void LkImageRegistry::Clear() {
    if (gImageManager)
        for (const auto& entry : *this) gImageManager->RemoveImage(entry.second->GetName());
    LkObjectMap::Clear();
}
