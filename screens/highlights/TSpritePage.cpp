/*
 * Loads sprite pages, each an image plus a binary file of element rectangles, and optionally keeps
 * decoded images for reuse. Load sizes the element array, fetches the texture and then reads the
 * elements, whose V coordinates depend on the texture's height. LoadTo writes further pixels into
 * rows of an existing page and reads their elements from a given index on. Between KeepSources and
 * the matching DropSources, images come from one shared map instead of being decoded at each
 * request.
 */
#include "screens/highlights/TSpritePage.h"

#include "host/core/FileError.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/sdl/Texture.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// Little-endian whatever the machine: bytes 1, 2, 0, 0 give 513. Nothing is bounds-checked here;
// callers rely on CountIn having matched the record count to the file's size.
int32_t ReadInt32(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

// The cast restores the sign, so bytes FF FF give -1; corners left of or above the anchor need it.
int16_t ReadInt16(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

float ReadFloat(const std::vector<uint8_t>& bytes, size_t at)
{
    const int32_t bits = ReadInt32(bytes, at);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The element file's bytes; empty when missing (logged).
std::vector<uint8_t> ElementFile(const std::string& name)
{
    try {
        return host::Files::ReadPacked(name + "/test.bin");
    } catch (const host::FileError& error) {
        host::Log::Error("The sprite elements of " + name + " cannot be read: " + error.what());
        return {};
    }
}

// The count the file claims, or 0 when its bytes do not hold them (logged).
int CountIn(const std::vector<uint8_t>& bytes, const std::string& name)
{
    // A missing file arrives here as an empty vector and counts as no elements, without a second
    // log line.
    if (bytes.size() < 8) return 0;
    const int32_t count = ReadInt32(bytes, 4);
    // Dividing the bytes after the 8-byte header, rather than multiplying the count, keeps a huge
    // claimed count from overflowing. Leftover bytes short of a whole record are ignored.
    if (count < 0 || static_cast<size_t>(count) > (bytes.size() - 8) / TSpritePage::ElementBytes) {
        host::Log::Error("The sprite elements of " + name + " claim " + std::to_string(count) + " records in " +
                         std::to_string(bytes.size()) + " bytes: none are read");
        return 0;
    }
    return count;
}

// The decoded images kept, by path, while anyone holds them.
struct KeptSources {
    // A count rather than a flag, so that overlapping holders can each drop without emptying the
    // map for the others.
    int holders = 0;
    std::unordered_map<std::string, std::shared_ptr<const host::Texture>> images;
};

KeptSources& Kept()
{
    static KeptSources kept;
    return kept;
}

std::string PackedPath(const std::string& name) { return host::Files::PackedFolder() + "/" + name + ".png"; }

std::shared_ptr<host::Texture> Decode(const std::string& path, const std::string& name)
{
    std::shared_ptr<host::Texture> texture = host::Texture::Load(path);
    if (!texture) host::Log::Error("The image " + name + " is missing");
    return texture;
}

} // namespace

// The result may be the shared kept image, hence const; LoadTexture gives one that can be changed.
// A failed decode is not stored, so the next request tries, and logs, again.
std::shared_ptr<const host::Texture> TSpritePage::SourceTexture(const std::string& name)
{
    const std::string path = PackedPath(name);
    KeptSources& kept = Kept();
    if (kept.holders == 0) return Decode(path, name);
    if (auto it = kept.images.find(path); it != kept.images.end()) return it->second;
    std::shared_ptr<const host::Texture> image = Decode(path, name);
    if (image) kept.images.emplace(path, image);
    return image;
}

std::shared_ptr<host::Texture> TSpritePage::LoadTexture(const std::string& name)
{
    // With no holder the fresh decode is handed over as it is; otherwise the caller gets a copy,
    // so that its changes do not reach the kept image.
    if (Kept().holders == 0) return Decode(PackedPath(name), name);
    std::shared_ptr<const host::Texture> source = SourceTexture(name);
    return source ? source->Copy() : nullptr;
}

void TSpritePage::KeepSources(const std::vector<std::string>& names)
{
    // Raised before the loop, because SourceTexture stores nothing while the count is 0.
    ++Kept().holders;
    for (const std::string& name : names) SourceTexture(name);
}

void TSpritePage::DropSources()
{
    KeptSources& kept = Kept();
    // With two holders the first drop leaves the images and the second clears them; a drop without
    // a holder does nothing. Textures already handed out live on through their shared pointers.
    if (kept.holders > 0 && --kept.holders == 0) kept.images.clear();
}

TSpritePage TSpritePage::Load(const std::string& sFilename, int iOverrideCapacity, bool copytexture)
{
    TSpritePage page;
    const std::vector<uint8_t> bytes = ElementFile(sFilename);
    const int count = CountIn(bytes, sFilename);
    // A non-zero override can leave spare slots for LoadTo to fill; a negative one gives an empty
    // page.
    page.pEles.resize(static_cast<size_t>(iOverrideCapacity != 0 ? std::max(0, iOverrideCapacity) : count));
    page.tex = LoadTexture(sFilename + "/Image");
    if (page.tex && copytexture) {
        auto copy = std::make_shared<host::Texture>(page.tex->Width(), page.tex->Height());
        copy->SetPixels32(page.tex->GetPixels32());
        copy->MarkChanged();
        page.tex = copy;
    }
    // Must follow the texture's loading, as ReadElements scales by its height. The count stored is
    // what was really read, not the capacity.
    page.iElementCount = page.ReadElements(sFilename, 0, 0.0f);
    return page;
}

int TSpritePage::ReadElements(const std::string& name, int base, float lower)
{
    const std::vector<uint8_t> bytes = ElementFile(name);
    int count = CountIn(bytes, name);
    // With 10 slots and base 8 there is room for 2, so a file of 5 gives its first 2 elements.
    const int room = std::max(0, static_cast<int>(pEles.size()) - base);
    if (count > room) {
        host::Log::Error("The sprite page has room for " + std::to_string(room) + " of the " + std::to_string(count) +
                         " elements of " + name + ": the rest are left out");
        count = room;
    }
    // Without a texture 1024 makes the scaling below cancel out. A stored edge of 0.5 is 512
    // pixels down, which in a 2048-pixel page gives V = 1 - 0.25 = 0.75, before `lower` is taken
    // off.
    const float height = tex ? static_cast<float>(tex->Height()) : 1024.0f;
    for (int i = 0; i < count; ++i) {
        const size_t at = 8 + static_cast<size_t>(i) * ElementBytes;
        SpritePageElement& e = pEles[static_cast<size_t>(base + i)];
        e.iTLX = ReadInt16(bytes, at);
        e.iTLY = ReadInt16(bytes, at + 2);
        e.iBRX = ReadInt16(bytes, at + 4);
        e.iBRY = ReadInt16(bytes, at + 6);
        e.fU0 = ReadFloat(bytes, at + 8);
        e.fU1 = ReadFloat(bytes, at + 12);
        // Edges are stored in units of 1024 pixels from the image's top.
        e.fV0 = 1.0f - ReadFloat(bytes, at + 16) * 1024.0f / height - lower;
        e.fV1 = 1.0f - ReadFloat(bytes, at + 20) * 1024.0f / height - lower;
        e.uNameHash = static_cast<uint32_t>(ReadInt32(bytes, at + 40));
    }
    return count;
}

int TSpritePage::LoadTo(const std::string& name, int iEleBase, float fYOffset, const std::vector<host::Color32>& cs, int height)
{
    if (!tex) return 0;
    const int width = tex->Width();
    const int pageHeight = tex->Height();
    // `cs` must hold exactly `height` full rows of the page's width; a narrower or wider image is
    // refused before any pixel or element changes.
    if (height <= 0 || cs.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        host::Log::Error("The image " + name + " does not fit the sprite page's width of " + std::to_string(width) + ": refused");
        return 0;
    }
    // Rows are numbered from the bottom in the call below: page height 2048, offset 1024 and
    // height 512 start at row 512 and fill up to row 1023, just under the page's upper half.
    const int offset = static_cast<int>(fYOffset);
    // The image's top row lands `offset` rows below the page's top; rows past the page's
    // bottom are left out.
    tex->SetPixelRows32(pageHeight - offset - height, height, cs.data());
    tex->MarkChanged();
    // The same shift as a fraction of the page moves the V coordinates: 1024 of 2048 lowers each
    // by 0.5.
    return ReadElements(name, iEleBase, fYOffset / static_cast<float>(pageHeight));
}

const SpritePageElement& TSpritePage::GetElement(int i) const
{
    static const SpritePageElement none;
    // Checked against the elements read, not the array's size, so spare capacity is refused too.
    // The fallback is a static zero-sized element, which keeps the returned reference valid.
    if (i < 0 || i >= iElementCount) {
        host::Log::Error("No sprite element " + std::to_string(i) + " among " + std::to_string(iElementCount));
        return none;
    }
    return pEles[static_cast<size_t>(i)];
}
