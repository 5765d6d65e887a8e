// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
// Reading scene description files into an LkScene: images, sprites and elements (LoadScene) and one
// level with its level elements and behaviors (LoadLevel).

#include "platform/Platform.h"
#include "scene/LkAnimElement.h"
#include "scene/LkButtonBehavior.h"
#include "scene/LkFadeBehaviors.h"
#include "scene/LkFontElement.h"
#include "scene/LkImage.h"
#include "scene/LkImageElement.h"
#include "scene/LkLevel.h"
#include "scene/LkLevelElement.h"
#include "scene/LkMotionBehaviors.h"
#include "scene/LkMouseBehaviors.h"
#include "scene/LkParticleElement.h"
#include "scene/LkScene.h"
#include "scene/LkSprite.h"
#include "scene/XmlTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Turns a parsed XML tree into scene objects, linking them by name as it goes. LoadScene handles
// its sections in file order, and a sprite or element finds only images and sprites already read,
// so the file must define those first; particle sources are linked in a later pass. LoadLevel
// replaces the current level with one chosen by position, builds its level elements with their
// behaviors, then links parents. Numbers checked by Bounded are clamped rather than refused, and
// gCheck carries the file and element names for the one report each load may show.
constexpr size_t kMaxShortName = 29;

// The ranges the drawing and the behaviors compute in. Beyond them a number turned into pixels, into
// integer steps or into a random range would overflow; a scene file asking more is mistaken.
constexpr float kMaxCoordinate = 1.0e6f;       // positions, offsets, emitter boxes, gravity: pixels
constexpr float kMaxFactor = 1000.0f;          // scales and zoom factors
constexpr float kMaxDegrees = 36000.0f;        // angles and their spreads
constexpr float kMaxRate = 1.0e6f;             // speeds, delays, lifetimes
constexpr int kMaxSourceCoordinate = 1 << 16;  // sprite rectangles: pixels of a picture

// Where the file being read is, for the reports of its numbers: each load tells the first number out
// of range, naming the element, and keeps the nearest end of the range for every one of them.
struct NumberCheck {
    // Both pointers borrow strings owned elsewhere, which must outlive their use here. A null one
    // is printed as "?".
    const std::string* file = nullptr;
    const std::string* element = nullptr;
    // Counts every number found out of range, although only the first is shown.
    int reported = 0;
};
// Shared by all the reading code below and not locked, so two loads running at the same time would
// mix up their names and counts.
NumberCheck gCheck;

// The counter goes up even when nothing is shown, so a file with fifty bad numbers opens one
// message and not fifty. Clamping is done by the callers and does not depend on whether a report
// appears.
void ReportOutOfRange(const char* what, const std::string& value) {
    if (gCheck.reported++ > 0) return;
    platform::ShowMessage(std::string("Number out of range in ") + (gCheck.file ? *gCheck.file : std::string("?")) +
            " : " + what + " of " + (gCheck.element ? *gCheck.element : std::string("?")) + " is " + value,
        "Alert", false);
}

float Bounded(float value, float low, float high, const char* what) {
    // NaN fails both comparisons and so takes the reporting path below, as infinities do.
    if (value >= low && value <= high) return value;
    ReportOutOfRange(what, std::to_string(value));
    // std::clamp would hand NaN back unchanged, so NaN is replaced by 0 brought into the range: 0
    // for -1000 to 1000, but 0.001 for a lifetime, whose range starts there. An infinity becomes
    // the nearest end.
    return std::isnan(value) ? std::clamp(0.0f, low, high) : std::clamp(value, low, high);
}

int Bounded(int value, int low, int high, const char* what) {
    if (value >= low && value <= high) return value;
    ReportOutOfRange(what, std::to_string(value));
    return std::clamp(value, low, high);
}

Vec2 Bounded(Vec2 value, float limit, const char* what) {
    // Braced initialisers are evaluated left to right, so when both parts are out of range it is x
    // that gets reported.
    return {Bounded(value.x, -limit, limit, what), Bounded(value.y, -limit, limit, what)};
}

// Names the element whose numbers are read for as long as it lives.
class ReadingElement {
public:
    // Keeps only the address of the name, so the string must outlive this object; a temporary
    // would leave gCheck pointing at freed memory. The destructor puts the previous name back,
    // which lets these objects nest and covers every way out of the scope.
    explicit ReadingElement(const std::string& name) : previous(gCheck.element) { gCheck.element = &name; }
    ~ReadingElement() { gCheck.element = previous; }

private:
    const std::string* previous;
};

Vec2 ReadVector(const XmlNode& node) { return {node.AttributeFloat("x"), node.AttributeFloat("y")}; }

bool ReadBool(const XmlNode& node) { return node.TextInt() != 0; }

// Counts bytes, not characters. Names that share their first 29 bytes become equal, and a longer
// name no longer matches an object stored under its full name.
std::string ShortName(const std::string& text) { return text.substr(0, kMaxShortName); }

// Each channel modulo 256, as 32-bit ARGB.
uint32_t ReadColour(const XmlNode& node) {
    // The conversion to unsigned comes before the mask, so negative values wrap as well: -1 gives
    // 255 and 256 gives 0. With a=255, r=128, g=0, b=64 the result is 0xFF800040.
    auto channel = [&](const char* name) { return static_cast<uint32_t>(node.AttributeInt(name)) & 0xFFu; };
    return (channel("a") << 24) | (channel("r") << 16) | (channel("g") << 8) | channel("b");
}

// The shape type is compared without regard to case, unlike element and behavior types. An unknown
// type leaves the element's shape as it was. Vertices are added in file order, and with several
// radius children each is applied in turn, so the last one counts.
void ReadShape(const XmlNode& shape, LkElement& element) {
    const std::string& type = shape.GetAttribute("type");
    if (SameNameNoCase(type.c_str(), "polygon")) {
        element.SetShapeType(kShapePolygon);
        for (const XmlNode* v = shape.FindChild("vertex"); v; v = shape.FindChild("vertex", v))
            element.AddVertex(ReadVector(*v));  // beyond 20 ignored
    } else if (SameNameNoCase(type.c_str(), "circle")) {
        element.SetShapeType(kShapeCircle);
        for (const XmlNode* r = shape.FindChild("radius"); r; r = shape.FindChild("radius", r))
            element.SetRadius(r->TextFloat());
    }
}

// Serves particle elements and level elements alike, so both accept the same names and ranges.
// Returns false for a name it does not know, leaving the settings untouched; both callers ignore
// the result, so unknown children are skipped without a message. The lifetime has a lower bound
// above zero: a file giving 0 is reported and gets 0.001.
bool ReadParticleSetting(const XmlNode& child, ParticleSettings& settings) {
    if (child.NameIs("direction")) settings.direction = Bounded(ReadVector(child), kMaxCoordinate, "direction");
    else if (child.NameIs("lifetime")) settings.lifetime = Bounded(child.TextFloat(), 0.001f, kMaxRate, "lifetime");
    else if (child.NameIs("emitterdelay"))
        settings.emitterDelay = Bounded(child.TextFloat(), 0.0f, kMaxRate, "emitterdelay");
    else if (child.NameIs("particlesize"))
        settings.particleSize = Bounded(child.TextFloat(), -kMaxFactor, kMaxFactor, "particlesize");
    else if (child.NameIs("emitterangle"))
        settings.emitterAngle = Bounded(child.TextFloat(), -kMaxDegrees, kMaxDegrees, "emitterangle");
    else if (child.NameIs("emitterbox")) settings.emitterBox = Bounded(ReadVector(child), kMaxCoordinate, "emitterbox");
    else if (child.NameIs("emittergravity"))
        settings.emitterGravity = Bounded(ReadVector(child), kMaxCoordinate, "emittergravity");
    else if (child.NameIs("particlesizevariation"))
        settings.sizeVariation = Bounded(child.TextFloat(), -kMaxCoordinate, kMaxCoordinate, "particlesizevariation");
    else if (child.NameIs("particlerotationvariation"))
        settings.rotationVariation = Bounded(child.TextFloat(), -kMaxRate, kMaxRate, "particlerotationvariation");
    else return false;
    return true;
}

// The parameter children of a behavior, read by name (any case).
struct BehaviorParameters {
    // Only a reference, so the node must outlive this object. In MakeBehavior both last for a
    // single call.
    const XmlNode& node;
    const XmlNode* Find(const char* name) const { return node.FindChild(name); }
    float Float(const char* name, float fallback) const {
        const XmlNode* child = Find(name);
        return child ? child->TextFloat() : fallback;
    }
    // A number that must lie within [-limit, limit].
    float Float(const char* name, float fallback, float limit) const {
        // The fallback goes through the check as well, so a default outside its own limit would be
        // reported and clamped like a value from the file.
        return Bounded(Float(name, fallback), -limit, limit, name);
    }
    int Int(const char* name, int fallback) const {
        const XmlNode* child = Find(name);
        return child ? child->TextInt() : fallback;
    }
    bool Bool(const char* name, bool fallback) const {
        const XmlNode* child = Find(name);
        return child ? child->TextInt() != 0 : fallback;
    }
    // A missing child and an empty one give the same result, so a caller cannot tell them apart.
    std::string Text(const char* name) const {
        const XmlNode* child = Find(name);
        return child ? child->text : std::string();
    }
};

// Types are matched with exact case: "rotate" is known, "Rotate" is not. An unknown type gives
// null, which ReadBehaviors passes straight on to AddBehavior. A parameter missing from the file
// takes the default written beside it, so changing a default alters every scene that leaves the
// parameter out.
std::unique_ptr<LkBehavior> MakeBehavior(const XmlNode& node) {
    const std::string& type = node.GetAttribute("type");
    BehaviorParameters p{node};
    if (type == "sinusy")
        return std::make_unique<LkSinusYBehavior>(
            p.Float("range", 20, kMaxCoordinate), p.Float("speed", 500, kMaxRate), p.Float("phase", 0, kMaxRate));
    if (type == "cosinusx")
        return std::make_unique<LkCosinusXBehavior>(
            p.Float("range", 20, kMaxCoordinate), p.Float("speed", 500, kMaxRate), p.Float("phase", 0, kMaxRate));
    if (type == "mousemove")
        return std::make_unique<LkMouseMoveBehavior>(p.Bool("followx", true), p.Bool("followy", true));
    if (type == "notransform") return std::make_unique<LkNoTransformBehavior>();
    if (type == "mouseoverelement")
        return std::make_unique<LkMouseOverElementBehavior>(
            ShortName(p.Text("switchelement")), p.Int("animspeed", -1), ShortName(p.Text("soundover")));
    if (type == "mouseovergrow")
        return std::make_unique<LkMouseOverGrowBehavior>(p.Float("growfactor", 1.5f, kMaxFactor),
            p.Float("growspeed", 20, kMaxRate), ShortName(p.Text("soundover")));
    if (type == "zoomto")
        return std::make_unique<LkZoomToBehavior>(
            p.Float("targetfactor", 1, kMaxFactor), p.Float("speed", 20, kMaxRate), p.Int("effect", 0));
    if (type == "fadein")
        return std::make_unique<LkFadeInBehavior>(p.Float("speed", 20, kMaxRate), p.Float("delay", 0, kMaxRate));
    if (type == "fadeout")
        return std::make_unique<LkFadeOutBehavior>(
            p.Float("speed", 20, kMaxRate), p.Float("delay", 0, kMaxRate), true, false);
    if (type == "rotate") return std::make_unique<LkRotateBehavior>(p.Float("speed", 20, kMaxRate));
    if (type == "button") {
        std::string hoverSound = p.Text("soundhover");
        // Covers both an absent and an empty soundhover, so a scene file cannot silence the hover
        // sound by leaving the text blank. The click sound is fixed and cannot be set from the
        // file.
        if (hoverSound.empty()) hoverSound = "guimouseover";
        return std::make_unique<LkButtonBehavior>(p.Text("hoverelement"), p.Text("clickedelement"), p.Text("labelcode"),
            p.Text("fontname"), p.Bool("isglobalfont", false), p.Float("offsety", 0, kMaxCoordinate),
            p.Float("fadespeed", 20, kMaxRate), hoverSound, "guiclick");
    }
    if (type == "pendule")
        return std::make_unique<LkPenduleBehavior>(p.Float("anglemax", 20, kMaxDegrees), p.Float("speed", 10, kMaxRate),
            Vec2{p.Float("offsetx", 0, kMaxCoordinate), p.Float("offsety", 0, kMaxCoordinate)});
    return nullptr;
}

}  // namespace

// A null path returns before anything is touched. Any other path clears the scene first, so a
// missing or empty file leaves it empty and not with its former contents.
bool LkScene::LoadScene(const char* path) {
    if (!path) return false;
    ClearScene();
    // Kept in a member because gCheck stores its address, and RefuseLoopingParticleSources names
    // the file too.
    readingFile = path;
    // Starts a fresh record with no element and a count of zero, so this load can report its own
    // first bad number even if an earlier load already reported one.
    gCheck = NumberCheck{&readingFile};
    XmlDocument document;
    document.LoadFile(path);
    if (document.ChildCount() == 0) {
        platform::ShowMessage(std::string("LoadScene : Empty or Not Found ") + path, "Alert", false);
        return false;
    }
    // Sections are handled in the order they stand in the file, and one kind may occur several
    // times, each adding to the same maps. A sprites section placed before its images section
    // finds none of those images, and its sprites stay without one.
    for (const XmlNode* section = document.FirstChild(); section; section = section->NextSibling()) {
        if (section->NameIs("images")) ReadImages(*section);
        else if (section->NameIs("sprites")) ReadSprites(*section);
        else if (section->NameIs("elements")) ReadElements(*section);
    }
    // Waits for the last section, because each elements section links particle sources again and a
    // loop may run through elements from different sections.
    RefuseLoopingParticleSources();
    gCheck = NumberCheck{};
    // Comes after the loop so that images from every images section are registered, wherever they
    // stand in the file.
    ReloadImages();
    return true;
}

// The old levels are deleted before the new file is opened, so every later failure leaves the
// scene without a level. Only a null path keeps the old ones.
bool LkScene::LoadLevel(int index, const char* path, bool addBorders) {
    if (!path) return false;
    ClearLevels();
    readingFile = path;
    gCheck = NumberCheck{&readingFile};
    XmlDocument document;
    document.LoadFile(path);
    if (document.ChildCount() == 0) {
        platform::ShowMessage(std::string("LoadLevel : Empty or Not Found ") + path, "Alert", false);
        return false;
    }
    // Only the first levels section is searched; a level in a second one cannot be reached by any
    // index.
    const XmlNode* section = document.FindChild("levels");
    if (!section) return false;
    const XmlNode* chosen = nullptr;
    int position = 0;
    for (const XmlNode* node = section->FindChild("level"); node; node = section->FindChild("level", node)) {
        // Positions count from 0 over the level nodes alone. For index 1 the first node is
        // compared as 0 and passed over, and the second matches. A negative index or one past the
        // end matches nothing, and the load returns false.
        if (position++ == index) {
            chosen = node;
            break;
        }
    }
    if (!chosen) return false;
    LkLevel* level = levels.Add(std::make_unique<LkLevel>(chosen->GetAttribute("name").c_str()));
    if (addBorders) AddBorders(level);
    for (const XmlNode* list = chosen->FindChild("lvlelements"); list; list = chosen->FindChild("lvlelements", list))
        ReadLevelElements(*list, level);
    return !levels.Empty();
}

void LkScene::ReadImages(const XmlNode& section) {
    for (const XmlNode* node = section.FindChild("image"); node; node = section.FindChild("image", node)) {
        auto image = std::make_unique<LkImage>(node->GetAttribute("name").c_str());
        for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            if (child->NameIs("filename")) image->SetFileName(child->text);
            else if (child->NameIs("colorkey")) image->SetColorKey(child->TextInt());
            else if (child->NameIs("langdep")) image->SetLanguageDependent(true);
        }
        images.Add(std::move(image));
    }
}

void LkScene::ReadSprites(const XmlNode& section) {
    for (const XmlNode* node = section.FindChild("sprite"); node; node = section.FindChild("sprite", node)) {
        auto sprite = std::make_unique<LkSprite>(node->GetAttribute("name").c_str());
        const ReadingElement reading(node->GetAttribute("name"));
        for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            if (child->NameIs("sourceimage")) {
                // An unknown name is passed over without a message and the sprite keeps no image.
                // The cast is unchecked: it relies on the images registry holding LkImage objects,
                // which is what ReadImages adds.
                if (auto* image = static_cast<LkImage*>(images.FindByName(child->text))) sprite->SetImage(image);
            } else if (child->NameIs("sourcerect")) {
                auto coordinate = [&](const char* name) {
                    // Bounding each number keeps the sums below within int: with both parts at
                    // 65536 the edge is 131072.
                    return Bounded(child->AttributeInt(name), -kMaxSourceCoordinate, kMaxSourceCoordinate, name);
                };
                SpriteRect rect;
                rect.left = coordinate("x");
                rect.top = coordinate("y");
                // The file gives a size while the rectangle stores edges, so left and top must be
                // set first. With x 10 and width 32, right becomes 42.
                rect.right = rect.left + coordinate("width");
                rect.bottom = rect.top + coordinate("height");
                sprite->SetRect(rect);
            }
        }
        sprites.Add(std::move(sprite));
    }
}

void LkScene::ReadElements(const XmlNode& section) {
    for (const XmlNode* node = section.FindChild("element"); node; node = section.FindChild("element", node)) {
        const std::string& type = node->GetAttribute("type");
        const char* name = node->GetAttribute("name").c_str();
        const ReadingElement reading(node->GetAttribute("name"));
        // Stays null for an unknown type, and such a node is then dropped without a message.
        std::unique_ptr<LkElement> element;
        if (type == "image") {
            auto image = std::make_unique<LkImageElement>(name);
            for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
                if (child->NameIs("sourcesprite")) {
                    if (auto* sprite = static_cast<LkSprite*>(sprites.FindByName(child->text)))
                        image->SetSprite(sprite);
                } else if (child->NameIs("blitmode")) {
                    image->SetBlitMode(child->TextInt());
                } else if (child->NameIs("shape")) {
                    ReadShape(*child, *image);
                }
            }
            element = std::move(image);
        } else if (type == "anim") {
            auto anim = std::make_unique<LkAnimElement>(name);
            for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
                if (child->NameIs("sprites")) {
                    for (const XmlNode* frame = child->FindChild("sprite"); frame;
                         frame = child->FindChild("sprite", frame))
                        if (auto* sprite = static_cast<LkSprite*>(sprites.FindByName(frame->text)))
                            anim->AddFrame(sprite);
                } else if (child->NameIs("blitmode")) {
                    anim->SetBlitMode(child->TextInt());
                } else if (child->NameIs("animspeed")) {
                    anim->SetAnimSpeed(Bounded(child->TextFloat(), -kMaxRate, kMaxRate, "animspeed"));
                } else if (child->NameIs("animtype")) {
                    anim->SetAnimType(child->TextInt());
                } else if (child->NameIs("shape")) {
                    ReadShape(*child, *anim);
                }
            }
            element = std::move(anim);
        } else if (type == "particle") {
            auto particle = std::make_unique<LkParticleElement>(name);
            for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
                // Only the name is stored here, as the source may not have been read yet; the pass
                // after this loop looks it up.
                if (child->NameIs("sourceelement")) particle->SetSourceName(child->text);
                else ReadParticleSetting(*child, particle->Settings());
            }
            element = std::move(particle);
        } else if (type == "font") {
            auto font = std::make_unique<LkFontElement>(name);
            for (const XmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
                if (child->NameIs("sourceimage")) {
                    if (auto* image = static_cast<LkImage*>(images.FindByName(child->text)))
                        font->SetSourceImage(image);
                } else if (child->NameIs("spacing")) {
                    font->SetSpacing(
                        static_cast<int>(Bounded(child->TextFloat(), -kMaxCoordinate, kMaxCoordinate, "spacing")));
                }
            }
            element = std::move(font);
        }
        if (element) elements.Add(std::move(element));
    }
    // Particle sources may be defined after the particle element within the section.
    for (const auto& entry : elements) {
        auto* element = static_cast<LkElement*>(entry.second.get());
        // This check is what makes the cast to LkParticleElement below valid.
        if (element->GetKind() != kElementParticle) continue;
        auto* particle = static_cast<LkParticleElement*>(element);
        if (particle->GetSourceName().empty()) continue;
        LkElement* source = FindElement(particle->GetSourceName());
        if (!source)
            platform::ShowMessage(
                "Could not find particle source element : " + particle->GetSourceName(), "Alert", false);
        // Also runs when the lookup failed, setting the source to null.
        particle->SetSource(source);
    }
}

// A particle shows its source; a source that is a particle element emits in turn. A chain of sources
// that comes back to where it started would emit without end: it is cut where it loops.
void LkScene::RefuseLoopingParticleSources() {
    const size_t count = elements.Count();
    for (const auto& entry : elements) {
        auto* element = static_cast<LkElement*>(entry.second.get());
        if (element->GetKind() != kElementParticle) continue;
        auto* particle = static_cast<LkParticleElement*>(element);
        const LkElement* source = particle->GetSource();
        // The walk stops at a source that is missing or not a particle element. The step limit is
        // for chains that enter a loop without the starting element in it: with A to B, B to C and
        // C to B, a walk from A never meets A again and would not end. That loop is cut when the
        // walk starts at B or C.
        for (size_t step = 0; source && source->GetKind() == kElementParticle && step <= count; ++step) {
            if (source == particle) {
                platform::ShowMessage("Particle source leads back to the particle element itself in " + readingFile +
                        " : " + particle->GetName() + " (source " + particle->GetSourceName() + ")",
                    "Alert", false);
                // Removes only this element's link, which is enough to open the loop. If P and Q
                // show each other and P comes first, P loses its source; the walk from Q then ends
                // at P, so one loop gives one message.
                particle->SetSource(nullptr);
                break;
            }
            source = static_cast<const LkParticleElement*>(source)->GetSource();
        }
    }
}

void LkScene::ReadLevelElements(const XmlNode& section, LkLevel* level) {
    for (const XmlNode* node = section.FindChild("lvlelement"); node; node = section.FindChild("lvlelement", node)) {
        auto element = std::make_unique<LkLevelElement>(this, node->GetAttribute("name").c_str());
        // Declared before the element is read so that numbers in its behaviors are reported under
        // this name too.
        const ReadingElement reading(node->GetAttribute("name"));
        ReadLevelElement(*node, element.get());
        level->AddElement(std::move(element));
    }
    // A second pass, since an element may name a parent that stands later in the list. A parent
    // name not found in the level is passed over without a message; only a refusal by SetParent is
    // shown.
    for (const auto& entry : *level) {
        auto* element = static_cast<LkLevelElement*>(entry.second.get());
        if (element->GetParentName().empty()) continue;
        LkLevelElement* parent = level->FindElement(element->GetParentName());
        if (parent && !element->SetParent(parent, false))
            platform::ShowMessage("Parent refused (it would loop or nest too deep) : " + element->GetParentName() +
                    " for " + element->GetName(),
                "Alert", false);
    }
}

// Children are applied in file order, so when one is repeated the later value replaces the
// earlier. Names not matched here are offered to ReadParticleSetting, which lets a level element
// override particle settings of its own.
void LkScene::ReadLevelElement(const XmlNode& node, LkLevelElement* element) {
    for (const XmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->NameIs("behaviors")) ReadBehaviors(*child, element);
        else if (child->NameIs("pos")) element->SetPosition(Bounded(ReadVector(*child), kMaxCoordinate, "pos"));
        else if (child->NameIs("scale")) element->SetScale(Bounded(ReadVector(*child), kMaxFactor, "scale"));
        else if (child->NameIs("rotation"))
            element->SetRotation(Bounded(child->TextFloat(), -kMaxDegrees, kMaxDegrees, "rotation") * kPi / 180.0f);
        else if (child->NameIs("layer")) element->layer = child->TextInt();
        else if (child->NameIs("blitmode")) element->blitMode = child->TextInt();
        else if (child->NameIs("color")) element->color = ReadColour(*child);
        else if (child->NameIs("sourceelement")) element->SetElementByName(child->text);
        else if (child->NameIs("flip")) {
            // Any nonzero number flips, so -1 works the same as 1.
            element->flipX = child->AttributeInt("x") != 0;
            element->flipY = child->AttributeInt("y") != 0;
        } else if (child->NameIs("parent")) element->SetParentName(child->text);
        else if (child->NameIs("animspeed"))
            element->animSpeed = Bounded(child->TextFloat(), -kMaxRate, kMaxRate, "animspeed");
        else if (child->NameIs("animtype")) {
            element->animType = child->TextInt();
            // Setting the type also puts the animation back to its first frame, running forwards.
            element->currentFrame = 0.0f;
            element->animDirection = 1;
        } else if (child->NameIs("collision")) element->collision = ReadBool(*child);
        else if (child->NameIs("gravity")) element->gravity = ReadBool(*child);
        else if (child->NameIs("fixedrotation")) element->fixedRotation = ReadBool(*child);
        else if (child->NameIs("dyntype")) element->dynType = child->TextInt();
        else if (child->NameIs("density")) element->density = child->TextFloat();
        else if (child->NameIs("friction")) element->friction = child->TextFloat();
        else if (child->NameIs("restitution")) element->restitution = child->TextFloat();
        else if (child->NameIs("lineardamping")) element->linearDamping = child->TextFloat();
        else if (child->NameIs("angulardamping")) element->angularDamping = child->TextFloat();
        else ReadParticleSetting(*child, element->particles);
    }
}

void LkScene::ReadBehaviors(const XmlNode& section, LkLevelElement* element) {
    // Behaviors are handed over in file order, and ownership goes to the level element.
    for (const XmlNode* node = section.FindChild("behavior"); node; node = section.FindChild("behavior", node))
        element->AddBehavior(MakeBehavior(*node));
}
