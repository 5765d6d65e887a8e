// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A picture file of a scene, registered with the image manager under the image's name.

#include "scene/LkObjectMap.h"
#include "scene/ManagedObject.h"

#include <string>

class LkImage : public CManagedObjectBase {
public:
    static constexpr size_t kMaxFileNameLength = 79;

    explicit LkImage(const char* name = nullptr) : CManagedObjectBase(name) {}
    const char* GetTypeName() const override { return "LkImage"; }

    // Cut to 79 characters, backslashes stored as forward slashes.
    void SetFileName(const std::string& path);
    const std::string& GetFileName() const { return fileName; }
    void SetColorKey(int key) { colorKey = key; }
    int GetColorKey() const { return colorKey; }
    void SetLanguageDependent(bool on) { languageDependent = on; }
    bool IsLanguageDependent() const { return languageDependent; }

private:
    std::string fileName;
    int colorKey = -1;  // -1: none
    bool languageDependent = false;
};

// The image registry of a scene: clearing it also releases every texture from the image manager.
class LkImageRegistry : public LkObjectMap {
public:
    ~LkImageRegistry() override;
    void Clear() override;
};
