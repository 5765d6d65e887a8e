// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "scene/XmlTree.h"

#include "app/EngineGlobals.h"
#include "app/PackArchive.h"
#include "scene/XmlReaderGuard.h"

#include <irrlicht.h>
#include <strings.h>

#include <cstdlib>
#include <vector>

// Turns an XML file into a tree of nodes and answers case-blind lookups and number reads on it.
// LoadFile copies the file into memory, has those bytes checked, then feeds the same bytes to
// Irrlicht's pull reader, whose element, end and text events move a cursor down and up the tree.
// Parents own their children; the parent and sibling pointers are plain links, good only while the
// owner keeps the node. DropChildren frees a subtree from a flat list and also serves the
// destructor.
bool SameNameNoCase(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

int ParseInt(const std::string& text) { return std::atoi(text.c_str()); }

float ParseFloat(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

bool XmlNode::NameIs(const char* other) const { return SameNameNoCase(name.c_str(), other); }

XmlNode* XmlNode::FindChild(const char* childName, const XmlNode* after) const {
    // The search follows the sibling links of after, so after must be a child of this node.
    // Passing each result back in visits the children of one name in order, until null.
    XmlNode* node = after ? after->nextSibling : FirstChild();
    for (; node; node = node->nextSibling)
        if (node->NameIs(childName)) return node;
    return nullptr;
}

const std::string& XmlNode::GetAttribute(const char* attributeName) const {
    // Static, so the reference returned for a missing attribute stays valid. Number reads of a
    // missing attribute parse this empty text and give 0; HasAttribute tells that from a written
    // 0.
    static const std::string empty;
    for (const auto& attribute : attributes)
        if (SameNameNoCase(attribute.name.c_str(), attributeName)) return attribute.value;
    return empty;
}

bool XmlNode::HasAttribute(const char* attributeName) const {
    for (const auto& attribute : attributes)
        if (SameNameNoCase(attribute.name.c_str(), attributeName)) return true;
    return false;
}

int XmlNode::AttributeInt(const char* attributeName) const { return ParseInt(GetAttribute(attributeName)); }

float XmlNode::AttributeFloat(const char* attributeName) const { return ParseFloat(GetAttribute(attributeName)); }

int XmlNode::TextInt() const { return ParseInt(text); }

float XmlNode::TextFloat() const { return ParseFloat(text); }

XmlNode* XmlNode::AddChild(const std::string& childName) {
    auto child = std::make_unique<XmlNode>(childName);
    child->parent = this;
    if (!children.empty()) {
        // Linked before the push, while back() is still the previous sibling. When the vector
        // grows it moves the owning pointers, not the nodes, so links and returned pointers stay
        // valid.
        child->previousSibling = children.back().get();
        children.back()->nextSibling = child.get();
    }
    children.push_back(std::move(child));
    return children.back().get();
}

void XmlNode::AddAttribute(const std::string& attributeName, const std::string& value) {
    attributes.push_back({attributeName, value});
}

bool XmlDocument::LoadFile(const char* path, irr::io::IFileSystem* fileSystem) {
    if (!path) return false;
    if (!fileSystem && gDevice) fileSystem = gDevice->getFileSystem();
    if (!fileSystem) return false;
    // The whole file is checked before the engine's reader walks it (see XmlReaderGuard.h).
    // A damaged archive entry may claim gigabytes: no data file of the game is near kMaxDataFileBytes.
    irr::io::IReadFile* file = OpenDataFile(path, kMaxDataFileBytes, fileSystem);
    if (!file) return false;
    std::vector<char> bytes(static_cast<size_t>(file->getSize() > 0 ? file->getSize() : 0));
    // A short read counts as failure, so a partly filled buffer is never parsed.
    bool complete = bytes.empty() || file->read(bytes.data(), bytes.size()) == static_cast<irr::s32>(bytes.size());
    // Copied, because getFileName returns a reference into the file object that drop may destroy.
    irr::io::path fileName = file->getFileName();
    file->drop();
    if (!complete || !XmlReaderCanRead(bytes.data(), bytes.size())) return false;
    // The final false leaves the buffer with the vector; otherwise it would be freed twice.
    irr::io::IReadFile* memory =
        fileSystem->createMemoryReadFile(bytes.data(), static_cast<irr::s32>(bytes.size()), fileName, false);
    if (!memory) return false;
    irr::io::IXMLReaderUTF8* reader = fileSystem->createXMLReaderUTF8(memory);
    memory->drop();
    if (!reader) return false;

    XmlNode* cursor = this;
    bool rootSeen = false;
    int depth = 0;
    bool tooDeep = false;
    while (!tooDeep && reader->read()) {
        switch (reader->getNodeType()) {
        case irr::io::EXN_ELEMENT: {
            XmlNode* node;
            if (!rootSeen) {
                // The first element of the file is the document itself.
                rootSeen = true;
                name = reader->getNodeName();
                node = this;
            } else {
                node = cursor->AddChild(reader->getNodeName());
            }
            const int count = reader->getAttributeCount();
            for (int i = 0; i < count; ++i) {
                const char* attributeName = reader->getAttributeName(i);
                const char* value = reader->getAttributeValue(i);
                node->AddAttribute(attributeName ? attributeName : "", value ? value : "");
            }
            // A self-closed element gets no end event from the reader, so descending into it would
            // leave the cursor one level too low for the rest of the file.
            if (!reader->isEmptyElement()) {
                cursor = node;
                // The root counts as level 1: 256 open levels pass, the 257th ends the loop.
                tooDeep = ++depth > kMaxXmlDepth;
            }
            break;
        }
        case irr::io::EXN_ELEMENT_END:
            // The root has no parent, so its end tag leaves the cursor on the document.
            if (cursor->parent) {
                cursor = cursor->parent;
                --depth;
            }
            break;
        case irr::io::EXN_TEXT: {
            const char* data = reader->getNodeData();
            // Replaces earlier text: a node with text before and after a child keeps the later
            // run.
            cursor->text = data ? data : "";
            break;
        }
        default:  // comments, CDATA, processing instructions
            break;
        }
    }
    reader->drop();
    if (tooDeep) {
        DropChildren();
        attributes.clear();
        text.clear();
        return false;
    }
    return true;
}

XmlNode::~XmlNode() { DropChildren(); }

void XmlNode::DropChildren() {
    // Without recursion: a file nested thousands deep would otherwise overflow the stack here. Every
    // node's children are moved to one list and freed once they have none of their own.
    std::vector<std::unique_ptr<XmlNode>> pending;
    for (auto& child : children) pending.push_back(std::move(child));
    children.clear();
    while (!pending.empty()) {
        std::unique_ptr<XmlNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->children) pending.push_back(std::move(child));
        // The moved-from pointers are null. Left in place, the node's destructor would collect
        // them again and dereference null; cleared, it finds nothing to do and does not recurse.
        node->children.clear();
    }
}
