// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "screens/MapScene.h"

#include "app/SoundManager.h"
#include "app/SoundOps.h"
#include "flow/EventCodes.h"
#include "flow/GameContext.h"
#include "flow/MessageBoxRequest.h"
#include "game/LkShopItem.h"
#include "game/LkStory.h"
#include "game/PlayerRecord.h"
#include "game/ProfileStore.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "scene/LevelElementFactory.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkElement.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkScene.h"
#include "scene/LkSoundBehavior.h"
#include "scene/LkSprite.h"
#include "screens/PanelText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr float kSlideSpeed = 220.0f;  // path speed: a slide takes about 450 ms
constexpr float kFadeSpeed = 10.0f;
constexpr int kArrowLayer = 6;
constexpr int kTextLayer = 7;
// A height far below the visible -384. OpenTooltip makes both buy buttons visible, and this
// position is what keeps the one that does not apply out of view and out of reach.
constexpr float kOffScreen = -800.0f;
const Vec2 kArrowOnPlay{400.0f, -250.0f};
const Vec2 kArrowOnShop{-130.0f, -230.0f};
const Vec2 kStoryPosition{-350.0f, 240.0f};
const Vec2 kStoryButtonPosition{-390.0f, -250.0f};  // above the options, the magician's green plate
// The item's title on its tooltip, centred: its width stays clear of the close button (from x 85).
constexpr float kItemTitleScale = 0.6f;
// The title is centred, so 68 on each side makes 136 in all and leaves a gap of 17 before the
// close button.
constexpr float kItemTitleRoom = 2.0f * 68.0f;
constexpr float kStoryScale = 0.8f;

// Side and top panels: where they rest out of view and in view.
struct PanelTrack {
    const char* name;
    Vec2 away, shown;
};
const PanelTrack kSidePanels[] = {
    {"guibackright", {379.0f, -450.0f}, {379.0f, -340.0f}},
    {"guibackleft", {-350.0f, -450.0f}, {-350.0f, -343.0f}},
};
const PanelTrack kTopPanels[] = {
    {"guibacktopleft", {-378.0f, 416.0f}, {-378.0f, 359.0f}},
    {"guibacktopright", {347.0f, 426.0f}, {347.0f, 357.0f}},
    {"guibacktopcenter", {0.0f, 430.0f}, {0.0f, 359.0f}},
};
// The shop row rests below the screen and rises to its place.
constexpr float kShopRowY = -318.0f;
constexpr float kShopRowAwayY = -470.0f;
// How far above its home the logo waits; the welcome slides it down by this much and back up
// again.
constexpr float kLogoAwayRise = 420.0f;
const Vec2 kWelcomePosition{0.0f, 40.0f};
const Vec2 kChangePlayerPosition{0.0f, 8.0f};

// Each character is also the name of a scene element, which works because none occurs twice.
const char* const kTitleLetters = "seravin2";

// Slots count from 1: "ico" and 2 give "ico2".
std::string SlotName(const char* stem, int slot) { return stem + std::to_string(slot); }

// The player's name (UTF-8) put into a language format at its "%s".
std::wstring FormatWithName(const wchar_t* format, const char* name, size_t nameSize) {
    // The name sits in a fixed array that may be filled to its end without a closing zero, so the
    // scan is bounded by the array's size.
    size_t length = 0;
    while (length < nameSize && name[length]) ++length;
    const std::wstring wideName = DecodeUtf8(std::string(name, length));
    std::wstring result;
    bool used = false;
    for (const wchar_t* c = format; *c; ++c) {
        // The first "%s" takes the name, later ones stay as written, and "%%" becomes a single
        // '%': "Hi %s, 100%%" with Ann gives "Hi Ann, 100%". Looking at c[1] stays in bounds
        // because the last character is followed by the closing zero.
        if (c[0] == L'%' && c[1] == L'%') {
            result += L'%';
            ++c;
        } else if (c[0] == L'%' && c[1] == L's' && !used) {
            result += wideName;
            used = true;
            ++c;
        } else {
            result += *c;
        }
    }
    return result;
}

void SlideTo(LkLevelElement* element, Vec2 to) {
    if (element) element->Add<LkPathBehavior>(std::vector<Vec2>{to}, kSlideSpeed, 0.5f);
}

// Takes null, so results of FindLevelElement can be passed directly. The element counts as visible
// from the call on, even while a delay holds its fade back.
void FadeIn(LkLevelElement* element, float delayMs = 0.0f) {
    if (!element) return;
    element->visible = true;
    element->Add<LkFadeInBehavior>(kFadeSpeed, delayMs);
}

}  // namespace

MapScene::MapScene(GameContext* game) : GameScene(game) {}

MapScene::~MapScene() = default;

bool MapScene::Load() {
    GameScene::Load();
    return LoadSceneFile("map.xml", 0);
}

// Counted from 0; BuildHeadsUp adds 1 for display. Without a player it is 0, the same as on the
// first level.
int MapScene::LevelIndex() const {
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    return player ? player->storyLevel : 0;
}

// Pages count from 0 and slots from 1, so slot 1 of page 1 is item kShopSlotsPerPage, the one
// right after the first page. The result is not checked against the number of items; callers do
// that.
int MapScene::ItemIndex(int slot) const {
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    const int page = player ? player->shopPage : 0;
    return page * kShopSlotsPerPage + slot - 1;
}

// An index outside the list, or no player, counts as not bought, so callers may ask about a slot
// that holds no item.
bool MapScene::ItemBought(int index) const {
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    return player && index >= 0 && index < kShopItemCount && player->bought[index] != 0;
}

// While this holds, ShopButtons refuses to start the level and the guide arrow points at the shop.
bool MapScene::FirstItemNeeded() const { return LevelIndex() == kFirstPurchaseLevel && !ItemBought(0); }

// The scene object is entered again and again while its level is loaded anew, so pointers and
// flags of the last visit are cleared before anything is looked up.
void MapScene::Enter(const DialogArgument& /*argument*/) {
    keyPointer.SetButtons({"btnplay", "btnachieve", "shopitem1", "shopitem2", "shopitem3", "shopitem4", "btnbuy",
        "btnnobuy", "guibuyclose", "btnoption", "btnexit"});
    keyPointer.Reset();
    LkScene* world = ScreenWorld();
    if (!speechBox) speechBox = std::make_unique<SpeechBox>(game, world);
    speechBox->Forget();  // the previous visit's elements went with their level
    panelsShown = shopShown = newItems = false;
    selectedSlot = tooltipSlot = 0;
    arrow = nullptr;
    arrowDelayMs = -1.0f;
    welcomeText = changePlayerText = nullptr;
    storyButton = nullptr;
    storyButtonBehavior = nullptr;

    PlayerRecord* player = game->CurrentPlayer();
    // Play is refused on this level until the first item is bought, so a player short of money
    // would be stuck. The amount is set and not added: 30 becomes kFirstPurchaseMoney.
    if (player && FirstItemNeeded() && player->money < 100) player->money = kFirstPurchaseMoney;

    BeginScreenFade();
    logo = world->FindLevelElement("logoback");
    rightPanel = world->FindLevelElement("guibackright");
    leftPanel = world->FindLevelElement("guibackleft");
    // Runs while the logo is still at its place in the scene, so the letters are attached where
    // they belong and then move up with it.
    BuildLogo();
    if (logo) {
        // The logo and its letters wait above the screen until the welcome brings them in.
        logoHome = logo->GetPosition();
        logo->SetPosition(logoHome + Vec2{0.0f, kLogoAwayRise});
    }
    // Buttons are attached to their panels first, and BuildHeadsUp moves the panels away
    // afterwards. In the other order the buttons would stay behind by the distance of the slide.
    AttachPanels();
    BuildHeadsUp();

    // Music that is already playing goes on without starting over, for instance when the map is
    // entered again from itself.
    if (gSoundManager && !gSoundManager->IsPlaying("musicmap")) {
        StopMusic();
        PlayMusic("musicmap", kMusicPlayVolume, true);
    }

    // Needs the percentage text, which BuildHeadsUp has just made.
    RefreshSatisfaction();
    ApplyBoughtItems();
    // Cleared here and read when the fade-in ends, so it has to be set between the two for the
    // welcome to be skipped.
    returning = false;
    step = kStepFadeIn;
}

void MapScene::BuildLogo() {
    if (!logo) return;
    LkScene* world = ScreenWorld();
    const size_t count = std::strlen(kTitleLetters);
    for (size_t i = 0; i < count; ++i) {
        const std::string letter(1, kTitleLetters[i]);
        // Each letter can have two elements, such as "e" and "es"; both get the same timing, so
        // they move as one.
        for (const std::string& name : {letter, letter + "s"}) {
            LkLevelElement* element = world->FindLevelElement(name);
            if (!element) continue;
            // The place read next is relative to the logo, so the hop stays right while the logo
            // itself is sliding.
            element->SetParent(logo, true);
            // One wave after the other: each letter waits for the ones before it, grows, and hops
            // back to its place as it shrinks again.
            const Vec2 home = element->GetPosition();
            // The first letter starts after 900 ms and the eighth after 900 + 7 * 140 = 1880 ms.
            element->Add<LkDelayBehavior>(900.0f + 140.0f * static_cast<float>(i));
            element->Add<LkZoomToBehavior>(1.25f, 60.0f, 0);
            element->Add<LkDelayBehavior>(1.0f);
            element->Add<LkZoomToBehavior>(1.0f, 40.0f, 0);
            element->Add<LkPathBehavior>(std::vector<Vec2>{home + Vec2{0.0f, 14.0f}, home}, 260.0f, 0.5f);
        }
    }
}

// Children ride along with their parent, so later only the panels, slots and tooltip need to be
// moved. A missing parent or child is passed over.
void MapScene::AttachPanels() {
    LkScene* world = ScreenWorld();
    auto attach = [world](const char* parentName, std::initializer_list<std::string> children) {
        LkLevelElement* parent = world->FindLevelElement(parentName);
        if (!parent) return;
        for (const std::string& name : children)
            if (LkLevelElement* child = world->FindLevelElement(name)) child->SetParent(parent, true);
    };
    attach("guibackleft", {"btnoption", "btnexit"});
    attach("guibackright", {"btnplay"});
    for (int s = 1; s <= kShopSlotsPerPage; ++s)
        attach(SlotName("shopitem", s).c_str(), {SlotName("ico", s), SlotName("valid", s)});
    attach("guibuytooltip", {"guibuyclose", "btnnobuy", "btnbuy", "buymoneyico"});

    // Stay null when the scene has no tooltip; OpenTooltip checks each of them before use.
    itemNameText = itemPriceText = nullptr;
    if (LkLevelElement* tooltip = world->FindLevelElement("guibuytooltip")) {
        itemNameText = CreateTextElement(world, {0.0f, 0.0f}, L"", "guifont", true);
        if (itemNameText) {
            itemNameText->layer = kTextLayer;
            itemNameText->textAlign = 0;
            // Attached without keeping its place, then positioned, so the coordinates that follow
            // are relative to the tooltip.
            itemNameText->SetParent(tooltip, false);
            itemNameText->SetPosition({0.0f, 34.0f});
            itemNameText->SetScale({kItemTitleScale, kItemTitleScale});
        }
        itemPriceText = CreateTextElement(world, {0.0f, 0.0f}, L"", "hobo14", true);
        if (itemPriceText) {
            itemPriceText->layer = kTextLayer;
            itemPriceText->textAlign = 1;
            itemPriceText->SetParent(tooltip, false);
            itemPriceText->SetPosition({-4.0f, 8.0f});
        }
        // Keeps its x and is both hidden and parked below the screen until an item is clicked.
        tooltip->SetPosition({tooltip->GetPosition().x, kOffScreen});
        tooltip->visible = false;
    }
}

void MapScene::BuildHeadsUp() {
    LkScene* world = ScreenWorld();
    const PlayerRecord* player = game->CurrentPlayer();
    auto makeText = [world](
                        LkLevelElement* panel, Vec2 at, const wchar_t* text, const char* font, int align, float scale) {
        return CreatePanelText(world, panel, at, text, font, align, scale, kTextLayer);
    };
    LkLevelElement* topLeft = world->FindLevelElement("guibacktopleft");
    LkLevelElement* topRight = world->FindLevelElement("guibacktopright");
    LkLevelElement* topCentre = world->FindLevelElement("guibacktopcenter");
    // The "0" is only a placeholder; the AddMoney(0) at the end writes the real amount.
    moneyText = makeText(topLeft, {50.0f, 10.0f}, L"0", "hobo14", 2, 1.0f);
    makeText(topRight, {60.0f, 17.0f}, GetText("score"), "hobo14", 0, 0.8f);
    makeText(topRight, {-55.0f, 17.0f}, GetText("level"), "hobo14", 0, 0.8f);
    scoreText =
        makeText(topRight, {95.0f, -4.0f}, std::to_wstring(player ? player->score : 0).c_str(), "hobo14", 2, 1.0f);
    // Widened before adding 1, so the largest stored level cannot overflow. Level 0 is shown as 1.
    levelText = makeText(
        topRight, {-38.0f, -4.0f}, std::to_wstring(static_cast<int64_t>(LevelIndex()) + 1).c_str(), "hobo14", 2, 1.0f);
    if (topCentre) {
        for (const char* name : {"btnachieve", "satisfygauge", "satisfygaugeglass"})
            if (LkLevelElement* child = world->FindLevelElement(name)) child->SetParent(topCentre, true);
    }
    makeText(topCentre, {-40.0f, 14.0f}, GetText("satisfaction"), "tutofont", 0, 1.0f);
    satisfactionText = makeText(topCentre, {60.0f, 14.0f}, L"0%", "tutofont", 0, 1.0f);
    // Comes after the texts and the gauge are attached, so that they leave the screen together
    // with their panels.
    for (const PanelTrack& track : kTopPanels)
        if (LkLevelElement* panel = world->FindLevelElement(track.name)) panel->SetPosition(track.away);
    for (const PanelTrack& track : kSidePanels)
        if (LkLevelElement* panel = world->FindLevelElement(track.name)) panel->SetPosition(track.away);
    AddMoney(0);
}

// A negative n is a payment: -50 turns 120 into 70 and raises moneySpent by 50. Sums are made in
// 64 bits and held between 0 and the 32-bit maximum. Zero changes nothing but still rewrites the
// shown amount.
void MapScene::AddMoney(int n) {
    PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    if (!player) return;
    if (n < 0) {
        const int64_t spent = static_cast<int64_t>(player->moneySpent) - static_cast<int64_t>(n);
        player->moneySpent = static_cast<int32_t>(spent > INT32_MAX ? INT32_MAX : spent);
    }
    int64_t money = static_cast<int64_t>(player->money) + n;
    if (money < 0) money = 0;
    if (money > INT32_MAX) money = INT32_MAX;
    player->money = static_cast<int32_t>(money);
    if (moneyText) moneyText->SetText(std::to_wstring(player->money).c_str());
}

void MapScene::RefreshSatisfaction() {
    const PlayerRecord* player = game ? game->CurrentPlayer() : nullptr;
    float v = player ? player->satisfaction : 0.0f;
    // Written as a negated test so that a value that is not a number also becomes 0; a plain v < 0
    // would let it through to the rounding below.
    if (!(v >= 0.0f)) v = 0.0f;
    if (v > 100.0f) v = 100.0f;
    // The full bar is 94 pixels wide, so 50 percent gives 47 and a picture cut from x 512 to 559.
    const float fill = v * 94.0f / 100.0f;
    if (LkLevelElement* gauge = ScreenWorld()->FindLevelElement("satisfygauge")) {
        if (auto* image = dynamic_cast<LkImageElement*>(gauge->GetElement())) {
            if (LkSprite* sprite = image->GetSprite())
                sprite->SetRect({512, 993, 512 + static_cast<int>(std::lround(fill)), 1004});
        }
        // The picture is placed by its centre, so half the width is added to keep the left end at
        // -90: for 47 pixels the centre is -66.5 and the left end -66.5 - 23.5 = -90.
        gauge->SetPosition({fill * 0.5f - 90.0f, 0.0f});
    }
    // Rounded up, so a very small satisfaction already shows as 1% and not 0%.
    if (satisfactionText) satisfactionText->SetText((std::to_wstring(static_cast<int>(std::ceil(v))) + L"%").c_str());
}

// Works in two passes: the things of all items are hidden first, then those of the bought ones are
// shown. In a single pass, an item not bought could hide an element it shares with a bought one.
void MapScene::ApplyBoughtItems() {
    LkScene* world = ScreenWorld();
    const ShopTable& shop = game->Shop();
    for (int i = 0; i < shop.Count(); ++i)
        if (const LkShopItem* item = shop.Item(i))
            for (const std::string& name : item->showElements)
                if (LkLevelElement* element = world->FindLevelElement(name)) element->visible = false;
    // Bounded both by the shop's table and by the player's bought flags, which may differ in
    // length.
    for (int i = 0; i < shop.Count() && i < kShopItemCount; ++i) {
        const LkShopItem* item = shop.Item(i);
        if (!item || !ItemBought(i)) continue;
        for (const std::string& name : item->showElements)
            if (LkLevelElement* element = world->FindLevelElement(name)) element->visible = true;
        // What a bought item replaces is removed for this visit and not merely hidden.
        for (const std::string& name : item->hideElements)
            if (LkLevelElement* element = world->FindLevelElement(name)) element->pendingDestroy = true;
    }
}

// ---- Welcome, panels, shop row ---------------------------------------------------------------------

void MapScene::ShowWelcome() {
    LkScene* world = ScreenWorld();
    if (logo) SlideTo(logo, logoHome);
    const PlayerRecord* player = game->CurrentPlayer();
    // Without a player the greeting is empty, but the rest of the welcome still appears.
    const std::wstring greeting =
        player ? FormatWithName(GetText("welcomeplayer"), player->name, sizeof player->name) : std::wstring();
    welcomeText = CreateTextElement(world, kWelcomePosition, greeting.c_str(), "hobo14", true);
    if (welcomeText) {
        welcomeText->layer = kTextLayer;
        welcomeText->textAlign = 0;
        welcomeText->SetScale({1.3f, 1.3f});
        FadeIn(welcomeText);
    }
    changePlayerText = CreateTextElement(world, kChangePlayerPosition, GetText("changeplayer"), "hobo14", true);
    if (changePlayerText) {
        changePlayerText->layer = kTextLayer;
        changePlayerText->textAlign = 0;
        changePlayerText->color = 0xFFFFE9A0u;  // a warm gold: it can be clicked
        FadeIn(changePlayerText, 300.0f);
        // The width is measured from the finished text, so the clickable area fits every language.
        // A width of 120 gives x from -60 to 60, and the height runs from 8 - 12 = -4 to 20. The
        // order is left, bottom, right, top, as WelcomeButtons tests it.
        const float halfWidth = static_cast<float>(changePlayerText->GetTextWidth()) * 0.5f;
        changePlayerRect[0] = kChangePlayerPosition.x - halfWidth;
        changePlayerRect[1] = kChangePlayerPosition.y - 12.0f;
        changePlayerRect[2] = kChangePlayerPosition.x + halfWidth;
        changePlayerRect[3] = kChangePlayerPosition.y + 12.0f;
    }
    SlideSidePanels(true);
}

void MapScene::HideWelcome() {
    if (logo) SlideTo(logo, logoHome + Vec2{0.0f, kLogoAwayRise});
    for (LkLevelElement* text : {welcomeText, changePlayerText})
        if (text) text->Add<LkFadeOutBehavior>(kFadeSpeed, 0.0f, true, false);
    // The fades run on in the scene; this class gives up its pointers at once so that nothing here
    // touches the texts again.
    welcomeText = changePlayerText = nullptr;
    for (float& edge : changePlayerRect) edge = 0.0f;
}

void MapScene::SlideSidePanels(bool intoView) {
    // Several steps ask for the same state, for instance the welcome and the story step after it.
    // The check keeps a second slide from being added.
    if (panelsShown == intoView) return;
    panelsShown = intoView;
    for (const PanelTrack& track : kSidePanels)
        if (LkLevelElement* panel = ScreenWorld()->FindLevelElement(track.name))
            SlideTo(panel, intoView ? track.shown : track.away);
}

// Unlike the side panels, these have no record of where they are: each call adds a slide, so call
// it only when the direction changes.
void MapScene::SlideTopPanels(bool in) {
    for (const PanelTrack& track : kTopPanels)
        if (LkLevelElement* panel = ScreenWorld()->FindLevelElement(track.name))
            SlideTo(panel, in ? track.shown : track.away);
}

// Fills the slots as well as raising them, so after a purchase that completes a page the row comes
// up with the next page's items.
void MapScene::ShowShopRow() {
    LkScene* world = ScreenWorld();
    shopShown = true;
    if (LkLevelElement* back = world->FindLevelElement("guibuyback")) SlideTo(back, {back->GetPosition().x, kShopRowY});
    const ShopTable& shop = game->Shop();
    for (int s = 1; s <= kShopSlotsPerPage; ++s) {
        LkLevelElement* slot = world->FindLevelElement(SlotName("shopitem", s));
        if (slot) SlideTo(slot, {slot->GetPosition().x, kShopRowY});
        const int index = ItemIndex(s);
        // A slot past the last item gets null, and its icon is hidden.
        const LkShopItem* item = index < kShopItemCount ? shop.Item(index) : nullptr;
        if (LkLevelElement* icon = world->FindLevelElement(SlotName("ico", s))) {
            icon->visible = item != nullptr;
            // Each slot's icon has its own sprite, so one slot's picture never changes another's.
            if (item) {
                if (auto* image = dynamic_cast<LkImageElement*>(icon->GetElement()))
                    if (LkSprite* sprite = image->GetSprite())
                        if (LkImage* picture = world->Images().Find<LkImage>(item->icon)) sprite->SetImage(picture);
            }
        }
        if (LkLevelElement* valid = world->FindLevelElement(SlotName("valid", s))) valid->visible = ItemBought(index);
        // Set only by the purchase that completes a page. The sparkles start 100 ms apart, at 1000
        // ms for slot 1 and 1300 ms for slot 4, and the sound is attached to slot 1 alone so that
        // it is heard once.
        if (newItems && slot) {
            Sparkle(slot, 1000.0f + 100.0f * static_cast<float>(s - 1));
            if (s == 1) {
                slot->Add<LkSoundBehavior>("newshopitems")->startDelay = 1000.0f;
            }
        }
    }
}

// Only moves the row away; icons and marks stay as they are until ShowShopRow sets them again.
void MapScene::HideShopRow() {
    LkScene* world = ScreenWorld();
    shopShown = false;
    if (LkLevelElement* back = world->FindLevelElement("guibuyback"))
        SlideTo(back, {back->GetPosition().x, kShopRowAwayY});
    for (int s = 1; s <= kShopSlotsPerPage; ++s)
        if (LkLevelElement* slot = world->FindLevelElement(SlotName("shopitem", s)))
            SlideTo(slot, {slot->GetPosition().x, kShopRowAwayY});
}

// Does nothing without a player or for a slot with no item. Which of the two buttons is in place
// is decided now, from the money at this moment.
void MapScene::OpenTooltip(int slot) {
    LkScene* world = ScreenWorld();
    const PlayerRecord* player = game->CurrentPlayer();
    const LkShopItem* item = game->Shop().Item(ItemIndex(slot));
    if (!item || !player) return;
    tooltipSlot = slot;
    const bool affordable = player->money >= item->price;
    if (LkLevelElement* buy = world->FindLevelElement("btnbuy"))
        buy->SetPosition({0.0f, affordable ? -27.0f : kOffScreen});
    if (LkLevelElement* noBuy = world->FindLevelElement("btnnobuy"))
        noBuy->SetPosition({0.0f, affordable ? kOffScreen : -27.0f});
    if (LkLevelElement* tooltip = world->FindLevelElement("guibuytooltip")) {
        // A fade left over from an earlier opening must not go on working on the tooltip that is
        // being shown again.
        tooltip->DeleteBehaviors();
        // Slots are 99 apart: slot 1 puts the tooltip at x -132 and slot 4 at 165.
        tooltip->SetPosition({static_cast<float>(slot) * 99.0f - 231.0f, -200.0f});
        FadeIn(tooltip);
    }
    for (const char* name : {"guibuyclose", "btnnobuy", "btnbuy", "buymoneyico"}) FadeIn(world->FindLevelElement(name));
    if (itemNameText) {
        itemNameText->SetText(GetText(item->desc.c_str()));
        // A long title is narrowed so that it ends before the close button.
        const float width = static_cast<float>(itemNameText->GetTextWidth());
        // A width of 200 keeps the scale of 0.6, while 272 gets 136 / 272 = 0.5. An empty title
        // has no width and must not be divided by.
        const float scale = width > 0.0f ? std::min(kItemTitleScale, kItemTitleRoom / width) : kItemTitleScale;
        itemNameText->SetScale({scale, scale});
        FadeIn(itemNameText);
    }
    // The guide arrow points at the first item: it would cover "Buy" now.
    RemoveArrow();
    if (itemPriceText) {
        itemPriceText->SetText(std::to_wstring(item->price).c_str());
        FadeIn(itemPriceText);
    }
}

// The x comes from tooltipSlot, so the slot is cleared last. selectedSlot is left alone, because
// MakePurchase needs it after the tooltip is gone.
void MapScene::CloseTooltip() {
    if (LkLevelElement* tooltip = ScreenWorld()->FindLevelElement("guibuytooltip")) {
        tooltip->DeleteBehaviors();
        tooltip->SetPosition({static_cast<float>(tooltipSlot) * 99.0f - 231.0f, kOffScreen});
        tooltip->visible = false;
    }
    tooltipSlot = 0;
}

void MapScene::Sparkle(LkLevelElement* element, float delayMs) {
    if (!element) return;
    const Vec2 at = element->GetWorldPosition();
    LkLevelElement* burst = CreateEmitter(ScreenWorld(), at, "starspart", {-1.0f, 0.0f}, -1.0f, -1.0f);
    if (!burst) return;
    burst->layer = kArrowLayer;
    burst->delay = delayMs;
    // The sparkles cover the picture they celebrate.
    if (auto* image = dynamic_cast<LkImageElement*>(element->GetElement()))
        if (const LkSprite* sprite = image->GetSprite()) {
            const Vec2 s = element->GetWorldScale();
            // The sprite's size times the element's world scale: a picture 100 wide at scale 0.5
            // gets an emitter 50 wide. Without a sprite the emitter keeps its own box.
            burst->particles.emitterBox = {static_cast<float>(sprite->GetRect().Width()) * s.x,
                static_cast<float>(sprite->GetRect().Height()) * s.y};
        }
    // The delay is counted in, so a burst that starts late gets the same 1500 ms as one that
    // starts at once.
    burst->Add<LkTimedFadeBehavior>(delayMs + 1500.0f, 0.0f, 0.0f);
}

void MapScene::MakePurchase() {
    PlayerRecord* player = game->CurrentPlayer();
    // The tooltip is already closed and tooltipSlot is 0 by now; selectedSlot still holds the slot
    // that was clicked.
    const int s = selectedSlot;
    if (!player || s < 1 || s > kShopSlotsPerPage) return;
    const int index = ItemIndex(s);
    // An item that is already bought is refused here, so it can neither be paid for twice nor
    // raise the satisfaction twice.
    if (index < 0 || index >= kShopItemCount || ItemBought(index)) return;
    const LkShopItem* item = game->Shop().Item(index);
    // The flag, the price and the satisfaction change together and are saved at once: a purchase left
    // half-way (the pause, Quit, a closed window) neither gives the gauge for free nor loses the item.
    player->bought[index] = 1;
    AddMoney(-(item ? item->price : 0));
    // Added in double precision and capped at 100, the end of the gauge.
    const double raised = static_cast<double>(player->satisfaction) + static_cast<double>(kSatisfactionPerItem);
    player->satisfaction = raised > 100.0 ? 100.0f : static_cast<float>(raised);
    // Cleared first, so the row sparkles only after the purchase that opens a new page.
    newItems = false;
    bool pageDone = true;
    // ItemIndex follows the player's page, so the whole page is checked before the page number
    // changes. The last page stays up once it is complete.
    for (int slot = 1; slot <= kShopSlotsPerPage; ++slot) pageDone = pageDone && ItemBought(ItemIndex(slot));
    if (pageDone && player->shopPage < kLastShopPage) {
        player->shopPage += 1;
        newItems = true;
    }
    // Saved before anything is shown: the effects below change only the picture and not the
    // record.
    game->SaveGame();
    if (!item) return;
    LkScene* world = ScreenWorld();
    for (const std::string& name : item->showElements)
        if (LkLevelElement* element = world->FindLevelElement(name)) {
            FadeIn(element);
            Sparkle(element, 0.0f);
        }
    for (const std::string& name : item->hideElements)
        if (LkLevelElement* element = world->FindLevelElement(name))
            element->Add<LkFadeOutBehavior>(kFadeSpeed, 0.0f, true, false);
}

// ---- The hint arrow --------------------------------------------------------------------------------

void MapScene::ShowArrow(Vec2 position, float delayMs) {
    // An arrow already up stays where it is, so a caller that wants it elsewhere or with another
    // delay has to call RemoveArrow first.
    if (arrow) return;
    arrow = CreateSpriteElement(ScreenWorld(), position, "arrowblue", -1.0f, false);
    if (!arrow) return;
    arrow->layer = kArrowLayer;
    arrow->Add<LkFadeInBehavior>(kFadeSpeed, delayMs);
    arrow->Add<LkSinusYBehavior>(12.0f, 5.0f, 0.0f);
    // Counted down by Update, which plays the hint sound at the moment the arrow starts to appear.
    arrowDelayMs = delayMs;
}

void MapScene::RemoveArrow() {
    if (!arrow) return;
    // Stops a fade-in that may still be waiting, which would otherwise work against the fade-out.
    // Setting the delay back below zero also keeps the hint sound from playing for an arrow that
    // never appeared.
    arrow->DeleteBehaviors();
    arrow->Add<LkFadeOutBehavior>(kFadeSpeed, 0.0f, true, false);
    arrow = nullptr;
    arrowDelayMs = -1.0f;
}

void MapScene::ShowArrowOnPlayOrShop(bool shopFirst, float delayMs) {
    // The shop is pointed at only if the caller allows it and the first item is still to be
    // bought; otherwise the arrow goes to the play button.
    ShowArrow(shopFirst && FirstItemNeeded() ? kArrowOnShop : kArrowOnPlay, delayMs);
}

std::vector<std::string> MapScene::StoryTexts() const {
    const LkStory* entry = game->CurrentStoryEntry();
    if (!entry) return {};
    // A copy: the story table keeps its texts for the next player.
    std::vector<std::string> texts = entry->storyTexts;
    // Drops the last two lines: five leave three, and one or two leave none, in which case no
    // story is told and no story button appears.
    if (LevelIndex() == kFirstPurchaseLevel && ItemBought(0))
        texts.resize(texts.size() >= 2 ? texts.size() - 2 : 0);  // the request to buy is answered
    return texts;
}

void MapScene::TellStory(bool summary) {
    std::vector<std::string> texts = StoryTexts();
    if (texts.empty()) return;
    // A reminder: the story's last line says what the next level asks for.
    if (summary) texts.erase(texts.begin(), texts.end() - 1);
    speechBox->Show(texts, kStoryPosition, kStoryScale, true);
}

void MapScene::ShowStoryButton() {
    // Does nothing when the button is already there or the level has no story, so steps may call
    // it freely.
    if (storyButton || StoryTexts().empty()) return;
    storyButton = CreateLevelElement(ScreenWorld(), kStoryButtonPosition, "magbutton", -1.0f, true);
    if (!storyButton) return;
    storyButton->layer = kTextLayer;
    auto behavior = std::make_unique<LkButtonBehavior>(
        "magbuttonover", "magbuttondown", "storyagain", "hobo14", true, 0.0f, 20.0f, "guimouseover", "guiclick");
    behavior->fromGlobal = true;  // both pictures come from the global scene, before it makes them
    // The plain pointer is taken before the behaviour is handed over. The button owns it from then
    // on, so the two pointers are cleared together in RemoveStoryButton.
    storyButtonBehavior = behavior.get();
    storyButton->AddBehavior(std::move(behavior));
    FadeIn(storyButton);
}

void MapScene::RemoveStoryButton() {
    if (!storyButton) return;
    FadeOutButton(storyButtonBehavior, kFadeSpeed);
    storyButton = nullptr;
    storyButtonBehavior = nullptr;
}

// ---- Frame -----------------------------------------------------------------------------------------

void MapScene::Update(float dtMs) {
    GameScene::Update(dtMs);
    // While a dialog is open the map leaves the keys alone, so Space, Enter and Tab are not used
    // up here.
    if (!ModalDialogOpen()) keyPointer.Update(game->Loop(), *ScreenWorld(), dtMs);
    if (arrow && arrowDelayMs >= 0.0f) {
        arrowDelayMs -= dtMs;
        // Plays once, as the countdown passes zero; the negative value then keeps this block from
        // running again.
        if (arrowDelayMs < 0.0f) PlaySound("hint", false, -1.0f);
    }
    const PlayerRecord* player = game->CurrentPlayer();
    // One step runs per frame, and a step that is finished names the next. The usual way is
    // fade-in, welcome, story, panels, shop row and shop; a purchase goes through buying, purchase
    // and after-purchase back to the shop. Leaving goes through the fade-out.
    switch (step) {
    case kStepFadeIn:
        if (!StepFadeIn(dtMs)) {
            if (!player || player->HasEmptyName()) step = kStepAskName;
            else step = returning ? kStepStoryOrShop : kStepWelcome;
        }
        break;
    // Stays in this step and asks again each frame. OnEvent moves on from here: kStartGame leads
    // to the welcome, and kPlayerCreated fades out towards the intro.
    case kStepAskName: game->ShowDialog(DialogNumber::kNewPlayer, kDialogOverLive, 0); break;
    case kStepWelcome:
        ShowWelcome();
        step = kStepWelcomeArrow;
        break;
    case kStepWelcomeArrow:
        step = kStepWelcomeButtons;
        // On the first three levels the arrow comes after one second, later only after five.
        ShowArrow(kArrowOnPlay, LevelIndex() < 3 ? 1000.0f : 5000.0f);
        break;
    case kStepWelcomeButtons: WelcomeButtons(); break;
    case kStepLeaveWelcome:
        // Restarts the clock so that the wait in the next step counts from here.
        elapsedMs = previousElapsedMs = 0.0f;
        HideWelcome();
        step = kStepWelcomeGone;
        break;
    case kStepWelcomeGone:
        if (elapsedMs > kWelcomeGoneMs) step = kStepStoryOrShop;
        break;
    case kStepStoryOrShop: {
        SlideSidePanels(true);
        // The step to take when there is no story to tell; the test below replaces it otherwise.
        step = kStepTopPanels;
        // The magician tells each part of the story once; a player back after a restart is reminded
        // of it, one coming back from a level goes on to the shop (the story button tells it again).
        const bool told = player && player->StoryTold();
        // A story already told is cut down to its last line by TellStory.
        summaryOnly = told;
        if (!StoryTexts().empty() && (!told || !returning)) step = kStepStory;
        break;
    }
    case kStepStory:
        RemoveStoryButton();
        TellStory(summaryOnly);
        step = kStepStoryTelling;
        break;
    case kStepStoryTelling:
        speechBox->Update(dtMs);
        StoryButtons();
        if (!speechBox->IsActive()) {
            // Marked only when the box has finished, so a player who leaves in the middle hears
            // the whole story next time.
            if (PlayerRecord* teller = game->CurrentPlayer()) teller->SetStoryTold();
            step = kStepTopPanels;
        }
        break;
    case kStepBuying: {
        // Clears the screen so that the change on the map can be seen. The purchase itself waits
        // for its instant in the next step, which is why the clock starts again at zero.
        RemoveArrow();
        RemoveStoryButton();
        SlideTopPanels(false);
        CloseTooltip();
        HideShopRow();
        SlideSidePanels(false);
        elapsedMs = previousElapsedMs = 0.0f;
        step = kStepPurchase;
        break;
    }
    case kStepPurchase:
        // True only in the frame in which the clock passes the instant, so the purchase is made
        // once although this step lasts many frames.
        if (CrossedTime(kPurchaseAtMs)) MakePurchase();
        if (elapsedMs > kPurchaseDoneMs) step = kStepAfterPurchase;
        break;
    case kStepAfterPurchase:
        // ShowArrow keeps an existing arrow, so the old one goes first and the new delay takes
        // effect.
        RemoveArrow();
        ShowArrow(kArrowOnPlay, LevelIndex() < 3 ? 1000.0f : 20000.0f);
        ShowShopRow();
        ShowStoryButton();
        SlideSidePanels(true);
        SlideTopPanels(true);
        // The gauge still showed the old value until now; it is set as the top panels start to
        // come back.
        RefreshSatisfaction();
        step = kStepShop;
        break;
    case kStepTopPanels:
        SlideTopPanels(true);
        step = kStepShowShopRow;
        break;
    case kStepShowShopRow:
        // Clicks on the map's buttons during the welcome or the story are not carried into the shop.
        for (const char* name : {"btnplay", "btnachieve", "shopitem1", "shopitem2", "shopitem3", "shopitem4",
                 "guibuyclose", "btnbuy", "btnnobuy"})
            ConsumeClick(name, false);
        // At this point the arrow may point at the shop, unlike after a purchase, when it goes
        // straight to the play button.
        ShowArrowOnPlayOrShop(true, LevelIndex() < 3 ? 1000.0f : 20000.0f);
        ShowShopRow();
        ShowStoryButton();
        elapsedMs = previousElapsedMs = 0.0f;
        step = kStepShop;
        break;
    case kStepShop: ShopButtons(); break;
    case kStepFadeOut:
        // The way out has been chosen in exitCode before this step; the scene finishes only once
        // the picture is dark.
        if (!StepFadeOut(dtMs)) Finish();
        break;
    default: break;
    }
    if (game) achievements.Update(*game);
}

// Keeps both the number and the name. If player 0 is deleted and the next one moves up, the number
// is still 0 and only the name tells them apart. strnlen bounds the read for a name that fills its
// array.
void MapScene::RememberPlayer() {
    const ProfileStore* profiles = game->Profiles();
    rememberedPlayer = profiles ? profiles->currentPlayer : -1;
    const PlayerRecord* player = game->CurrentPlayer();
    rememberedName.assign(player ? player->name : "", player ? strnlen(player->name, sizeof player->name) : 0);
}

// Without a profile store the answer is false, so the map starts over.
bool MapScene::SamePlayerAsRemembered() const {
    const ProfileStore* profiles = game->Profiles();
    const PlayerRecord* player = game->CurrentPlayer();
    const std::string name(player ? player->name : "", player ? strnlen(player->name, sizeof player->name) : 0);
    return profiles && profiles->currentPlayer == rememberedPlayer && name == rememberedName;
}

bool MapScene::ModalDialogOpen() const {
    // These dialogs let the scene run on, so each button handler asks this first and leaves clicks
    // to the dialog.
    return game->OpenDialogMode() == kDialogModal || game->OpenDialogMode() == kDialogOverLive;
}

void MapScene::CommonButtons(bool withExit) {
    if (ConsumeClick("btnoption", true)) {
        game->ReleaseScreen();  // a notice may be showing: the options take its place
        game->ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0);
    }
    // The click is taken before withExit is looked at, so it is used up even where leaving is not
    // allowed.
    if (ConsumeClick("btnexit", true) && withExit) {
        request = MessageBoxRequest{};
        request.text = GetTextNarrow("quitconfirm");
        request.buttons = MessageBoxRequest::kOkButton | MessageBoxRequest::kCancelButton;
        // OnEvent answers this code by fading out to quit. The cancel code has no case there, so
        // the map simply goes on.
        request.okCode = EventCode::kMessageOk;
        request.cancelCode = EventCode::kMessageCancel;
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kMessageBox, kDialogOverLive, &request);
    }
}

void MapScene::WelcomeButtons() {
    if (ModalDialogOpen()) return;
    CommonButtons(true);
    if (ConsumeClick("btnplay", true)) {
        RemoveArrow();
        step = kStepLeaveWelcome;
        return;
    }
    if (game->Loop().LeftClicked()) {
        const Vec2 mouse = ScreenWorld()->GetMousePosition();
        // The line is plain text and not a button, so the click is tested against the rectangle
        // that ShowWelcome measured.
        if (mouse.x >= changePlayerRect[0] && mouse.x <= changePlayerRect[2] && mouse.y >= changePlayerRect[1] &&
            mouse.y <= changePlayerRect[3]) {
            // Must come before the dialog opens: kPlayersClosed compares the player at that time
            // with the one noted here.
            RememberPlayer();
            game->ReleaseScreen();
            game->ShowDialog(DialogNumber::kPlayers, kDialogOverLive, 0);
        }
    }
}

void MapScene::ShopButtons() {
    if (ModalDialogOpen()) return;
    CommonButtons(true);
    if (ConsumeClick("btnplay", true)) {
        // The refusal stays in the shop step, so the player can close the message and buy the
        // item.
        if (FirstItemNeeded()) {
            PlaySound("clickfail", false, -1.0f);
            request = MessageBoxRequest{};
            request.text = GetTextNarrow("buyfirstitem");
            request.buttons = MessageBoxRequest::kOkButton;
            request.okLabel = "ok";
            request.okCode = EventCode::kResume;
            game->ReleaseScreen();
            game->ShowDialog(DialogNumber::kMessageBox, kDialogModal, &request);
        } else {
            exitCode = ExitCode::kContinue;
            step = kStepFadeOut;
            game->Loop().StartFade(0, kFadeSpeed);
        }
        return;
    }
    if (ConsumeClick("btnachieve", true)) {
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kTrophies, kDialogOverLive, 0);
    }
    if (storyButton && storyButton->ConsumeClicked()) {
        // The story again, whole; the shop comes back after it.
        RemoveArrow();
        CloseTooltip();
        HideShopRow();
        SlideTopPanels(false);
        summaryOnly = false;
        // Goes straight to the telling and past the step that would choose the summary. When the
        // box is done, the top panels and the shop row come up again as on arrival.
        step = kStepStory;
        return;
    }
    for (int s = 1; s <= kShopSlotsPerPage; ++s) {
        // A bought item only gives the refusing sound, a click on the item whose tooltip is open
        // does nothing, and another item takes the tooltip over.
        if (!ConsumeClick(SlotName("shopitem", s), true)) continue;
        if (ItemBought(ItemIndex(s))) PlaySound("clickfail", false, -1.0f);
        else if (tooltipSlot != s) {
            if (tooltipSlot) CloseTooltip();
            selectedSlot = s;
            OpenTooltip(s);
        }
    }
    if (ConsumeClick("guibuyclose", true)) {
        CloseTooltip();
        // OpenTooltip took the arrow away; while the first item is still needed it comes back
        // without a delay.
        if (FirstItemNeeded()) ShowArrowOnPlayOrShop(true, 0.0f);
    }
    // The click is used up in either case, but buying starts only with a tooltip open, which also
    // means that selectedSlot is set.
    if (ConsumeClick("btnbuy", true) && tooltipSlot) step = kStepBuying;
    if (ConsumeClick("btnnobuy", true)) PlaySound("clickfail", false, -1.0f);
}

void MapScene::StoryButtons() {
    if (ModalDialogOpen()) return;
    // Noted before the clicks are handled, so that a click on one of these buttons does not also
    // turn the story to its next line.
    const bool overOption = IsMouseOver("btnoption");
    const bool overExit = IsMouseOver("btnexit");
    if (ConsumeClick("btnoption", true)) {
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0);
        return;
    }
    ConsumeClick("btnexit", true);  // the story cannot be left by the exit button
    if (!overOption && !overExit) speechBox->Advance();
}

// The events that leave the map all work alike: they set the exit code, switch to the fade-out
// step and start the fade, and Update finishes the scene when it ends. This holds from whatever
// step the map is in.
void MapScene::OnEvent(EventCode code) {
    switch (code) {
    case EventCode::kQuit:
    case EventCode::kMessageOk:
        exitCode = ExitCode::kQuit;
        step = kStepFadeOut;
        game->Loop().StartFade(0, kFadeSpeed);
        break;
    case EventCode::kToMap:
    // A change of player enters the map again from the start, because the level, the money and the
    // bought items shown belong to the former one.
    case EventCode::kPlayerChanged:
        exitCode = ExitCode::kToMap;
        step = kStepFadeOut;
        game->Loop().StartFade(0, kFadeSpeed);
        break;
    case EventCode::kPlayersClosed:
        // Deleting players moves the others: when the current one is another now, the map starts over.
        if (!SamePlayerAsRemembered()) {
            exitCode = ExitCode::kToMap;
            step = kStepFadeOut;
            game->Loop().StartFade(0, kFadeSpeed);
        }
        break;
    case EventCode::kOpenOptions:
        game->ReleaseScreen();
        game->ShowDialog(DialogNumber::kOptions, kDialogOverLive, 0);
        break;
    case EventCode::kStartGame:
        if (gSoundManager) gSoundManager->Play("guistartplay", false, -1.0f);
        step = kStepWelcome;
        break;
    case EventCode::kPlayerCreated:
        exitCode = ExitCode::kToIntro;
        step = kStepFadeOut;
        game->Loop().StartFade(0, kFadeSpeed);
        break;
    default: break;
    }
}
