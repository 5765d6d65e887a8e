// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The world map (screen 12), the hub between levels: it greets the player, tells the story of the next
// level through the magician, runs the shop whose purchases restore the island and fill the
// satisfaction gauge, opens options, players, trophies and the quit question, and starts the next
// level. Every story level comes back here.

#include "flow/GameScene.h"
#include "flow/MessageBoxRequest.h"
#include "scene/Vec2.h"
#include "screens/AchievementWatch.h"
#include "screens/KeyPointer.h"
#include "screens/SpeechBox.h"

#include <memory>
#include <string>
#include <vector>

class LkButtonBehavior;
class LkLevelElement;

class MapScene : public GameScene {
public:
    // The steps of a visit; a normal one runs 1 (2) 4 5 6 7 8 10 (12 13) 17 9 11, a purchase
    // 11 14 15 16 11, coming back from a level 1 10 ..., and the visit ends in 21.
    enum Step {
        kStepFadeIn = 1,
        kStepAskName = 2,
        kStepWelcome = 4,
        kStepWelcomeArrow = 5,
        kStepWelcomeButtons = 6,
        kStepLeaveWelcome = 7,
        kStepWelcomeGone = 8,
        kStepShowShopRow = 9,
        kStepStoryOrShop = 10,
        kStepShop = 11,
        kStepStory = 12,
        kStepStoryTelling = 13,
        kStepBuying = 14,
        kStepPurchase = 15,
        kStepAfterPurchase = 16,
        kStepTopPanels = 17,
        kStepFadeOut = 21,
    };
    static constexpr int kShopSlotsPerPage = 4;
    static constexpr int kLastShopPage = 6;
    static constexpr int kShopItemCount = 28;
    // 100 / 28 as the single-precision constant each purchase adds to the satisfaction.
    static constexpr float kSatisfactionPerItem = 3.5714285f;
    static constexpr int kFirstPurchaseLevel = 1;
    static constexpr int kFirstPurchaseMoney = 110;
    static constexpr float kPurchaseAtMs = 1000.0f;
    static constexpr float kPurchaseDoneMs = 3500.0f;
    static constexpr float kWelcomeGoneMs = 2000.0f;

    explicit MapScene(GameContext* game);
    ~MapScene() override;

    bool Load() override;
    void Enter(const DialogArgument& argument) override;
    void Update(float dtMs) override;
    void OnEvent(EventCode code) override;
    void SetReturning(bool value) override { returning = value; }

    // Negative n counts as money spent; the money never goes below 0.
    void AddMoney(int n);
    // The gauge's liquid and its percentage from the player's satisfaction.
    void RefreshSatisfaction();

    bool IsReturning() const { return returning; }
    SpeechBox* Speech() const { return speechBox.get(); }
    int SelectedSlot() const { return selectedSlot; }
    int TooltipSlot() const { return tooltipSlot; }
    bool NewItems() const { return newItems; }
    bool ShopShown() const { return shopShown; }
    bool PanelsShown() const { return panelsShown; }
    LkLevelElement* Arrow() const { return arrow; }
    LkLevelElement* StoryButton() const { return storyButton; }
    // The story being told is only its reminder (told before, the map entered afresh).
    bool TellingReminder() const { return summaryOnly; }
    LkLevelElement* MoneyText() const { return moneyText; }
    LkLevelElement* SatisfactionText() const { return satisfactionText; }
    LkLevelElement* ItemNameText() const { return itemNameText; }
    LkLevelElement* ItemPriceText() const { return itemPriceText; }
    const float* ChangePlayerRect() const { return changePlayerRect; }

private:
    KeyPointer keyPointer;  // the pointer moved by the keys and the pad
    void BuildLogo();
    void AttachPanels();
    void BuildHeadsUp();
    void ApplyBoughtItems();
    void ShowWelcome();
    void HideWelcome();
    void SlideSidePanels(bool intoView);
    void SlideTopPanels(bool in);
    void ShowShopRow();
    void HideShopRow();
    void OpenTooltip(int slot);
    void CloseTooltip();
    void MakePurchase();
    void ShowArrow(Vec2 position, float delayMs);
    void RemoveArrow();
    void ShowArrowOnPlayOrShop(bool shopFirst, float delayMs);
    // Today's story (the request to buy dropped once answered); empty when the level has none.
    std::vector<std::string> StoryTexts() const;
    // summary: only its last line, as a reminder.
    void TellStory(bool summary);
    // The button that has the magician tell today's story again, beside the shop.
    void ShowStoryButton();
    void RemoveStoryButton();
    void Sparkle(LkLevelElement* element, float delayMs);

    // Button handling of the welcome (step 6), the map (step 11) and the story (step 13).
    bool ModalDialogOpen() const;
    // The current player when the players dialog opened, to tell whether another one is current now.
    void RememberPlayer();
    bool SamePlayerAsRemembered() const;
    void CommonButtons(bool withExit);
    void WelcomeButtons();
    void ShopButtons();
    void StoryButtons();

    int ItemIndex(int slot) const;
    bool ItemBought(int index) const;
    bool FirstItemNeeded() const;
    int LevelIndex() const;

    bool returning = false;
    std::unique_ptr<SpeechBox> speechBox;
    LkLevelElement* rightPanel = nullptr;
    LkLevelElement* leftPanel = nullptr;
    LkLevelElement* logo = nullptr;
    Vec2 logoHome;  // where the file puts the logo: its place during the welcome
    LkLevelElement* welcomeText = nullptr;
    LkLevelElement* changePlayerText = nullptr;
    LkLevelElement* itemNameText = nullptr;
    LkLevelElement* itemPriceText = nullptr;
    LkLevelElement* moneyText = nullptr;
    LkLevelElement* scoreText = nullptr;
    LkLevelElement* levelText = nullptr;
    LkLevelElement* satisfactionText = nullptr;
    LkLevelElement* arrow = nullptr;
    LkLevelElement* storyButton = nullptr;
    LkButtonBehavior* storyButtonBehavior = nullptr;  // owned by the button
    bool summaryOnly = false;                         // the story being told is the reminder after a restart
    float changePlayerRect[4] = {};                   // left, bottom, right, top
    bool panelsShown = false;
    bool shopShown = false;
    int selectedSlot = 0;
    int tooltipSlot = 0;
    bool newItems = false;
    float arrowDelayMs = -1.0f;  // until the hint arrow shows and plays its sound; below 0 when shown
    AchievementWatch achievements;
    MessageBoxRequest request;
    int rememberedPlayer = -1;
    std::string rememberedName;  // read by the message box when it opens
};
