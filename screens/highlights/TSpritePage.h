#pragma once

#include "host/core/Color32.h"
#include "screens/highlights/SpritePageElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Texture;
}

// A texture and a table of rectangles on it, read from a packed element file.
class TSpritePage {
public:
    static constexpr size_t ElementBytes = 44;

    // The page of "name/Image" and "name/test" with room for iOverrideCapacity elements (the
    // file's count when 0); with copytexture its own copy of the texture, to be changed.
    static TSpritePage Load(const std::string& sFilename, int iOverrideCapacity, bool copytexture);
    // Pastes `cs` (the page's width, `height` rows, row 0 at the bottom) with its top row
    // fYOffset rows below the page's top, and reads "name/test" into elements from iEleBase;
    // returns the count read. An image of another width is refused.
    int LoadTo(const std::string& name, int iEleBase, float fYOffset, const std::vector<host::Color32>& cs, int height);
    // An empty element outside the filled ones (logged).
    const SpritePageElement& GetElement(int i) const;

    // The packed image "name.png", its own copy to change; none when missing (logged).
    static std::shared_ptr<host::Texture> LoadTexture(const std::string& name);
    // The same image, only to be read: shared while the sources are kept.
    static std::shared_ptr<const host::Texture> SourceTexture(const std::string& name);
    // From KeepSources to its DropSources each packed image is decoded once, these at once: a
    // match's scene builds its highlight art again at kick-off, so its build decodes it ahead.
    static void KeepSources(const std::vector<std::string>& names);
    static void DropSources();

    std::shared_ptr<host::Texture> tex;
    std::vector<SpritePageElement> pEles;
    int32_t iElementCount = 0;

private:
    // Reads the element file's records into elements from `base`, within the capacity, with V
    // lowered by `lower`; returns the count read.
    int ReadElements(const std::string& name, int base, float lower);
};
