// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Pictures held once. The engine keeps a copy of every texture's texels in its own memory beside the
// driver's, and offers no way to drop it. On OpenGL we therefore let the engine make each picture's
// texture from a 1 x 1 stand-in (so its copy is one texel) and upload the picture into that texture
// ourselves. The engine then knows the texture as 1 x 1: its real size is kept here, and the drawing
// layer asks TextureSize() instead of the texture. Only the drawing layer may draw such textures (the
// engine's own 2D drawing would scale them by the stand-in's size).

#include <irrlicht.h>

// The picture of `file` as a held-once texture named after the file (an existing one is shared); null
// when the driver is not OpenGL or the file cannot be decoded, so the caller loads it the engine's way.
irr::video::ITexture* LoadHeldTexture(irr::io::IReadFile& file);
// The same for a texture the engine made already (a font's): its texels move into a held-once texture
// that is returned; null (and the texture left alone) when that cannot be done.
irr::video::ITexture* HoldTexture(irr::video::ITexture* texture, const irr::io::path& name);
// The texture's size in texels: the real one for held-once textures.
irr::core::dimension2du TextureSize(const irr::video::ITexture* texture);
bool IsHeldTexture(const irr::video::ITexture* texture);
