// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// swap1.xml to swap5.xml: the match-3 screens. The five files share the board's pictures (pieces,
// cells, effects) and the HUD; each has its own background. Level 0 places the background and the
// HUD panels with their buttons; the board creates everything else at run time from the elements
// declared here.
#include "Modules.h"
#include "board/BoardEffects.h"
#include "board/BoardPieces.h"
#include "board/BoardPreview.h"
#include "board/BoardTiles.h"
#include "board/PictureSet.h"
#include "board/SwapHud.h"
#include "common/Atlas.h"
#include "common/DataTree.h"
#include "common/SceneFile.h"
#include "fonts/FontSet.h"

#include <string>
#include <vector>

void PictureSet::CopyInto(Atlas& atlas) const {
    for (const auto& [name, picture] : pictures)
        atlas.Add(name, picture.Width(), picture.Height()).Paste(picture, 0, 0);
}

namespace {

// A half extent: 26 to each side makes a box 52 units across, which leaves 1.5 units free at each
// edge of the cell.
constexpr double kPieceHalf = 26;  // the pieces' hit box, a little inside their 55-unit cell

// Slide starts of the HUD panels: the panels slide in from off-screen along y to the places the
// swap screen gives them, so buttons hidden with their panel are never under the mouse.
struct Panel {
    const char* name;
    const char* sprite;
    double x, startY;
};
const Panel kPanels[] = {
    {"guibackleft", "hudleft", -446, -480},
    {"guibackright", "hudright", 459, -480},
    {"guibackcenter", "hudcenter", 0, -480},
    {"guibacktopleft", "hudtopleft", -378, 480},
    {"guibacktopright", "hudtopright", 347, 480},
};

void DeclareAtlasSprites(
    SceneFile& scene, const Atlas& atlas, const PictureSet& set, const std::string& image, const std::string& file) {
    scene.Image(image, file);
    for (const auto& [name, picture] : set.All()) {
        const AtlasRect& r = atlas.Rect(name);
        scene.Sprite(name, image, r.x, r.y, r.width, r.height);
    }
}

void DeclareBoardElements(SceneFile& scene, const PictureSet& cells, const std::vector<EffectAnim>& anims) {
    for (char ch = '1'; ch <= '8'; ++ch) {
        const std::string p = std::string("P") + ch;
        scene.ImageElement(p, p, ShapeBox{kPieceHalf, kPieceHalf});
        std::vector<std::string> idle, turn;
        for (int f = 0; f < kIdleFrames; ++f) idle.push_back(IdleFrame(ch, f));
        for (int f = 0; f < kTurnFrames; ++f) turn.push_back(TurnFrame(ch, f));
        // The shine plays once and stays on its last frame, which is the still picture.
        scene.AnimElement(p + "Idle", idle, 16, 3);
        scene.AnimElement(p + "Turn", turn, 14, 1);
    }
    for (char ch : {'a', 'b', 'c', 'd', 'e'}) {
        const std::string p = std::string("P") + ch;
        scene.ImageElement(p, p, ShapeBox{kPieceHalf, kPieceHalf});
    }
    std::vector<std::string> frames;
    for (const EffectAnim& a : anims) frames.insert(frames.end(), a.frames.begin(), a.frames.end());
    for (const auto& [name, picture] : cells.All()) {
        bool isFrame = false;
        for (const std::string& f : frames) isFrame |= f == name;
        if (isFrame || name.rfind("hud", 0) == 0 || name.rfind("swapbtn", 0) == 0) continue;
        scene.ImageElement(name, name, ShapeBox{}, IsAdditiveEffect(name) ? 2 : 1);
    }
    for (const EffectAnim& a : anims) scene.AnimElement(a.name, a.frames, a.speed, a.type, a.blitMode);

    ParticleSettings trail;
    trail.source = "rocketspark";
    trail.directionX = 0;
    trail.directionY = 0;
    trail.lifetime = 50;
    trail.emitterDelay = 2;
    trail.particleSize = 0.3;
    trail.boxX = 5;
    trail.boxY = 5;
    trail.sizeVariation = 0.2;
    scene.ParticleElement("Em358", trail);
    ParticleSettings bubbles;
    bubbles.source = "bubble";
    bubbles.directionX = 0;
    // Slow enough that a bubble fades out near the liquid's top (it lives ten times its lifetime
    // and the game shortens that as the liquid drains), so the bubbles stay in the tube.
    bubbles.directionY = 0.3;
    bubbles.lifetime = 700;
    bubbles.emitterDelay = 90;
    bubbles.particleSize = 1;
    bubbles.boxX = 20;
    bubbles.boxY = 4;
    bubbles.sizeVariation = 0.5;
    scene.ParticleElement("bullepart", bubbles);
}

void DeclareGauge(SceneFile& scene) {
    using G = GaugeLayout;
    scene.Image("swap_gauge", "data/gfx/timegauge.png");
    scene.Sprite("timegaugeglass", "swap_gauge", G::kGlassX, G::kGlassY, G::kGlassW, G::kGlassH);
    scene.Sprite("timegauge", "swap_gauge", G::kLiquidX, G::kLiquidY, G::kLiquidW, G::kLiquidH);
    scene.Sprite("timegaugeup", "swap_gauge", G::kUpX, G::kUpY, G::kUpW, G::kUpH);
    scene.Sprite("timegaugedown", "swap_gauge", G::kDownX, G::kDownY, G::kDownW, G::kDownH);
    for (const char* name : {"timegaugeglass", "timegauge", "timegaugeup", "timegaugedown"})
        scene.ImageElement(name, name);
}

void DeclareHud(SceneFile& scene, Level& level) {
    for (const Panel& p : kPanels) scene.ImageElement(p.name, p.sprite);
    scene.ImageElement("plantmenu", "hudplantmenu");
    scene.ImageElement("plantscore", "hudplantscore");
    scene.ImageElement("hudcoin", "hudcoin");
    for (int s = 1; s <= 3; ++s) {
        const std::string name = "swapbtn0" + std::to_string(s);
        scene.ImageElement(name, name, s == 1 ? ShapeBox{55, 19} : ShapeBox{});
    }
    auto button = [&](const char* name, double x, double y, const char* label) {
        LevelElement& e = level.Add(name, "swapbtn01").At(x, y).Layer(7);
        e.Add("button")
            .Param("hoverelement", "swapbtn02")
            .Param("clickedelement", "swapbtn03")
            .Param("labelcode", label)
            .Param("fontname", "hobo14")
            .Param("offsety", "-3")
            .Param("fadespeed", "20");
    };
    // Panels first, so their buttons and plants are drawn over them. Buttons and plants the game
    // attaches to a panel are written at their screen place beside the panel's slide start.
    level.Add("guibackleft", "guibackleft").At(kPanels[0].x, kPanels[0].startY).Layer(7).NoBody();
    button("btnmenu", -432, -484, "menu");
    auto plant = [&](const char* name, const HudPlant& at) {
        level.Add(name, name).At(at.x, at.y - at.slideY).Layer(7).Rotate(-at.turn).NoBody();
    };
    plant("plantmenu", kMenuPlant);
    level.Add("guibackright", "guibackright").At(kPanels[1].x, kPanels[1].startY).Layer(7).NoBody();
    button("btnskip", 445, -484, "swapskip");
    level.Add("guibackcenter", "guibackcenter").At(kPanels[2].x, kPanels[2].startY).Layer(7).NoBody();
    button("btnrestart", 0, -482, "swaprestart");
    level.Add("guibacktopleft", "guibacktopleft").At(kPanels[3].x, kPanels[3].startY).Layer(7).NoBody();
    level.Add("moneycoin", "hudcoin").At(-52, -9).Layer(7).Parent("guibacktopleft").NoBody();
    level.Add("guibacktopright", "guibacktopright").At(kPanels[4].x, kPanels[4].startY).Layer(7).NoBody();
    plant("plantscore", kScorePlant);
}

}  // namespace

bool WriteSwapScreens(DataTree& tree, const std::string& sources) {
    PictureSet pieces, cells, banners;
    AddPieces(pieces);
    AddTiles(cells);
    const std::vector<EffectAnim> anims = AddEffects(cells);
    bool ok = AddBanners(cells, banners, sources);
    AddHudPictures(cells);

    // The other languages' banners have a texture of their own, so the cells' texture stays as it is.
    Atlas pieceAtlas(1024), cellAtlas(1024), bannerAtlas(1024);
    pieces.CopyInto(pieceAtlas);
    cells.CopyInto(cellAtlas);
    banners.CopyInto(bannerAtlas);
    SceneFile first("swap");
    ok &= pieceAtlas.Write(tree, "data/gfx/boardpieces.png", first, "swap_pieces");
    ok &= cellAtlas.Write(tree, "data/gfx/boardcells.png", first, "swap_cells");
    ok &= bannerAtlas.Write(tree, "data/gfx/boardbanners.png", first, "swap_banners");
    Picture gauge = TimeGaugePicture();
    ok &= tree.Write("data/gfx/timegauge.png", gauge.EncodePng());
    if (!ok) return false;

    for (int screen = 1; screen <= 5; ++screen) {
        const std::string prefix = "swap" + std::to_string(screen);
        SceneFile scene("swap");
        const std::string backImage = prefix + "_back", backFile = "data/gfx/" + prefix + "back.png";
        scene.Image(backImage, backFile);
        scene.Sprite(backImage, backImage, 0, 0, 1024, 768);
        Picture background = SwapBackground(screen);
        ok &= tree.Write(backFile, background.EncodePng());
        if (screen == 1) ok &= WriteBoardPreview(tree, pieces, cells, background);
        DeclareAtlasSprites(scene, pieceAtlas, pieces, "swap_pieces", "data/gfx/boardpieces.png");
        DeclareAtlasSprites(scene, cellAtlas, cells, "swap_cells", "data/gfx/boardcells.png");
        DeclareAtlasSprites(scene, bannerAtlas, banners, "swap_banners", "data/gfx/boardbanners.png");
        for (const auto& [name, picture] : banners.All()) scene.ImageElement(name, name);
        DeclareGauge(scene);
        scene.ImageElement("background", backImage);
        DeclareBoardElements(scene, cells, anims);
        DeclareFonts(scene, "swap_", {"hobo14", "galaxy16"});
        Level& level = scene.AddLevel(prefix);
        level.Add("background", "background").Layer(0).NoBody();
        DeclareHud(scene, level);
        ok &= tree.WriteText(prefix + ".xml", scene.Text());
    }
    return ok;
}
