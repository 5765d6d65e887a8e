// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "SceneTestEnv.h"
#include "scene/XmlTree.h"

#include <gtest/gtest.h>

TEST(XmlTree, BuildsTheTreeInDocumentOrder) {
    NullDevice env;
    ASSERT_NE(env.device, nullptr);
    XmlDocument doc;
    EXPECT_EQ(doc.name, "root");
    ASSERT_TRUE(doc.LoadFile("xmltree.xml"));
    // The document starts out as "root" and takes the name of the file's top element once loaded.
    EXPECT_EQ(doc.name, "Scene");
    EXPECT_EQ(doc.GetAttribute("VERSION"), "2");  // first of that name wins
    EXPECT_EQ(doc.GetAttribute("missing"), "");
    ASSERT_EQ(doc.ChildCount(), 3u);

    XmlNode* images = doc.FindChild("images");
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->parent, &doc);
    ASSERT_EQ(images->ChildCount(), 2u);
    XmlNode* a = images->FirstChild();
    XmlNode* b = a->NextSibling();
    EXPECT_EQ(a->GetAttribute("name"), "a");
    EXPECT_EQ(b->GetAttribute("name"), "b");
    EXPECT_EQ(b->previousSibling, a);
    EXPECT_EQ(b->NextSibling(), nullptr);
    EXPECT_EQ(a->ChildCount(), 0u);  // an empty element leaves the cursor where it was
    XmlNode* fileName = b->FindChild("FILENAME");
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(fileName->text, "gfx\\b.png");

    XmlNode* text = doc.FindChild("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "second");  // the last piece of text stays
    EXPECT_EQ(text->ChildCount(), 1u);

    XmlNode* values = doc.FindChild("values");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->text, "  42  ");
    // The text keeps its blanks; the number skips the leading ones and stops at the trailing ones.
    EXPECT_EQ(values->TextInt(), 42);
}

TEST(XmlTree, MissingFileLeavesAnEmptyTree) {
    NullDevice env;
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFile("no-such-file.xml"));
    EXPECT_EQ(doc.name, "root");
    EXPECT_EQ(doc.ChildCount(), 0u);
    XmlDocument explicitFs;
    EXPECT_TRUE(explicitFs.LoadFile("xmltree.xml", env.device->getFileSystem()));
}

TEST(XmlTree, NumbersParseLikeTheCLibrary) {
    // Reading stops at the first character that does not fit, so -12 comes out and abc is ignored;
    // with no digits the result is 0.
    EXPECT_EQ(ParseInt("  -12abc"), -12);
    EXPECT_EQ(ParseInt("x"), 0);
    EXPECT_FLOAT_EQ(ParseFloat(" 1.5e1"), 15.0f);
    EXPECT_FLOAT_EQ(ParseFloat(""), 0.0f);
}

// A file nested far deeper than any data file is refused, and neither reading nor freeing a deep tree
// recurses (300 000 levels overflowed the stack when the tree was destroyed).
TEST(XmlTree, DeepNestingIsRefusedAndDeepTreesFreeWithoutRecursion) {
    NullEngine env;
    ASSERT_NE(env.device, nullptr);
    ScratchFolder folder;
    std::string deep;
    for (int i = 0; i < 300000; ++i) deep += "<a>";
    for (int i = 0; i < 300000; ++i) deep += "</a>";
    ASSERT_TRUE(WriteText(folder.File("deep.xml"), deep));
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFile(folder.File("deep.xml").c_str()));
    // A refused file leaves no half-built tree behind.
    EXPECT_EQ(doc.ChildCount(), 0u);

    std::string fine;
    // Exactly kMaxXmlDepth levels still load, so the limit is inclusive.
    for (int i = 0; i < kMaxXmlDepth; ++i) fine += "<a>";
    for (int i = 0; i < kMaxXmlDepth; ++i) fine += "</a>";
    ASSERT_TRUE(WriteText(folder.File("fine.xml"), fine));
    XmlDocument ok;
    EXPECT_TRUE(ok.LoadFile(folder.File("fine.xml").c_str()));

    auto built = std::make_unique<XmlDocument>();
    XmlNode* node = built.get();
    // Built by hand, since LoadFile would refuse this depth; each new node becomes the parent of
    // the next.
    for (int i = 0; i < 300000; ++i) node = node->AddChild("a");
    // Freed here explicitly: a destructor calling itself for each level would overflow the stack
    // at this line.
    built.reset();
}
