/*
 * Works out what a finished level pays and adds it to the player's record once. ForSwap or
 * ForHidden fills the amounts from the level's statistics, and CreditTo then books them.
 * ScoreAfter builds on the score CreditTo noted before adding, so it is meaningful only after that
 * call.
 */
#include "screens/LevelPay.h"

#include "game/PlayerRecord.h"

#include <algorithm>
#include <limits>

namespace {

// Adds in 64 bits and stops at the 32-bit limits instead of wrapping round.
int32_t Sum(int32_t a, int64_t b) {
    const int64_t total = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

LevelPay LevelPay::ForSwap(const LevelStats& stats, int gameMode) {
    LevelPay pay;
    if (gameMode != 0) {
        pay.points = kChallengeBonus;
        pay.challenges = 1;
    } else {
        pay.points = Sum(0,
            static_cast<int64_t>(stats.matches) * kPointsPerMatch + static_cast<int64_t>(stats.tiles) * kPointsPerTile);
    }
    pay.money = MoneyFor(stats.timeLeftMs);
    pay.boardPoints = stats.boardPoints;
    pay.moneyFound = stats.moneyFound;
    return pay;
}

LevelPay LevelPay::ForHidden(const LevelStats& stats) {
    LevelPay pay;
    pay.timeBonus = std::max(0, kQuickSearchSeconds - stats.playSeconds) * kPointsPerSecondSaved;
    // Once hints are used, this cannot go below -timeBonus, so the points of a slow search end at
    // zero at worst.
    pay.hintBonus = stats.hintsUsed == 0
        ? kNoHintBonus
        : std::max(-pay.timeBonus, Sum(0, static_cast<int64_t>(stats.hintsUsed) * kPointsPerHint));
    pay.points = Sum(pay.timeBonus, pay.hintBonus);
    pay.moneyFound = stats.moneyFound;
    return pay;
}

void LevelPay::CreditTo(PlayerRecord& player) {
    if (credited) return;
    scoreBefore = player.score;
    player.score = Sum(player.score, points);
    // Only the bonus money is added here; moneyFound merely counts in LevelMoney.
    player.money = Sum(player.money, money);
    player.challenges = Sum(player.challenges, challenges);
    credited = true;
}

int32_t LevelPay::ScoreAfter() const { return Sum(scoreBefore, points); }

int32_t LevelPay::LevelScore() const { return Sum(boardPoints, points); }

int32_t LevelPay::LevelMoney() const { return Sum(moneyFound, money); }
