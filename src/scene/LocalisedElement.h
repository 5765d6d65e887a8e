// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Pictures with words (banners, the title logo) come in one element per language: <name>_<language>
// beside the English <name>.

#include <string>

class LkScene;

// "<name>_<language>" for the language in use when `scene` holds that element, otherwise `name`.
std::string LocalisedElementName(const LkScene* scene, const char* name);
