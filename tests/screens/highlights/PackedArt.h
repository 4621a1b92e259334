/*
 * Builds a throwaway resource folder and points the host's packed-file reads at it, so that
 * loaders under test read bytes the test chose. Each writer assembles a byte vector with Put and
 * PutFloat, or an image, creates the subfolder its name asks for and saves the file below the
 * folder. An object must therefore exist, and its files be written, before the code under test
 * loads anything.
 */
#pragma once

#include "host/core/Files.h"
#include "host/sdl/Texture.h"
#include "screens/highlights/SpritePageElement.h"
#include "support/TestOutput.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A packed folder of its own for the highlight resources a test writes: images, element files
// and meshes in the stored formats.
class PackedArt {
public:
    explicit PackedArt(const std::string& name) : folder(TestOutputRoot() + "/" + name)
    {
        // Deleting before creating clears files left by an earlier run under the same name, which
        // could otherwise hide a file the test failed to write.
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetPackedFolder(folder);
    }

    // An element record: corners, U and the top and bottom edges in pixels from the image's top.
    struct Element {
        int16_t tlx, tly, brx, bry;
        float u0, u1, topPixels, bottomPixels;
    };

    void Elements(const std::string& name, const std::vector<Element>& elements) const
    {
        std::vector<uint8_t> out;
        Put(out, 0u, 4);
        Put(out, static_cast<uint32_t>(elements.size()), 4);
        for (const Element& e : elements) {
            for (int16_t v : {e.tlx, e.tly, e.brx, e.bry}) Put(out, static_cast<uint16_t>(v), 2);
            // Edges are stored as fractions of 1024 whatever the image's height. An edge at pixel
            // 10 is written as 10/1024, and the loader has to rescale it for a page of 2048 rows.
            for (float f : {e.u0, e.u1, e.topPixels / 1024.0f, e.bottomPixels / 1024.0f}) PutFloat(out, f);
            out.resize(out.size() + 16);
            // The size so far makes this value different in each record and never zero: 0xABCD0030
            // for the first, whose 48 bytes include the 8-byte header, and 0xABCD005C for the
            // second, 44 bytes on.
            Put(out, 0xABCD0000u + static_cast<uint32_t>(out.size()), 4);
        }
        Write(name + "/test.bin", out);
    }

    // `count` elements, each a 10-pixel square down the left edge.
    void SquareElements(const std::string& name, int count) const
    {
        std::vector<Element> elements;
        for (int i = 0; i < count; ++i) elements.push_back({-5, -10, 5, 0, 0.0f, 0.01f, 10.0f * i, 10.0f * i + 10});
        Elements(name, elements);
    }

    void Image(const std::string& name, int width, int height, host::Color32 colour) const
    {
        host::Texture image(width, height);
        image.SetPixels32(std::vector<host::Color32>(static_cast<size_t>(width) * static_cast<size_t>(height), colour));
        Make(name);
        image.SavePng(folder + "/" + name + ".png");
    }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        Make(name);
        host::Files::WriteBytes(folder + "/" + name, bytes);
    }

    static void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
    {
        // Low byte first, so 0xABCD in two bytes becomes CD AB. The count must not exceed 4, as a
        // shift by 32 is undefined for this type.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    static void PutFloat(std::vector<uint8_t>& out, float value)
    {
        uint32_t bits = 0;
        // Copies the bit pattern; a cast would convert the number, storing 1.0f as 1 instead of
        // 0x3F800000.
        std::memcpy(&bits, &value, sizeof bits);
        Put(out, bits, 4);
    }

    std::string folder;

private:
    void Make(const std::string& name) const
    {
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos) host::Files::CreateFolder(folder + "/" + name.substr(0, slash));
    }
};
