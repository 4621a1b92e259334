#include "host/sdl/Font.h"

#include "host/core/Log.h"
#include "host/core/Utf8.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_map>

namespace host {

namespace {

std::unordered_map<std::string, std::shared_ptr<Font>>& Families()
{
    static std::unordered_map<std::string, std::shared_ptr<Font>> families;
    return families;
}

bool EnsureTtf()
{
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<Font> Font::Get(const std::string& family)
{
    auto& families = Families();
    auto it = families.find(family);
    if (it != families.end()) return it->second;
    auto font = std::make_shared<Font>(family);
    families[family] = font;
    return font;
}

std::shared_ptr<Font> Font::GetFile(const std::string& path)
{
    auto& families = Families();
    auto it = families.find(path);
    if (it != families.end()) return it->second;
    if (!std::filesystem::exists(path)) return nullptr;
    auto font = std::make_shared<Font>(std::filesystem::path(path).stem().string());
    font->m_file = path;
    families[path] = font;
    return font;
}

std::string Font::FontDirectory()
{
    if (const char* dir = std::getenv("TREVALLO_FONTS"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

void Font::CloseAll()
{
    // Widgets may still hold a family: its faces are closed and reopened on next use.
    for (auto& [name, font] : Families()) font->CloseFaces();
    Families().clear();
    if (TTF_WasInit()) TTF_Quit();
}

Font::Font(std::string family) : m_family(std::move(family)) {}

Font::~Font() { CloseFaces(); }

void Font::CloseFaces()
{
    for (auto& [key, face] : m_faces) {
        if (face && TTF_WasInit()) TTF_CloseFont(face);
    }
    m_faces.clear();
}

std::string Font::FilePath(bool bold, bool italic) const
{
    if (!m_file.empty()) return m_file;
    // DejaVu names: Sans-Bold, Sans-Oblique, Sans-BoldOblique; Serif uses Italic.
    const bool serif = m_family.rfind("DejaVuSerif", 0) == 0;
    std::string suffix;
    if (bold && italic) suffix = serif ? "-BoldItalic" : "-BoldOblique";
    else if (bold) suffix = "-Bold";
    else if (italic) suffix = serif ? "-Italic" : "-Oblique";
    return FontDirectory() + "/" + m_family + suffix + ".ttf";
}

_TTF_Font* Font::Face(int pixelSize, bool bold, bool italic)
{
    if (pixelSize < 1) pixelSize = 1;
    const auto key = std::make_tuple(pixelSize, bold, italic);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second;
    TTF_Font* face = nullptr;
    if (EnsureTtf()) {
        std::string path = FilePath(bold, italic);
        if (!std::filesystem::exists(path)) path = FilePath(false, false);
        face = TTF_OpenFont(path.c_str(), pixelSize);
        if (!face && !m_warned) {
            m_warned = true;
            Log::Warning("Font " + m_family + " is not usable (" + path + "); texts are measured roughly");
        }
    }
    m_faces[key] = face;
    return face;
}

bool Font::HasFaces() const
{
    return std::filesystem::exists(FilePath(false, false));
}

float Font::Width(std::string_view utf8, int size, bool bold, bool italic)
{
    if (utf8.empty()) return 0.0f;
    TTF_Font* face = Face(size, bold, italic);
    // Without a face, an estimate from the character count.
    const auto estimate = [&] { return static_cast<int>(Utf8::CharacterCount(utf8)) * size * 0.55f; };
    if (!face) return estimate();
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return estimate();
    return static_cast<float>(w);
}

float Font::LineHeight(int size, bool bold, bool italic)
{
    TTF_Font* face = Face(size, bold, italic);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : size * 1.17f;
}

float Font::Ascent(int size, bool bold, bool italic)
{
    TTF_Font* face = Face(size, bold, italic);
    return face ? static_cast<float>(TTF_FontAscent(face)) : size * 0.93f;
}

} // namespace host
