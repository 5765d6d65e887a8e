// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "app/CommandLine.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/PhysicsShapes.h"
#include "scene/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <memory>

namespace {

// Checks how level elements turn into Box2D bodies and fixtures, how their places are read back,
// and how odd shapes and settings are absorbed. SetUp loads a scene and a level with borders. A
// test then creates elements, sets their public fields, and calls Frames, after which GetBody has
// something to inspect. Element coordinates are ten times the Box2D ones, so 100 units are 10 m.
// Time is given in milliseconds.
class PhysicsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A failed ASSERT leaves SetUp, and GoogleTest then skips the test body, so no test runs
        // on a half-loaded scene.
        ASSERT_TRUE(scene.LoadScene("scene.xml"));
        // The last argument adds the border elements, such as _bdr0, which the falling and filter
        // tests rely on.
        ASSERT_TRUE(scene.LoadLevel(1, "scene.xml", true));
        level = scene.GetCurrentLevel();
    }
    // A level element on a shape of its own.
    LkLevelElement* WithShape(std::unique_ptr<LkElement> made, Vec2 at, int dynType = kDynamicBody) {
        // The registry takes ownership, and the level element is then created from the shape's
        // name. Shapes within one test therefore need different names, or the later one would take
        // over the name.
        LkElement* shape = scene.Elements().Add(std::move(made));
        LkLevelElement* e = CreateLevelElement(&scene, at, shape->GetName().c_str(), -1, false);
        // dynType and collision are set before any frame has run, so the body is built with them.
        // Callers can still change other fields until their first Frames call.
        e->dynType = dynType;
        e->collision = true;
        return e;
    }
    static std::unique_ptr<LkElement> Polygon(const char* name, std::initializer_list<Vec2> points) {
        auto element = std::make_unique<LkElement>(name);
        element->SetShapeType(kShapePolygon);
        for (Vec2 p : points) element->AddVertex(p);
        return element;
    }
    void Frames(int count, float dt = 10) {
        for (int i = 0; i < count; ++i) scene.UpdateAndDraw(dt, false, false);
    }
    // The cast is unchecked: the element must already have a body whose first fixture is a
    // polygon, so this is for use after Frames and not on circles or edges.
    static const b2PolygonShape* PolygonOf(LkLevelElement* e) {
        return static_cast<const b2PolygonShape*>(e->GetBody()->GetFixtureList()->GetShape());
    }
    LkScene scene{true};
    LkLevel* level = nullptr;
};

}  // namespace

TEST_F(PhysicsTest, BodiesStartAtTheElementAndReportBack) {
    LkLevelElement* e = CreateLevelElement(&scene, {100, -50}, "redbox", -1, false);
    Frames(1);
    ASSERT_NE(e->GetBody(), nullptr);
    EXPECT_FLOAT_EQ(e->GetBody()->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(e->GetBody()->GetPosition().y, -5);
    EXPECT_EQ(e->GetBody()->GetType(), b2_staticBody);
    // The body is moved directly, without telling the element. The world position is read back
    // from the body, so (3, 4) m becomes (30, 40).
    e->GetBody()->SetTransform(b2Vec2(3, 4), 0.5f);
    EXPECT_EQ(e->GetWorldPosition(), (Vec2{30, 40}));
    EXPECT_FLOAT_EQ(e->GetWorldRotation(), 0.5f);
    // Setting the local values moves the body.
    e->SetPosition({-20, 10});
    // -20 units are -2 m. No frame runs in between, so the setter itself has to move the body.
    EXPECT_FLOAT_EQ(e->GetBody()->GetPosition().x, -2);
    e->SetRotation(1.0f);
    EXPECT_FLOAT_EQ(e->GetBody()->GetAngle(), 1.0f);
    // No body for dynType -1, and such an element is never hit.
    LkLevelElement* sprite = CreateSpriteElement(&scene, {0, 0}, "redbox", -1, false);
    Frames(1);
    EXPECT_EQ(sprite->GetBody(), nullptr);
    // The point is the sprite's own centre, so the miss comes from having no body and not from the
    // distance.
    EXPECT_FALSE(sprite->ContainsPoint({0, 0}));
}

TEST_F(PhysicsTest, GravityActsOnlyOnBodiesThatAskForIt) {
    LkLevelElement* floating = CreateBodyElement(&scene, {-100, 0}, "redbox", false, -1);
    LkLevelElement* falling = CreateBodyElement(&scene, {100, 0}, "redbox", true, -1);
    Frames(50);  // half a second
    EXPECT_NEAR(floating->GetWorldPosition().y, 0, 1e-3);
    EXPECT_LT(falling->GetWorldPosition().y, -20);
    EXPECT_LT(falling->GetLinearVelocity().y, -15);
    // It comes to rest on the bottom border (layer 0, mask 255).
    Frames(300);
    // The bottom border lies at -384 and the box's centre rests half its height, 8, above it, near
    // -376. The tolerance leaves room for the solver's contact slack.
    EXPECT_NEAR(falling->GetWorldPosition().y, -384 + 8, 2.0f);
}

TEST_F(PhysicsTest, CollisionFlagAndCategoriesFilterContacts) {
    LkLevelElement* ghost = CreateBodyElement(&scene, {0, 0}, "redbox", true, -1);
    ghost->collision = false;
    Frames(200);
    // A box that stopped at the border would rest near -376, so anything below -400 has passed
    // through.
    EXPECT_LT(ghost->GetWorldPosition().y, -400);  // through the border

    auto* a = CreateBodyElement(&scene, {300, 0}, "redbox", false, -1);
    auto* b = CreateBodyElement(&scene, {300, 0}, "redbox", false, -1);
    auto* c = CreateBodyElement(&scene, {300, 0}, "redbox", false, -1);
    a->layer = 1;
    b->layer = 2;
    c->layer = 0;
    Frames(1);
    PhysicsWorld* world = scene.GetPhysics();
    b2Fixture* fa = a->GetBody()->GetFixtureList();
    b2Fixture* fb = b->GetBody()->GetFixtureList();
    b2Fixture* fc = c->GetBody()->GetFixtureList();
    b2Fixture* border = scene.FindLevelElement("_bdr0")->GetBody()->GetFixtureList();
    // The category is one bit shifted by the layer: layer 1 gives 2. With no collisionMask set,
    // the mask holds that bit and the layer-0 bit, 2 + 1 = 3.
    EXPECT_EQ(fa->GetFilterData().categoryBits, 2);
    EXPECT_EQ(fa->GetFilterData().maskBits, 3);
    EXPECT_FALSE(world->ShouldCollide(fa, fb));  // layers 1 and 2
    // Both sides must agree. Mask 3 of a accepts category 1 of c, but c's mask lacks category 2,
    // so the pair is refused.
    EXPECT_FALSE(world->ShouldCollide(fa, fc));  // the layer-0 mask holds only category 1
    EXPECT_TRUE(world->ShouldCollide(fa, border));
    EXPECT_TRUE(world->ShouldCollide(fb, border));
    // No frame runs after this, so ShouldCollide has to look at the element's flag itself and not
    // only at the filter bits stored in the fixture.
    b->collision = false;
    EXPECT_FALSE(world->ShouldCollide(fb, border));
}

TEST_F(PhysicsTest, ShapesBecomeFixtures) {
    // No shape: the 1 x 1 m default box, which is also the hit area.
    LkLevelElement* plain = CreateBodyElement(&scene, {0, 0}, "glow", false, -1);
    // Circle scaled by x.
    LkLevelElement* ball = CreateBodyElement(&scene, {100, 0}, "ball", false, -1);
    ball->SetScale({2, 1});
    // Edge from vertex 0 to vertex 1.
    auto edge = std::make_unique<LkElement>("edge");
    edge->SetShapeType(kShapeEdge);
    edge->AddVertex({0, 0});
    edge->AddVertex({50, 0});
    LkLevelElement* segment = WithShape(std::move(edge), {0, 100}, kStaticBody);
    Frames(1);
    EXPECT_TRUE(plain->ContainsPoint({9, -9}));
    EXPECT_FALSE(plain->ContainsPoint({11, 0}));
    const b2Shape* circle = ball->GetBody()->GetFixtureList()->GetShape();
    ASSERT_EQ(circle->GetType(), b2Shape::e_circle);
    // The radius 8 from the scene file times the x scale 2 is 16 units, or 1.6 m. The y scale of 1
    // plays no part, as a Box2D circle cannot be an ellipse.
    EXPECT_FLOAT_EQ(circle->m_radius, 1.6f);
    EXPECT_TRUE(ball->ContainsPoint({115, 0}));
    const auto* seg = static_cast<const b2EdgeShape*>(segment->GetBody()->GetFixtureList()->GetShape());
    ASSERT_EQ(seg->GetType(), b2Shape::e_edge);
    // 50 units are 5 m. The type check above must come first, because m_vertex2 exists only in an
    // edge shape.
    EXPECT_FLOAT_EQ(seg->m_vertex2.x, 5);
    EXPECT_FALSE(segment->ContainsPoint({20, 100}));  // a segment has no inside

    // Material and filter from the element.
    LkLevelElement* e = CreateBodyElement(&scene, {-200, 0}, "redbox", false, -1);
    e->friction = 0.1f;
    e->restitution = 0.9f;
    e->density = 3;
    e->layer = 3;
    e->collisionMask = 0x30;
    Frames(1);
    const b2Fixture* f = e->GetBody()->GetFixtureList();
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.1f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.9f);
    EXPECT_FLOAT_EQ(f->GetDensity(), 3);
    EXPECT_EQ(f->GetFilterData().categoryBits, 8);
    // A mask given by the element replaces the derived one completely: neither the layer-0 bit nor
    // the element's own bit 8 is added.
    EXPECT_EQ(f->GetFilterData().maskBits, 0x30);
    EXPECT_FALSE(f->IsSensor());
    // Scaling rebuilds the fixture: the box grows.
    e->SetScale({2, 2});
    // The half width grows from 8 to 16, so a point 15 from the centre is hit only after the
    // rebuild, which must happen without another frame.
    EXPECT_TRUE(e->ContainsPoint({-200 + 15, 0}));
    // The old fixture has to be destroyed and not just joined by a new one, or its mass and
    // contacts would stay.
    EXPECT_EQ(e->GetBody()->GetFixtureList()->GetNext(), nullptr);
}

TEST_F(PhysicsTest, EdgeWithoutTwoVerticesAlertsAndKeepsTheFixture) {
    auto bad = std::make_unique<LkElement>("badedge");
    bad->SetShapeType(kShapeEdge);
    bad->AddVertex({0, 0});
    bad->AddVertex({1, 0});
    bad->AddVertex({2, 0});
    LkLevelElement* e = WithShape(std::move(bad), {0, 0}, kStaticBody);
    Frames(1);
    EXPECT_TRUE(messages.Contains("Edge shape vertex count not equal 2 : badedge"));
    // The alert leaves the fixture list as it was, which is empty here because this body never had
    // one. The body itself still exists.
    EXPECT_EQ(e->GetBody()->GetFixtureList(), nullptr);
}

TEST_F(PhysicsTest, FlippedPolygonsKeepAValidWinding) {
    LkLevelElement* tri = WithShape(Polygon("tri", {{0, 0}, {40, 0}, {0, 30}}), {0, 0});
    tri->flipX = true;
    LkLevelElement* both = WithShape(Polygon("tri2", {{0, 0}, {40, 0}, {0, 30}}), {100, 0});
    both->flipX = both->flipY = true;
    Frames(1);
    // One flip turns the counterclockwise triangle clockwise. Box2D derives the area from the
    // winding, so a wrong order would show as a mass that is not positive. Flipping both axes is a
    // half turn and keeps the order.
    EXPECT_GT(tri->GetBody()->GetMass(), 0);
    EXPECT_TRUE(tri->ContainsPoint({-5, 5}));  // mirrored to the left
    EXPECT_FALSE(tri->ContainsPoint({5, 5}));
    EXPECT_TRUE(both->ContainsPoint({95, -5}));
}

// Scene files may give up to 20 points in any arrangement; none of them may stop the game.
TEST_F(PhysicsTest, PolygonsTheLibraryCannotTakeAreReduced) {
    std::vector<Vec2> ring;
    for (int i = 0; i < 20; ++i) ring.push_back({40 * std::cos(2 * kPi * i / 20), 40 * std::sin(2 * kPi * i / 20)});
    auto round = std::make_unique<LkElement>("ring");
    round->SetShapeType(kShapePolygon);
    for (Vec2 p : ring) round->AddVertex(p);
    LkLevelElement* many = WithShape(std::move(round), {0, 0});
    LkLevelElement* line = WithShape(Polygon("line", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}), {100, 0});
    LkLevelElement* dot = WithShape(Polygon("dot", {{5, 5}, {5, 5}, {5, 5}}), {200, 0});
    LkLevelElement* pair = WithShape(Polygon("pair", {{0, 0}, {10, 10}}), {-200, 0});
    LkLevelElement* concave = WithShape(Polygon("concave", {{0, 0}, {40, 0}, {20, 10}, {40, 40}, {0, 40}}), {0, 200});
    LkLevelElement* squashed = CreateBodyElement(&scene, {-100, 100}, "redbox", false, -1);
    squashed->SetScale({0, 0});
    Frames(2);
    // Box2D polygons hold at most 8 vertices, so the 20 ring points have to be thinned out.
    EXPECT_EQ(PolygonOf(many)->m_count, 8);
    EXPECT_TRUE(many->ContainsPoint({0, 0}));
    // With kept corners at most three ring steps (54 degrees) apart, the edges stay 40 * cos 27 =
    // 35.6 from the centre, so 35 is still inside. Simply taking the first eight points would lose
    // this side's lower half.
    EXPECT_TRUE(many->ContainsPoint({35, 0}));
    EXPECT_EQ(PolygonOf(line)->m_count, 4);  // its bounding box
    EXPECT_TRUE(line->ContainsPoint({115, 0}));
    EXPECT_EQ(PolygonOf(dot)->m_count, 4);
    EXPECT_EQ(PolygonOf(pair)->m_count, 4);
    EXPECT_TRUE(concave->ContainsPoint({30, 210}));  // the hull fills the notch
    EXPECT_EQ(PolygonOf(squashed)->m_count, 4);
    // Points on a line, repeated points and a zero scale enclose no area, so their replacement
    // boxes need some thickness to give a dynamic body mass.
    for (LkLevelElement* e : {many, line, dot, pair, concave, squashed}) EXPECT_GT(e->GetBody()->GetMass(), 0);
}

TEST(PhysicsShapes, FitTable) {
    struct Case {
        std::vector<b2Vec2> points;
        PolygonFit fit;
        int count;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, PolygonFit::kExact, 3},
        {{{0, 0}, {0, 1}, {1, 0}}, PolygonFit::kExact, 3},                          // clockwise is fine
        {{{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.2f}, {0, 1}}, PolygonFit::kReduced, 4},  // concave: its hull
        {{{0, 0}, {1, 0}, {1, 0.0001f}, {0, 1}}, PolygonFit::kReduced, 3},          // welded points
        {{{0, 0}, {1, 1}, {2, 2}}, PolygonFit::kBoundingBox, 4}, {{{3, 3}}, PolygonFit::kBoundingBox, 4},
        {{}, PolygonFit::kExact, 4},  // no point: the default box
    };
    // The table needs no scene. The fit tells whether the points were used as given, reduced to a
    // hull, or replaced by a box; the empty row passes a count of 0, where data() may be null.
    for (const Case& c : cases) {
        b2PolygonShape shape;
        EXPECT_EQ(MakeConvexPolygon(c.points.data(), static_cast<int>(c.points.size()), shape), c.fit);
        EXPECT_EQ(shape.m_count, c.count);
        b2MassData mass;
        shape.ComputeMass(&mass, 1.0f);
        EXPECT_GT(mass.mass, 0.0f);
    }
}

TEST_F(PhysicsTest, StepsOnlyForSaneFrameTimes) {
    LkLevelElement* falling = CreateBodyElement(&scene, {0, 0}, "redbox", true, -1);
    Frames(1);
    const float y = falling->GetWorldPosition().y;
    scene.StepPhysics(0);
    scene.StepPhysics(-5);
    scene.StepPhysics(5000);
    // Exact equality is meant: times of 0, below 0 and from 5000 up must not step at all, while
    // 4999 still does.
    EXPECT_EQ(falling->GetWorldPosition().y, y);
    scene.StepPhysics(4999);
    EXPECT_LT(falling->GetWorldPosition().y, y);
}

TEST_F(PhysicsTest, ChildBodiesFollowTheirParent) {
    LkLevelElement* parent = CreateSpriteElement(&scene, {100, 0}, "redbox", -1, false);
    LkLevelElement* child = CreateLevelElement(&scene, {20, 0}, "redbox", -1, false);
    child->SetParent(parent, false);
    Frames(1);
    EXPECT_FLOAT_EQ(child->GetBody()->GetPosition().x, 12);
    parent->SetPosition({0, 50});
    // The parent has no body and moves without a frame, so the hit test must bring the child's
    // body up to date before it looks.
    EXPECT_TRUE(child->ContainsPoint({20, 50}));
}

TEST_F(PhysicsTest, ReadingAChildsPlaceLeavesItsBodyUntilItIsSynced) {
    LkLevelElement* parent = CreateSpriteElement(&scene, {100, 0}, "redbox", -1, false);
    LkLevelElement* child = CreateLevelElement(&scene, {20, 0}, "redbox", -1, false);
    child->SetParent(parent, false);
    Frames(1);
    parent->SetPosition({0, 50});
    parent->SetRotation(kPi / 2);
    EXPECT_NEAR(child->GetWorldPosition().x, 0, 1e-4);
    // The quarter turn carries the offset (20, 0) to (0, 20), and the parent at (0, 50) makes that
    // (0, 70). The getter works this out from the parent and leaves the body at 12 m until
    // SyncBodyToParent.
    EXPECT_NEAR(child->GetWorldPosition().y, 70, 1e-4);
    EXPECT_FLOAT_EQ(child->GetWorldRotation(), kPi / 2);
    EXPECT_FLOAT_EQ(child->GetBody()->GetPosition().x, 12);
    EXPECT_FLOAT_EQ(child->GetBody()->GetAngle(), 0);
    child->SyncBodyToParent();
    EXPECT_NEAR(child->GetBody()->GetPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->GetBody()->GetPosition().y, 7, 1e-5);
    EXPECT_FLOAT_EQ(child->GetBody()->GetAngle(), kPi / 2);

    // Let go after its parent moved again: it stays where it was seen, now placed by its own body.
    parent->SetPosition({-100, 0});
    // The body still stands at (0, 7) m from the last sync, so detaching has to move it to the
    // current place first: (-100, 0) plus the turned offset (0, 20).
    child->DetachFromParent();
    EXPECT_NEAR(child->GetWorldPosition().x, -100, 1e-4);
    EXPECT_NEAR(child->GetWorldPosition().y, 20, 1e-4);
}

TEST_F(PhysicsTest, DebugDrawingDrawsShapesAsLines) {
    CreateBodyElement(&scene, {0, 0}, "ball", false, -1);
    gOptions.debugInfo = true;
    Frames(1);
    // The option is global to the test program, so it is switched back before later tests draw.
    gOptions.debugInfo = false;
    EXPECT_GT(scene.GetPhysics()->DebugLineCount(), 4 + 16);  // four borders and a circle at least
}

TEST_F(PhysicsTest, ClearLevelsStartsANewWorld) {
    CreateBodyElement(&scene, {0, 0}, "redbox", true, -1);
    Frames(1);
    EXPECT_GT(scene.GetPhysics()->World().GetBodyCount(), 0);
    scene.ClearLevels();
    ASSERT_NE(scene.GetPhysics(), nullptr);
    EXPECT_EQ(scene.GetPhysics()->World().GetBodyCount(), 0);
    LkScene global(false);
    // A scene constructed with false has no world until a level is loaded, and then gets one even
    // without borders.
    EXPECT_EQ(global.GetPhysics(), nullptr);
    ASSERT_TRUE(global.LoadScene("scene.xml"));
    ASSERT_TRUE(global.LoadLevel(1, "scene.xml", false));
    EXPECT_NE(global.GetPhysics(), nullptr);  // dialogs need bodies for their hit tests
}

TEST_F(PhysicsTest, SettingsTheLibraryWouldRejectDoNotStopTheGame) {
    LkLevelElement* e = CreateBodyElement(&scene, {0, 0}, "redbox", true, -1);
    e->linearDamping = -1;
    e->angularDamping = -0.5f;
    e->density = -2;
    e->friction = -1;
    LkLevelElement* lost = CreateBodyElement(&scene, {0, 0}, "redbox", true, -1);
    lost->SetLinearVelocity({NAN, 1});
    LkLevelElement* odd = WithShape(Polygon("nanpoly", {{NAN, 0}, {10, 0}, {0, 10}, {INFINITY, 5}}), {50, 0});
    odd->SetScale({NAN, 1});
    // The first frame creates the bodies and the second steps them again. Box2D asserts on
    // negative damping or density and on velocities that are not finite, which would end the whole
    // test program.
    Frames(2);
    ASSERT_NE(e->GetBody(), nullptr);
    EXPECT_EQ(e->GetBody()->GetLinearDamping(), 0.0f);
    EXPECT_NE(lost->GetBody(), nullptr);
    EXPECT_NE(odd->GetBody()->GetFixtureList(), nullptr);
}
