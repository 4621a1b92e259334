#pragma once

#include "host/core/Color32.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An image being made: row 0 at the top while drawing, as the eye reads it.
struct ArtImage {
    int width = 0;
    int height = 0;
    std::vector<host::Color32> pixels;

    ArtImage() = default;
    ArtImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    host::Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    host::Color32 Get(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// One element of a page: where it lies on the image and its corners about the sprite's anchor.
struct ArtElement {
    int x = 0, y = 0, w = 0, h = 0;
    int16_t tlx = 0, tly = 0, brx = 0, bry = 0;
};

// A sprite to place: its pixels and its corners about the anchor.
struct ArtSprite {
    ArtImage image;
    int16_t tlx = 0, tly = 0;
};

// Writes the generated files under one folder and keeps each one's SHA-256 for the manifest.
class ArtFiles {
public:
    explicit ArtFiles(std::string folder) : m_folder(std::move(folder)) {}

    void Write(const std::string& name, const std::vector<uint8_t>& bytes);
    void WritePng(const std::string& name, const ArtImage& image);
    // "name/test.bin": the element records of a page `pageWidth` wide.
    void WriteElements(const std::string& name, const std::vector<ArtElement>& elements, int pageWidth);
    void WriteManifest(const std::string& name);

    // Sprites placed left to right in shelves on an image `width` wide, tallest first; the image
    // is as tall as the shelves. The elements come in the sprites' order.
    static ArtImage ShelfPack(const std::vector<ArtSprite>& sprites, int width, std::vector<ArtElement>& elements);

    static void Put(std::vector<uint8_t>& out, uint32_t value, int bytes);
    static void PutFloat(std::vector<uint8_t>& out, float value);

    const std::map<std::string, std::string>& digests() const { return m_digests; }

private:
    std::string m_folder;
    std::map<std::string, std::string> m_digests;
};
