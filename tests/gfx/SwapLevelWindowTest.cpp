// A match-3 level in the real game window under a private X server: a fresh player on a swap screen
// with -layout and -gamemode, the auto-player at the mouse until the board is won, the recap over the
// emptied board, and its continue back to the map.

#include "app/CommandLine.h"
#include "app/EngineGlobals.h"
#include "app/HeadlessRunner.h"
#include "app/PlatformContext.h"
#include "board/AutoPlayer.h"
#include "board/LkLayout.h"
#include "dialogs/RecapDialog.h"
#include "game/GameApp.h"
#include "game/GameHost.h"
#include "game/PlayerRecord.h"
#include "screens/EventCodes.h"
#include "screens/SwapScene.h"
#include "support/MessageLog.h"
#include "support/StoryRun.h"
#include "support/TempUserFolder.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

TEST(SwapLevelWindow, AFreshPlayerWinsALevelToItsRecapAndTheMap) {
    const std::string game = SERAVIN_BINARY_DIR "/game";
    if (!std::filesystem::exists(game + "/data/data.pk")) GTEST_SKIP() << "the default data has not been generated";
    XvfbServer xvfb(1280, 1024);
    ASSERT_TRUE(xvfb.Ok());
    char previous[4096] = {};
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(game.c_str()), 0);
    TempUserFolder user;
    MessageLog messages;
    const CommandLineOptions savedOptions = gOptions;
    gOptions = CommandLineOptions{};
    gOptions.gameMode = 0;

    auto* context = new PlatformContext();
    FixedFrameClock clock;
    context->clock = &clock;
    context->activeOverride = 1;
    gTimerAvailable = true;
    ASSERT_TRUE(context->CreateDisplay(false, 4));
    const std::string midGame = SERAVIN_BINARY_DIR "/tests/swap-window-play.png";
    const std::string atRecap = SERAVIN_BINARY_DIR "/tests/swap-window-recap.png";
    for (const std::string& shot : {midGame, atRecap}) std::filesystem::remove(shot);
    bool won = false, recapShown = false, backOnMap = false;
    int32_t storyBefore = -1, storyAfter = -1;
    {
        GameHost host(context);
        PlayerRecord& anna = host.profiles.players[0];
        std::strcpy(anna.name, "Anna");
        anna.timedMode = 0;
        anna.showTutorials = 0;
        host.profiles.currentPlayer = 0;
        GameApp* app = TheGame();
        app->BeginRun();
        ASSERT_TRUE(app->PassAllowed());
        gOptions.layout = SmallNormalLayout(*app);
        ASSERT_GE(gOptions.layout, 0);
        for (int level = 0; level < app->Story().Count(); ++level)
            if (app->SceneForLevel(level) == kSceneSwapFirst) {
                anna.storyLevel = level;
                break;
            }
        storyBefore = anna.storyLevel;
        app->Board()->Rules().Random().Seed(5);
        app->SetScene(app->SceneForLevel(anna.storyLevel));
        auto* swap = dynamic_cast<SwapScene*>(app->Scene(app->currentScene));
        ASSERT_NE(swap, nullptr);
        AutoPlayer player(*app->Board());
        auto runUntil = [&](const std::function<bool()>& done, int maxFrames) {
            for (int frame = 0; frame < maxFrames && app->PassAllowed(); ++frame) {
                if (done()) return true;
                if (app->dialogMode == kDialogNone && swap->BoardStarted() && !app->Board()->Busy()) player.Step();
                app->RunPass();
            }
            return done();
        };
        ASSERT_TRUE(runUntil([&] { return swap->BoardStarted() && player.MovesMade() >= 3; }, 20000));
        app->captureNextFrame = midGame;
        app->RunPass();
        won = runUntil([&] { return app->Board()->LevelComplete(); }, 150000);
        auto* recap = static_cast<RecapDialog*>(app->Dialog(kDialogSwapRecap));
        recapShown = won &&
            runUntil(
                [&] { return app->dialogIndex == kDialogSwapRecap && recap->GetStep() == RecapDialog::kStepAnswer; },
                5000);
        if (recapShown) {
            app->captureNextFrame = atRecap;
            app->RunPass();
            app->PostEvent(kEventSwapRecapDone);  // the recap's continue
            backOnMap = runUntil([&] { return app->currentScene == kSceneMap; }, 1000);
        }
        storyAfter = anna.storyLevel;
        app->EndRun();
    }
    context->clock = nullptr;
    delete context;
    gOptions = savedOptions;
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_TRUE(won);
    EXPECT_TRUE(recapShown);
    EXPECT_TRUE(backOnMap);
    EXPECT_EQ(storyAfter, storyBefore + 1);
    EXPECT_TRUE(std::filesystem::exists(midGame));
    EXPECT_TRUE(std::filesystem::exists(atRecap));
    for (const auto& message : messages.Messages()) ADD_FAILURE() << message.text;
}
