// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "DataChecker.h"

#include "DataNames.h"
#include "Findability.h"

#include "app/EngineGlobals.h"
#include "app/ImageManager.h"
#include "app/PackArchive.h"
#include "app/SoundFile.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/RecapDialog.h"
#include "game/LayoutTable.h"
#include "game/LkShopItem.h"
#include "game/LkStory.h"
#include "game/ShopTable.h"
#include "game/StoryTable.h"
#include "scene/GlyphLayout.h"
#include "scene/LkAnimElement.h"
#include "scene/LkElement.h"
#include "scene/LkFontElement.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLang.h"
#include "scene/LkLanguage.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkParticleElement.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"
#include "scene/XmlTree.h"
#include "screens/HiddenScene.h"

#include <irrlicht.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

namespace {

// A null pointer and the literal word "undefined" both count as a missing text, so a table entry
// whose real text is exactly "undefined" would be reported as absent too. HasText and
// CheckLanguage both rest on this test.
bool IsUndefined(const char* text) { return !text || std::strcmp(text, "undefined") == 0; }

// What an element lacks to show something, or "" when it shows.
std::string WhyNothingShows(const LkElement* element) {
    // Callers pass what GetElement() returned without testing it, so null is answered here as a
    // reason like the others. The kind decides which static_cast is valid, so a new case must cast
    // to the class that belongs to its kind.
    if (!element) return "no element";
    switch (element->GetKind()) {
    case kElementImage: {
        const LkSprite* sprite = static_cast<const LkImageElement*>(element)->GetSprite();
        if (!sprite) return "no sprite";
        if (!sprite->GetImage()) return "its sprite has no image";
        // A rectangle with zero or negative width or height draws nothing, so it counts as empty
        // even though the image behind it exists.
        const SpriteRect& r = sprite->GetRect();
        if (r.right <= r.left || r.bottom <= r.top) return "its sprite is empty";
        // The question whether the picture is loaded is asked only when an image manager exists;
        // without one the sprite passes on its image and rectangle alone.
        if (gImageManager && !gImageManager->IsRegistered(sprite->GetImageName())) return "its picture is not loaded";
        return "";
    }
    case kElementAnim: {
        const auto* anim = static_cast<const LkAnimElement*>(element);
        if (anim->GetFrameCount() == 0) return "no frames";
        // One frame without an image is enough to fail the whole animation, since it would blink
        // out at that frame.
        for (int i = 0; i < anim->GetFrameCount(); ++i)
            if (!anim->GetFrame(i)->GetImage()) return "a frame has no image";
        return "";
    }
    case kElementParticle:
        return static_cast<const LkParticleElement*>(element)->GetSource() ? "" : "no particle source";
    case kElementFont: return static_cast<const LkFontElement*>(element)->GetFont() ? "" : "no font";
    // Kinds without a case here pass as showing, so a new element kind stays unchecked until it
    // gets its own case.
    default: return "";
    }
}

// The lvlelement nodes of level `index` of a scene file, by name.
std::map<std::string, const XmlNode*> LevelNodes(const XmlNode& root, int index) {
    // The map points into the parsed tree, so the document must outlive it. If two lvlelement
    // nodes share a name, the later one replaces the earlier.
    std::map<std::string, const XmlNode*> nodes;
    const XmlNode* levels = root.FindChild("levels");
    if (!levels) return nodes;
    int n = 0;
    for (const XmlNode* level = levels->FirstChild(); level; level = level->NextSibling()) {
        if (!level->NameIs("level")) continue;
        // n counts only nodes named "level", from zero, so other children between them don't shift
        // the numbering. With index 1 the first level makes n 1 and is skipped, and the second one
        // matches.
        if (n++ != index) continue;
        for (const XmlNode* list = level->FirstChild(); list; list = list->NextSibling()) {
            if (!list->NameIs("lvlelements")) continue;
            for (const XmlNode* e = list->FirstChild(); e; e = e->NextSibling())
                if (e->NameIs("lvlelement")) nodes[e->GetAttribute("name")] = e;
        }
    }
    return nodes;
}

// The behavior nodes of type "button" of one lvlelement, in file order; null gives an empty list.
// CheckLevel uses the list twice: to check the parameters of the buttons and to see whether the
// element has a button at all.
std::vector<const XmlNode*> ButtonBehaviors(const XmlNode* lvlelement) {
    std::vector<const XmlNode*> found;
    if (!lvlelement) return found;
    for (const XmlNode* list = lvlelement->FirstChild(); list; list = list->NextSibling()) {
        if (!list->NameIs("behaviors")) continue;
        for (const XmlNode* b = list->FirstChild(); b; b = b->NextSibling())
            if (b->NameIs("behavior") && b->GetAttribute("type") == "button") found.push_back(b);
    }
    return found;
}

// An absent child and an empty one both give an empty string, so callers can't tell them apart and
// treat both as "not set".
std::string Param(const XmlNode* behavior, const char* name) {
    const XmlNode* p = behavior->FindChild(name);
    return p ? p->text : std::string();
}

// The printf conversions of a text, in order ("d", "s", ...); "%%" is a plain percent sign.
std::string Conversions(const std::string& text) {
    std::string found;
    // Trace of "%5.2f of %d%%": after the first percent sign the digits and the point are skipped
    // and "f" is kept, then "d" is kept, then "%%" is stepped over whole, giving "fd". A blank
    // counts as a printf flag, so "100 % sure" yields "s"; a plain percent sign has to be written
    // "%%". A lone percent sign at the very end is ignored.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        size_t j = i + 1;
        if (text[j] == '%') {
            i = j;
            continue;
        }
        while (j < text.size() && std::strchr("0123456789.-+ #l", text[j])) ++j;
        if (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) {
            found += text[j];
            i = j;
        }
    }
    return found;
}

// Story texts hold %PLAYER%, %MONEY% and %ITEM%, which the game replaces itself.
bool IsStoryPlaceholderOnly(const std::string& text) {
    // Works on a copy: the known placeholders are cut out, and a percent sign that is left means
    // something the game won't fill in. "%PLAYER% has 5%" leaves " has 5%" and fails. "%%" fails
    // as well, because story texts are not treated as printf formats here.
    std::string rest = text;
    for (const char* p : {"%PLAYER%", "%MONEY%", "%ITEM%"})
        for (size_t at; (at = rest.find(p)) != std::string::npos;) rest.erase(at, std::strlen(p));
    return rest.find('%') == std::string::npos;
}

}  // namespace

void DataChecker::Problem(const std::string& where, const std::string& what) {
    problems.push_back(where + ": " + what);
}

void DataChecker::Alert(const std::string& text) {
    // One box may list several problems, a line each (every missing picture of a scene).
    size_t start = 0;
    // "a\nb" becomes two problems, "a" from this loop and "b" from the line after it, which also
    // handles a text without a line break. Both are filed under `loading`, the file or level being
    // loaded at that moment.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        Problem(loading.empty() ? "(start-up)" : loading, "alert \"" + text.substr(start, end - start) + "\"");
    Problem(loading.empty() ? "(start-up)" : loading, "alert \"" + text.substr(start) + "\"");
}

bool DataChecker::HasText(const std::string& code) const { return !IsUndefined(GetTextNarrow(code.c_str())); }

// Runs the checks in an order they depend on. The scene files come first, because they leave
// behind the global scene, the label codes and the findability of the pictures that later checks
// read. The result is the number of problems, so 0 means none was found; files noted in `missing`
// don't count towards it.
int DataChecker::Run() {
    // `loading` names the culprit for Alert while a loader runs. It is set before a load and
    // cleared right after, because an alert that came later would otherwise be blamed on the wrong
    // file.
    loading = "data/lang.xml";
    if (!LoadLanguage("data/lang.xml")) Problem("data/lang.xml", "cannot be read");
    loading.clear();
    LoadLanguageList(kLanguageListFile);
    CheckLanguage();

    // Files in table order; global.xml first, since screens and dialogs take fonts from it.
    std::vector<std::string> order;
    // One file may have several entries, one for each level the game uses. They are grouped so
    // that the file is loaded once, and `order` keeps the order of first appearance, which the
    // map, sorted by name, would lose.
    std::map<std::string, std::vector<const SceneFileNames*>> byFile;
    for (const SceneFileNames& entry : SceneFileTable()) {
        if (!byFile.count(entry.file)) order.push_back(entry.file);
        byFile[entry.file].push_back(&entry);
    }
    for (const std::string& file : order) CheckSceneFile(file, byFile[file]);
    CheckTextWidths();
    // The codes were gathered by CheckLevel while the scene files were checked, so this loop has
    // to stay behind them.
    for (const auto& [code, where] : labelCodes)
        if (!HasText(code)) Problem(where, "button label code \"" + code + "\" is not in data/lang.xml");
    CheckStory();
    CheckShop();
    CheckLayouts();
    CheckSounds();
    return static_cast<int>(problems.size());
}

void DataChecker::CheckLanguage() {
    for (const TextCode& code : TextCodeTable()) {
        const char* text = GetTextNarrow(code.code);
        if (IsUndefined(text)) {
            Problem("data/lang.xml", std::string("no text for \"") + code.code + "\"");
            continue;
        }
        // Number and order of the conversions must both agree, since printf takes its arguments by
        // position. If the code passes "ds", a text "%s: %d" gives "sd" and is reported: the
        // number would be read as a string pointer.
        if (Conversions(text) != code.arguments)
            Problem("data/lang.xml",
                std::string("\"") + code.code + "\" is formatted with \"" + code.arguments + "\" but its text has \"" +
                    Conversions(text) + "\"");
    }
}

namespace {
// Null until CheckSceneFile has met global.xml. The width checks do nothing without it, and a
// button that asks for a global font is then reported as having none.
LkScene* gGlobal = nullptr;  // global.xml, kept loaded for the fonts screens take from it
}

// Texts as the player sees them: printf arguments filled with wide values, story placeholders with a
// long name.
std::wstring ShownText(const std::string& text) {
    std::string shown;
    // A match moves i on by the length of the placeholder less one, because the loop adds the last
    // step itself. "%d%%" becomes "100000%". A percent sign that starts nothing known is copied as
    // it stands.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 8, "%PLAYER%") == 0) {
            shown += "Maximilian";
            i += 7;
            continue;
        }
        if (text.compare(i, 7, "%MONEY%") == 0) {
            shown += "12500";
            i += 6;
            continue;
        }
        if (text.compare(i, 6, "%ITEM%") == 0) {
            shown += "28";
            i += 5;
            continue;
        }
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == 'd') {
                shown += "100000";
                ++i;
                continue;
            }
            if (text[i + 1] == 's') {
                shown += "Maximilian";
                ++i;
                continue;
            }
            if (text[i + 1] == '%') {
                shown += '%';
                ++i;
                continue;
            }
        }
        shown += text[i];
    }
    return DecodeUtf8(shown);
}

bool CodeMatches(const std::string& pattern, const std::string& code) {
    // The first star stands for any run of characters, even an empty one; a second star would be
    // an ordinary character of the tail. The length test keeps head and tail from sharing letters:
    // "ab*ba" must not match "aba", though "aba" both starts with "ab" and ends with "ba".
    const size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern == code;
    const std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return code.size() >= head.size() + tail.size() && code.compare(0, head.size(), head) == 0 &&
        code.compare(code.size() - tail.size(), tail.size(), tail) == 0;
}

void DataChecker::CheckTextWidths() {
    // The fonts to measure with live in the global scene, so without it no width can be told.
    // CheckListCells and the per-file overload use gGlobal without a test of their own and rely on
    // this one.
    if (!gGlobal) return;
    // English, then every other language in its own file: each text is measured where it stands.
    CheckTextWidths(kEnglishLanguageFile);
    for (const LanguageInfo& language : Languages()) {
        // English was measured just above from its own file; going through it again would report
        // the same texts twice.
        if (language.code == kEnglish) continue;
        const std::string file = LanguageFileOf(language.code);
        if (!FileExists(file)) {
            Problem(kLanguageListFile, "\"" + language.code + "\" has no " + file);
            continue;
        }
        CheckTextWidths(file);
    }
    CheckListCells();
    // The language names on the options' language button.
    auto* font = static_cast<LkFontElement*>(gGlobal->FindElement("hobo14"));
    // The cast above is only a guess until the kind is confirmed, so the kind must be tested
    // before GetFont is called. Without a usable font the names are simply not measured.
    if (!font || font->GetKind() != kElementFont || !font->GetFont()) return;
    for (const LanguageInfo& language : Languages()) {
        const int width = GetTextWidth(font->GetFont(), DecodeUtf8(language.name).c_str());
        if (width > kLanguageButtonRoom)
            Problem(kLanguageListFile,
                "the name of \"" + language.code + "\" is " + std::to_string(width) +
                    " px wide in hobo14, its button holds " + std::to_string(kLanguageButtonRoom));
    }
}

// The players' slots and the hall of fame's rows hold the longest name a player can type (the hall's
// with the largest score right-aligned beside it); the same in every language.
void DataChecker::CheckListCells() {
    // The measured name and score are the widest cases rather than real data, so a pass covers
    // whatever a player can enter. A change of kMaxNameLength needs a matching change of
    // kLongestName, as the name's letters are not counted here.
    auto* font = static_cast<LkFontElement*>(gGlobal->FindElement(kListFont));
    if (!font || font->GetKind() != kElementFont || !font->GetFont()) return;
    const int name = GetTextWidth(font->GetFont(), DecodeUtf8(kLongestName).c_str());
    const int score = GetTextWidth(font->GetFont(), DecodeUtf8(kLargestScore).c_str());
    if (name > kPlayerSlotRoom)
        Problem("global.xml",
            "a name of " + std::to_string(NewPlayerDialog::kMaxNameLength) + " letters is " + std::to_string(name) +
                " px wide in " + kListFont + ", a player's slot holds " + std::to_string(kPlayerSlotRoom));
    // Name and score share one row, so their widths add up, with kLineGap between them. A name can
    // fit a player's slot and still be too wide here, which is why the two cases are tested
    // separately.
    if (name + score + kLineGap > kHallOfFameRowRoom)
        Problem("global.xml",
            "a hall of fame row with a name of " + std::to_string(NewPlayerDialog::kMaxNameLength) + " letters and " +
                kLargestScore + " is " + std::to_string(name + score + kLineGap) + " px wide, the row holds " +
                std::to_string(kHallOfFameRowRoom));
}

void DataChecker::CheckTextWidths(const std::string& file) {
    // Every code of the language file, matched against the table of rooms.
    XmlDocument document;
    document.LoadFile(file.c_str());
    // The entries are the top-level nodes of the file. The text is taken from the node itself and
    // not from the loaded language, which lets files of other languages be measured without
    // switching to them.
    for (const XmlNode* t = document.FirstChild(); t; t = t->NextSibling()) {
        const std::string code = t->GetAttribute("code");
        for (const TextRoom& room : TextRoomTable()) {
            // The first row that matches decides, and the search ends there. A row for one exact
            // code must therefore stand before a row with a star that would match it too, or its
            // own width is never used.
            if (!CodeMatches(room.code, code)) continue;
            auto* font = static_cast<LkFontElement*>(gGlobal->FindElement(room.font));
            if (!font || font->GetKind() != kElementFont || !font->GetFont()) break;
            const int width = GetTextWidth(font->GetFont(), ShownText(t->text).c_str());
            if (width > room.width)
                Problem(file,
                    "\"" + code + "\" is " + std::to_string(width) + " px wide in " + room.font + ", its place holds " +
                        std::to_string(room.width));
            break;
        }
        // Recap lines are checked apart from the rooms above, so a code listed in both tables has
        // to satisfy both.
        for (const RecapLine& line : RecapLineTable()) {
            if (code != line.code) continue;
            auto* font = static_cast<LkFontElement*>(gGlobal->FindElement(kRecapFont));
            if (!font || font->GetKind() != kElementFont || !font->GetFont()) break;
            const int label = GetTextWidth(font->GetFont(), ShownText(t->text).c_str());
            const int value = GetTextWidth(font->GetFont(), DecodeUtf8(line.widestValue).c_str());
            const float valueEnd = line.besideIcon ? RecapDialog::kValueBesideIconX : RecapDialog::kValueX;
            // Label and value stand on the same line, the value ending at valueEnd. If the line
            // ran from 100 to 400 with a gap of 10, 290 px would be left: a label of 200 and a
            // value of 90 fit, a value of 91 does not. The cast drops a fraction, so the room is
            // never rounded up.
            const int room = static_cast<int>(valueEnd - RecapDialog::kLabelX) - kLineGap;
            if (label + value > room)
                Problem(file,
                    "\"" + code + "\" (" + std::to_string(label) + " px) and its value " + line.widestValue + " (" +
                        std::to_string(value) + " px) need more than the " + std::to_string(room) +
                        " px of a recap line");
        }
    }
}

// Loads one scene file, checks its elements, then checks the levels its entries name, all in the
// same LkScene. A file that is absent ends the check early: it is a problem when the data set must
// be complete, otherwise just a note in `missing`.
void DataChecker::CheckSceneFile(const std::string& file, const std::vector<const SceneFileNames*>& entries) {
    if (!FileExists(file)) {
        // Distributor pictures 2 to 4 are optional: their screens exist only with their pictures.
        const bool optional = file.rfind("splashdistri", 0) == 0 && file != "splashdistri.xml";
        // The last four characters, ".xml", give way to ".jpg": "splashdistri2.xml" asks for
        // "data/splashdistri2.jpg". Without the picture the absent scene is fine; with the picture
        // it is a problem even in an incomplete data set, since the picture would have no screen.
        const std::string picture = "data/" + file.substr(0, file.size() - 4) + ".jpg";
        if (optional && !FileExists(picture)) return;
        if (complete || optional) Problem(file, "missing");
        else missing.push_back(file);
        return;
    }
    XmlDocument document;
    document.LoadFile(file.c_str());
    const bool isGlobal = file == "global.xml";
    auto made = std::make_unique<LkScene>(!isGlobal);
    LkScene* scene = made.get();
    if (isGlobal) {
        // Ownership leaves the unique_ptr here, while `scene` goes on pointing to the same object.
        // Other scenes stay owned by `made` and are destroyed when this method returns, so no
        // pointer into them may be kept.
        gGlobal = made.release();  // kept loaded for the files after it, to the end of the program
        SetGlobalScene(scene);
    }
    loading = file;
    scene->LoadScene(file.c_str());
    loading.clear();
    CheckRegistry(file, *scene);
    // Several levels of a file may share one list of created elements. The list's address is
    // remembered so that it is gone through once and a missing element isn't reported again for
    // each level. Two lists with equal contents at different addresses are both checked.
    std::set<const ElementName*> checkedLists;
    for (const SceneFileNames* entry : entries) {
        if (entry->created && checkedLists.insert(entry->created).second) {
            // The list has no count; it ends at the entry whose name is null.
            for (const ElementName* e = entry->created; e->name; ++e) {
                LkElement* element = scene->FindElement(e->name);
                if (!element) {
                    Problem(file, std::string("no element \"") + e->name + "\" for the game to create");
                    continue;
                }
                if (e->need == kFont && element->GetKind() != kElementFont)
                    Problem(file, std::string("element \"") + e->name + "\" must be a font");
                if (e->need == kParticle && element->GetKind() != kElementParticle)
                    Problem(file, std::string("element \"") + e->name + "\" must be a particle emitter");
                if (!e->perLanguage) continue;
                for (const LanguageInfo& language : Languages()) {
                    if (language.code == kEnglish) continue;
                    // An element with words in it needs a sibling for each other language, named
                    // with the code at the end: "title" needs "title_de" for the code "de".
                    // English uses the plain name and is skipped above.
                    const std::string localised = std::string(e->name) + "_" + language.code;
                    if (!scene->FindElement(localised))
                        Problem(file, "no element \"" + localised + "\": its words stay English in " + language.name);
                }
            }
        }
        CheckLevel(file, *scene, document, *entry);
    }
}

void DataChecker::CheckRegistry(const std::string& file, LkScene& scene) {
    for (const auto& [id, object] : scene.Elements()) {
        const auto* element = static_cast<const LkElement*>(object.get());
        if (element->GetKind() == kElementBase) continue;  // screen borders
        const std::string why = WhyNothingShows(element);
        if (!why.empty()) Problem(file, "element \"" + std::string(object->GetName()) + "\" shows nothing: " + why);
    }
}

// Compares three views of one level: the objects the loader made, the XML nodes they came from,
// and what the game's code expects to find by name. A mismatch between them shows a mistake that
// loading alone lets pass.
void DataChecker::CheckLevel(
    const std::string& file, LkScene& scene, const XmlNode& root, const SceneFileNames& names) {
    const bool isGlobal = file == "global.xml";
    const std::string where = file + " level " + std::to_string(names.level);
    // From here on alerts are filed under file and level, not just the file. The same text keys
    // pictureFindability later, so its form matters beyond messages.
    loading = where;
    const bool loaded = scene.LoadLevel(names.level, file.c_str(), !isGlobal);
    loading.clear();
    if (!loaded) {
        Problem(where, "cannot be loaded");
        return;
    }
    LkLevel* level = scene.GetCurrentLevel();
    if (!level) return;
    // Nodes come from the document parsed in CheckSceneFile and objects from the loaded level; the
    // name joins them. An object without a node, or a node without an object, gets none of the
    // checks that need both.
    const std::map<std::string, const XmlNode*> nodes = LevelNodes(root, names.level);
    std::map<std::string, const LevelElementName*> expected;
    for (size_t i = 0; i < names.elements.count; ++i) expected[names.elements.names[i].name] = &names.elements.names[i];

    for (const auto& [name, expect] : expected)
        if (!level->FindElement(name)) Problem(where, "no level element \"" + name + "\"");

    for (const auto& [id, object] : *level) {
        auto* e = static_cast<LkLevelElement*>(object.get());
        const std::string name = object->GetName();
        if (name.rfind("_bdr", 0) == 0) continue;
        auto nodeIt = nodes.find(name);
        // Pictures that behaviors add while loading (a button's hover image) are checked through
        // the behavior's own parameters below.
        if (nodeIt == nodes.end()) continue;
        const XmlNode* node = nodeIt->second;
        const std::string why = WhyNothingShows(e->GetElement());
        if (!why.empty()) Problem(where, "level element \"" + name + "\" shows nothing: " + why);
        if (e->layer < 0 || e->layer > 7)
            Problem(where, "level element \"" + name + "\" is on layer " + std::to_string(e->layer));
        // No parent is fine when the file asks for none. It is a fault of the data when the file
        // names one, because then the name was not resolved.
        if (!e->GetParent()) {
            const XmlNode* parent = node->FindChild("parent");
            if (parent && !parent->text.empty())
                Problem(where, "level element \"" + name + "\" has no parent \"" + parent->text + "\"");
        }
        const std::vector<const XmlNode*> buttons = ButtonBehaviors(node);
        for (const XmlNode* b : buttons) {
            const std::string hover = Param(b, "hoverelement"), pressed = Param(b, "clickedelement");
            const std::string label = Param(b, "labelcode"), font = Param(b, "fontname");
            const bool globalFont = ParseInt(Param(b, "isglobalfont")) != 0;
            // The hover element is looked up even if the parameter is empty, since a button has to
            // have one. The pressed element is optional and looked up only when named.
            if (!scene.FindElement(hover))
                Problem(where, "button \"" + name + "\" has no hover element \"" + hover + "\"");
            if (!pressed.empty() && !scene.FindElement(pressed))
                Problem(where, "button \"" + name + "\" has no pressed element \"" + pressed + "\"");
            if (!label.empty()) {
                // Whether the code has a text is decided later in Run; here only the code and the
                // place that uses it are noted.
                labelCodes.emplace(label, where);
                LkScene* fonts = globalFont ? gGlobal : &scene;
                LkElement* f = fonts ? fonts->FindElement(font) : nullptr;
                if (!f || f->GetKind() != kElementFont)
                    Problem(where, "button \"" + name + "\" has no label font \"" + font + "\"");
            }
        }
        auto expectIt = expected.find(name);
        // Elements the game's code doesn't ask for by name have had their general checks above and
        // need nothing further.
        if (expectIt == expected.end()) continue;
        const LevelElementName& expect = *expectIt->second;
        if (expect.needsBody) {
            const LkElement* element = e->GetElement();
            // A click is tested against a polygon, so the element needs shape type 1 with at least
            // three vertices, and a body as well; one without the other is reported.
            const bool shaped = element && element->GetShapeType() == 1 && element->GetVertexCount() >= 3;
            if (e->dynType == kNoBody || !shaped)
                Problem(where, "level element \"" + name + "\" is clicked but has no body with a shape");
        }
        if (expect.button == kButtonInFile && buttons.empty())
            Problem(where, "level element \"" + name + "\" needs a button behavior in the file");
        // A button made by code and an element that is no button must both be free of a button
        // behavior in the file. Together with the test above this makes the table say for each
        // such name where its button comes from.
        if ((expect.button == kButtonByCode || expect.button == kNoButton) && !buttons.empty())
            Problem(where, "level element \"" + name + "\" must not have a button behavior in the file");
    }
    if (file.rfind("hidden", 0) == 0) CheckHiddenObjects(where, *level);
}

namespace {

// The outline of a level element where it stands: its shape's polygon, or the box of its picture when
// it has no shape; empty when it shows no sprite either.
std::vector<Vec2> PlacedOutline(LkLevelElement& e) {
    std::vector<Vec2> local;
    const LkElement* element = e.GetElement();
    if (!element) return local;
    if (element->GetShapeType() == 1 && element->GetVertexCount() >= 3) {
        for (int i = 0; i < element->GetVertexCount(); ++i) local.push_back(element->GetVertex(i));
    } else if (element->GetKind() == kElementImage) {
        const LkSprite* sprite = static_cast<const LkImageElement*>(element)->GetSprite();
        if (!sprite) return local;
        // The box is centred on the element's origin: a picture of 100 by 60 gives corners from
        // (-50, -30) to (50, 30). Shape vertices are taken as they are.
        const float w = sprite->GetRect().Width() / 2.0f, h = sprite->GetRect().Height() / 2.0f;
        local = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    }
    const Vec2 at = e.GetWorldPosition(), scale = e.GetWorldScale();
    const float c = std::cos(e.GetWorldRotation()), s = std::sin(e.GetWorldRotation());
    for (Vec2& v : local) {
        // Scale comes first, then rotation, then the position. With scale 2, a quarter turn and
        // position (100, 50), the vertex (10, 0) becomes (20, 0), then (0, 20), then (100, 70). q
        // holds both scaled coordinates because each of them is needed for both results.
        const Vec2 q{v.x * scale.x, v.y * scale.y};
        v = {at.x + q.x * c - q.y * s, at.y + q.x * s + q.y * c};
    }
    return local;
}

bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
    // Counts how often a ray from p towards larger x crosses the outline; an odd count means
    // inside. For the square from (0, 0) to (4, 4) and p (1, 2), only the side at x 4 lies ahead,
    // so one crossing. The test on y also rules out level edges, so the division never meets a
    // zero. An empty polygon gives false.
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

void DataChecker::CheckHiddenObjects(const std::string& where, LkLevel& level) {
    // Objects stand in the picture above the list panel, whose edge is at y -284 once it is in; a
    // candidate behind the decorations of layer 2 must show at least this much of itself.
    constexpr float kPanelTop = HiddenScene::kPanelShownY + 16.0f;
    constexpr float kLeastShown = 0.3f;
    std::vector<std::vector<Vec2>> covers;
    std::map<std::string, int> names;
    std::vector<LkLevelElement*> candidates;
    // The covers and name counts have to be complete before a candidate is judged, hence a pass of
    // its own. Names are counted over all layers, so a decoration with exactly the name of an
    // object also makes it "named twice".
    for (const auto& [id, object] : level) {
        auto* e = static_cast<LkLevelElement*>(object.get());
        ++names[e->GetName()];
        if (e->layer == 2) covers.push_back(PlacedOutline(*e));
        if (e->layer == HiddenScene::kCandidateLayerA || e->layer == HiddenScene::kCandidateLayerB)
            candidates.push_back(e);
    }
    if (candidates.size() < static_cast<size_t>(HiddenScene::kMaxObjects))
        Problem(where, "has " + std::to_string(candidates.size()) + " objects on layers 1 and 3, fewer than 15");
    for (LkLevelElement* e : candidates) {
        const std::string name = e->GetName();
        const std::string what = "object \"" + name + "\"";
        if (names[name] > 1) Problem(where, what + " is named twice");
        if (!HasText(name)) Problem(where, what + " has no text in data/lang.xml");
        const LkElement* element = e->GetElement();
        if (e->dynType == kNoBody || !element || element->GetShapeType() != 1 || element->GetVertexCount() < 3) {
            Problem(where, what + " has no body with a shape");
            // Without a polygon there is no outline to sample, so the position and cover tests are
            // left out for this object.
            continue;
        }
        const std::vector<Vec2> outline = PlacedOutline(*e);
        // The start values lie far outside the picture, so the first vertex replaces them. The
        // shape test above guarantees at least three vertices.
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Vec2& v : outline) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y)};
        }
        if (low.x < -512.0f || high.x > 512.0f || high.y > 384.0f || low.y < kPanelTop)
            Problem(where, what + " reaches out of the picture or under the panel");
        int inside = 0, shown = 0;
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 16; ++gx) {
                // The samples are the centres of a 16 by 16 grid over the bounding box: over a
                // width of 160 they stand at 5, 15 and so on up to 155.
                const Vec2 p{
                    low.x + (high.x - low.x) * (gx + 0.5f) / 16.0f, low.y + (high.y - low.y) * (gy + 0.5f) / 16.0f};
                if (!Inside(outline, p)) continue;
                ++inside;
                bool covered = false;
                // Layer 3 stands in front of the decorations.
                if (e->layer < 2)
                    for (const std::vector<Vec2>& cover : covers)
                        covered = covered || (cover.size() >= 3 && Inside(cover, p));
                if (!covered) ++shown;
            }
        // The share is taken of the samples inside the outline, not of all 256, so a slim object
        // isn't punished for the empty corners of its box. With 100 samples inside, 40 uncovered
        // pass and 20 are reported. An outline so thin that no sample falls inside is reported
        // too.
        if (inside == 0 || shown < kLeastShown * inside)
            Problem(where, what + " is hidden behind the decorations of layer 2");
    }
    CheckFindability(where, level);
}

namespace {

// The kind a decoration shows: its name without a "_<number>" ending ("hidpear_3" shows a pear).
std::string ShownKind(const std::string& name) {
    // Only digits after the last underscore are cut off, and only one such ending: "a_1_2" becomes
    // "a_1". "hidpear_" and "hidpear_3b" stay whole.
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return name;
    for (size_t i = cut + 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return name;
    return name.substr(0, cut);
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void DataChecker::CheckFindability(const std::string& where, LkLevel& level) {
    // Every object shows at least this share of its pixels; one that shows less than the second share
    // counts as partly covered. A findability under the first bound can hardly be seen, over the
    // second it stands out at once (see Findability.h).
    constexpr double kLeastShownPixels = 0.6, kCoveredBelow = 0.92;
    constexpr double kHardest = 0.3, kEasiest = 4.0;
    constexpr double kFewestCovered = 0.3, kMostCovered = 0.75;
    // Collected in a pass of its own, because a decoration may come before the object it
    // resembles.
    std::set<std::string> listed;
    for (const auto& [id, object] : level) {
        auto* e = static_cast<LkLevelElement*>(object.get());
        if (e->layer == HiddenScene::kCandidateLayerA || e->layer == HiddenScene::kCandidateLayerB)
            listed.insert(e->GetName());
    }
    for (const auto& [id, object] : level) {
        auto* e = static_cast<LkLevelElement*>(object.get());
        if (e->layer == HiddenScene::kCandidateLayerA || e->layer == HiddenScene::kCandidateLayerB) continue;
        const std::string kind = ShownKind(e->GetName());
        // The player is asked for one particular object, so a second picture of the same kind that
        // can't be clicked as that object would mislead. "hidpear_3" on a decoration layer is
        // reported when "hidpear" is a candidate.
        if (listed.count(kind))
            Problem(where,
                "object \"" + kind + "\" is also shown by the decoration \"" + e->GetName() + "\": the list would lie");
    }
    std::vector<ObjectLook> measured;
    std::string unreadable;
    // On failure `unreadable` holds the reason. The picture then gets no entry in
    // pictureFindability, and CheckPictureOrder will in turn give no verdict on the story's order.
    if (!MeasureObjects(
            level, gDriver, HiddenScene::kCandidateLayerA, HiddenScene::kCandidateLayerB, measured, unreadable)) {
        Problem(where, unreadable);
        return;
    }
    // Nothing measured means no share and no mean, and both are divisions by the number of
    // measured objects.
    if (measured.empty()) return;
    int covered = 0;
    double sum = 0;
    for (const ObjectLook& look : measured) {
        const std::string what = "object \"" + look.name + "\"";
        if (listLooks)
            looks.push_back(where + ": " + look.name + " shown " + Fixed(look.shown, 2) + " size " +
                Fixed(look.size, 0) + " contrast " + Fixed(look.contrast, 3) + " busy " + Fixed(look.busy, 3) +
                " findability " + Fixed(look.findability, 2));
        // An object that shows 0.55 is reported as "55 %" and also counts as partly covered below.
        if (look.shown < kLeastShownPixels)
            Problem(where, what + " shows only " + Fixed(look.shown * 100, 0) + " % of its pixels");
        if (look.findability < kHardest)
            Problem(where, what + " can hardly be seen (findability " + Fixed(look.findability, 2) + ")");
        if (look.findability > kEasiest)
            Problem(where, what + " stands out at once (findability " + Fixed(look.findability, 2) + ")");
        if (look.shown < kCoveredBelow) ++covered;
        sum += look.findability;
    }
    // Of 15 objects, 5 to 11 may be partly covered: 4 give 0.27 and 12 give 0.8, both outside the
    // bounds.
    const double share = static_cast<double>(covered) / measured.size();
    if (share < kFewestCovered || share > kMostCovered)
        Problem(where,
            std::to_string(covered) + " of " + std::to_string(measured.size()) +
                " objects are partly covered; about half of them should be");
    // The mean over the picture's objects, kept under "file level n" for CheckPictureOrder.
    pictureFindability[where] = sum / measured.size();
}

void DataChecker::CheckPictureOrder(const std::vector<std::string>& pictures) {
    std::vector<double> values;
    for (const std::string& picture : pictures) {
        auto it = pictureFindability.find(picture);
        if (it != pictureFindability.end()) values.push_back(it->second);
    }
    // The comparison needs every picture of the story and at least three of them. If one was not
    // measured, the thirds would be made of the wrong pictures, so no verdict is given.
    if (values.size() < 3 || values.size() != pictures.size()) return;
    // Whole division: 7 pictures give thirds of 2, and the 3 in the middle are left out of the
    // comparison.
    const size_t third = values.size() / 3;
    double first = 0, last = 0;
    for (size_t i = 0; i < third; ++i) {
        first += values[i] / third;
        last += values[values.size() - 1 - i] / third;
    }
    // A lower findability means a harder picture. The last third must lie more than a tenth below
    // the first: against 2.0, a mean of 1.7 passes and 1.9 is reported.
    if (last >= first * 0.9)
        Problem("data/story.xml",
            "the last pictures of the story (findability " + Fixed(last, 2) + ") are not harder than the first (" +
                Fixed(first, 2) + ")");
}

void DataChecker::CheckStory() {
    const char* file = "data/story.xml";
    if (!FileExists(file)) {
        Problem(file, "missing");
        return;
    }
    XmlDocument document;
    document.LoadFile(file);
    // The raw XML is read first for its text codes, then StoryTable loads the same file for the
    // rules on levels.
    for (const XmlNode* level = document.FirstChild(); level; level = level->NextSibling()) {
        const XmlNode* story = level->FindChild("story");
        for (const XmlNode* t = story ? story->FirstChild() : nullptr; t; t = t->NextSibling()) {
            // A code without a text is reported once; its placeholders are looked at only when
            // there is a text to look at.
            if (!HasText(t->text)) Problem(file, "story text code \"" + t->text + "\" is not in data/lang.xml");
            else if (!IsStoryPlaceholderOnly(GetTextNarrow(t->text.c_str())))
                Problem(file, "story text \"" + t->text + "\" holds a % the game does not replace");
        }
    }
    StoryTable table;
    loading = file;
    table.LoadStory(file);
    loading.clear();
    const int entries = table.Count() - 1;  // without the after-story entry
    // What the game itself refuses to start on, then what this data set's story must have besides.
    for (const std::string& problem : table.Problems()) problems.push_back(problem);
    std::vector<std::string> pictures;
    for (int i = 0; i < entries; ++i) {
        const LkStory* s = table.Entry(i);
        const std::string& type = s->levelType;
        // Accepts exactly "hidden1" to "hidden4". The length test comes first, so type[6] is in
        // range.
        const bool hidden = type.size() == 7 && type.rfind("hidden", 0) == 0 && type[6] >= '1' && type[6] <= '4';
        // Builds the same key CheckLevel made: "hidden2" with layout 1 gives "hidden2.xml level
        // 1". If either form changes, the lookups in CheckPictureOrder find nothing and the order
        // check falls silent.
        if (hidden && s->layout >= 0 && s->layout <= 2)
            pictures.push_back(type + ".xml level " + std::to_string(s->layout));
    }
    CheckPictureOrder(pictures);
    // The test on the number of entries must come first, as an empty table makes it negative.
    if (entries >= 1 && table.Entry(entries - 1)->levelType.rfind("swap", 0) != 0)
        Problem(file, "the last level must be a board level");
    if (entries >= 2 && table.Entry(1)->storyTexts.size() < 2)
        Problem(file, "entry 1 needs the two lines that ask for the first purchase");
}

void DataChecker::CheckShop() {
    const char* file = "data/shop.xml";
    ShopTable table;
    loading = file;
    const bool loaded = table.LoadShop(file);
    loading.clear();
    if (!loaded) {
        Problem(file, "cannot be read");
        return;
    }
    for (const std::string& problem : table.Problems()) problems.push_back(problem);
    if (table.Count() != 28) Problem(file, "has " + std::to_string(table.Count()) + " items instead of 28");
    // Icons and decorations live on the map: checked once the map is in the data.
    std::unique_ptr<LkScene> map;
    // `map` stays null while the file is absent, and the loop below then checks just the texts and
    // the price. Level 0 is loaded as well, because the show and hide lists name level elements,
    // not scene elements.
    if (FileExists("map.xml")) {
        map = std::make_unique<LkScene>(true);
        loading = "map.xml";
        map->LoadScene("map.xml");
        map->LoadLevel(0, "map.xml", true);
        loading.clear();
    }
    for (int i = 0; i < table.Count(); ++i) {
        const LkShopItem* item = table.Item(i);
        const std::string where = std::string(file) + " item " + std::to_string(i);
        if (!HasText(item->desc)) Problem(where, "description code \"" + item->desc + "\" is not in data/lang.xml");
        if (i == 0 && item->price > 110) Problem(where, "the first item must cost at most 110");
        if (!map) continue;
        // An icon may come from either scene; global.xml is asked second and only if it was
        // loaded.
        if (!map->Images().FindByName(item->icon) && !(gGlobal && gGlobal->Images().FindByName(item->icon)))
            Problem(where, "icon image \"" + item->icon + "\" is not in map.xml or global.xml");
        for (const auto* list : {&item->showElements, &item->hideElements})
            for (const std::string& name : *list)
                if (!map->FindLevelElement(name)) Problem(where, "map.xml has no level element \"" + name + "\"");
    }
}

void DataChecker::CheckLayouts() {
    const char* file = "data/layouts.bin";
    LayoutTable table;
    if (!table.LoadBinary(file)) {
        Problem(file, "missing or shorter than 300 layouts");
        return;
    }
    for (int i = 0; i < LayoutTable::kRecordCount; ++i) {
        const LayoutRecord& r = *table.Record(i);
        const std::string where = std::string(file) + " layout " + std::to_string(i);
        GameMode mode = GameMode::kNormal;
        // An unknown mode ends the check of this layout, since the rules on goals and statues
        // depend on the mode.
        if (!ToGameMode(r.gamemode, mode)) {
            Problem(where, "unknown game mode " + std::to_string(r.gamemode));
            continue;
        }
        int goals = 0, statues = 0, playable = 0;
        for (int c = 0; c < LayoutRecord::kColumns; ++c)
            for (int row = 0; row < LayoutRecord::kRows; ++row) {
                const LayoutCell& cell = r.Cell(c, row);
                if (!IsKnownBackCode(cell.back)) Problem(where, "unknown back code " + std::to_string(cell.back));
                if (!IsKnownMiddleCode(cell.middle))
                    Problem(where, "unknown middle code " + std::to_string(cell.middle));
                if (!IsKnownFrontCode(cell.front)) Problem(where, "unknown front code " + std::to_string(cell.front));
                if (!IsKnownFrontCode(cell.frontunder))
                    Problem(where, "unknown front-under code " + std::to_string(cell.frontunder));
                // Goals come from the back layer and statues from the middle one; a cell is
                // playable when it has a back at all. The totals are judged after the whole grid
                // has been counted.
                if (TraitsOf(cell.Back()).goal) ++goals;
                if (cell.Middle() == MiddleCode::kStatuette) ++statues;
                if (cell.Back() != BackCode::kNone) ++playable;
            }
        if (!playable) Problem(where, "has no cell");
        // In these three modes the goals are what has to be cleared, so a count of zero leaves
        // nothing to play for. Dig boards are judged by their statues instead.
        if ((mode == GameMode::kNormal || mode == GameMode::kMoveCount || mode == GameMode::kCage) && !goals)
            Problem(where, "has nothing to clear, so it is won at once");
        if (mode == GameMode::kDig && !statues) Problem(where, "is a dig board without a statue");
    }
}

void DataChecker::CheckSounds() {
    // Sounds are read from the disk, never from the pack.
    if (!std::filesystem::is_directory("data/sounds")) {
        // As with scene files, an absent folder is a problem only for a complete data set.
        // Returning here avoids a report for each single sound.
        if (complete) Problem("data/sounds", "missing");
        else missing.push_back("data/sounds/");
        return;
    }
    for (const SoundName& s : SoundTable())
        if (!std::filesystem::exists(s.file)) Problem(s.file, std::string("missing (sound \"") + s.name + "\")");
    CheckVoiceLengths();
}

void DataChecker::CheckVoiceLengths() {
    for (const VoiceWindow& voice : VoiceWindowTable()) {
        if (!std::filesystem::exists(voice.file)) continue;  // reported as missing above
        SoundFileInfo info;
        SNDFILE* file = OpenSoundFile(voice.file, info);
        if (!file) {
            Problem(voice.file, std::string("cannot be read (voice \"") + voice.name + "\")");
            continue;
        }
        // Only the length is needed, and OpenSoundFile has already put it in `info`, so the handle
        // is closed before the values are used.
        sf_close(file);
        // 88200 frames at 44100 a second last 2.0 s. In a window from 1500 to 3000 ms, which is
        // 1.5 s, such a voice would outlast its subtitle and is reported; one that fills the
        // window exactly passes.
        const double seconds = static_cast<double>(info.frames) / info.sampleRate;
        const double window = (voice.toMs - voice.fromMs) / 1000.0;
        if (seconds > window) {
            char line[160];
            std::snprintf(line, sizeof line, "voice \"%s\" lasts %.2f s, its subtitle shows %.2f s (from %d ms)",
                voice.name, seconds, window, voice.fromMs);
            Problem(voice.file, line);
        }
    }
}
