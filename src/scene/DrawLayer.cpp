// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/DrawLayer.h"

#include "app/EngineGlobals.h"
#include "app/GlScissor.h"
#include "app/HeldTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace irr;

namespace {

bool IsSoftwareFallback(video::IVideoDriver* driver) { return driver->getDriverType() == video::EDT_BURNINGSVIDEO; }

// Burning's cannot fade by vertex alpha; below this a quad is left out instead.
constexpr u32 kSoftwareAlphaCutoff = 128;

// Frames in a row in which the still picture may be remade in places before it is given up: a quad
// among the still ones that changes every frame would be drawn twice in every frame.
constexpr int kStillChurnFrames = 4;

// A quad's corner in whole pixels for the changed-region bounds. A huge zoom or a far position gives
// corners beyond any window, and beyond an int: they are held far outside instead.
s32 PixelBound(f32 value) {
    constexpr f32 kFar = 1.0e8f;
    if (!(value > -kFar)) return static_cast<s32>(-kFar);  // NaN too
    if (value > kFar) return static_cast<s32>(kFar);
    return static_cast<s32>(value);
}

}  // namespace

DrawLayer& DrawLayer::Get() {
    static DrawLayer layer;
    return layer;
}

DrawLayer::DrawLayer() : vertices(kMaxQuads * 4), indices(kMaxQuads * 6) {
    for (int q = 0; q < kMaxQuads; ++q) {
        const u16 base = static_cast<u16>(q * 4);
        u16* index = &indices[q * 6];
        index[0] = base;
        index[1] = base + 1;
        index[2] = base + 2;
        index[3] = base;
        index[4] = base + 2;
        index[5] = base + 3;
    }
    material.Lighting = false;
    material.BackfaceCulling = false;  // mirrored quads reverse their winding
    // An identity texture matrix of our own: the OpenGL driver's copy of the material then keeps its
    // matrix from one setMaterial to the next instead of making and dropping one in every call.
    for (video::SMaterialLayer& layer : material.TextureLayer) layer.getTextureMatrix();
    material.ZWriteEnable = false;
    material.ZBuffer = video::ECFN_LESSEQUAL;  // Burning's blend shaders draw nothing with NEVER / ALWAYS
    material.UseMipMaps = false;
    material.TextureLayer[0].TextureWrapU = video::ETC_CLAMP_TO_EDGE;
    material.TextureLayer[0].TextureWrapV = video::ETC_CLAMP_TO_EDGE;
    material.TextureLayer[0].TrilinearFilter = false;
    material.TextureLayer[0].AnisotropicFilter = 0;
}

DrawLayer::~DrawLayer() {
    // The process is ending and the driver may be gone: a texture still held is left alone rather than
    // deleted without its driver.
}

void DrawLayer::BeginFrame(bool record) {
    DropPending();
    DropRecorded();
    pendingFirst = 0;
    recording = record;
    frameKey = kKeySeed;
    coversScreen = false;
    stats = FrameStats();
    stillEnd = -1;
    stillUsed = 0;
    stillWork = StillWork::kNone;
    stillKeep = 255;
    if (gDriver) ApplyProjection(gDriver);
}

void DrawLayer::SetShownArea(const core::recti& area) {
    shownArea = area.getWidth() > 0 && area.getHeight() > 0 ? area : core::recti(0, 0, 1 << 20, 1 << 20);
}

void DrawLayer::SetComposeStill(bool on) {
    composeStill = on;
    still.Forget();
    stillSame.fill(0);
    stillChurn = 0;
}

void DrawLayer::MarkStillEnd() {
    if (recording && stillEnd < 0) stillEnd = pendingFirst + pendingQuads;
}

void DrawLayer::PrepareStill(video::SColor clearColour) {
    Flush();
    stillUsed = 0;
    stillWork = StillWork::kNone;
    video::IVideoDriver* driver = gDriver;
    if (!recording || !composeStill || !driver) return;
    const int limit = stillEnd < 0 ? 0 : std::min(stillEnd, pendingFirst);
    // The leading quads, of those that may be composed, unchanged since the frame on screen.
    int same = 0;
    if (shownKnown) {
        const int most = std::min(limit, static_cast<int>(shownQuads.size()));
        while (same < most && frameQuads[same].key == shownQuads[same].key) ++same;
    }
    // Of the last frames, the leading quads unchanged in all of them.
    stillSame[stillSameNext] = same;
    stillSameNext = (stillSameNext + 1) % kStillSettleFrames;
    int settled = same;
    for (int frames : stillSame) settled = std::min(settled, frames);
    if (!still.Ready(driver)) return;
    if (still.quads > limit) still.Forget();
    stillClear = clearColour;
    if (still.quads > 0) {
        const core::dimension2du size = driver->getScreenSize();
        stillRegion.Reset(static_cast<int>(size.Width), static_cast<int>(size.Height));
        int changed = 0;
        for (int q = 0; q < still.quads; ++q) {
            if (frameQuads[q].key == still.keys[q]) continue;
            ++changed;
            stillRegion.Add(still.bounds[q]);
            stillRegion.Add(frameQuads[q].bounds);
        }
        if (changed == 0) {
            stillChurn = 0;
            stillUsed = still.quads;
        } else if (++stillChurn <= kStillChurnFrames) {
            // A tile changed: the picture is made again where its quads were and are.
            stillWork = StillWork::kRepair;
            stillUsed = still.quads;
        } else {
            still.Forget();
            stillChurn = 0;
        }
    }
    if (settled > still.quads) {
        stillWork = StillWork::kCompose;
        stillUsed = settled;
        stillChurn = 0;
    }
}

void DrawLayer::KeepStill() {
    still.quads = stillUsed;
    still.keys.resize(static_cast<size_t>(stillUsed));
    still.bounds.resize(static_cast<size_t>(stillUsed));
    for (int q = 0; q < stillUsed; ++q) {
        still.keys[q] = frameQuads[q].key;
        still.bounds[q] = frameQuads[q].bounds;
    }
    stats.stillMade += stillUsed;
}

// Releases the open batch's grab and forgets its quads. Their vertices stay in the array and are
// overwritten by the next ones.
void DrawLayer::DropPending() {
    if (openBatch.texture) openBatch.texture->drop();
    openBatch = BatchState();
    batchDriver = nullptr;
    pendingQuads = 0;
}

void DrawLayer::DropRecorded() {
    // The texture is never null here: AddQuad turns a null texture away before a batch is started.
    for (RecordedBatch& batch : recorded) batch.state.texture->drop();
    recorded.clear();
}

void DrawLayer::ApplyProjection(video::IVideoDriver* driver) {
    const core::dimension2du size = driver->getScreenSize();
    if (size != projectionSize) {
        projectionSize = size;
        // Vertex positions become window pixels, y down, z = 0.
        projection.buildProjectionMatrixOrthoLH(
            static_cast<f32>(size.Width), -static_cast<f32>(size.Height), -1.0f, 1.0f);
        projection.setTranslation(core::vector3df(-1.0f, 1.0f, 0.0f));
    }
    driver->setTransform(video::ETS_PROJECTION, projection);
    driver->setTransform(video::ETS_VIEW, core::IdentityMatrix);
    driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
}

void DrawLayer::SetUpMaterial(video::IVideoDriver* driver, const BatchState& state, bool smooth) {
    material.setTexture(0, state.texture);
    material.TextureLayer[0].BilinearFilter = smooth;
    if (IsSoftwareFallback(driver)) {
        material.ZBuffer = video::ECFN_LESSEQUAL;  // its blend shaders draw nothing without the test
        if (state.additive) {
            material.MaterialType = video::EMT_ONETEXTURE_BLEND;
            material.MaterialTypeParam = video::pack_textureBlendFunc(
                video::EBF_SRC_ALPHA, video::EBF_ONE, video::EMFN_MODULATE_1X, video::EAS_TEXTURE);
        } else {
            material.MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
            material.MaterialTypeParam = 0.0f;
        }
        return;
    }
    material.ZBuffer = video::ECFN_NEVER;  // no depth test: nothing uses depth, and it is never cleared
    if (state.opaque) {
        // Blending an opaque texel at alpha 1 gives the texel: skip the blending.
        material.MaterialType = video::EMT_SOLID;
        material.MaterialTypeParam = 0.0f;
        return;
    }
    const u32 alphaSource = video::EAS_VERTEX_COLOR | (state.useTextureAlpha ? video::EAS_TEXTURE : 0);
    material.MaterialType = video::EMT_ONETEXTURE_BLEND;
    material.MaterialTypeParam = video::pack_textureBlendFunc(video::EBF_SRC_ALPHA,
        state.additive ? video::EBF_ONE : video::EBF_ONE_MINUS_SRC_ALPHA, video::EMFN_MODULATE_1X, alphaSource);
}

void DrawLayer::StartBatch(const BatchState& state) {
    openBatch = state;
    openBatch.texture->grab();  // a texture released while its quads wait must still be drawable
    // Flush compares this with the current driver, so that quads are not drawn on a driver other
    // than the one they were collected for.
    batchDriver = gDriver;
}

void DrawLayer::DrawBatch(video::IVideoDriver* driver, const BatchState& state, bool smooth, int firstQuad, int quads) {
    SetUpMaterial(driver, state, smooth);
    driver->setMaterial(material);
    ++stats.materialSets;
    DrawQuadRange(driver, firstQuad, quads);
}

void DrawLayer::DrawQuadRange(video::IVideoDriver* driver, int firstQuad, int quads) {
    driver->drawVertexPrimitiveList(&vertices[static_cast<size_t>(firstQuad) * 4], static_cast<u32>(quads * 4),
        indices.data(), static_cast<u32>(quads * 2), video::EVT_STANDARD, scene::EPT_TRIANGLES, video::EIT_16BIT);
    ++stats.drawCalls;
}

void DrawLayer::Flush() {
    if (pendingQuads == 0) return;
    video::IVideoDriver* driver = gDriver;
    if (!driver || driver != batchDriver) {
        DropPending();
        return;
    }
    if (recording) {
        // Kept for Submit: the batch keeps its grab on the texture.
        RecordedBatch batch;
        batch.state = openBatch;
        batch.smoothFiltering = smoothFiltering;
        batch.firstQuad = pendingFirst;
        batch.quads = pendingQuads;
        Mix(smoothFiltering ? 1 : 2);
        for (int q = pendingFirst; q < pendingFirst + pendingQuads; ++q) {
            MixInto(frameQuads[q].key, smoothFiltering ? 1 : 2);
            if (q == pendingFirst) {
                batch.bounds = frameQuads[q].bounds;
            } else {
                batch.bounds.addInternalPoint(frameQuads[q].bounds.UpperLeftCorner);
                batch.bounds.addInternalPoint(frameQuads[q].bounds.LowerRightCorner);
            }
        }
        recorded.push_back(batch);
        pendingFirst += pendingQuads;
        openBatch = BatchState();
        batchDriver = nullptr;
        pendingQuads = 0;
        return;
    }
    ApplyProjection(driver);
    DrawBatch(driver, openBatch, smoothFiltering, pendingFirst, pendingQuads);
    DropPending();
}

void DrawLayer::Submit() {
    Flush();
    recording = false;
    video::IVideoDriver* driver = gDriver;
    if (driver && !recorded.empty()) {
        ApplyProjection(driver);
        if (stillWork != StillWork::kNone) {
            // Composed in a whole frame: the still quads drawn as they are, the window copied.
            if (!coversScreen) ClearWindow(driver, stillClear);
            DrawBatches(driver, 0, stillUsed);
            // A repair copies only where the still quads changed: a copy of the whole window costs
            // about as much as drawing a layer.
            if (stillWork == StillWork::kRepair) {
                for (int r = 0; r < stillRegion.Count(); ++r) still.CopyFromWindow(stillRegion.Rects()[r]);
            } else {
                const core::dimension2du size = driver->getScreenSize();
                still.CopyFromWindow(core::recti(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height)));
            }
            KeepStill();
            // A darkened frame leaves the still quads as they are (they are copied): the copy is darkened.
            if (stillKeep < 255) still.Draw(stillKeep, shownArea);
        } else if (stillUsed > 0) {
            still.Draw(stillKeep, shownArea);
        }
        DrawBatches(driver, stillUsed, pendingFirst);
    }
    KeepAsShown();
    DropRecorded();
    pendingFirst = 0;
}

void DrawLayer::DrawBatches(video::IVideoDriver* driver, int fromQuad, int endQuad) {
    for (const RecordedBatch& batch : recorded) {
        const int from = std::max(batch.firstQuad, fromQuad);
        const int end = std::min(batch.firstQuad + batch.quads, endQuad);
        if (from < end) DrawBatch(driver, batch.state, batch.smoothFiltering, from, end - from);
    }
}

void DrawLayer::ClearWindow(video::IVideoDriver* driver, video::SColor colour) {
    const core::dimension2du size = driver->getScreenSize();
    BeginScissor(driver, core::recti(0, 0, static_cast<s32>(size.Width), static_cast<s32>(size.Height)));
    ClearScissor(driver, colour);
    EndScissor(driver);
}

void DrawLayer::KeepAsShown() {
    shownQuads.assign(frameQuads.begin(), frameQuads.begin() + pendingFirst);
    shownKnown = true;
}

bool DrawLayer::FindChanges(ChangedRegion& region) {
    Flush();
    if (!recording || !shownKnown) return false;
    const int now = pendingFirst;
    const int before = static_cast<int>(shownQuads.size());
    // The quads that stayed the same at the start and at the end of the list; everything between,
    // old and new, changed (a quad that moved, appeared, went or changed colour).
    int head = 0;
    while (head < now && head < before && frameQuads[head].key == shownQuads[head].key) ++head;
    int tail = 0;
    while (tail < now - head && tail < before - head &&
        frameQuads[now - 1 - tail].key == shownQuads[before - 1 - tail].key)
        ++tail;
    // Where the still picture is repaired, everything over it is drawn again.
    if (stillWork == StillWork::kRepair)
        for (int r = 0; r < stillRegion.Count(); ++r) region.Add(stillRegion.Rects()[r]);
    if (now == before) {
        // The same number of quads: a pixel that none of the differing ones touches, old or new, is
        // covered by the same quads in the same order as before. A wave of pieces changing frame across
        // the board stays a few cells instead of everything drawn between its first and last cell.
        for (int q = head; q < now - tail; ++q) {
            if (frameQuads[q].key == shownQuads[q].key) continue;
            region.Add(shownQuads[q].bounds);
            region.Add(frameQuads[q].bounds);
        }
        return true;
    }
    for (int q = head; q < before - tail; ++q) region.Add(shownQuads[q].bounds);
    for (int q = head; q < now - tail; ++q) region.Add(frameQuads[q].bounds);
    return true;
}

void DrawLayer::SubmitClipped(const ChangedRegion& region, bool clear, video::SColor clearColour) {
    Flush();
    recording = false;
    video::IVideoDriver* driver = gDriver;
    if (driver && !recorded.empty()) {
        ApplyProjection(driver);
        // Repairing the still picture: in each rectangle (they hold the places of the still quads that
        // changed) the still quads are drawn as they are and copied, then the rest goes on top.
        const bool repair = stillWork == StillWork::kRepair;
        for (int r = 0; r < region.Count(); ++r) {
            const core::recti& rect = region.Rects()[r];
            BeginScissor(driver, rect);
            int from = 0;
            if (repair) {
                if (!coversScreen) ClearScissor(driver, stillClear);
                DrawBatchesInside(driver, rect, 0, stillUsed);
                still.CopyFromWindow(rect);
                from = stillUsed;
            } else if (stillUsed > 0) {
                core::recti inside = rect;
                inside.clipAgainst(shownArea);
                still.Draw(255, inside);
                from = stillUsed;
            } else if (clear) {
                ClearScissor(driver, clearColour);
            }
            // Every batch that reaches into the rectangle, in the frame's order; the scissor keeps the
            // rest of the window as it is.
            DrawBatchesInside(driver, rect, from, pendingFirst);
            EndScissor(driver);
        }
        if (repair) KeepStill();
    }
    KeepAsShown();
    DropRecorded();
    pendingFirst = 0;
}

void DrawLayer::DrawBatchesInside(video::IVideoDriver* driver, const core::recti& rect, int fromQuad, int endQuad) {
    for (const RecordedBatch& batch : recorded) {
        const int from = std::max(batch.firstQuad, fromQuad);
        const int end = std::min(batch.firstQuad + batch.quads, endQuad);
        if (from < end && batch.bounds.isRectCollided(rect)) DrawBatchInside(driver, batch, rect, from, end);
    }
}

void DrawLayer::DrawBatchInside(
    video::IVideoDriver* driver, const RecordedBatch& batch, const core::recti& rect, int fromQuad, int endQuad) {
    // Only the quads reaching into the rectangle: a batch of the whole board's pieces would otherwise
    // go through the rasteriser's setup once for every rectangle. Short gaps are drawn along (the
    // scissor drops them) rather than split into more draw calls.
    constexpr int kGapDrawnAlong = 8;
    bool materialSet = false;
    int runFirst = -1, runLast = -1;
    const int end = endQuad;
    for (int q = fromQuad; q <= end; ++q) {
        const bool inside = q < end && frameQuads[q].bounds.isRectCollided(rect);
        if (inside && runFirst >= 0 && q - runLast <= kGapDrawnAlong) {
            runLast = q;
            continue;
        }
        if (runFirst >= 0 && (inside || q == end)) {
            if (!materialSet) {
                SetUpMaterial(driver, batch.state, batch.smoothFiltering);
                driver->setMaterial(material);
                ++stats.materialSets;
                materialSet = true;
            }
            DrawQuadRange(driver, runFirst, runLast - runFirst + 1);
            runFirst = -1;
        }
        if (inside) runFirst = runLast = q;
    }
}

bool DrawLayer::DarkenRecorded(u32 keep) {
    Flush();
    if (!recording) return false;
    for (const RecordedBatch& batch : recorded)
        if (batch.state.additive) return false;
    if (keep >= 255) return true;
    stillKeep = keep;
    // The still quads are left as they are: the still picture is darkened instead (and they are drawn
    // only to be copied into it).
    for (int v = stillUsed * 4; v < pendingFirst * 4; ++v) {
        video::SColor& c = vertices[v].Color;
        const auto scale = [keep](u32 channel) { return (channel * keep + 127) / 255; };
        c.set(c.getAlpha(), scale(c.getRed()), scale(c.getGreen()), scale(c.getBlue()));
    }
    return true;
}

// The frame key stays readable afterwards; only BeginFrame resets it.
void DrawLayer::Discard() {
    DropPending();
    DropRecorded();
    recording = false;
    pendingFirst = 0;
}

void DrawLayer::DrawQuad(video::ITexture* texture, const core::rectf& dest, const core::recti& source,
    core::vector2df centre, float angle, const QuadStyle& style) {
    const core::vector2df corners[4] = {
        {dest.UpperLeftCorner.X, dest.UpperLeftCorner.Y},
        {dest.LowerRightCorner.X, dest.UpperLeftCorner.Y},
        {dest.LowerRightCorner.X, dest.LowerRightCorner.Y},
        {dest.UpperLeftCorner.X, dest.LowerRightCorner.Y},
    };
    AddQuad(texture, corners, source, centre, angle, style.colour, style.useTextureAlpha, style.additive, style.flipX,
        style.flipY, style.opaqueTexture);
}

void DrawLayer::DrawQuad(video::ITexture* texture, const Corners& dest, const core::recti& source,
    core::vector2df centre, float angle, const QuadStyle& style) {
    AddQuad(texture, dest.point, source, centre, angle, style.colour, style.useTextureAlpha, style.additive,
        style.flipX, style.flipY, style.opaqueTexture);
}

void DrawLayer::AddQuad(video::ITexture* texture, const core::vector2df* corners, const core::recti& source,
    core::vector2df centre, float angle, u32 colour, bool useTextureAlpha, bool additive, bool flipX, bool flipY,
    bool opaqueTexture) {
    video::IVideoDriver* driver = gDriver;
    if (!driver) {
        DropPending();
        return;
    }
    if (!texture) return;
    if (pendingQuads > 0 && driver != batchDriver) DropPending();

    const u32 alpha = colour >> 24;
    if (alpha == 0) return;  // adds nothing in either blend mode
    if (alpha < kSoftwareAlphaCutoff && IsSoftwareFallback(driver)) return;

    const bool opaque = opaqueTexture && alpha == 255 && !additive && !IsSoftwareFallback(driver);
    if (stats.quads == 0 && recorded.empty() && pendingQuads == 0 && opaque && angle == 0.0f) {
        // An upright rectangle over the whole window, drawn before anything else.
        const core::vector2df* c = corners;
        const bool upright = c[0].Y == c[1].Y && c[2].Y == c[3].Y && c[0].X == c[3].X && c[1].X == c[2].X;
        coversScreen = upright && c[0].X <= 0.0f && c[0].Y <= 0.0f &&
            c[1].X >= static_cast<f32>(projectionSize.Width) && c[2].Y >= static_cast<f32>(projectionSize.Height);
    }
    const BatchState state{texture, additive, useTextureAlpha, opaque};
    if (pendingQuads > 0 && (!(state == openBatch) || pendingQuads == kMaxQuads)) Flush();
    if (pendingQuads == 0) StartBatch(state);
    const size_t needed = static_cast<size_t>(pendingFirst + pendingQuads + 1) * 4;
    if (needed > vertices.size()) vertices.resize(vertices.size() + kMaxQuads * 4);  // a recorded frame grows

    // Texture coordinates from texture pixels; a texture the driver scaled keeps its proportions.
    const core::dimension2du size = TextureSize(texture);
    const f32 texW = size.Width ? static_cast<f32>(size.Width) : 1.0f;
    const f32 texH = size.Height ? static_cast<f32>(size.Height) : 1.0f;
    f32 u0 = source.UpperLeftCorner.X / texW, u1 = source.LowerRightCorner.X / texW;
    f32 v0 = source.UpperLeftCorner.Y / texH, v1 = source.LowerRightCorner.Y / texH;
    if (flipX) core::swap(u0, u1);
    if (flipY) core::swap(v0, v1);
    const f32 us[4] = {u0, u1, u1, u0};
    const f32 vs[4] = {v0, v0, v1, v1};

    const bool rotated = angle != 0.0f;
    const f32 c = rotated ? std::cos(angle) : 1.0f;
    const f32 s = rotated ? std::sin(angle) : 0.0f;
    const video::SColor vertexColour(colour);
    const int quadIndex = pendingFirst + pendingQuads;
    video::S3DVertex* out = &vertices[static_cast<size_t>(quadIndex) * 4];
    uint64_t quadKey = kKeySeed;
    MixInto(quadKey, reinterpret_cast<uintptr_t>(texture));
    MixInto(quadKey, (additive ? 1u : 0u) | (useTextureAlpha ? 2u : 0u) | (opaque ? 4u : 0u));
    MixInto(quadKey, colour);
    f32 minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        f32 x = corners[i].X, y = corners[i].Y;
        if (rotated) {
            const f32 dx = x - centre.X, dy = y - centre.Y;
            x = centre.X + dx * c - dy * s;
            y = centre.Y + dx * s + dy * c;
        }
        video::S3DVertex& v = out[i];
        v.Pos.set(x, y, 0.0f);
        v.Normal.set(0.0f, 0.0f, -1.0f);
        v.Color = vertexColour;
        v.TCoords.set(us[i], vs[i]);
        uint32_t bits[4];
        std::memcpy(&bits[0], &x, 4);
        std::memcpy(&bits[1], &y, 4);
        std::memcpy(&bits[2], &us[i], 4);
        std::memcpy(&bits[3], &vs[i], 4);
        MixInto(quadKey, static_cast<uint64_t>(bits[0]) << 32 | bits[1]);
        MixInto(quadKey, static_cast<uint64_t>(bits[2]) << 32 | bits[3]);
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || y > maxY) maxY = y;
    }
    Mix(quadKey);
    if (recording) {
        if (static_cast<size_t>(quadIndex) >= frameQuads.size()) frameQuads.resize(frameQuads.size() + kMaxQuads);
        // Every pixel the quad may touch, with a pixel to spare for filtering and rounding.
        frameQuads[quadIndex] = {quadKey,
            core::recti(PixelBound(std::floor(minX)) - 1, PixelBound(std::floor(minY)) - 1,
                PixelBound(std::ceil(maxX)) + 1, PixelBound(std::ceil(maxY)) + 1)};
    }
    ++pendingQuads;
    ++stats.quads;
    if (!mergeQuads) Flush();
}
