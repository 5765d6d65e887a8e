// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/XmlReaderGuard.h"
#include "scene/XmlTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A null device for its file system and a scratch folder for the files.
class ScratchFiles {
public:
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = folder.File(name);
        WriteText(path, text);
        return path;
    }
    // Not used by name: it has to be alive while documents load, since LoadFile without a file
    // system takes the engine's.
    NullEngine device;
    ScratchFolder folder;
};

bool CanRead(const std::string& text) { return XmlReaderCanRead(text.data(), text.size()); }

TEST(XmlReaderGuard, WellFormedFilesPass) {
    for (const char* text :
        {"", "plain text", "<a/>", "<a x=\"1\" y='2'/>", "<a><b>t</b></a>", "<?xml version=\"1.0\"?><a/>",
            "<a><!-- a comment --></a>", "<a><![CDATA[x<y]]></a>", "<!DOCTYPE a><a/>", "<a / >"}) {
        EXPECT_TRUE(CanRead(text)) << text;
    }
}

TEST(XmlReaderGuard, FilesThatWouldSendTheReaderPastItsTextAreRefused) {
    for (const char* text : {"<", "<a", "<a x", "<a ", "<a x=\"1\"", "</a", "<?xml", "<!--", "<!DOCTYPE", "<r><!x></r>",
             "<!>", "<a x>", "<a x>text</a>", "<![<sit]]>]>"}) {
        EXPECT_FALSE(CanRead(text)) << text;
    }
    EXPECT_FALSE(CanRead(std::string("<a>\0</a>", 8))) << "a zero inside the text";
}

TEST(XmlReaderGuard, OnlyEightBitFilesAreRead) {
    EXPECT_TRUE(CanRead("\xEF\xBB\xBF<a/>"));
    // Two bytes of mark and four characters of two bytes make 10.
    EXPECT_FALSE(CanRead(std::string("\xFF\xFE<\0a\0/\0>\0", 10)));
    EXPECT_FALSE(CanRead(std::string("\xFF\xFE<<!--", 7)));
    EXPECT_FALSE(CanRead(std::string("\xFE\xFF\0<\0a\0/\0>", 10)));
}

TEST(XmlReaderGuard, DamagedFilesFailToLoadInsteadOfCrashing) {
    ScratchFiles env;
    const std::string path = env.WriteFile("damaged.xml", "<scene><images><image name=\"a\" file");
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFile(path.c_str()));
    const std::string fine = env.WriteFile("fine.xml", "<scene><images><image name=\"a\"/></images></scene>");
    XmlDocument ok;
    ASSERT_TRUE(ok.LoadFile(fine.c_str()));
    EXPECT_NE(ok.FindChild("images"), nullptr);
}

// Random mutations of a real scene file: the check and the reader must agree that nothing runs away.
TEST(XmlReaderGuard, MutatedScenesNeverCrashTheReader) {
    ScratchFiles env;
    const std::string base =
        "<?xml version=\"1.0\"?><scene><!-- art --><images><image name=\"a\" file=\"a.png\"/></images>"
        "<levels><level><lvlelements><lvlelement name=\"x\" pos=\"1,2\"/></lvlelements></level></levels></scene>";
    // A fixed seed repeats the same edits on every run with the same C library, so a failure can
    // be reproduced.
    std::srand(7);
    const char alphabet[] = "<>!/?=\"' -[]ax";
    for (int i = 0; i < 2000; ++i) {
        std::string text = base;
        int edits = 1 + std::rand() % 4;
        for (int e = 0; e < edits; ++e) {
            size_t at = static_cast<size_t>(std::rand()) % text.size();
            switch (std::rand() % 3) {
            case 0: text.erase(at, 1 + std::rand() % 8); break;
            // The minus one leaves out the literal's closing zero.
            case 1: text.insert(at, 1, alphabet[std::rand() % (sizeof alphabet - 1)]); break;
            default: text.resize(at); break;
            }
            // An empty text would make the next edit divide by zero in % text.size().
            if (text.empty()) text = "<";
        }
        const std::string path = env.WriteFile("mutated.xml", text);
        XmlDocument doc;
        doc.LoadFile(path.c_str());  // under the address sanitizer a read past the text fails the run
    }
}

}  // namespace
