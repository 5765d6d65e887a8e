#include "app/ImageManager.h"

#include "app/EngineGlobals.h"
#include "app/PictureHeader.h"
#include "platform/Platform.h"

#include <irrlicht.h>

ImageManager* gImageManager = nullptr;

namespace {

// Size of the picture itself: the null driver hands out 0 x 0 stand-in textures, so take the header's.
void PictureSize(irr::video::ITexture* texture, int headerWidth, int headerHeight, int& width, int& height) {
    irr::core::dimension2du size = texture->getOriginalSize();
    if (size.Width == 0 && size.Height == 0) size = irr::core::dimension2du(headerWidth, headerHeight);
    width = static_cast<int>(size.Width);
    height = static_cast<int>(size.Height);
}

// Through the file system, so a picture in the pack archive wins over a loose file of the same name
// (the driver's own lookup by name would prefer the disk). The header is read first: the engine's
// decoders trust the size it claims. problem: why there is no texture ("" when the file is missing).
irr::video::ITexture* LoadTexture(const std::string& file, std::string& problem, int& width, int& height) {
    problem.clear();
    width = height = 0;
    if (!gDevice) return gDriver->getTexture(file.c_str());
    irr::io::IReadFile* read = gDevice->getFileSystem()->createAndOpenFile(file.c_str());
    if (!read) return nullptr;
    const PictureCheck check = CheckPictureHeader(read, width, height);
    irr::video::ITexture* texture = nullptr;
    if (check == PictureCheck::kTooLarge) {
        problem = "Image too large (" + std::to_string(width) + " x " + std::to_string(height) + ", at most " +
            std::to_string(kMaxPictureSide) + ") : " + file;
    } else if (check == PictureCheck::kFine) {
        // The engine keeps one texture a file name, as its own lookup by file would.
        texture = gDriver->findTexture(read->getFileName());
        if (!texture) {
            if (irr::video::IImage* image = DecodeCheckedPicture(read)) {
                texture = gDriver->addTexture(read->getFileName(), image);
                image->drop();
            }
        }
    }
    if (!texture && problem.empty()) problem = "Image unreadable : " + file;
    read->drop();
    return texture;
}

}  // namespace

ImageManager::~ImageManager() { ClearImages(); }

void ImageManager::ReleaseTexture(irr::video::ITexture* texture) {
    if (!texture || !gDriver) return;
    for (const auto& [name, entry] : entries)
        if (entry.texture == texture) return;  // still shown under another name
    gDriver->removeTexture(texture);
}

void ImageManager::RegisterImage(const std::string& file, const std::string& name, int colourKey,
    std::vector<std::string>* problems) {
    if (!gDriver) return;
    auto found = entries.find(name);
    std::string problem;
    int headerWidth = 0, headerHeight = 0;
    irr::video::ITexture* texture = LoadTexture(file, problem, headerWidth, headerHeight);
    if (found != entries.end()) {
        if (!texture) return;  // replacing from a missing file keeps the old picture, silently
        irr::video::ITexture* old = found->second.texture;
        found->second.texture = texture;
        PictureSize(texture, headerWidth, headerHeight, found->second.width, found->second.height);
        if (old != texture) ReleaseTexture(old);
        current = &found->second;
    } else {
        if (!texture) {
            if (problem.empty()) problem = "Image not found : " + file;
            if (problems) problems->push_back(problem);
            else platform::ShowMessage(problem, "Alert", false);
            return;
        }
        ImageEntry entry;
        entry.texture = texture;
        PictureSize(texture, headerWidth, headerHeight, entry.width, entry.height);
        current = &(entries[name] = entry);
    }
    if (colourKey != -1 && colourKey != -2)
        gDriver->makeColorKeyTexture(texture, irr::video::SColor(static_cast<irr::u32>(colourKey)));
}

const ImageEntry* ImageManager::SelectImage(const std::string& name) {
    auto found = entries.find(name);
    current = found == entries.end() ? nullptr : &found->second;
    return current;
}

void ImageManager::RemoveImage(const std::string& name) {
    auto found = entries.find(name);
    if (found == entries.end()) return;
    irr::video::ITexture* texture = found->second.texture;
    entries.erase(found);
    ReleaseTexture(texture);
    current = entries.empty() ? nullptr : &entries.begin()->second;
}

void ImageManager::ClearImages() {
    while (!entries.empty()) {
        irr::video::ITexture* texture = entries.begin()->second.texture;
        entries.erase(entries.begin());
        ReleaseTexture(texture);
    }
    current = nullptr;
}
