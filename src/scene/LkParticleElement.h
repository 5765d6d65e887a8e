// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// A particle emitter description: which element each particle shows and how particles are made.

#include "scene/LkElement.h"
#include "scene/ParticleSettings.h"

#include <string>

class LkParticleElement : public LkElement {
public:
    static constexpr size_t kMaxSourceNameLength = 29;

    explicit LkParticleElement(const char* name = nullptr) : LkElement(name) { settings.emitterBox = {10.0f, 0.0f}; }
    int GetKind() const override { return kElementParticle; }

    // A name over 29 characters is stored cut, and GetSourceName returns the cut form.
    void SetSourceName(const std::string& sourceElement) { sourceName = sourceElement.substr(0, kMaxSourceNameLength); }
    const std::string& GetSourceName() const { return sourceName; }
    void SetSource(LkElement* element) { source = element; }
    LkElement* GetSource() const { return source; }
    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }

private:
    std::string sourceName;
    // Not deleted by this class.
    LkElement* source = nullptr;
    ParticleSettings settings;
};
