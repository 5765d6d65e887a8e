// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// The pack archive against damaged files: headers the engine's reader would take apart on the heap are
// refused before mounting, with a message naming the pack, and entries that claim gigabytes are never
// opened for a scene, text or table file.

#include "app/PackArchive.h"
#include "game/LayoutTable.h"
#include "scene/XmlTree.h"
#include "support/MessageLog.h"
#include "support/TestEnv.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <irrlicht.h>

#include <filesystem>

namespace {

const char kScene[] = "<scene><images/></scene>";

class PackArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(engine.device, nullptr);
        files = engine.device->getFileSystem();
        previous = files->getWorkingDirectory();
        std::filesystem::create_directory(folder.File("data"));
        ASSERT_TRUE(files->changeWorkingDirectoryTo(folder.path.c_str()));
    }
    void TearDown() override {
        while (files->getFileArchiveCount() > 0) files->removeFileArchive(0u);
        files->changeWorkingDirectoryTo(previous);
    }
    void WritePack(const std::string& bytes) {
        ASSERT_TRUE(WriteBytes(folder.File("data/data.pk"), bytes.data(), bytes.size()));
    }
    bool Sound(const std::string& bytes) {
        irr::io::IReadFile* file = files->createMemoryReadFile(
            const_cast<char*>(bytes.data()), static_cast<irr::s32>(bytes.size()), "pack", false);
        std::string problem;
        const bool sound = PackArchiveIsSound(file, problem);
        file->drop();
        return sound;
    }

    NullEngine engine;
    ScratchFolder folder;
    MessageLog messages;
    irr::io::IFileSystem* files = nullptr;
    irr::io::path previous;
};

}  // namespace

TEST_F(PackArchiveTest, AGoodPackMountsAndIsReadFirst) {
    WritePack(BuildZip({{"data/a.xml", kScene}, {"data/b.xml", kScene, true}}));
    ASSERT_TRUE(MountArchive());
    EXPECT_TRUE(messages.Messages().empty());
    XmlDocument document;
    EXPECT_TRUE(document.LoadFile("data/b.xml"));
    EXPECT_TRUE(document.FindChild("images"));
}

TEST_F(PackArchiveTest, DamagedHeadersAreRefusedWithAMessageNamingThePack) {
    const std::string good = BuildZip({{"data/a.xml", kScene}, {"data/b.xml", kScene, true}});
    ASSERT_TRUE(Sound(good));
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases;
    std::string longName = good;
    longName[26] = longName[27] = '\xFF';  // the first name claims 0xFFFF bytes
    cases.push_back({"name length 0xFFFF", longName});
    std::string longExtra = good;
    longExtra[28] = '\x00';
    longExtra[29] = '\x90';  // an extra field of 0x9000 bytes
    cases.push_back({"extra field beyond the signed range", longExtra});
    cases.push_back({"cut inside the first header", good.substr(0, 20)});
    cases.push_back({"cut inside the first entry", good.substr(0, 40)});
    std::string beyond = good;
    beyond[18] = '\xFF';
    beyond[19] = '\xFF';  // the stored data runs past the end
    cases.push_back({"entry past the end", beyond});
    cases.push_back({"3 GB claimed", BuildZip({{"data/a.xml", kScene, true, 3'000'000'000LL}})});
    std::string descriptor = good;
    descriptor[6] = '\x08';  // sizes after the data: the reader goes by the directory, which is cut off
    cases.push_back({"directory cut off", descriptor.substr(0, descriptor.size() - 30)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Sound(c.bytes));
    }

    WritePack(longName);
    EXPECT_FALSE(MountArchive());
    EXPECT_EQ(files->getFileArchiveCount(), 0u);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("data/data.pk"), std::string::npos) << messages.Messages()[0].text;
    EXPECT_FALSE(MountArchive());
    EXPECT_EQ(messages.Messages().size(), 1u) << "mounting again after a display change tells no more";
}

// An entry may claim up to 4 GB, and the engine allocates the claim when it opens it: a scene, text or
// table file is refused when it claims more than any such file could hold.
TEST_F(PackArchiveTest, DataFilesClaimingTooMuchAreRefusedBeforeTheyAreOpened) {
    const std::string layouts(LayoutTable::kFileSize, '\0');
    for (int64_t claim : {int64_t(3'500'000'000LL), int64_t(2'200'000'000LL), int64_t(20'000'000)}) {
        SCOPED_TRACE(claim);
        WritePack(BuildZip({{"data/big.xml", kScene, true, claim}, {"data/layouts.bin", layouts, true, claim},
            {"data/small.xml", kScene, true}}));
        ASSERT_TRUE(files->addFileArchive("data/data.pk", true, false, irr::io::EFAT_ZIP));
        XmlDocument big;
        EXPECT_FALSE(big.LoadFile("data/big.xml"));
        EXPECT_EQ(OpenDataFile("data/big.xml", kMaxDataFileBytes), nullptr);
        LayoutTable table;
        EXPECT_FALSE(table.LoadBinary("data/layouts.bin"));
        XmlDocument small;
        EXPECT_TRUE(small.LoadFile("data/small.xml"));
        files->removeFileArchive(0u);
    }
}
