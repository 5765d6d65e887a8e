// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// global.xml: the shared pictures, elements and fonts of the whole game, and the ten dialogs.
// Positions are in the 1024 x 768 design space, origin at the screen centre, y up. Every dialog's
// panel ("interfaceback") sits at (0, 0) and everything else hangs on it, so the opening zoom carries
// the whole dialog. The texts and code-made buttons of each dialog land at fixed places; the panels
// and buttons below are sized around them.
#include "Modules.h"
#include "common/Atlas.h"
#include "common/DataTree.h"
#include "common/Rng.h"
#include "common/SceneFile.h"
#include "common/Wood.h"
#include "fonts/FontSet.h"
#include "gui/Icons.h"
#include "gui/Magician.h"
#include "gui/Widgets.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPanelMargin = 14;
constexpr int kLanternW = 50, kLanternH = 92;
constexpr int kRecapW = 470, kRecapH = 440;  // both recaps' panel
// The lantern's glass stands a little below the middle of its picture (the roof and ring are above).
constexpr double kLanternGlassDrop = kLanternH * 0.06;
// Half the design screen's height, and how far a leaf spray reaches from its centre at most.
constexpr double kScreenHalfHeight = 384;
constexpr double kSprayReach = 58;

struct ButtonSize {
    const char* prefix;
    int w, h;
    ButtonLook look;
};

// Buttons drawn in three states: <prefix>01 normal, 02 hover, 03 pressed.
const ButtonSize kButtons[] = {
    {"btnsmall", 120, 40, {}},
    {"btnnormal", 160, 44, {Hex("#c27a44"), Hex("#7a3e1a"), true}},
    {"btnwide", 230, 50, {}},
    {"btnmid", 130, 46, {}},
    {"slot", 300, 44, {Hex("#b88a58"), Hex("#6a4424"), false}},
};

struct PanelSize {
    const char* name;
    int w, h;
    int frame;
};

const PanelSize kPanels[] = {
    {"panelpause", 420, 500, 24},
    {"paneloptions", 470, 500, 24},
    {"panelname", 560, 280, 22},
    {"panelplayers", 480, 500, 24},
    {"panelrecap", kRecapW, kRecapH, 24},
    {"panelnotice", 440, 100, 12},
    {"paneltutorial", 580, 320, 22},
    {"paneltrophies", 900, 720, 26},
    {"panelmessage", 460, 210, 20},
    {"interfacesmall", 400, 200, 18},
    {"panelwing", 70, 190, 14},
};

// Each dialog's panel is a picture of its own, so that a dialog loads only the panels it shows
// (one atlas of them all was 2048 x 1728 texels, 13.5 MiB held by any dialog).
bool WritePanels(DataTree& tree, SceneFile& scene) {
    bool ok = true;
    for (const PanelSize& p : kPanels) {
        PanelStyle style;
        style.frameWidth = p.frame;
        style.radius = p.frame + 6;
        // The confirm panel sits over a panel: darker walnut so that it stands out.
        if (std::string(p.name) == "interfacesmall") style.innerTone = {Hex("#a8703e"), Hex("#6a3e1c"), 0.07, 1.8};
        Picture panel = WoodPanel(p.w, p.h, kPanelMargin, style, Rng::HashName(p.name));
        constexpr int kPadding = 2;
        Atlas own(panel.Width() + 2 * kPadding, kPadding);
        own.Add(p.name, std::move(panel));
        ok &= own.Write(tree, std::string("data/gfx/panels/") + p.name + ".png", scene, std::string("gui") + p.name);
    }
    Atlas parchment(420 + 4);
    parchment.Add("parchment", ParchmentPicture(420, 96, Rng::HashName("parchment")));
    ok &= parchment.Write(tree, "data/gfx/panels/parchment.png", scene, "guiparchment");
    return ok;
}

void AddPictures(Atlas& gui) {
    for (const ButtonSize& b : kButtons)
        for (int s = 0; s < 3; ++s)
            gui.Add(std::string(b.prefix) + "0" + std::to_string(s + 1),
                ButtonPicture(b.w, b.h, ButtonState(s), b.look, Rng::HashName(b.prefix)));
    gui.Add("checkbox", CheckBoxPicture(30));
    gui.Add("checked", CheckMarkPicture(30));
    gui.Add("slidebar", SliderBarPicture(130, 16));
    gui.Add("sliderknob", SliderKnobPicture(26));
    gui.Add("namefield", NameFieldPicture(300, 36));
    gui.Add("cursor", TextCursorPicture(4, 22));
    gui.Add("lantern", LanternPicture(kLanternW, kLanternH));
    gui.Add("lanternlight", LanternLightPicture(128, kLanternGlassDrop));
    for (int i = 1; i <= 6; ++i) gui.Add("leaf" + std::to_string(i), LeafPicture(i));
    gui.Add("nail", NailPicture(16));
    gui.Add("spark", SparkPicture(20));
    gui.Add("framecontrols", InsetFramePicture(400, 160));
    gui.Add("frameplayers", InsetFramePicture(330, 250));
    gui.Add("trophyrow", InsetFramePicture(400, 68));
    AddMagicianParts(gui);
    AddIcons(gui);
}

void DeclareElements(SceneFile& scene) {
    auto image = [&](const std::string& name, const std::string& sprite) { scene.ImageElement(name, sprite); };
    for (const PanelSize& p : kPanels) image(p.name, p.name);
    image("parchment", "parchment");
    for (const ButtonSize& b : kButtons)
        for (int s = 1; s <= 3; ++s) {
            const std::string name = std::string(b.prefix) + "0" + std::to_string(s);
            // Only the normal state is ever hit-tested; its shape covers the plate.
            if (s == 1) scene.ImageElement(name, name, ShapeBox{b.w / 2.0, b.h / 2.0});
            else image(name, name);
        }
    scene.ImageElement("checkbox", "checkbox", ShapeBox{15, 15});
    image("checked", "checked");
    // The bars are grabbed anywhere along the knob's track, a little above and below the groove too.
    scene.ImageElement("slidebar", "slidebar", ShapeBox{65, 12});
    image("sliderknob", "sliderknob");
    scene.ImageElement("namefield", "namefield", ShapeBox{150, 18});
    image("cursor", "cursor");
    image("lantern", "lantern");
    scene.ImageElement("lanternlight", "lanternlight", {}, 2);
    for (int i = 1; i <= 6; ++i) image("leaf" + std::to_string(i), "leaf" + std::to_string(i));
    image("nail", "nail");
    scene.ImageElement("spark", "spark", {}, 2);
    ParticleSettings fireflies;
    fireflies.source = "spark";
    fireflies.directionX = 0;
    fireflies.directionY = 1.6;
    fireflies.lifetime = 350;
    fireflies.emitterDelay = 180;
    fireflies.particleSize = 0.7;
    fireflies.emitterAngle = 70;
    fireflies.boxX = 16;
    fireflies.boxY = 20;
    fireflies.sizeVariation = 0.4;
    fireflies.rotationVariation = 2;
    scene.ParticleElement("fireflies", fireflies);
    image("framecontrols", "framecontrols");
    image("frameplayers", "frameplayers");
    image("trophyrow", "trophyrow");

    // The magician and his speech bubble; the bubble button is clicked, so it has a shape.
    for (const char* part : {"magicianback", "magguicenter", "magguiright", "magicianbarb", "magbouche", "magmoustleft",
             "magmoustright", "maglunettes", "magnoze", "magsourcilleft", "magsourcilright", "magmaskhat", "mageyeleft",
             "mageyeright", "magbuttonover", "magbuttondown"})
        image(part, part);
    scene.ImageElement("magbutton", "magbutton", ShapeBox{65, 19});

    // Achievement medallions: an image, a sprite and an element under each key's name.
    for (const std::string& key : AchievementKeys()) {
        const std::string name = "achieve" + key;
        scene.Image(name, "data/gfx/gui.png");
        image(name, name);
    }
    image("achievestar", "achievestar");
    image("achievestarback", "achievestarback");
    image("moneyico", "moneyico");
    // The found-object flash of the hidden-object screens, also kept here in case they look it up globally.
    image("stars", "stars");
    scene.AnimElement("sparkle", {"sparkle1", "sparkle2", "sparkle3", "sparkle4"}, 12, 3, 2);
    image("tutotile", "tutotile");
    image("tutoearth", "tutoearth");
    image("tutoarrow1", "tutoarrow");
    image("tutoarrow2", "tutoarrow");
    scene.AnimElement("tutohidden", {"tutohidden1", "tutohidden2", "tutohidden3", "tutohidden4"}, 4, 1);
    for (int v = 1; v <= 4; ++v) image("tutospell" + std::to_string(v), "tutospell" + std::to_string(v));
    scene.AnimElement("tutomoney",
        {"tutomoney1", "tutomoney2", "tutomoney3", "tutomoney4", "tutomoney5", "tutomoney6", "tutomoney5", "tutomoney4",
            "tutomoney3", "tutomoney2"},
        12, 1);
}

// Helpers for the dialog levels.
LevelElement& Panel(Level& level, const char* panel) { return level.Add("interfaceback", panel).Layer(0).NoBody(); }

LevelElement& Deco(
    Level& level, const std::string& name, const std::string& source, double x, double y, int layer = 2) {
    return level.Add(name, source).At(x, y).Layer(layer).Parent("interfaceback").NoBody();
}

// A file button: clicked through its behavior, hit-tested through the shape of its element.
LevelElement& FileButton(
    Level& level, const std::string& name, const std::string& prefix, double x, double y, const std::string& label) {
    LevelElement& e = level.Add(name, prefix + "01").At(x, y).Layer(1).Parent("interfaceback");
    Behavior& b = e.Add("button");
    b.Param("hoverelement", prefix + "02").Param("clickedelement", prefix + "03");
    if (!label.empty()) b.Param("labelcode", label).Param("fontname", "hobo14").Param("offsety", "-3");
    b.Param("fadespeed", "20");
    return e;
}

// Lantern hanging from its nail, with its glow and the fireflies around it. The dialogs put the glow
// and the fireflies on the lantern itself when they open; the file already places them there.
void Lantern(Level& level, double x, double y) {
    Deco(level, "lenternelight", "lanternlight", x, y, 2).Additive();
    Deco(level, "lenterne", "lantern", x, y, 2);
    Deco(level, "clou", "nail", x, y + 44, 3);
    Deco(level, "guiparticle", "fireflies", x, y - 4, 3);
}

void Leaves(Level& level, int count, double w, double h) {
    // Sprays on the corners of the panel, turned to follow the frame.
    const double hw = w / 2, hh = h / 2;
    struct Place {
        double x, y, rotation;
        bool flip;
    };
    const Place places[] = {{-hw + 20, hh - 6, -20, false}, {hw - 24, -hh + 10, 160, false},
        {hw - 30, hh - 4, 15, true}, {-hw + 26, -hh + 8, -165, true}, {-hw + 4, 0, -80, false},
        {hw - 4, -30, 95, true}};
    for (int i = 0; i < count; ++i) {
        // A panel nearly as tall as the screen keeps its sprays on its corners inside the screen.
        const double y = std::clamp(places[i].y, -kScreenHalfHeight + kSprayReach, kScreenHalfHeight - kSprayReach);
        LevelElement& e =
            Deco(level, "feuil" + std::to_string(i + 1), "leaf" + std::to_string(i + 1), places[i].x, y, 2);
        e.Rotate(places[i].rotation);
        if (places[i].flip) e.Flip();
    }
}

void PauseDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("pause");
    Panel(level, "panelpause");
    FileButton(level, "btnresume", "btnwide", 0, 108, "resume");
    FileButton(level, "btnoptions", "btnwide", 0, 38, "options");
    FileButton(level, "btnmainmenu", "btnwide", 0, -32, "mainmenu");
    FileButton(level, "btnquit", "btnwide", 0, -102, "quit");
    Lantern(level, -162, 178);
    Leaves(level, 3, 420, 500);
}

void OptionsDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("options");
    Panel(level, "paneloptions");
    Deco(level, "frame", "framecontrols", 0, -28, 1);
    for (int i = 1; i <= 2; ++i) {
        const std::string bar = "slidebar" + std::to_string(i);
        level.Add(bar, "slidebar").At(50, i == 1 ? 118 : 72).Layer(1).Parent("interfaceback");
        level.Add("slider" + std::to_string(i), "sliderknob").At(0, -2).Layer(2).Parent(bar).NoBody();
    }
    level.Add("fullscreen", "checkbox").At(-160, 28).Layer(1).Parent("interfaceback");
    level.Add("showhint", "checkbox").At(-160, -8).Layer(1).Parent("interfaceback");
    level.Add("timemode", "checkbox").At(-160, -44).Layer(1).Parent("interfaceback");
    level.Add("reduceflashes", "checkbox").At(-160, -80).Layer(1).Parent("interfaceback");
    // The language row under the frame: its name on the button, which turns to the next language; the
    // dialog writes the label beside it and the note about the voices under it.
    FileButton(level, "btnlanguage", "btnwide", 80, -134, "");
    FileButton(level, "btnok", "btnwide", 0, -212, "ok");
    Lantern(level, 176, 178);
    Leaves(level, 6, 470, 500);
}

void NewPlayerDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("newplayer");
    // Behind the panel (same layer, written first): the wings, and the magician leaning over the
    // panel's upper left corner, assembled from his portrait's parts.
    Deco(level, "interfacebackleft", "panelwing", -298, 0, 0);
    Deco(level, "interfacebackright", "panelwing", 298, 0, 0);
    const double s = 0.7, mx = -200, my = 192;
    struct Piece {
        const char* source;
        double x, y;
    };
    const Piece pieces[] = {{"magicianback", 0, 0}, {"magicianbarb", 2, -88}, {"magmoustleft", -15, -10},
        {"magmoustright", 25, -10}, {"magnoze", 4, 24}, {"maglunettes", -2, 39}, {"magmaskhat", 0, 58}};
    for (int i = 0; i < 7; ++i)
        Deco(level, "mag" + std::to_string(i + 1), pieces[i].source, mx + pieces[i].x * s, my + pieces[i].y * s, 0)
            .Scale(s);
    Panel(level, "panelname");
    Deco(level, "interfacemiddle", "parchment", 0, 14, 1);
    level.Add("editname", "namefield").At(0, -2).Layer(1).Parent("interfaceback");
    FileButton(level, "btnTimed", "btnwide", -125, -88, "timed");
    FileButton(level, "btnRelaxe", "btnwide", 125, -88, "relaxed");
}

void PlayersDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("players");
    Panel(level, "panelplayers");
    Deco(level, "frame", "frameplayers", 0, 38, 1);
    for (int i = 0; i < 4; ++i) FileButton(level, "item" + std::to_string(i + 1), "slot", 0, 122 - 56 * i, "");
    FileButton(level, "btnok", "btnmid", -145, -160, "ok");
    FileButton(level, "btncancel", "btnmid", 0, -160, "cancel");
    FileButton(level, "btndelete", "btnmid", 145, -160, "delete");
    // Left of the slots' frame, not over its corner.
    Lantern(level, -192, 178);
    Leaves(level, 4, 480, 500);
}

void SwapRecapDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("swaprecap");
    Panel(level, "panelrecap");
    FileButton(level, "btnok", "btnwide", 0, -166, "ok");
    Leaves(level, 2, kRecapW, kRecapH);
    // On the right, above the values: the labels start close to the panel's left edge.
    Lantern(level, 190, 150);
}

void HiddenRecapDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("hiddenrecap");
    Panel(level, "panelrecap");
    // The game writes "ok" on this one itself.
    FileButton(level, "btnok", "btnwide", 0, -166, "");
    // The same sprays as the level recap's, so that both recaps look alike.
    Leaves(level, 2, kRecapW, kRecapH);
}

void NoticeDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("notice");
    Panel(level, "panelnotice");
}

void TutorialDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("tutorial");
    Panel(level, "paneltutorial");
    level.Add("showhint", "checkbox").At(-235, -108).Layer(1).Parent("interfaceback");
    FileButton(level, "btnok", "btnmid", 190, -106, "ok");
}

void TrophiesDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("trophies");
    Panel(level, "paneltrophies");
    const auto& keys = AchievementKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const double x = i < 5 ? -215 : 215;
        const double y = 110 - 85.0 * (i % 5);
        Deco(level, "elem" + keys[i], "trophyrow", x, y, 1);
        Deco(level, "medal" + keys[i], "achieve" + keys[i], x - 165, y, 2).Scale(0.9);
    }
    // The sprays first: the lantern hangs in front of the upper left one.
    Leaves(level, 4, 900, 720);
    Lantern(level, -400, 290);
    FileButton(level, "btnok", "btnwide", 0, -308, "ok");
}

void MessageDialog(SceneFile& scene) {
    Level& level = scene.AddLevel("message");
    Panel(level, "panelmessage");
    // The game gives these two their button behavior itself.
    level.Add("btnok", "btnsmall01").At(5, -52).Layer(1).Parent("interfaceback");
    // Cancel rests off the screen: the game brings it in only when the box has one, and a hidden
    // element is still hit-tested.
    level.Add("btncancel", "btnsmall01").At(69, -900).Layer(1).Parent("interfaceback");
}

}  // namespace

bool WriteGlobalScene(DataTree& tree) {
    SceneFile scene("global");
    Atlas gui(1024);
    AddPictures(gui);
    bool ok = gui.Write(tree, "data/gfx/gui.png", scene, "gui");
    ok &= WritePanels(tree, scene);
    DeclareFonts(scene, "global_", FontNames());
    DeclareElements(scene);
    PauseDialog(scene);
    OptionsDialog(scene);
    NewPlayerDialog(scene);
    PlayersDialog(scene);
    SwapRecapDialog(scene);
    HiddenRecapDialog(scene);
    NoticeDialog(scene);
    TutorialDialog(scene);
    TrophiesDialog(scene);
    MessageDialog(scene);
    ok &= tree.WriteText("global.xml", scene.Text());
    return ok;
}
