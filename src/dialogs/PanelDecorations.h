// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Hanging elements on a dialog's panel ("interfaceback") and on each other: file elements attached to
// the panel where they stand, an element put on another one, and the lantern with its glow and the
// fireflies drifting around it.

#include "scene/Vec2.h"

#include <initializer_list>

class LkLevelElement;
class LkScene;

// Attaches each named element of the dialog world's current level to "interfaceback", keeping its
// place on screen. Missing elements, or a missing panel, are skipped.
void AttachToPanelKeepingPlace(LkScene* world, std::initializer_list<const char*> names);
// Puts the element on `parent` at `at` (relative to it), taking it off the parent it hung on before.
void HangOn(LkLevelElement* element, LkLevelElement* parent, Vec2 at);
// When "lenterne" exists: "lenternelight" and "guiparticle" are put on it and follow it; the particles
// drift on a slow loop around it.
void HangLantern(LkScene* world);
