// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Every hidden-object picture of the generated data played to its recap by the real game application:
// the story entry of each picture is made current, and each listed object is clicked at a point inside
// its own shape that no other listed object covers.

#include "screens/HiddenTestEnv.h"

#include "game/LkStory.h"
#include "game/StoryTable.h"
#include "scene/LkLanguage.h"

#include <map>
#include <set>

namespace {

class HiddenPicturesTest : public HiddenTest {
protected:
    HiddenPicturesTest() { onDefaultData = true; }
};

TEST_F(HiddenPicturesTest, EachOfTheTwelvePicturesIsPlayedToItsRecapByClickingItsObjects) {
    // The first story entry of each file's type; the story need not visit every picture, so the test
    // points that entry at each picture in turn.
    std::map<int, int> entryOfFile;
    {
        Start();
        const StoryTable& story = App().Story();
        for (int i = story.Count() - 1; i >= 0; --i) {
            const std::string& type = story.Entry(i)->levelType;
            if (type.rfind("hidden", 0) == 0 && type.size() == 7) entryOfFile[type[6] - '0'] = i;
        }
        Stop();
    }
    ASSERT_EQ(entryOfFile.size(), 4u) << "the story has levels of all four hidden-object screens";
    for (int file = 1; file <= 4; ++file)
        for (int picture = 0; picture < HiddenScene::kPictureCount; ++picture) {
            const int index = entryOfFile[file];
            withPicture = picture;
            SCOPED_TRACE("hidden" + std::to_string(file) + ".xml picture " + std::to_string(picture));
            StartOn(index, 100, SceneAfter(SceneNumber::kHiddenFirst, file - 1));
            RunToSearch();
            ASSERT_EQ(Screen().ListedCount(), HiddenScene::kMaxObjects);
            std::set<std::string> names;
            for (int slot = 0; slot < Screen().ListedCount(); ++slot) {
                LkLevelElement* element = ElementById(Screen().Object(slot).elementId);
                ASSERT_NE(element, nullptr);
                names.insert(element->GetName());
                EXPECT_STRNE(GetTextNarrow(element->GetName().c_str()), "undefined") << element->GetName();
            }
            EXPECT_EQ(names.size(), 15u);
            FindAll();
            EXPECT_EQ(Screen().WrongClicksInRow(), 0);
            EXPECT_EQ(Screen().GetStep(), HiddenScene::kComplete);
            EXPECT_EQ(Anna().storyLevel, index + 1);
            EXPECT_GT(RunUntil([&] { return App().OpenDialog() == DialogNumber::kHiddenRecap; }, 800), 0);
            EXPECT_EQ(messages.Messages().size(), 0u);
            Stop();
        }
}

}  // namespace
