/*
 * Holds the achievement check back while a dialog is open, so the record whose address the notice
 * was given is not overwritten under it.
 */
#include "screens/AchievementWatch.h"

#include "game/Achievements.h"
#include "game/GameApp.h"
#include "game/PlayerRecord.h"
#include "screens/EventCodes.h"

bool AchievementWatch::Update(GameApp& game) {
    PlayerRecord* player = game.CurrentPlayer();
    if (!player || game.dialogMode != kDialogNone) return false;
    if (!CheckAchievements(*player, record)) return false;
    game.ShowDialog(kDialogAchievement, kDialogNotice, reinterpret_cast<intptr_t>(&record));
    return true;
}
