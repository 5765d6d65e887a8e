// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/DrawLayer.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkAnimElement.h"
#include "scene/LkBehavior.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkParticleElement.h"
#include "scene/LkSprite.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives level elements through whole frames of a loaded scene and checks what each frame leaves
// behind: parent transforms, layer order, delays, removal, animation, particles, the creation
// functions and the quads drawn. The fixture loads the scene and level, Make adds plain elements
// to that level, and Frame advances time, so a test sets fields first and reads results after the
// frame. Behaviors defined here append the name of their owner to this shared list, which makes
// the order and number of updates visible. The list outlives a single test, so SetUp empties it,
// and tests that compare several frames either clear it in between or count on the running total.
std::vector<std::string> gUpdateOrder;

// Records which element ran its behaviors, in order.
struct RecordBehavior : LkBehavior {
    int GetKind() const override { return 900; }
    void DoUpdate(float) override { gUpdateOrder.push_back(owner->GetName()); }
};

// Keeps every event it is sent, in order; the animation tests compare only how many arrived, not
// which.
struct EventCounter : CManagedObjectBase {
    void OnEvent(int event, CManagedObjectBase*) override { events.push_back(event); }
    std::vector<int> events;
};

class LevelTest : public SceneTest {
protected:
    // The order matters: the level is loaded into a scene that already has its elements, and the
    // level pointer is fetched only once that level is current.
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_TRUE(scene.LoadScene("scene.xml"));
        ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", false));
        level = scene.GetCurrentLevel();
        gUpdateOrder.clear();
    }
    // Adds an element without a physics body, so only its parent, its behaviors and the test
    // itself move it. The level takes ownership and the returned pointer is borrowed: it dangles
    // once the element is removed, which is why tests that expect a removal keep the id. Names
    // need not be unique.
    LkLevelElement* Make(const char* name, const char* element = "redbox", int layer = 0) {
        auto e = std::make_unique<LkLevelElement>(&scene, name);
        e->SetElementByName(element);
        e->dynType = kNoBody;
        e->layer = layer;
        return level->AddElement(std::move(e));
    }
    // An unpaused frame with input left open; dt is in milliseconds.
    void Frame(float dt = 10.0f) { scene.UpdateAndDraw(dt, false, false); }
    LkScene scene{true};
    LkLevel* level = nullptr;
};

}  // namespace

TEST_F(LevelTest, ChildFollowsItsRotatedScaledParent) {
    LkLevelElement* parent = Make("parent");
    LkLevelElement* child = Make("child");
    parent->SetPosition({100, 100});
    parent->SetRotation(kPi / 2);
    child->SetPosition({10, 0});
    child->SetParent(parent, false);
    // The quarter turn takes the local (10, 0) to (0, 10), which added to the parent's (100, 100)
    // gives (100, 110).
    Vec2 p = child->GetWorldPosition();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 110, 1e-4);
    EXPECT_NEAR(child->GetWorldRotation(), kPi / 2, 1e-6);

    // Scale acts along the parent's own axes, before the turn: (10, 0) becomes (20, 0), then (0,
    // 20), so the child lands at (100, 120). Scaling after the turn would use the 3 and give (100,
    // 130).
    parent->SetScale({2, 3});
    p = child->GetWorldPosition();
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 120, 1e-4);
    EXPECT_EQ(child->GetWorldScale(), (Vec2{2, 3}));

    // Grandchild: transforms compose.
    LkLevelElement* grandchild = Make("grandchild");
    grandchild->SetPosition({0, 5});
    grandchild->SetParent(child, false);
    p = grandchild
            ->GetWorldPosition();  // child at (100, 120) turned by pi/2, scale (2, 3): (0, 5) -> (0, 15) -> (-15, 0)
    EXPECT_NEAR(p.x, 85, 1e-3);
    EXPECT_NEAR(p.y, 120, 1e-3);

    // Detaching keeps the world placement; deleting the parent detaches its children.
    child->DetachFromParent();
    EXPECT_NEAR(child->GetPosition().x, 100, 1e-4);
    EXPECT_NEAR(child->GetPosition().y, 120, 1e-4);
    EXPECT_NEAR(child->GetRotation(), kPi / 2, 1e-6);
    EXPECT_TRUE(parent->GetChildren().empty());
    // The child kept its turn when it was detached, but its own scale is 1. The grandchild's (0,
    // 5) therefore turns into (-5, 0) and it is left at 100 - 5 = 95, not at the 85 it had under
    // the scaled parent.
    level->RemoveByName("child");
    EXPECT_EQ(grandchild->GetParent(), nullptr);
    EXPECT_NEAR(grandchild->GetPosition().x, 95, 1e-3);  // the detached child no longer scales it

    // keepOffset subtracts the parent's local position only.
    LkLevelElement* other = Make("other");
    other->SetPosition({130, 90});
    // The result is (130 - 100, 90 - 100) = (30, -10). The parent's turn and scale are not undone,
    // so the element does not stay at (130, 90) in the world.
    other->SetParent(parent, true);
    EXPECT_EQ(other->GetPosition(), (Vec2{30, -10}));

    // fixedRotation: always unrotated.
    other->fixedRotation = true;
    // The parent is still turned by a quarter, which the element would otherwise inherit.
    EXPECT_EQ(other->GetWorldRotation(), 0.0f);
}

TEST_F(LevelTest, MovingToAnotherParentLeavesTheOldOne) {
    LkLevelElement* panel = Make("panel");
    LkLevelElement* lantern = Make("lantern");
    LkLevelElement* firefly = Make("firefly");
    firefly->SetPosition({5, 6});
    firefly->SetParent(panel, false);
    // No detach comes first: SetParent itself has to take the child out of the old parent's list,
    // or removing the panel would still reach a child that now belongs to the lantern.
    firefly->SetParent(lantern, false);  // local position kept, as for any new parent
    EXPECT_EQ(firefly->GetParent(), lantern);
    EXPECT_EQ(firefly->GetPosition(), (Vec2{5, 6}));
    EXPECT_TRUE(panel->GetChildren().empty());
    ASSERT_EQ(lantern->GetChildren().size(), 1u);
    level->RemoveByName("panel");  // used to loop for ever detaching the child it had lost
    EXPECT_EQ(firefly->GetParent(), lantern);
}

TEST_F(LevelTest, LayersOrderTheFrameAndLayersOutsideAreSkipped) {
    const char* names[] = {"late", "top", "early", "hidden", "second"};
    const int layers[] = {5, 7, 0, 9, 0};
    for (int i = 0; i < 5; ++i) Make(names[i], "redbox", layers[i])->Add<RecordBehavior>();
    level->FindElement("only")->layer = 9;
    level->FindElement("later")->layer = 9;
    Frame();
    // Layer 0 runs before 5 and 7 whatever the order of creation, and within layer 0 "early" comes
    // before "second" because it was made first. Layer 9 takes no part in the frame, so "hidden"
    // is never recorded.
    EXPECT_EQ(gUpdateOrder, (std::vector<std::string>{"early", "second", "late", "top"}));
}

TEST_F(LevelTest, ElementsRemovedOrMovedBetweenFramesAreSeenTheNextFrame) {
    const char* names[] = {"a", "b", "c", "d"};
    for (const char* name : names) Make(name, "redbox", 1)->Add<RecordBehavior>();
    Frame();
    // Covers both ways of removing, by name and by pointer, along with a change of layer and a new
    // element. What remains is e on layer 0, d on layer 1 and a on layer 4, the order expected
    // below.
    level->RemoveByName("b");
    level->RemoveObject(level->FindElement("c"));
    level->FindElement("a")->layer = 4;
    Make("e", "redbox", 0)->Add<RecordBehavior>();
    gUpdateOrder.clear();
    Frame();
    EXPECT_EQ(gUpdateOrder, (std::vector<std::string>{"e", "d", "a"}));
    level->Clear();
    gUpdateOrder.clear();
    Frame();
    EXPECT_TRUE(gUpdateOrder.empty());
}

TEST_F(LevelTest, DelayHoldsBehaviorsAndDrawing) {
    LkLevelElement* e = Make("delayed");
    e->delay = 500;
    e->Add<RecordBehavior>();
    // 49 frames of 10 ms use up 490 of the 500 ms. The 50th brings the delay to its end and
    // already runs the behavior in that same frame.
    for (int i = 0; i < 49; ++i) Frame(10);
    EXPECT_TRUE(gUpdateOrder.empty());
    EXPECT_GT(e->delay, 0.0f);
    Frame(10);
    EXPECT_EQ(gUpdateOrder.size(), 1u);
}

TEST_F(LevelTest, PausedFramesDrawWithoutUpdating) {
    LkLevelElement* e = Make("e");
    e->Add<LkRotateBehavior>(1000);
    scene.UpdateAndDraw(100, true, false);
    EXPECT_EQ(e->GetRotation(), 0.0f);
    scene.UpdateAndDraw(100, false, true);
    // A speed of 1000 over 100 ms turns by 1000 * 100 / 1000 = 100. The paused frame before it
    // adds nothing, so its time is not made up later.
    EXPECT_FLOAT_EQ(e->GetRotation(), 100.0f);
    EXPECT_TRUE(scene.IsInputBlocked());
}

TEST_F(LevelTest, MarkedElementsAreRemovedAfterDrawingAndNewOnesWaitAFrame) {
    LkLevelElement* marked = Make("marked");
    LkLevelElement* twin = Make("marked");  // same name: only the marked object goes
    // Taken before the frame, since the marked object is gone afterwards and its name would find
    // the twin.
    const int markedId = marked->GetId();
    marked->pendingDestroy = true;
    twin->Add<RecordBehavior>();
    Frame();
    EXPECT_EQ(level->FindById(markedId), nullptr);
    EXPECT_EQ(level->FindElement("marked"), twin);

    // Adds an element to the level while the level is in the middle of its update. The flag limits
    // it to one, so the counts below stay exact.
    struct Spawner : LkBehavior {
        int GetKind() const override { return 901; }
        void DoUpdate(float) override {
            if (!spawned) CreateSpriteElement(owner->GetScene(), {}, "redbox", -1, false)->Add<RecordBehavior>();
            spawned = true;
        }
        bool spawned = false;
    };
    Make("spawner")->Add<Spawner>();
    gUpdateOrder.clear();
    Frame();
    EXPECT_EQ(gUpdateOrder.size(), 1u);  // the twin only; the new element runs next frame
    Frame();
    // The list was not cleared after the first frame: 1 entry from then, plus the twin and the new
    // element now.
    EXPECT_EQ(gUpdateOrder.size(), 3u);
}

TEST_F(LevelTest, ConsumeClickReadsOnce) {
    Make("button")->clicked = true;
    EXPECT_TRUE(scene.ConsumeClick("button"));
    // The first call cleared the flag, so one click is acted on once even if several places ask.
    EXPECT_FALSE(scene.ConsumeClick("button"));
    EXPECT_FALSE(scene.ConsumeClick("nobody"));
}

// One row of the table below: the state before a single frame of dt milliseconds, then what is
// expected after it. The frame position moves by speed * dt / 1000, so speed 10 over 50 ms is half
// a frame.
struct AnimCase {
    int type;
    float start;
    float speed;
    float dt;
    float expectedFrame;
    int expectedEvents;
    bool stillPlaying;
    int expectedDirection;
};

class AnimationTypes : public LevelTest, public ::testing::WithParamInterface<AnimCase> {};

TEST_P(AnimationTypes, AdvanceWrapAndStop) {
    const AnimCase& c = GetParam();
    auto* anim = scene.Elements().Add(std::make_unique<LkAnimElement>("four"));
    // Four frames give positions from 0 up to, but not including, 4; the picture is the same in
    // each because only the position is checked.
    for (int i = 0; i < 4; ++i) anim->AddFrame(scene.Sprites().Find<LkSprite>("red"));
    LkLevelElement* e = Make("anim", "four");
    e->animType = c.type;
    e->animSpeed = c.speed;
    e->currentFrame = c.start;
    EventCounter counter;
    e->AddListener(&counter);
    Frame(c.dt);
    EXPECT_NEAR(e->currentFrame, c.expectedFrame, 1e-4);
    EXPECT_EQ(static_cast<int>(counter.events.size()), c.expectedEvents);
    EXPECT_EQ(e->playing, c.stillPlaying);
    EXPECT_EQ(e->animDirection, c.expectedDirection);
}

// From 3.9, half a frame leads to 4.4, past the end at 4. Looping carries the rest over to 0.4,
// ping-pong drops the step and turns round, and the stopping types settle on 4 - 1 = 3. Ten frames
// from 0 wrap twice, 10 - 4 - 4 = 2, with one event per wrap. The absurd speed must not be wrapped
// by repeated subtraction: taking 4 from a float of about 5e28 does not change it.
INSTANTIATE_TEST_SUITE_P(Level, AnimationTypes,
    ::testing::Values(AnimCase{1, 3.9f, 10, 50, 0.4f, 1, true, 1},  // loop wraps once
        AnimCase{1, 0.0f, 10, 1000, 2.0f, 2, true, 1},              // loop wraps twice in one long step
        AnimCase{2, 3.9f, 10, 50, 3.9f, 1, true, -1},               // ping-pong reverses, keeps the old frame
        AnimCase{3, 3.9f, 10, 50, 3.0f, 1, false, 1},               // once stops on the last frame
        AnimCase{0, 3.9f, 10, 50, 3.0f, 1, false, 1},               // type 0 stops on the last frame too
        AnimCase{7, 2.0f, 1000, 5000, 3.0f, 1, false, 1},           // so does any other type, at once
        AnimCase{1, 1.0f, 10, 50, 1.5f, 0, true, 1},                // plain advance
        AnimCase{1, 0.0f, 1e30f, 50, 0.0f, 1, true, 1}));           // an absurd speed wraps without hanging

TEST_F(LevelTest, PingPongRunsBackAndTurnsAtTheStart) {
    auto* anim = scene.Elements().Add(std::make_unique<LkAnimElement>("four"));
    for (int i = 0; i < 4; ++i) anim->AddFrame(scene.Sprites().Find<LkSprite>("red"));
    LkLevelElement* e = Make("anim", "four");
    e->animType = 2;
    e->animDirection = -1;
    e->currentFrame = 0.2f;
    Frame(50);  // 0.2 - 0.5 < 0: keep the frame, turn forward
    EXPECT_NEAR(e->currentFrame, 0.2f, 1e-5);
    EXPECT_EQ(e->animDirection, 1);
}

// With no frames the length is 0, and a loop that wraps by subtracting the length would never
// finish.
TEST_F(LevelTest, AnimationWithoutFramesDoesNotHang) {
    scene.Elements().Add(std::make_unique<LkAnimElement>("empty"));
    LkLevelElement* e = Make("anim", "empty");
    e->animType = 1;
    Frame(1000);
    EXPECT_EQ(e->currentFrame, 0.0f);
}

TEST_F(LevelTest, EmittersMakeFadingMovingParticles) {
    LkLevelElement* emitter = Make("emitter", "sparks", 4);
    emitter->SetPosition({50, 60});
    // Box, angle and size variation are set to zero so that the particle's position, direction and
    // scale can be compared exactly.
    emitter->particles.emitterBox = {0, 0};
    emitter->particles.emitterAngle = 0;
    emitter->particles.sizeVariation = 0;
    const size_t before = level->Count();
    Frame(40);
    EXPECT_EQ(level->Count(), before);  // 40 ms: not yet past the 50 ms emitter delay
    Frame(40);
    ASSERT_EQ(level->Count(), before + 1);
    // The newest element is the last entry of the level, which is how the test gets hold of the
    // particle.
    auto* particle = static_cast<LkLevelElement*>(std::prev(level->end())->second.get());
    const int particleId = particle->GetId();
    EXPECT_EQ(particle->GetElement(), scene.FindElement("glow"));
    EXPECT_EQ(particle->GetPosition(), (Vec2{50, 60}));
    EXPECT_EQ(particle->GetScale(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(particle->layer, 4);
    EXPECT_EQ(particle->dynType, kNoBody);
    ASSERT_EQ(particle->GetBehaviors().size(), 5u);  // fade in, fade out, move, rotate, gravity
    EXPECT_EQ(particle->GetBehaviors()[2]->GetKind(), kBehaviorMove);
    EXPECT_EQ(particle->GetBehaviors()[3]->GetKind(), kBehaviorRotate);
    EXPECT_EQ(particle->GetBehaviors()[4]->GetKind(), kBehaviorGravity);
    // Speed |(1, 2)| x 10 along (1, 2): after 100 ms the move has gone speed x 100 / 100 pixels.
    Frame(100);
    const Vec2 moved = particle->GetPosition() - Vec2{50, 60};
    const float expected = std::sqrt(5.0f) * 10.0f;
    // The speed is about 22.4 and x has 1 / sqrt(5) of it, so x should have moved by about 10.
    EXPECT_NEAR(moved.x, expected / std::sqrt(5.0f), 0.5f);
    // The particle dies once its fade-out (speed 500 / 300, 100 ms delay) has run: 3000 ms + delay.
    for (int i = 0; i < 320; ++i) Frame(10);
    EXPECT_EQ(level->FindById(particleId), nullptr);

    // A hidden emitter emits nothing; an emitter without source neither.
    emitter->visible = false;
    Make("nosource", "plain");
    // Older particles may still expire during these frames, so a count could change without any
    // emission. A new particle would show up as a later last id.
    const int lastId = std::prev(level->end())->second->GetId();
    for (int i = 0; i < 5; ++i) Frame(200);
    EXPECT_EQ(std::prev(level->end())->second->GetId(), lastId);
}

TEST_F(LevelTest, CreationFunctions) {
    LkLevelElement* e = CreateLevelElement(&scene, {1, 2}, "redbox", 30, false);
    EXPECT_EQ(e->dynType, 0);
    EXPECT_FALSE(e->collision);
    EXPECT_EQ(e->delay, 30);
    EXPECT_EQ(e->GetElement(), scene.FindElement("redbox"));
    EXPECT_EQ(CreateSpriteElement(&scene, {}, nullptr, 0, false)->GetElement(), nullptr);
    EXPECT_EQ(CreateSpriteElement(&scene, {}, "redbox", 0, false)->dynType, kNoBody);
    LkLevelElement* body = CreateBodyElement(&scene, {}, "redbox", true, 0);
    EXPECT_EQ(body->dynType, kDynamicBody);
    EXPECT_TRUE(body->collision && body->gravity);
    LkLevelElement* text = CreateTextElement(&scene, {}, L"hello", "text", false);
    EXPECT_STREQ(text->GetText(), L"hello");
    EXPECT_GT(text->GetTextWidth(), 0);
    LkLevelElement* narrow = CreateNarrowTextElement(&scene, {}, "caf\xe9", "text", false);
    EXPECT_STREQ(narrow->GetText(), L"caf\u00e9");
    // 300 characters go in and 149 stay: longer texts are cut, not refused.
    narrow->SetText(std::wstring(300, L'x').c_str());
    EXPECT_EQ(std::wcslen(narrow->GetText()), 149u);
    LkLevelElement* fading = CreateFadingElement(&scene, {}, "spinner", 25, 0, 2, 100);
    EXPECT_EQ(fading->GetScale(), (Vec2{2, 2}));
    EXPECT_EQ(fading->animSpeed, 25);
    EXPECT_EQ(fading->GetBehaviors()[0]->GetKind(), kBehaviorTimedFade);
    const int fadingId = fading->GetId();
    // 120 ms, just past the life time of 100.
    for (int i = 0; i < 12; ++i) Frame(10);
    EXPECT_EQ(level->FindById(fadingId), nullptr);  // life time over
    LkLevelElement* emitter = CreateEmitter(&scene, {}, "sparks", {-1, 5}, 70, -1);
    // The negative x rejects the whole vector, so the 5 given for y is ignored as well.
    EXPECT_EQ(emitter->particles.direction, (Vec2{1, 2}));  // x < 0 keeps the element's direction
    EXPECT_EQ(emitter->particles.lifetime, 70);
    EXPECT_EQ(emitter->particles.emitterDelay, 50);

    // From the global scene.
    LkScene global(false);
    ASSERT_TRUE(global.LoadScene("scene.xml"));
    SetGlobalScene(&global);
    // The last argument makes the picture come from the global scene, although the new element is
    // created for the other one.
    EXPECT_EQ(CreateSpriteElement(&scene, {}, "glow", 0, true)->GetElement(), global.FindElement("glow"));
    EXPECT_EQ(CreateLevelElement(nullptr, {}, "glow", 0, false), nullptr);
}

TEST_F(LevelTest, DrawingHandsQuadsToTheDrawingLayer) {
    // Hidden so that "only" is the one element from the level file that draws. Of the three made
    // here, the invisible one and the one whose picture does not exist must add no quad.
    level->FindElement("later")->visible = false;
    Make("box")->SetPosition({10, 10});
    LkLevelElement* hidden = Make("hidden");
    hidden->visible = false;
    Make("noelement", "nosuch");
    // Resets the counters, so quads from earlier frames are not included in the total read below.
    DrawLayer::Get().BeginFrame();
    Frame();
    const int quads = DrawLayer::Get().Stats().quads;
    // "only" shows the blue sprite, "box" the red one.
    EXPECT_EQ(quads, 2);
    DrawLayer::Get().EndFrame();
}
