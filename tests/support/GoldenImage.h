#pragma once

#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/Texture.h"
#include "support/TestOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Screens drawn by the software renderer, kept as test artifacts and compared with stored images.
namespace golden {

inline std::filesystem::path OutputDir()
{
    return TestOutputRoot();
}

// Share of pixels whose channels differ by more than `tolerance` levels; -1 when sizes differ.
inline double DifferentPixelShare(SDL_Surface* a, SDL_Surface* b, int tolerance)
{
    if (a->w != b->w || a->h != b->h) return -1;
    long different = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            for (int c = 0; c < 4; ++c) {
                if (std::abs(pa[x + c] - pb[x + c]) > tolerance) {
                    ++different;
                    break;
                }
            }
        }
    }
    return static_cast<double>(different) / (static_cast<double>(a->w) * a->h);
}

// Compares a picture kept among the test artifacts with the stored one (TREVALLO_UPDATE_GOLDEN
// stores the kept picture instead).
inline void ExpectMatchesStored(const std::filesystem::path& kept, const std::filesystem::path& stored)
{
    if (std::getenv("TREVALLO_UPDATE_GOLDEN"))
        std::filesystem::copy_file(kept, stored, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(std::filesystem::exists(stored)) << "no stored image " << stored;
    auto expected = host::Texture::Load(stored.string());
    auto actual = host::Texture::Load(kept.string());
    ASSERT_TRUE(expected && actual) << stored;
    const double share = DifferentPixelShare(expected->Surface(), actual->Surface(), 24);
    EXPECT_GE(share, 0.0) << "sizes differ";
    EXPECT_LT(share, 0.005) << "see " << kept;
}

// Saves the frame as `name` in the output folder and compares it with the stored image in
// `goldenDir`.
inline void ExpectMatchesGolden(host::SoftwareRenderBackend& backend, const std::filesystem::path& goldenDir,
                                const std::string& name)
{
    const std::filesystem::path rendered = OutputDir() / name;
    ASSERT_TRUE(backend.SavePng(rendered.string()));
    ExpectMatchesStored(rendered, goldenDir / name);
}

} // namespace golden
