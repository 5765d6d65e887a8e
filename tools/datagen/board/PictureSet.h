// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The board's pictures by name, kept after drawing so the same pictures can fill the atlas and the
// board preview.

#include "common/Picture.h"

#include <map>
#include <string>

class Atlas;

class PictureSet {
public:
    void Add(const std::string& name, Picture&& picture) {
        pictures.erase(name);
        pictures.emplace(name, std::move(picture));
    }
    bool Has(const std::string& name) const { return pictures.count(name) != 0; }
    const Picture& Get(const std::string& name) const { return pictures.at(name); }
    const std::map<std::string, Picture>& All() const { return pictures; }

    // Copies every picture into `atlas` under its name.
    void CopyInto(Atlas& atlas) const;

private:
    std::map<std::string, Picture> pictures;
};
