// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The textured-quad renderer every scene element draws through.
//
// One instance per process, reached with DrawLayer::Get(). It draws on gDriver (EngineGlobals.h) and draws
// nothing while that is null. Positions are window pixels with y pointing down.
//
// Quads are not drawn at once: consecutive quads with the same texture and blend mode are collected in a
// preallocated vertex array and sent to the driver in one draw call after one setMaterial (setMaterial is
// the expensive part on OpenGL). The collected quads go out when the texture or blend mode changes, when
// the array is full, and on Flush() / EndFrame(). Anyone who draws through the driver directly while the
// frame is being built (the fade overlay's draw2DRectangle, GUI text, debug shapes) must call Flush() first,
// or the quads collected so far would land on top of that drawing.
//
// Frame use: driver->beginScene(); DrawLayer::Get().BeginFrame(); ... draws ...; DrawLayer::Get().EndFrame();
// driver->endScene(). End the frame before the display is released: collected quads hold their texture.
// Quads with vertex alpha 0 are left out at once (they would change no pixel).
//
// Recorded frames (the frame loop's way): BeginFrame(true) keeps every batch of the frame instead of
// drawing it, and FrameKey() sums up everything handed in (textures, blend modes, filtering, every
// vertex). The frame loop compares the key with the one of the frame on screen: an identical frame is
// dropped with Discard(), any other is drawn with Submit() after beginScene. While recording, nothing
// may draw through the driver directly (Flush only closes the open batch).
//
// Blend modes. OpenGL: everything is EMT_ONETEXTURE_BLEND with modulate 1x, so the vertex colour tints the
// texture; alpha blending uses SRC_ALPHA / ONE_MINUS_SRC_ALPHA with alpha = texture alpha (when
// useTextureAlpha) times vertex alpha; additive uses SRC_ALPHA / ONE with the same alpha.
// Burning's Video (the software fallback) cannot blend with vertex alpha: alpha-blended quads use
// EMT_TRANSPARENT_ALPHA_CHANNEL (texture alpha whatever useTextureAlpha says, vertex RGB tint), and a
// quad whose vertex alpha is below 128 is not drawn at all, so fades become a switch at half way.
// Additive quads add texture x texture alpha and ignore the vertex colour. Burning's always filters
// bilinearly and is not pixel exact, and it samples textures whose sides are not powers of two wrongly
// even when they are loaded at their own size (a 40 x 40 picture came out shifted and mixed), so
// pictures meant for it need power-of-two sizes.

#include "app/ChangedRegion.h"
#include "scene/StillLayer.h"

#include <irrlicht.h>

#include <array>
#include <cstdint>
#include <vector>

class DrawLayer {
public:
    // Four destination corners, clockwise from the top-left one.
    struct Corners {
        irr::core::vector2df point[4];
    };
    // How a quad is coloured, blended and mirrored.
    // colour: ARGB modulating the texture. flipX swaps the source's left and right edges, flipY its top and
    // bottom. batch: the caller knows this quad shares the previous one's render state (the glyphs of one
    // text after the first); merging is decided by comparing texture and blend mode in any case, so the
    // flag changes nothing in what is drawn.
    // opaqueTexture: every texel of the texture is opaque (the picture has no alpha channel); such a
    // quad with an opaque colour is drawn without blending, which gives the same pixels for less work.
    struct QuadStyle {
        irr::u32 colour = 0xFFFFFFFFu;
        bool useTextureAlpha = false;
        bool additive = false;
        bool flipX = false;
        bool flipY = false;
        bool batch = false;
        bool opaqueTexture = false;
    };

    // What one frame sent to the driver; reset by BeginFrame.
    struct FrameStats {
        int quads = 0;         // quads handed in (and drawn)
        int drawCalls = 0;     // driver draw calls
        int materialSets = 0;  // setMaterial calls
        int stillMade = 0;     // still quads drawn to make or repair the still picture
    };

    static DrawLayer& Get();

    DrawLayer(const DrawLayer&) = delete;
    DrawLayer& operator=(const DrawLayer&) = delete;

    // Sets the pixel projection from the driver's current screen size (it changes after a full-screen
    // resize) and starts the frame's statistics. Quads left over from a frame that was never ended are
    // dropped, not drawn into this one. record: keep the frame's batches until Submit or Discard.
    void BeginFrame(bool record = false);
    // Draws whatever is collected.
    void EndFrame() { Flush(); }
    void Flush();
    // A recorded frame: its key, then either drawn (the scene must have begun) or dropped. Both end the
    // recording; quads handed in afterwards are drawn as usual.
    bool Recording() const { return recording; }
    uint64_t FrameKey() const { return frameKey; }
    void Submit();
    void Discard();

    // Partial redraw. FindChanges adds to `region` the rectangles where the recorded frame differs from
    // the last one submitted (the old and the new place of every quad that changed); false when there
    // is nothing to compare with. SubmitClipped draws the recorded frame inside those rectangles only:
    // in each, the window is cleared (when `clear`) and every batch reaching into it is drawn in order,
    // so the pixels there are those of the whole frame.
    bool FindChanges(ChangedRegion& region);
    void SubmitClipped(const ChangedRegion& region, bool clear, irr::video::SColor clearColour);
    // The recorded frame as it looks under a black overlay of alpha 255 - keep (every colour scaled by
    // keep / 255): one layer, not two. False, and nothing changed, when the frame has additive quads
    // (light added to a saturated pixel does not scale) or nothing is recorded.
    bool DarkenRecorded(irr::u32 keep);

    // Draws `source` (texture pixels: left, top, right, bottom) of `texture` into `dest`, rotated about
    // `centre` by `angle` radians (screen terms: a corner (x, y) goes to
    // (cx + (x - cx) cos a - (y - cy) sin a, cy + (x - cx) sin a + (y - cy) cos a)), the way `style` says.
    void DrawQuad(irr::video::ITexture* texture, const irr::core::rectf& dest, const irr::core::recti& source,
        irr::core::vector2df centre, float angle, const QuadStyle& style);
    void DrawQuad(irr::video::ITexture* texture, const Corners& dest, const irr::core::recti& source,
        irr::core::vector2df centre, float angle, const QuadStyle& style);
    // The frame's first quad is opaque and covers the whole window, or the still layers' picture
    // stands for the first quads: clearing the window first would change no pixel.
    bool FrameCoversScreen() const { return coversScreen || stillUsed > 0; }

    // Still layers (see StillLayer.h). The scene marks where the quads that may be composed end (the
    // layers below the board's pieces); of those, the leading ones that stayed the same over the last
    // frames are kept in the still picture, which then stands for them. PrepareStill decides, for a
    // recorded frame before it is darkened, how many leading quads the picture stands for and
    // whether it must be made (in a whole frame: StillWantsWholeFrame) or repaired where some of
    // them changed (in the changed rectangles); Submit and SubmitClipped do that work. The clear
    // colour is what the window holds under the first quad. Off: every quad is drawn itself.
    void SetComposeStill(bool on);
    bool ComposeStill() const { return composeStill; }
    void MarkStillEnd();
    void PrepareStill(irr::video::SColor clearColour);
    bool StillWantsWholeFrame() const { return stillWork == StillWork::kCompose; }
    // The part of the window that shows the picture (the rest is covered by bars): the still picture
    // is drawn only there. The whole window unless told.
    void SetShownArea(const irr::core::recti& area);
    // The leading quads of the frame the still picture stands for (0: none); set by PrepareStill.
    int StillQuads() const { return stillUsed; }
    // Before the display goes.
    void ReleaseStill() { still.Release(); }

    // Bilinear texture filtering (on by default: the design space is scaled to the window). Pixel tests and
    // pixel-art screens turn it off. Applies to the quads sent from then on, collected ones included.
    void SetSmoothFiltering(bool on) { smoothFiltering = on; }
    bool SmoothFiltering() const { return smoothFiltering; }
    // With merging off, every quad is its own batch (one setMaterial and one draw call per quad); only
    // for measuring what merging saves.
    void SetMergeQuads(bool on) { mergeQuads = on; }

    const FrameStats& Stats() const { return stats; }
    // Quads collected and not yet sent.
    int PendingQuads() const { return pendingQuads; }

    // One batch holds at most this many quads (16-bit indices).
    static constexpr int kMaxQuads = 4096;

private:
    DrawLayer();
    ~DrawLayer();

    struct BatchState {
        irr::video::ITexture* texture = nullptr;
        bool additive = false;
        bool useTextureAlpha = true;
        bool opaque = false;  // drawn without blending
        bool operator==(const BatchState& other) const {
            return texture == other.texture && additive == other.additive && useTextureAlpha == other.useTextureAlpha &&
                opaque == other.opaque;
        }
    };
    // A closed batch of a recorded frame (its texture grabbed until the frame is drawn or dropped).
    struct RecordedBatch {
        BatchState state;
        bool smoothFiltering = true;
        int firstQuad = 0;
        int quads = 0;
        irr::core::recti bounds;  // every pixel its quads may touch
    };
    // A recorded quad: everything that decides its pixels, summed up, and the pixels it may touch.
    struct QuadRecord {
        uint64_t key = 0;
        irr::core::recti bounds;
    };
    static constexpr uint64_t kKeySeed = 0xCBF29CE484222325ull;
    static void MixInto(uint64_t& key, uint64_t value) { key = (key ^ value) * 0x100000001B3ull; }

    void AddQuad(irr::video::ITexture* texture, const irr::core::vector2df* corners, const irr::core::recti& source,
        irr::core::vector2df centre, float angle, irr::u32 colour, bool useTextureAlpha, bool additive, bool flipX,
        bool flipY, bool opaqueTexture);
    void StartBatch(const BatchState& state);
    void DropPending();
    void DropRecorded();
    void ApplyProjection(irr::video::IVideoDriver* driver);
    void SetUpMaterial(irr::video::IVideoDriver* driver, const BatchState& state, bool smooth);
    void DrawBatch(irr::video::IVideoDriver* driver, const BatchState& state, bool smooth, int firstQuad, int quads);
    void DrawQuadRange(irr::video::IVideoDriver* driver, int firstQuad, int quads);
    // The quads of `batch` from `fromQuad` up to `endQuad` that reach into `rect`.
    void DrawBatchInside(irr::video::IVideoDriver* driver, const RecordedBatch& batch, const irr::core::recti& rect,
        int fromQuad, int endQuad);
    // The recorded batches' quads from `fromQuad` up to `endQuad`, whole or inside `rect`.
    void DrawBatches(irr::video::IVideoDriver* driver, int fromQuad, int endQuad);
    void DrawBatchesInside(irr::video::IVideoDriver* driver, const irr::core::recti& rect, int fromQuad, int endQuad);
    void ClearWindow(irr::video::IVideoDriver* driver, irr::video::SColor colour);
    // The still picture now holds the frame's first stillUsed quads.
    void KeepStill();
    void Mix(uint64_t value) { MixInto(frameKey, value); }
    void KeepAsShown();

    std::vector<irr::video::S3DVertex> vertices;  // room for the open batch (and, recording, the whole frame)
    std::vector<irr::u16> indices;                // kMaxQuads * 6, the fixed quad pattern
    int pendingQuads = 0;
    int pendingFirst = 0;  // first quad of the open batch in `vertices`
    bool recording = false;
    std::vector<RecordedBatch> recorded;  // capacity kept from frame to frame
    uint64_t frameKey = 0;
    std::vector<QuadRecord> frameQuads;  // the recorded frame's quads, in order
    std::vector<QuadRecord> shownQuads;  // those of the last frame submitted
    bool shownKnown = false;
    bool coversScreen = false;
    BatchState openBatch;  // state of the pending quads (texture grabbed while pending)
    irr::video::IVideoDriver* batchDriver = nullptr;
    irr::video::SMaterial material;
    irr::core::dimension2du projectionSize;
    irr::core::matrix4 projection;
    bool smoothFiltering = true;
    bool mergeQuads = true;
    FrameStats stats;

    bool composeStill = true;
    StillLayer still;
    int stillEnd = -1;  // the quads this frame may compose: those handed in before the mark
    int stillUsed = 0;  // the leading quads the still picture stands for in this frame
    // Frames in a row whose leading quads stayed the same before those are composed: a screen still
    // building its picture is not composed at every step.
    static constexpr int kStillSettleFrames = 8;
    std::array<int, kStillSettleFrames> stillSame{};  // leading quads unchanged, in the last frames
    int stillSameNext = 0;
    int stillChurn = 0;             // frames in a row in which the still picture had to be remade in places
    irr::u32 stillKeep = 255;       // the darkening of the frame (255: none)
    irr::video::SColor stillClear;  // the colour under the first quad, not darkened
    // This frame's work on the still picture: none, made again where still quads changed, or made
    // whole (which needs a whole frame).
    enum class StillWork { kNone, kRepair, kCompose };
    StillWork stillWork = StillWork::kNone;
    ChangedRegion stillRegion;
    irr::core::recti shownArea{0, 0, 1 << 20, 1 << 20};
};
