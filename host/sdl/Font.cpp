#include "host/sdl/Font.h"

#include "host/core/Log.h"
#include "host/core/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // Only once no face reads them any more.
    m_files.clear();
    m_widths.clear();
    m_warmPiece = 0;
}

// A face reads its file while it is open; every size of one file shares one copy in memory, so a
// new size costs no reading from the disk (best fit tries several sizes of every text).
_TTF_Font* Font::OpenFromMemory(const std::string& path, int pixelSize)
{
    auto it = m_files.find(path);
    if (it == m_files.end()) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::vector<char> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
        if (bytes.empty() || !in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return nullptr;
        it = m_files.emplace(path, std::move(bytes)).first;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    return memory ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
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
        face = OpenFromMemory(path, pixelSize);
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

// Laying a text out measures the same words again at each size best fit tries, and again when its
// rectangle changes size (a cell growing in the calendar): each piece is shaped once.
float Font::Width(std::string_view utf8, int size, bool bold, bool italic)
{
    if (utf8.empty()) return 0.0f;
    m_widthKey.assign(reinterpret_cast<const char*>(&size), sizeof size);
    m_widthKey += bold ? 'b' : '-';
    m_widthKey += italic ? 'i' : '-';
    m_widthKey += utf8;
    if (auto it = m_widths.find(m_widthKey); it != m_widths.end()) return it->second;
    if (m_widths.size() >= kMaxWidths) m_widths.clear();
    const float width = MeasureWidth(utf8, size, bold, italic);
    m_widths.emplace(m_widthKey, width);
    return width;
}

float Font::MeasureWidth(std::string_view utf8, int size, bool bold, bool italic)
{
    TTF_Font* face = Face(size, bold, italic);
    // Without a face, an estimate from the character count.
    const auto estimate = [&] { return static_cast<int>(Utf8::CharacterCount(utf8)) * size * 0.55f; };
    if (!face) return estimate();
    int w = 0, h = 0;
    m_measured.assign(utf8);
    if (TTF_SizeUTF8(face, m_measured.c_str(), &w, &h) != 0) return estimate();
    return static_cast<float>(w);
}

namespace {

// The printable ASCII glyphs, loaded in pieces small enough to fit a frame's spare time.
constexpr int kWarmPiecesPerFace = 5;
constexpr int kWarmPieceLength = 19;  // 95 printable characters / 5

const std::string& WarmGlyphs()
{
    static const std::string glyphs = [] {
        std::string all;
        for (char c = ' '; c <= '~'; ++c) all += c;
        return all;
    }();
    return glyphs;
}

} // namespace

bool Font::WarmUp(int largestBold, const std::function<bool()>& more)
{
    constexpr int kDrawnFaces = (kWarmLargest - kWarmSmallest + 1) * 2;
    constexpr int kDrawnPieces = kDrawnFaces * kWarmPiecesPerFace;
    const int kPieces = kDrawnPieces + std::max(0, largestBold - kWarmLargest) * kWarmPiecesPerFace;
    std::string piece;
    while (m_warmPiece < kPieces && more()) {
        const bool drawn = m_warmPiece < kDrawnPieces;
        const int face = drawn ? m_warmPiece / kWarmPiecesPerFace : (m_warmPiece - kDrawnPieces) / kWarmPiecesPerFace;
        const int share = m_warmPiece % kWarmPiecesPerFace;
        ++m_warmPiece;
        TTF_Font* ttf = drawn ? Face(kWarmSmallest + face / 2, face % 2 == 1, false) : Face(kWarmLargest + 1 + face, true, false);
        if (!ttf) continue;
        piece.assign(WarmGlyphs(), static_cast<size_t>(share * kWarmPieceLength), kWarmPieceLength);
        // Drawing them loads what measuring needs as well (the shaper's advances, the metrics)
        // and the glyphs' images.
        if (drawn) SDL_FreeSurface(TTF_RenderUTF8_Blended(ttf, piece.c_str(), SDL_Color{255, 255, 255, 255}));
        else {
            int w = 0, h = 0;
            TTF_SizeUTF8(ttf, piece.c_str(), &w, &h);
        }
    }
    return m_warmPiece >= kPieces;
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
