#pragma once
// A hidden-object screen run by the real game application, frame by frame with the fixed clock: the
// screen's calendar follows that clock, clicks are injected at world points, and objects are clicked
// inside their own shapes.

#include "dialogs/GuiDialog.h"
#include "game/ShellTestEnv.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "scene/LkElement.h"
#include "screens/HiddenScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class HiddenTest : public ShellTest {
protected:
    static constexpr int kScreen = 8;  // hidden1.xml

    // A point inside the element's shape, as placed on screen now, that no other listed and unfound
    // object covers; none when its whole shape is covered.
    std::optional<Vec2> PointOn(LkLevelElement* element) {
        const LkElement* source = element ? element->GetElement() : nullptr;
        if (!source || source->GetVertexCount() < 3) return std::nullopt;
        const Vec2 at = element->GetWorldPosition();
        const Vec2 scale = element->GetWorldScale();
        const float turn = element->GetWorldRotation();
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (int i = 0; i < source->GetVertexCount(); ++i) {
            const Vec2 v = source->GetVertex(i);
            const Vec2 s{v.x * scale.x, v.y * scale.y};
            const Vec2 w{at.x + s.x * std::cos(turn) - s.y * std::sin(turn), at.y + s.x * std::sin(turn) + s.y * std::cos(turn)};
            low = {std::min(low.x, w.x), std::min(low.y, w.y)};
            high = {std::max(high.x, w.x), std::max(high.y, w.y)};
        }
        // The centre of the shape's box first, then a grid over it.
        std::vector<Vec2> tries{{(low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f}};
        for (int gy = 1; gy < 12; ++gy)
            for (int gx = 1; gx < 12; ++gx)
                tries.push_back({low.x + (high.x - low.x) * gx / 12.0f, low.y + (high.y - low.y) * gy / 12.0f});
        for (const Vec2& p : tries) {
            // Whole window pixels, as the click will land.
            const Vec2 q{std::round(p.x), std::round(p.y)};
            if (!element->ContainsPoint(q) || CoveredByOther(element, q)) continue;
            return q;
        }
        return std::nullopt;
    }
    bool CoveredByOther(LkLevelElement* element, Vec2 p) {
        for (int slot = 0; slot < Screen().ListedCount(); ++slot) {
            const HiddenObject& object = Screen().Object(slot);
            LkLevelElement* other = ElementById(object.elementId);
            if (other && other != element && !object.found && other->ContainsPoint(p)) return true;
        }
        return false;
    }

    void SetUp() override {
        ShellTest::SetUp();
        if (IsSkipped() || onDefaultData) return;
        for (const char* fixture : {"/recaps", "/hidden"})
            std::filesystem::copy(std::string(SERAVIN_FIXTURES) + fixture, folder().path,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        PrepareFolder();
    }

    // Anna, with this much money, plays story entry `level` on the screen for its type.
    void StartOn(int level, int money, int screen = kScreen) {
        Start([&](ProfileStore& profiles) {
            profiles.SelectPlayer(0, "Anna");
            profiles.players[0].storyLevel = level;
            profiles.players[0].money = money;
            // The search tutorial has been seen: its popup would freeze the level.
            if (!withTutorial) profiles.players[0].tutorialsShown |= 2;
        });
        // The picture to play, whatever the story entry says.
        if (withPicture >= 0)
            if (const LkStory* entry = App().Story().Entry(level)) const_cast<LkStory*>(entry)->layout = withPicture;
        for (int n = kSceneHiddenFirst; n <= kSceneHiddenLast; ++n)
            static_cast<HiddenScene*>(App().Scene(n))->SetCalendar([this] { return Seconds(); });
        screenNumber = screen;
        App().SetScene(screen);
    }
    int64_t Seconds() { return runner->Clock().now / FixedFrameClock::kFrequency; }
    HiddenScene& Screen() { return *static_cast<HiddenScene*>(App().Scene(screenNumber)); }
    PlayerRecord& Anna() { return host->profiles.players[0]; }
    LkLevelElement* ElementById(int id) {
        LkLevel* level = App().screenWorld->GetCurrentLevel();
        return level && id >= 0 ? static_cast<LkLevelElement*>(level->FindById(id)) : nullptr;
    }
    LkLevelElement* Named(const std::string& name) { return App().screenWorld->FindLevelElement(name); }
    // Frames until the screen's own timeline has passed ms.
    void RunToMs(float ms) {
        ASSERT_GE(RunUntil([&] { return Screen().elapsedMs >= ms; }, static_cast<int>(ms / FrameMs()) + 400), 0);
    }
    // Frames until the clicks count: the search has started and the panel is in.
    void RunToSearch() { RunToMs(HiddenScene::kClicksFromMs + 1500.0f); }

    // Clicks the listed object of this slot inside its shape; false when no free point was found.
    bool ClickObject(int slot) {
        LkLevelElement* element = ElementById(Screen().Object(slot).elementId);
        const std::optional<Vec2> at = PointOn(element);
        if (!at) return false;
        ClickWorld(at->x, at->y);
        return true;
    }
    // Clicks every listed object in turn.
    void FindAll() {
        for (int slot = 0; slot < Screen().ListedCount(); ++slot)
            EXPECT_TRUE(ClickObject(slot)) << "slot " << slot << " has no free point";
    }
    // A place in the picture with no object (the fixture keeps its bottom-left free).
    void ClickNothing() { ClickWorld(-450.0f, -150.0f); }
    void ClickAt(LkLevelElement* element) {
        ASSERT_NE(element, nullptr);
        const Vec2 at = element->GetWorldPosition();
        ClickWorld(at.x, at.y);
    }

    int screenNumber = kScreen;
    bool withTutorial = false;
    int withPicture = -1;
};
