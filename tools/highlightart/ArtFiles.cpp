/*
 * Writes generated data and pictures under one folder and records a SHA-256 for each, which the
 * manifest then lists. Sprites usually take this path: ShelfPack places them on a page and fills
 * in the elements, WritePng saves the page and WriteElements saves the records. Numbers are stored
 * low byte first. The manifest has to come last, because it holds only the digests gathered up to
 * that moment.
 */
#include "tools/highlightart/ArtFiles.h"

#include "host/core/Files.h"
#include "host/sdl/Texture.h"
#include "host/core/Sha256.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

// Keeps the lowest `bytes` bytes, at most 4: the value 300 in two bytes is 2C 01.
void ArtFiles::Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ArtFiles::PutFloat(std::vector<uint8_t>& out, float value)
{
    uint32_t bits = 0;
    // Copies the float's bit pattern without converting it: 1.0f is 0x3F800000 and is stored as 00
    // 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    Put(out, bits, 4);
}

void ArtFiles::Write(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = m_folder + "/" + name;
    // The name may hold folders of its own, and these are made first. A slash is always found, as
    // one was just put between folder and name.
    host::Files::CreateFolder(path.substr(0, path.rfind('/')));
    host::Files::WriteBytes(path, bytes);
    m_digests[name] = host::HexDigest(bytes);
}

void ArtFiles::WritePng(const std::string& name, const ArtImage& image)
{
    host::Texture texture(image.width, image.height);
    // Textures keep row 0 at the bottom.
    std::vector<host::Color32> rows(image.pixels.size());
    // Turns the picture over: of four rows, row 0 goes to row 3 and row 1 to row 2.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width, image.width,
                    rows.begin() + static_cast<ptrdiff_t>(image.height - 1 - y) * image.width);
    texture.SetPixels32(rows);
    const std::string path = m_folder + "/" + name;
    host::Files::CreateFolder(path.substr(0, path.rfind('/')));
    if (!texture.SavePng(path)) throw std::runtime_error("cannot write " + path);
    // The digest must match the file on disk, so the encoded bytes are read back instead of
    // hashing the pixels.
    m_digests[name] = host::HexDigest(host::Files::ReadBytes(path));
}

void ArtFiles::WriteElements(const std::string& name, const std::vector<ArtElement>& elements, int pageWidth)
{
    std::vector<uint8_t> out;
    // The file is an 8-byte head and then 44 bytes an element: four corners of 2 bytes, four edges
    // of 4, 16 zero bytes and a 4-byte hash. Two elements make 96 bytes.
    Put(out, 0, 4);
    Put(out, static_cast<uint32_t>(elements.size()), 4);
    uint32_t hash = 2166136261u;
    for (const ArtElement& e : elements) {
        for (int16_t v : {e.tlx, e.tly, e.brx, e.bry}) Put(out, static_cast<uint16_t>(v), 2);
        // Left and right edges are fractions of the page width, so x = 256 on a page 512 wide is
        // 0.5.
        PutFloat(out, static_cast<float>(e.x) / static_cast<float>(pageWidth));
        PutFloat(out, static_cast<float>(e.x + e.w) / static_cast<float>(pageWidth));
        // Edges in units of 1024 pixels from the image's top.
        PutFloat(out, static_cast<float>(e.y) / 1024.0f);
        PutFloat(out, static_cast<float>(e.y + e.h) / 1024.0f);
        out.resize(out.size() + 16);
        // The hash runs on from one element to the next, so it depends on the order and on all the
        // elements before. Unsigned arithmetic lets it wrap.
        hash = (hash ^ static_cast<uint32_t>(e.x * 131 + e.y)) * 16777619u;
        Put(out, hash, 4);
    }
    Write(name + "/test.bin", out);
}

void ArtFiles::WriteManifest(const std::string& name)
{
    std::string text = "{\n  \"files\": {\n";
    size_t i = 0;
    // The map is sorted by name, so the order of writing does not alter the manifest. The counter
    // leaves the comma off the last entry.
    for (const auto& [file, digest] : m_digests)
        text += "    \"" + file + "\": \"" + digest + "\"" + (++i < m_digests.size() ? ",\n" : "\n");
    text += "  }\n}\n";
    const std::string path = m_folder + "/" + name;
    host::Files::WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

ArtImage ArtFiles::ShelfPack(const std::vector<ArtSprite>& sprites, int width, std::vector<ArtElement>& elements)
{
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The stable sort keeps sprites of equal height in their given order, so the same input gives
    // the same page.
    std::stable_sort(order.begin(), order.end(),
                     [&sprites](size_t a, size_t b) { return sprites[a].image.height > sprites[b].image.height; });
    elements.assign(sprites.size(), ArtElement{});
    int x = 0, y = 0, shelf = 0;
    for (size_t index : order) {
        const ArtImage& image = sprites[index].image;
        // On a page 100 wide, sprites of 60x40, 50x30 and 30x20 land at (0,0), (0,40) and (50,40),
        // and the page is 70 tall. No sprite may be wider than the page, as At does not check its
        // range.
        if (x + image.width > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        ArtElement& e = elements[index];
        e = {x, y, image.width, image.height, sprites[index].tlx, sprites[index].tly,
             static_cast<int16_t>(sprites[index].tlx + image.width), static_cast<int16_t>(sprites[index].tly + image.height)};
        x += image.width;
        shelf = std::max(shelf, image.height);
    }
    // An empty list still gives a page one row tall.
    ArtImage page(width, std::max(1, y + shelf));
    for (size_t i = 0; i < sprites.size(); ++i) {
        const ArtElement& e = elements[i];
        for (int sy = 0; sy < e.h; ++sy)
            for (int sx = 0; sx < e.w; ++sx) page.At(e.x + sx, e.y + sy) = sprites[i].image.Get(sx, sy);
    }
    return page;
}
