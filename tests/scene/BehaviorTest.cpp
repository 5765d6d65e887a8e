// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkBehavior.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkCamera.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkMouseBehaviors.h"
#include "scene/LkSoundBehavior.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Attaches behaviors to level elements, steps a loaded scene through frames of fixed length and
// compares the owner's placement, colour, clicks or lifetime with worked-out values. Make()
// creates the owner, Frames() lets the time pass, and the pointer state inherited from SceneTest
// plays the mouse. Behaviors leave the owner's list when they end, and some remove the owner too,
// so pointers to either may be stale after a frame. The motion formulas run from one table of
// cases, while behaviors with events, input or several stages have tests of their own.
class BehaviorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(scene.LoadScene("scene.xml"));
        ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", false));
        // Taken after LoadLevel, because this is the level the elements are looked up in. The two
        // lookups below are used unchecked, so scene.xml must keep elements with these names.
        level = scene.GetCurrentLevel();
        level->FindElement("only")->layer = 9;
        level->FindElement("later")->layer = 9;
    }
    LkLevelElement* Make(Vec2 at, int dynType = kNoBody, const char* element = "redbox") {
        LkLevelElement* e = CreateLevelElement(&scene, at, element, -1.0f, false);
        // The type is set before any frame runs; the body itself is made during the first frame,
        // so a test that needs one must step the scene first.
        e->dynType = dynType;
        return e;
    }
    // dt is in milliseconds, so Frames(10, 10) passes 100 ms. The split into frames matters as
    // well as the total, since a behavior is updated once per frame.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) scene.UpdateAndDraw(dt, false, false);
    }
    // Asks by id because a pointer to a removed element must not be used, not even for this
    // question.
    bool Alive(int id) const { return level->FindById(id) != nullptr; }

    LkScene scene{true};
    LkLevel* level = nullptr;
};

// One behavior formula: the behavior made for an owner at `start`, run `frames` frames of `dt`, then
// the owner's placement compared with the expected values.
struct FormulaCase {
    const char* name;
    // A factory instead of a finished behavior: the test parameters have to be copyable, which a
    // unique_ptr is not, and each run needs an unused behavior for its owner to take over.
    std::function<std::unique_ptr<LkBehavior>()> make;
    Vec2 start;
    int frames;
    float dt;
    Vec2 position;
    float rotation;
    Vec2 scale;
    // Whether the behavior must have left the owner's list after the last frame, apart from where
    // the owner stands by then.
    bool ended;
};

class BehaviorFormulas : public BehaviorTest, public ::testing::WithParamInterface<FormulaCase> {};

float Deg(float degrees) { return degrees * kPi / 180.0f; }

}  // namespace

TEST_P(BehaviorFormulas, PlacementAfterSomeFrames) {
    const FormulaCase& c = GetParam();
    // The owner is placed before the behavior is attached, as several formulas count from the
    // position found at the start.
    LkLevelElement* e = Make(c.start);
    e->AddBehavior(c.make());
    Frames(c.frames, c.dt);
    EXPECT_NEAR(e->GetPosition().x, c.position.x, 1e-3) << c.name;
    EXPECT_NEAR(e->GetPosition().y, c.position.y, 1e-3) << c.name;
    EXPECT_NEAR(e->GetRotation(), c.rotation, 1e-5) << c.name;
    EXPECT_NEAR(e->GetScale().x, c.scale.x, 1e-4) << c.name;
    EXPECT_NEAR(e->GetScale().y, c.scale.y, 1e-4) << c.name;
    EXPECT_EQ(e->GetBehaviors().empty(), c.ended) << c.name;
}

// Times are frames times dt: sinusy runs 300 ms, so y is 10 + sin(0.6) * 20, about 21.29. The
// smooth zoom goes to 1.2 in its first 100 ms, yet reaches 2 within four such steps, where equal
// steps would give 1.8. The path is a curve: 50 ms along, its y is -25, outside the range of its
// points. Cases that end run slightly past their time, such as 11 frames of 10 ms for a delay of
// 100.
INSTANTIATE_TEST_SUITE_P(Kinds, BehaviorFormulas,
    ::testing::Values(FormulaCase{"sinusy", [] { return std::make_unique<LkSinusYBehavior>(20, 500, 0); }, {5, 10}, 3,
                          100, {5, 10 + std::sin(300.0f / 500.0f) * 20}, 0, {1, 1}, false},
        FormulaCase{"cosinusx", [] { return std::make_unique<LkCosinusXBehavior>(20, 500, 1); }, {5, 10}, 2, 100,
            {5 + std::cos(200.0f / 500.0f + 1) * 20, 10}, 0, {1, 1}, false},
        FormulaCase{"move",
            [] {
                // 200 ms carry the owner 100 units along the direction (3, 4), which is half a
                // unit per millisecond at speed 50.
                return std::make_unique<LkMoveBehavior>(Vec2{3, 4}, 50);
            },
            {0, 0}, 2, 100, {60, 80}, 0, {1, 1}, false},
        FormulaCase{"moveto reaches",
            [] {
                return std::make_unique<LkMoveToBehavior>(Vec2{100, 50}, 2);
            },
            {0, 0}, 400, 10, {100, 50}, 0, {1, 1}, true},
        FormulaCase{"moveto on one axis never ends",
            [] {
                // The y coordinate starts on its target. After 3000 ms the owner stands at (100,
                // 0) but the behavior is still in the list, so code that waits for its end cannot
                // rely on arrival alone.
                return std::make_unique<LkMoveToBehavior>(Vec2{100, 0}, 2);
            },
            {0, 0}, 300, 10, {100, 0}, 0, {1, 1}, false},
        FormulaCase{
            "rotate", [] { return std::make_unique<LkRotateBehavior>(2); }, {0, 0}, 5, 100, {0, 0}, 1, {1, 1}, false},
        FormulaCase{"gravity",
            [] {
                return std::make_unique<LkGravityBehavior>(Vec2{0, -10});
            },
            {0, 0}, 2, 100, {0, -0.05f}, 0, {1, 1}, false},
        FormulaCase{"pendule",
            [] {
                // The angle is sin(time * speed / 20000) times the amplitude in degrees: 1000 * 10
                // / 20000 gives 0.5. With a zero pivot offset the owner turns in place.
                return std::make_unique<LkPenduleBehavior>(20, 10, Vec2{0, 0});
            },
            {3, 4}, 10, 100, {3, 4}, Deg(std::sin(0.5f) * 20), {1, 1}, false},
        FormulaCase{"pendule about a pivot",
            [] {
                // 31.4159265 * 1000 / 20000 is a quarter turn of the sine, so the swing is at its
                // full 90 degrees. The pivot lies 10 below the owner; the arm (0, 10) turned by 90
                // degrees is (-10, 0), which puts the owner at (-10, -10).
                return std::make_unique<LkPenduleBehavior>(90, 1000, Vec2{0, -10});
            },
            {0, 0}, 1, 31.4159265f, {-10, -10}, Deg(90), {1, 1}, false},
        FormulaCase{"zoomto smooth", [] { return std::make_unique<LkZoomToBehavior>(2, 20, 0); }, {0, 0}, 4, 100,
            {0, 0}, 0, {2, 2}, true},
        FormulaCase{"zoomto smooth first step", [] { return std::make_unique<LkZoomToBehavior>(2, 20, 0); }, {0, 0}, 1,
            100, {0, 0}, 0, {1.2f, 1.2f}, false},
        FormulaCase{"zoomto elastic starts at 1", [] { return std::make_unique<LkZoomToBehavior>(2, 20, 1); }, {0, 0},
            1, 10, {0, 0}, 0, {2 - std::cos(20 * 10 / 5000.0f), 2 - std::cos(20 * 10 / 5000.0f)}, false},
        FormulaCase{"zoomto elastic settles after 3 s", [] { return std::make_unique<LkZoomToBehavior>(2, 20, 1); },
            {0, 0}, 301, 10, {0, 0}, 0, {2, 2}, true},
        FormulaCase{"zoomto elastic fast damping settles after 1.5 s",
            [] { return std::make_unique<LkZoomToBehavior>(2, 20, 2); }, {0, 0}, 151, 10, {0, 0}, 0, {2, 2}, true},
        FormulaCase{"zoomto unknown effect", [] { return std::make_unique<LkZoomToBehavior>(2, 20, 9); }, {0, 0}, 1, 10,
            {0, 0}, 0, {1, 1}, true},
        FormulaCase{"path mid first segment",
            [] { return std::make_unique<LkPathBehavior>(std::vector<Vec2>{{100, 0}, {100, 100}}, 1000, 1); }, {0, 0},
            1, 50, {37.5f, -25}, 0, {1, 1}, false},
        FormulaCase{"path ends on the last point",
            [] { return std::make_unique<LkPathBehavior>(std::vector<Vec2>{{100, 0}, {100, 100}}, 1000, 1); }, {0, 0},
            20, 10, {100, 100}, 0, {1, 1}, true},
        FormulaCase{"delay ends after its duration", [] { return std::make_unique<LkDelayBehavior>(100); }, {0, 0}, 11,
            10, {0, 0}, 0, {1, 1}, true}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "moveto reaches"
        // becomes "moveto_reaches". Names that differ only in punctuation would collide. The cast
        // below is needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(BehaviorTest, PathHoldsFourPointsAfterAttaching) {
    LkLevelElement* e = Make({7, 8});
    // Attaching completes the list: two given points become four, with the owner's position (7, 8)
    // in front and the last given point still at the end.
    auto* path = e->Add<LkPathBehavior>(std::vector<Vec2>{{100, 0}, {100, 100}}, 1000, 1);
    ASSERT_EQ(path->Points().size(), 4u);
    EXPECT_EQ(path->Points()[0], (Vec2{7, 8}));
    EXPECT_EQ(path->Points()[3], (Vec2{100, 100}));
}

TEST_F(BehaviorTest, FadeInAndOutTakeTheirTimeAndSendTheirEvents) {
    struct Events : CManagedObjectBase {
        void OnEvent(int event, CManagedObjectBase*) override { got.push_back(event); }
        std::vector<int> got;
    } events;
    LkLevelElement* e = Make({0, 0});
    e->color = 0xC0112233u;
    auto* in = e->Add<LkFadeInBehavior>(20, 0);
    in->AddListener(&events);
    Frames(10, 10);  // 100 ms of 250
    // After 100 of 250 ms the alpha is 192 * 0.4 = 76.8, cut to 76. The fade scales the owner's
    // own alpha, not 255, and leaves the other three bytes alone.
    EXPECT_EQ(e->color >> 24, static_cast<uint32_t>(0xC0 * 0.4f));
    EXPECT_EQ(e->color & 0xFFFFFFu, 0x112233u);
    Frames(16, 10);
    EXPECT_EQ(e->color, 0xC0112233u);
    // One event for the whole fade. The fade has left the list by now, so the pointer to it must
    // not be used any more.
    EXPECT_EQ(events.got, (std::vector<int>{2}));
    EXPECT_TRUE(e->GetBehaviors().empty());

    // Scene-file fade-out: 250 ms, then the owner is removed.
    LkLevelElement* out = Make({0, 0});
    const int id = out->GetId();
    out->Add<LkFadeOutBehavior>(20, 0, true, false);
    // 240 ms is just short of the end and 280 ms just past it. The id was saved beforehand because
    // the owner goes away with the fade.
    Frames(24, 10);
    EXPECT_TRUE(Alive(id));
    Frames(4, 10);
    EXPECT_FALSE(Alive(id));

    // Additive owners fade from black to white.
    LkLevelElement* glow = Make({0, 0}, kNoBody, "glow");
    glow->Add<LkFadeInBehavior>(20, 0);
    Frames(1, 125);
    // Half of 250 ms gives 127.5, cut to 0x7F, in all four bytes: for an additive owner the colour
    // channels carry the fade as well as the alpha.
    EXPECT_EQ(glow->color, 0x7F7F7F7Fu);
}

TEST_F(BehaviorTest, HeldFadeLeavesTheColourDuringItsDelay) {
    LkLevelElement* held = Make({0, 0});
    held->color = 0xFF445566u;
    // The last argument decides what shows during the delay of 1000 ms: true keeps the owner's
    // colour, as checked at 990 ms, while false puts on the starting colour from the first frame.
    held->Add<LkFadeBehavior>(0xFF000000u, 0x00FFFFFFu, 20, 1000, true);
    Frames(99, 10);
    EXPECT_EQ(held->color, 0xFF445566u);
    Frames(2, 10);
    EXPECT_NE(held->color, 0xFF445566u);

    LkLevelElement* unheld = Make({0, 0});
    unheld->color = 0xFF445566u;
    unheld->Add<LkFadeBehavior>(0xFF000000u, 0x00FFFFFFu, 20, 1000, false);
    Frames(1, 10);
    EXPECT_EQ(unheld->color, 0xFF000000u);  // progress 0 applied at once
}

TEST_F(BehaviorTest, DelaySequencesTheBehaviorList) {
    LkLevelElement* e = Make({0, 0});
    e->Add<LkFadeInBehavior>(20, 0);  // 250 ms
    // A delay holds back what follows it in the list and starts counting once what precedes it has
    // ended: 250 ms of fade plus 500 ms of delay, with some frames lost between stages.
    e->Add<LkDelayBehavior>(500);
    e->Add<LkRotateBehavior>(1);
    Frames(70, 10);  // 700 ms: fade done near 250, delay running alone until about 760
    EXPECT_EQ(e->GetRotation(), 0.0f);
    EXPECT_EQ(e->GetBehaviors().size(), 2u);
    Frames(10, 10);
    EXPECT_EQ(e->GetBehaviors().size(), 1u);
    EXPECT_GT(e->GetRotation(), 0.0f);
    // At 800 ms the rotation has run for about 40 ms at one radian per second, which stays under
    // 0.05.
    EXPECT_LT(e->GetRotation(), 0.05f);
}

TEST_F(BehaviorTest, TimedFadeEndsOnAPlayOnceAnimation) {
    LkLevelElement* e = CreateFadingElement(&scene, {0, 0}, "spinner", 20, 0, 1, 100000);
    e->animType = 3;
    const int id = e->GetId();
    // 90 ms leave the element in place and 120 ms remove it, so the end of the animation is what
    // counts here.
    Frames(9, 10);  // 2 frames at 20 per second: the end is reached after 100 ms
    EXPECT_TRUE(Alive(id));
    Frames(3, 10);
    EXPECT_FALSE(Alive(id));
}

TEST_F(BehaviorTest, SoundBehaviorEndsAfterItsDelayEvenWithoutSound) {
    LkLevelElement* e = Make({0, 0});
    // The delay is set through the returned pointer before the first frame. The behavior is still
    // listed at 40 ms and gone at 60 ms.
    e->Add<LkSoundBehavior>("guiclick")->startDelay = 50;
    Frames(4, 10);
    EXPECT_EQ(e->GetBehaviors().size(), 1u);
    Frames(2, 10);
    EXPECT_TRUE(e->GetBehaviors().empty());
}

TEST_F(BehaviorTest, NoTransformKeepsTheOwnerFixedOnScreen) {
    LkLevelElement* e = Make({40, 20});
    e->SetRotation(0.5f);
    e->Add<LkNoTransformBehavior>();
    LkCamera* camera = scene.GetCamera();
    camera->SetPosition({100, 0});
    camera->SetScale({2, 2});
    camera->SetRotation(0.25f);
    // The owner is corrected during the frame, so the camera has to be set up before it.
    Frames(1, 10);
    // The owner takes on the camera's turn, 0.5 + 0.25, and the inverse of its scale, 1 / 2, so
    // that the camera's own transform cancels both.
    EXPECT_NEAR(e->GetRotation(), 0.75f, 1e-6);
    EXPECT_EQ(e->GetScale(), (Vec2{0.5f, 0.5f}));
    Vec2 p = e->GetPosition(), s = e->GetScale();
    float r = e->GetRotation();
    // CameraToView changes its arguments in place, hence the copies. Taking the camera's transform
    // off again must give back the original placement.
    camera->CameraToView(p, s, r);
    EXPECT_NEAR(p.x, 40, 1e-3);  // drawn where it was placed
    EXPECT_NEAR(p.y, 20, 1e-3);
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(s.x, 1, 1e-5);
}

TEST_F(BehaviorTest, MouseMovePushesTheBody) {
    LkLevelElement* e = Make({0, 0}, kDynamicBody);
    e->Add<LkMouseMoveBehavior>(true, true);
    e->SetLinearVelocity({5, 5});
    pointer.deltaX = 30;
    pointer.deltaY = 20;
    Frames(1, 10);  // the body appears in this frame; the velocity is held to 0 first
    const Vec2 v = e->GetLinearVelocity();
    EXPECT_NEAR(v.x, 30, 1e-4);
    // The earlier velocity of (5, 5) leaves no trace. The pointer's y grows downwards and the
    // world's upwards, so a move of 20 down becomes -20.
    EXPECT_NEAR(v.y, -20, 1e-4);
    // The pointer deltas are still set, so the 0 comes from the blocked input and not from a mouse
    // at rest.
    scene.UpdateAndDraw(10, false, true);  // input blocked: held at 0, nothing added
    EXPECT_NEAR(e->GetLinearVelocity().x, 0, 1e-4);
}

TEST_F(BehaviorTest, MouseOverGrowGrowsShrinksAndClicks) {
    LkLevelElement* e = Make({0, 0}, kStaticBody);
    auto* grow = e->Add<LkMouseOverGrowBehavior>(1.5f, 20, "");
    // The hit test needs the owner's body, which is why Make() was given a static one.
    PointAt(0, 0);
    Frames(1, 10);  // body made; the hit test runs against it
    EXPECT_GT(grow->Factor(), 1.0f);
    Frames(200, 10);
    EXPECT_NEAR(e->GetScale().x, 1.5f, 1e-3);
    // A click takes two frames, one that sees the button down and one that sees it up, both with
    // the pointer over the owner.
    pointer.leftDown = true;
    Frames(1, 10);
    pointer.leftDown = false;
    Frames(1, 10);
    EXPECT_TRUE(e->ConsumeClicked());
    PointAt(300, 300);
    Frames(1, 10);
    EXPECT_LT(e->GetScale().x, 1.5f);
    Frames(300, 10);
    EXPECT_NEAR(e->GetScale().x, 1.0f, 1e-3);
}

TEST_F(BehaviorTest, MouseOverElementSwitchesAndRestores) {
    LkLevelElement* e = Make({0, 0}, kStaticBody);
    e->Add<LkMouseOverElementBehavior>("glow", 12, "");
    // A frame with the pointer elsewhere comes first, to show that attaching alone does not switch
    // the picture.
    PointAt(200, 0);
    Frames(1, 10);
    EXPECT_EQ(e->GetElement(), scene.FindElement("redbox"));
    PointAt(2, 2);
    Frames(1, 10);
    EXPECT_EQ(e->GetElement(), scene.FindElement("glow"));
    EXPECT_EQ(e->animSpeed, 12);
    PointAt(200, 0);
    Frames(1, 10);
    EXPECT_EQ(e->GetElement(), scene.FindElement("redbox"));
    // Leaving must bring back the animation speed along with the picture; otherwise the old
    // picture would run at 12.
    EXPECT_EQ(e->animSpeed, 10);
}

TEST_F(BehaviorTest, ButtonClicksOnlyOnAReleaseOverItAfterAPress) {
    // The language table is reached through free functions and outlives this fixture, so it is
    // emptied before and after for the sake of other tests.
    ClearLanguage();
    ASSERT_TRUE(LoadLanguage("lang.xml"));
    auto* owner = level->AddElement(std::make_unique<LkLevelElement>(&scene, "ok"));
    owner->SetElementByName("redbox");
    auto* button = owner->Add<LkButtonBehavior>("glow", "blue-missing", "ok", "text", false, 5, 20, "", "");
    ASSERT_NE(button->HoverImage(), nullptr);
    EXPECT_EQ(button->HoverImage()->GetElement(), scene.FindElement("glow"));
    ASSERT_NE(button->Label(), nullptr);
    // The label is looked up as a language key: "ok" comes out as the text from lang.xml.
    EXPECT_STREQ(button->Label()->GetText(), L"Oui");
    EXPECT_EQ(button->Label()->GetParent(), owner);
    EXPECT_EQ(button->Label()->GetPosition(), (Vec2{0, 5}));

    // Hover: the hover picture fades in.
    PointAt(0, 0);
    Frames(20, 10);
    // 200 ms of hovering give an alpha of 200, so the picture is still fading in at this point.
    EXPECT_FLOAT_EQ(button->HoverAlpha(), 200.0f);
    EXPECT_TRUE(button->HoverImage()->visible);
    // Press, drag off, release elsewhere: no click.
    pointer.leftDown = true;
    Frames(2, 10);
    EXPECT_GT(button->PressedAlpha(), 0.0f);
    // Leaving gets a frame of its own before the release, so the button sees the pointer outside
    // while it is still held down.
    PointAt(300, 300);
    Frames(1, 10);
    pointer.leftDown = false;
    Frames(1, 10);
    EXPECT_FALSE(owner->clicked);
    // Press and release on it: one click.
    PointAt(0, 0);
    pointer.leftDown = true;
    Frames(1, 10);
    pointer.leftDown = false;
    Frames(1, 10);
    EXPECT_TRUE(scene.ConsumeClick("ok"));
    // Asking for the click also clears it, so one press and release is reported once.
    EXPECT_FALSE(scene.ConsumeClick("ok"));

    // Fading the button out removes all its parts.
    const int hoverId = button->HoverImage()->GetId(), labelId = button->Label()->GetId(), ownerId = owner->GetId();
    // The ids were read beforehand because the button, its pictures and its label disappear within
    // the next 120 ms, after which none of these pointers may be used.
    FadeOutButton(button, 50);
    Frames(12, 10);
    EXPECT_FALSE(Alive(hoverId));
    EXPECT_FALSE(Alive(labelId));
    EXPECT_FALSE(Alive(ownerId));
    ClearLanguage();
}
