#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace host {

// A typeface family (regular, bold, italic and bold italic files) opened at the pixel sizes
// asked for. Fonts come only from the DejaVu folder (or TREVALLO_FONTS); without a usable file
// the font still measures, with rough fixed advances, so headless layouts keep working.
class Font {
public:
    // "DejaVuSans" (the default), "DejaVuSansCondensed", "DejaVuSerif", "DejaVuSansMono".
    static std::shared_ptr<Font> Get(const std::string& family = "DejaVuSans");
    // A font of one file (any style draws from it), such as a packaged font for a script DejaVu
    // lacks; null when the file is not there.
    static std::shared_ptr<Font> GetFile(const std::string& path);
    static std::string FontDirectory();
    // Closes every open font file (app shutdown, test teardown).
    static void CloseAll();

    explicit Font(std::string family);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return m_family; }
    bool HasFaces() const;

    float Width(std::string_view utf8, int size, bool bold, bool italic);
    float LineHeight(int size, bool bold = false, bool italic = false);
    float Ascent(int size, bool bold = false, bool italic = false);

    // The opened face, or null when the file cannot be used.
    _TTF_Font* Face(int pixelSize, bool bold, bool italic);

    // The first time a glyph of a size is measured or drawn, FreeType hints it: a screen's first
    // frame paid for every size its best fit tries. This loads the printable ASCII glyphs of the
    // regular and bold faces the texts use ahead, a few glyphs at a time while `more()` holds
    // (the frame has time to spare). True once all are loaded; nothing drawn changes.
    // Above them, up to `largestBold` (where the largest bold heading's best fit starts), bold
    // glyphs are loaded for measuring only: a headline's search tries a dozen of these sizes in
    // one frame and draws one, and seventy faces' glyph pictures would hold megabytes.
    bool WarmUp(int largestBold, const std::function<bool()>& more);
    // The sizes loaded ahead and drawn: the sizes most texts are drawn at.
    static constexpr int kWarmSmallest = 10;
    static constexpr int kWarmLargest = 40;

private:
    static constexpr size_t kMaxWidths = 8192;

    void CloseFaces();
    std::string FilePath(bool bold, bool italic) const;
    _TTF_Font* OpenFromMemory(const std::string& path, int pixelSize);
    float MeasureWidth(std::string_view utf8, int size, bool bold, bool italic);

    std::string m_family;
    std::string m_file;  // set: every style comes from this file
    std::map<std::tuple<int, bool, bool>, _TTF_Font*> m_faces;
    std::map<std::string, std::vector<char>> m_files;  // the bytes the open faces read, by path
    // Widths measured, by size, style and text; key buffers reused so a lookup allocates nothing.
    std::unordered_map<std::string, float> m_widths;
    std::string m_widthKey;
    std::string m_measured;
    bool m_warned = false;
    // The next piece WarmUp loads: a face (size and weight) and a share of the glyphs.
    int m_warmPiece = 0;
};

} // namespace host
