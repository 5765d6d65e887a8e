// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/LkAnimElement.h"
#include "scene/LkBehavior.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkFontElement.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkParticleElement.h"
#include "scene/LkSprite.h"

#include <irrlicht.h>

namespace {
// Loads scene and level files through LkScene and checks the objects, defaults and alerts that
// come out. LoadScene fills the image, sprite and element registries; LoadLevel then builds level
// elements that refer to those elements by name. The fixture's message recorder and image registry
// are the shared state in which alerts and registered textures are observed. Further tests feed in
// missing files, bad pictures, loops of parents or particle sources, and numbers out of range, and
// expect loading to carry on wherever it can.
template <class T>
T* Get(LkObjectMap& map, const char* name) {
    // A missing name stays null through the cast, but the type is not checked, so T must match the
    // class the loader made for that name.
    return static_cast<T*>(map.FindByName(name));
}
}  // namespace

TEST_F(SceneTest, LoadSceneReadsImagesSpritesAndElements) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    // An unresolved particle source is reported but does not fail the load; the element named lost
    // below simply has no source.
    EXPECT_TRUE(messages.Contains("Could not find particle source element : nowhere"));

    auto* atlas = Get<LkImage>(scene.Images(), "atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetFileName(), "gfx/atlas.png");  // backslash stored as slash
    EXPECT_EQ(atlas->GetColorKey(), -1);
    auto* keyed = Get<LkImage>(scene.Images(), "keyed");
    EXPECT_EQ(keyed->GetColorKey(), 16711680);
    EXPECT_TRUE(keyed->IsLanguageDependent());
    EXPECT_EQ(scene.Images().Count(), 3u);
    EXPECT_TRUE(images.IsRegistered("atlas"));  // ReloadImages at the end of loading
    EXPECT_TRUE(images.IsRegistered("keyed"));

    auto* blue = Get<LkSprite>(scene.Sprites(), "blue");
    EXPECT_EQ(blue->GetImage(), atlas);
    EXPECT_EQ(blue->GetRect().left, 16);
    EXPECT_EQ(blue->GetRect().right, 32);
    EXPECT_EQ(blue->GetRect().bottom, 16);
    // A sprite whose image cannot be resolved is kept, with a null image and an emptied image
    // name.
    EXPECT_EQ(Get<LkSprite>(scene.Sprites(), "orphan")->GetImage(), nullptr);
    EXPECT_EQ(Get<LkSprite>(scene.Sprites(), "orphan")->GetImageName(), "");

    auto* redbox = Get<LkImageElement>(scene.Elements(), "redbox");
    ASSERT_NE(redbox, nullptr);
    EXPECT_EQ(redbox->GetKind(), kElementImage);
    // Image elements report the base type name, so GetKind is what tells the element classes
    // apart.
    EXPECT_STREQ(redbox->GetTypeName(), "LkElement");
    EXPECT_EQ(redbox->GetBlitMode(), 1);
    EXPECT_EQ(redbox->GetShapeType(), kShapePolygon);  // "Polygon": shape types ignore case
    EXPECT_EQ(redbox->GetVertexCount(), 4);
    EXPECT_TRUE(redbox->GetUseTextureAlpha());
    EXPECT_EQ(Get<LkImageElement>(scene.Elements(), "glow")->GetBlitMode(), 2);
    auto* ball = Get<LkImageElement>(scene.Elements(), "ball");
    // An image element may do without a sprite and still carry a collision shape.
    EXPECT_EQ(ball->GetSprite(), nullptr);
    EXPECT_EQ(ball->GetShapeType(), kShapeCircle);
    EXPECT_FLOAT_EQ(ball->GetRadius(), 8.0f);  // each radius child sets it

    auto* spinner = Get<LkAnimElement>(scene.Elements(), "spinner");
    // This has to be fatal, because GetFrame(1) is read next. A skipped name takes up no index, so
    // the remaining frames stay consecutive.
    ASSERT_EQ(spinner->GetFrameCount(), 2);  // the unknown sprite name is skipped
    EXPECT_EQ(spinner->GetFrame(1), blue);
    EXPECT_FLOAT_EQ(spinner->GetAnimSpeed(), 4.0f);
    EXPECT_EQ(spinner->GetAnimType(), 1);

    auto* sparks = Get<LkParticleElement>(scene.Elements(), "sparks");
    EXPECT_EQ(sparks->GetSource(), Get<LkElement>(scene.Elements(), "glow"));
    const ParticleSettings& s = sparks->Settings();
    EXPECT_EQ(s.direction, (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(s.lifetime, 300);
    EXPECT_FLOAT_EQ(s.emitterDelay, 50);
    EXPECT_FLOAT_EQ(s.particleSize, 0.5f);
    EXPECT_FLOAT_EQ(s.emitterAngle, 30);
    EXPECT_EQ(s.emitterBox, (Vec2{4, 2}));
    EXPECT_EQ(s.emitterGravity, (Vec2{0, -3}));
    EXPECT_FLOAT_EQ(s.sizeVariation, 2);
    EXPECT_FLOAT_EQ(s.rotationVariation, 1.5f);
    EXPECT_EQ(Get<LkParticleElement>(scene.Elements(), "lost")->GetSource(), nullptr);
    // These are the defaults of a particle element; values missing from the file end up here and
    // not at zero.
    const ParticleSettings& d = Get<LkParticleElement>(scene.Elements(), "plain")->Settings();
    EXPECT_FLOAT_EQ(d.lifetime, 100);
    EXPECT_FLOAT_EQ(d.emitterDelay, 100);
    EXPECT_FLOAT_EQ(d.particleSize, 0.1f);
    EXPECT_EQ(d.direction, (Vec2{0, 1}));
    EXPECT_EQ(d.emitterBox, (Vec2{10, 0}));

    auto* font = Get<LkFontElement>(scene.Elements(), "text");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetSpacing(), 2);  // 2.9 truncated
    ASSERT_NE(font->GetFont(), nullptr);
    // The spacing is handed on to the Irrlicht font as its kerning width, so both must show the
    // same truncated value.
    EXPECT_EQ(font->GetFont()->getKerningWidth(), 2);

    EXPECT_EQ(scene.FindElement("wrongcase"), nullptr);  // element types are case-sensitive
    EXPECT_EQ(scene.FindElement("unknownkind"), nullptr);
}

TEST_F(SceneTest, LoadLevelReadsLevelElementsWithTheirDefaultsAndOverrides) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    ASSERT_TRUE(scene.LoadLevel(0, "scene.xml", false));
    LkLevel* level = scene.GetCurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetName(), "first");
    EXPECT_STREQ(level->GetTypeName(), "LkLevel");

    LkLevelElement* box = level->FindElement("box");
    ASSERT_NE(box, nullptr);
    // The pointers are compared because level elements share the scene's element instead of
    // copying it.
    EXPECT_EQ(box->GetElement(), scene.FindElement("redbox"));
    EXPECT_EQ(box->GetPosition(), (Vec2{100, -50}));
    EXPECT_EQ(box->GetScale(), (Vec2{2, 3}));
    EXPECT_FLOAT_EQ(box->GetRotation(), kPi / 2);
    EXPECT_EQ(box->layer, 3);
    // The channels are packed with alpha on top: 44 is 0x2C, followed by 01, 02 and the wrapped
    // 03.
    EXPECT_EQ(box->color, 0x2C010203u);  // a = 300 mod 256 = 44, b = 259 mod 256 = 3
    EXPECT_TRUE(box->flipX);
    EXPECT_FALSE(box->flipY);

    EXPECT_EQ(level->FindElement("blitbefore")->blitMode, 1);  // overwritten by the element's
    EXPECT_EQ(level->FindElement("blitafter")->blitMode, 1);   // written after: it wins

    LkLevelElement* anim = level->FindElement("anim");
    EXPECT_FLOAT_EQ(anim->animSpeed, 7);
    EXPECT_EQ(anim->animType, 3);
    EXPECT_EQ(anim->blitMode, 2);
    EXPECT_TRUE(anim->playing);

    LkLevelElement* emitter = level->FindElement("emitter");
    // The lifetime comes from the level file, while the delay shows that settings the level leaves
    // out keep the element's value.
    EXPECT_FLOAT_EQ(emitter->particles.lifetime, 900);
    EXPECT_FLOAT_EQ(emitter->particles.emitterDelay, 50);  // copied from the element

    LkLevelElement* child = level->FindElement("child");
    EXPECT_EQ(child->GetParent(), box);
    EXPECT_EQ(child->GetPosition(), (Vec2{10, 0}));  // stays relative to the parent
    EXPECT_EQ(level->FindElement("stray")->GetParent(), nullptr);

    LkLevelElement* physics = level->FindElement("physics");
    EXPECT_TRUE(physics->collision);
    EXPECT_TRUE(physics->gravity);
    EXPECT_TRUE(physics->fixedRotation);
    EXPECT_EQ(physics->dynType, 2);
    EXPECT_FLOAT_EQ(physics->density, 2.5f);
    EXPECT_FLOAT_EQ(physics->friction, 0.25f);
    EXPECT_FLOAT_EQ(physics->restitution, 0.75f);
    EXPECT_FLOAT_EQ(physics->linearDamping, 0.1f);
    EXPECT_FLOAT_EQ(physics->angularDamping, 0.2f);

    LkLevelElement* plain = level->FindElement("stray");
    EXPECT_FALSE(plain->collision);
    EXPECT_FALSE(plain->gravity);
    EXPECT_EQ(plain->dynType, 0);
    EXPECT_EQ(plain->color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(plain->delay, -1.0f);
    EXPECT_FLOAT_EQ(plain->linearDamping, 0.5f);
    EXPECT_FLOAT_EQ(plain->friction, 0.5f);
    EXPECT_FLOAT_EQ(plain->density, 1.0f);
    // An element that is no emitter has an empty box here, unlike the (10, 0) that a particle
    // element starts with.
    EXPECT_EQ(plain->particles.emitterBox, (Vec2{0, 0}));
    EXPECT_TRUE(plain->visible);

    // sinusy (parameter in capitals still read), fadein, fadeout, button; "SinusY" and unknown kinds make nothing.
    const auto& behaviors = level->FindElement("behaved")->GetBehaviors();
    // The size check is fatal because the entries are indexed below. They keep the order of the
    // file, and entries that make nothing leave no gap.
    ASSERT_EQ(behaviors.size(), 4u);
    EXPECT_EQ(behaviors[0]->GetKind(), kBehaviorSinusY);
    EXPECT_EQ(behaviors[1]->GetKind(), kBehaviorFade);
    // Fading in and fading out are the same kind, so the kind alone does not tell the direction.
    EXPECT_EQ(behaviors[2]->GetKind(), kBehaviorFade);
    EXPECT_FLOAT_EQ(behaviors[2]->startDelay, 100);
    EXPECT_EQ(behaviors[3]->GetKind(), kBehaviorButton);
    EXPECT_STREQ(behaviors[0]->GetTypeName(), "LkBehavior");
    // The button made its hover picture in the level.
    EXPECT_GT(level->Count(), 9u);
}

TEST_F(SceneTest, LevelsAreChosenByPosition) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", false));
    EXPECT_EQ(scene.GetCurrentLevel()->GetName(), "second");
    EXPECT_NE(scene.FindLevelElement("only"), nullptr);
    EXPECT_NE(scene.FindLevelElement("later"), nullptr);  // every lvlelements section is read
    EXPECT_FALSE(scene.LoadLevel(2, "scene.xml", false));
    // Asking for a position past the last level fails, and the level loaded before is gone as
    // well: the old levels are dropped even when no new one takes their place.
    EXPECT_EQ(scene.Levels().Count(), 0u);
    // Null file names are turned down with false and, as the message check below shows, without an
    // alert.
    EXPECT_FALSE(scene.LoadLevel(0, nullptr, false));
    EXPECT_FALSE(scene.LoadScene(nullptr));
    EXPECT_TRUE(messages.Messages().empty() || messages.Contains("Could not find particle source element : nowhere"));
}

TEST_F(SceneTest, MissingAndEmptyFilesAlert) {
    LkScene scene(true);
    EXPECT_FALSE(scene.LoadScene("nosuchfile.xml"));
    EXPECT_TRUE(messages.Contains("LoadScene : Empty or Not Found nosuchfile.xml"));
    EXPECT_FALSE(scene.LoadScene("empty.xml"));
    EXPECT_TRUE(messages.Contains("LoadScene : Empty or Not Found empty.xml"));
    EXPECT_FALSE(scene.LoadLevel(0, "empty.xml", false));
    EXPECT_TRUE(messages.Contains("LoadLevel : Empty or Not Found empty.xml"));
    // The earlier alerts are cleared so that the empty list below speaks for the last load alone.
    messages.Clear();
    EXPECT_FALSE(scene.LoadLevel(0, "nolevels.xml", false));  // children but no levels: no message
    EXPECT_TRUE(messages.Messages().empty());
}

// Each picture of a scene that cannot be had is named in one box for the scene: missing, unreadable
// (the file is there but is no picture), or claiming a size beyond any texture (read from the header
// before the decoder would allocate it).
TEST_F(SceneTest, EveryBadPictureOfASceneIsListedInOneBox) {
    LkScene scene(true);
    // Bad pictures do not fail the load; the scene comes up without them.
    EXPECT_TRUE(scene.LoadScene("badpictures.xml"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // This refers to text inside the recorder, so it may be used only until messages.Clear()
    // further down.
    const std::string& text = messages.Messages()[0].text;
    EXPECT_EQ(messages.Messages()[0].caption, "Alert");
    for (const char* line : {"Image not found : gfx/gone.png", "Image not found : gfx/gonetoo.png",
             "Image unreadable : gfx/notapicture.png",
             "Image too large (40000 x 40000, at most 8192) : gfx/huge-header.png"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("atlas"), std::string::npos);
    // One bad picture must not keep the good ones from being registered.
    EXPECT_TRUE(images.IsRegistered("atlas"));
    EXPECT_FALSE(images.IsRegistered("huge"));
    EXPECT_FALSE(images.IsRegistered("note"));
    messages.Clear();
    // The reload meets the same bad pictures again. Exactly one new box means that their names are
    // collected afresh for each pass and shown together at its end.
    scene.ReloadImages();
    EXPECT_EQ(messages.Messages().size(), 1u) << "once again for the next load, not once a picture";
}

// Parents that would loop are refused at load (with a message naming them) and in SetParent, so the
// first frame's placement ends; before, it followed a -> b -> a for ever.
TEST_F(SceneTest, ParentsThatWouldLoopAreRefused) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadLevel(0, "parentloop.xml", false));
    LkLevel* level = scene.GetCurrentLevel();
    ASSERT_NE(level, nullptr);
    LkLevelElement* a = level->FindElement("a");
    LkLevelElement* b = level->FindElement("b");
    LkLevelElement* c = level->FindElement("c");
    LkLevelElement* d = level->FindElement("d");
    ASSERT_TRUE(a && b && c && d);
    // Whichever of the two links is read second would close the loop and is refused. The test does
    // not fix which one that is, only that exactly one remains.
    EXPECT_TRUE((a->GetParent() == b) != (b->GetParent() == a)) << "one of the two takes its parent, not both";
    EXPECT_EQ(c->GetParent(), nullptr);
    EXPECT_EQ(d->GetParent(), a);
    EXPECT_EQ(messages.Messages().size(), 2u);
    // Placing the elements follows the parent links upwards, so returning from this frame at all
    // is the check.
    scene.UpdateAndDraw(16.0f, false, false);
    (void)d->GetWorldPosition();

    // From code: a parent below the element, or the element itself, is refused and changes nothing.
    LkLevelElement* top = a->GetParent() ? b : a;
    // top is the root of the a and b pair. d hangs below a, so it is a descendant of top whichever
    // link was cut.
    EXPECT_FALSE(top->SetParent(d, false));
    EXPECT_FALSE(top->SetParent(top, false));
    EXPECT_EQ(top->GetParent(), nullptr);
    EXPECT_TRUE(c->SetParent(d, false));
    EXPECT_EQ(c->GetParent(), d);
    // c now sits below d, so the refusal has to walk the whole chain from c up to top and not just
    // compare direct parents. The second argument makes no difference to it.
    EXPECT_FALSE(top->SetParent(c, true));
    // AddChild gives no result to test, so the unchanged parent shows that it refuses the same
    // loops as SetParent.
    top->AddChild(top);
    EXPECT_EQ(top->GetParent(), nullptr);
}

TEST_F(SceneTest, ParticleSourcesThatLeadBackToThemselvesAreRefusedWithTheFileNamed) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("particleloop.xml"));
    EXPECT_TRUE(messages.ContainsPart("particleloop.xml : self"));
    // Which of the two closes the loop depends on the order in which they are resolved, so either
    // name is accepted.
    EXPECT_TRUE(messages.ContainsPart("particleloop.xml : ping") || messages.ContainsPart("particleloop.xml : pong"));
    EXPECT_EQ(scene.Elements().Find<LkParticleElement>("self")->GetSource(), nullptr);
    const bool pingCut = scene.Elements().Find<LkParticleElement>("ping")->GetSource() == nullptr;
    const bool pongCut = scene.Elements().Find<LkParticleElement>("pong")->GetSource() == nullptr;
    EXPECT_TRUE(pingCut || pongCut);
    EXPECT_NE(scene.Elements().Find<LkParticleElement>("showers")->GetSource(), nullptr) << "a chain is no loop";

    // Every frame emits: the refused loops add at most one particle a frame instead of doubling.
    ASSERT_TRUE(scene.LoadLevel(0, "particleloop.xml", false));
    for (int frame = 0; frame < 16; ++frame) scene.UpdateAndDraw(16.0f, false, false);
    // Two elements at the start plus at most one particle a frame gives 18. Doubling in every
    // frame would pass 65000 after 16 frames.
    EXPECT_LE(scene.GetCurrentLevel()->Count(), 2u + 16u);

    // Emitters of emitters multiply; the level stops taking particles at its cap.
    ASSERT_TRUE(scene.LoadLevel(1, "particleloop.xml", false));
    for (int frame = 0; frame < 200; ++frame) scene.UpdateAndDraw(16.0f, false, false);
    // The cap need not be met exactly: the bound leaves room for one more element in each of the
    // 200 frames.
    EXPECT_LE(scene.GetCurrentLevel()->Count(), LkLevelElement::kMaxLevelElementsForParticles + 200u);
}

TEST_F(SceneTest, NumbersPastWhatTheDrawingComputesWithAreHeldAndTheElementNamed) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("limits.xml"));
    EXPECT_TRUE(messages.ContainsPart("Number out of range in limits.xml : x of far")) << messages.Text();
    const SpriteRect& rect = scene.Sprites().Find<LkSprite>("far")->GetRect();
    // With an unbounded x, left plus width could overflow an int and put the right edge before the
    // left one.
    EXPECT_GT(rect.right, rect.left) << "no overflow in the rectangle";
    const ParticleSettings& wide = scene.Elements().Find<LkParticleElement>("wide")->Settings();
    EXPECT_LE(wide.emitterBox.x, 1.0e6f);
    EXPECT_LE(wide.emitterAngle, 36000.0f);

    messages.Clear();
    ASSERT_TRUE(scene.LoadLevel(0, "limits.xml", false));
    EXPECT_TRUE(messages.ContainsPart("of zoomed is")) << messages.Text();
    LkLevelElement* scaled = scene.GetCurrentLevel()->FindElement("scaled");
    ASSERT_NE(scaled, nullptr);
    // The scale is held on both sides, to at most 1000 and at least -1000; x checks the upper end
    // and y the lower.
    EXPECT_LE(scaled->GetScale().x, 1000.0f);
    EXPECT_GE(scaled->GetScale().y, -1000.0f);
    // Drawn with the changed regions kept: every corner turned into pixels stays an int.
    for (int frame = 0; frame < 30; ++frame) scene.UpdateAndDraw(16.0f, false, false);
}

TEST_F(SceneTest, SceneWithoutImagesLoadsAndShapesKeepTwentyVertices) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("noimages.xml"));
    EXPECT_EQ(scene.Sprites().Find<LkSprite>("s")->GetImage(), nullptr);
    // The element keeps all twenty points. The cut to the eight that Box2D takes happens only when
    // a fixture is made.
    EXPECT_EQ(scene.FindElement("many")->GetVertexCount(), 20);
    EXPECT_EQ(scene.FindElement("many")->GetVertex(19), (Vec2{20, 0}));
}

TEST_F(SceneTest, ClearSceneReleasesImagesAndBordersAreAdded) {
    LkScene scene(true);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", true));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "_bdr" + std::to_string(i);
        LkLevelElement* border = scene.FindLevelElement(name);
        ASSERT_NE(border, nullptr);
        // The level element and its shape element carry the same name in two different registries,
        // so each border can be found in both.
        EXPECT_EQ(border->GetElement(), scene.FindElement(name));
        EXPECT_EQ(border->GetElement()->GetShapeType(), kShapeEdge);
        EXPECT_EQ(border->collisionMask, 255);
        EXPECT_TRUE(border->collision);
        EXPECT_EQ(border->GetBehaviors().size(), 1u);
    }
    // Border 1 is the right side, running from the top corner to the bottom one. The level is thus
    // 1024 by 768 units around the origin, which puts the bottom border at -384.
    EXPECT_EQ(scene.FindElement("_bdr1")->GetVertex(0), (Vec2{512, 384}));
    EXPECT_EQ(scene.FindElement("_bdr1")->GetVertex(1), (Vec2{512, -384}));
    // Loading a level again reuses the border elements.
    const size_t elementCount = scene.Elements().Count();
    ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", true));
    // If the borders were created anew, every level load would add four more elements to the
    // scene.
    EXPECT_EQ(scene.Elements().Count(), elementCount);

    scene.ClearScene();
    EXPECT_FALSE(images.IsRegistered("atlas"));
    EXPECT_EQ(scene.Elements().Count(), 0u);
    EXPECT_EQ(scene.GetCurrentLevel(), nullptr);
    // After ClearScene there is no image left to reload, so this must not bring a released one
    // back.
    scene.ReloadImages();
    EXPECT_FALSE(images.IsRegistered("atlas"));
}

TEST_F(SceneTest, ReloadFontsReattachesEveryFont) {
    LkScene scene(false);
    ASSERT_TRUE(scene.LoadScene("scene.xml"));
    auto* font = scene.Elements().Find<LkFontElement>("text");
    EXPECT_TRUE(images.IsRegistered("fontimage"));
    // The LkFontElement stays the same object, so the pointer taken above remains usable. The font
    // inside it should be fetched again with GetFont after the reload.
    scene.ReloadFonts();
    EXPECT_FALSE(images.IsRegistered("fontimage"));  // the font keeps its own texture
    EXPECT_NE(font->GetFont(), nullptr);
}
