// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The in-memory tree of one XML file, read whole through the engine's file system (data folder or pack
// archive) with the engine's 8-bit reader. Element and attribute names are matched without regard to
// case; values are the bytes as written (Latin-1 stays Latin-1).

#include <memory>
#include <string>
#include <vector>

namespace irr::io {
class IFileSystem;
}

struct XmlAttribute {
    std::string name;
    std::string value;
};

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(std::string nodeName) : name(std::move(nodeName)) {}
    virtual ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    XmlNode* FirstChild() const { return children.empty() ? nullptr : children.front().get(); }
    XmlNode* NextSibling() const { return nextSibling; }
    size_t ChildCount() const { return children.size(); }
    // The name compared without regard to case.
    bool NameIs(const char* other) const;
    // First child of that name (without regard to case), or null; after: continue after that child.
    XmlNode* FindChild(const char* childName, const XmlNode* after = nullptr) const;

    // Value of the first attribute of that name (without regard to case), or "".
    const std::string& GetAttribute(const char* attributeName) const;
    bool HasAttribute(const char* attributeName) const;
    int AttributeInt(const char* attributeName) const;
    float AttributeFloat(const char* attributeName) const;
    int TextInt() const;
    float TextFloat() const;

    // Appends a child (linked to its previous sibling) and returns it.
    XmlNode* AddChild(const std::string& childName);
    void AddAttribute(const std::string& attributeName, const std::string& value);
    // Frees every descendant, without recursing (however deep the tree).
    void DropChildren();

    std::string name;
    std::string text;
    XmlNode* parent = nullptr;
    XmlNode* previousSibling = nullptr;
    XmlNode* nextSibling = nullptr;
    std::vector<std::unique_ptr<XmlNode>> children;
    std::vector<XmlAttribute> attributes;
};

// Deeper nesting than any data file has is refused: the readers of the tree walk it recursively.
constexpr int kMaxXmlDepth = 256;

class XmlDocument : public XmlNode {
public:
    XmlDocument() : XmlNode("root") {}

    // Reads the file into this (new) document. fileSystem null: the global device's. False when the
    // file cannot be opened, claims more than kMaxDataFileBytes or nests deeper than kMaxXmlDepth; the
    // tree then stays empty and nothing is shown.
    bool LoadFile(const char* path, irr::io::IFileSystem* fileSystem = nullptr);
};

// Number parsing as the game's files expect: like atoi / atof (leading blanks skipped, 0 when nothing parses).
int ParseInt(const std::string& text);
float ParseFloat(const std::string& text);
// Names are compared without regard to (ASCII) case.
bool SameNameNoCase(const char* a, const char* b);
