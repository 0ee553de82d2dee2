/*
 * Turns one checked manifest entry into the bytes of its built file. Make dispatches on the
 * entry's kind to one maker. Makers that read a recipe file go through ReadSource, and those whose
 * output refers to other built files first check through the manifest that those files are made
 * too. Pictures are painted on a PictureCanvas and finished as DGF by FinishDgf; sheets, maps,
 * sounds, music and scripts go through their writer libraries. Each fault fills a SampleError that
 * names either the manifest line or the recipe file and its line, and the maker stops at it.
 */
#include "tools/sampledata/SampleRecipes.h"

#include "game/shell/EventCgTable.h"
#include "platform/text/ShiftJis.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/MapWriter.h"
#include "tools/lib/OggEncoder.h"
#include "tools/lib/PicturePainter.h"
#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"
#include "tools/lib/SoundSynth.h"
#include "tools/lib/SoundWriter.h"
#include "tools/lib/SprWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// One sample rate serves both the synthesised waves and the encoded music loops.
constexpr int kSoundRate = 22050;
constexpr double kMusicSeconds = 8.0;
constexpr float kMusicQuality = 0.1f;

// One line of a recipe file split into words; the rest of the line after `restFrom` words is kept whole
// (label texts hold spaces).
struct RecipeLine {
    // The line's 1-based number in the recipe file, used in error reports.
    int number = 0;
    std::vector<std::string> words;
    // Rejoins the words from index `from` with single spaces, so runs of spaces or tabs in the
    // source collapse to one. For example, with words {label, c, 20, 12, #fff, Hello, World},
    // Rest(5) gives "Hello World".
    std::string Rest(std::size_t from) const {
        std::string rest;
        for (std::size_t i = from; i < words.size(); ++i)
            rest += (i > from ? " " : "") + words[i];
        return rest;
    }
};

// Splits each line on whitespace and drops empty lines and lines whose first word begins with '#'
// or ';'. The numbering still counts the dropped lines.
std::vector<RecipeLine> SplitRecipe(const std::string& text) {
    std::vector<RecipeLine> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        RecipeLine parsed{number, {}};
        for (std::string word; words >> word;)
            parsed.words.push_back(word);
        if (!parsed.words.empty() && parsed.words[0][0] != '#' && parsed.words[0][0] != ';')
            lines.push_back(std::move(parsed));
    }
    return lines;
}

// Accepts only a whole decimal number between -1000000 and 1000000. "", "12x" and "2000000" all
// fail, so callers need check only their own narrower ranges.
bool ToInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -1000000 || value > 1000000)
        return false;
    out = static_cast<int>(value);
    return true;
}

// strtod accepts forms such as "1e3" as well as plain decimals. Infinities and NaN are refused
// through isfinite.
bool ToDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

// Callers pass n for a fill and n + 6 for its frame. (5n + 30) % 12 is h + 6, three sectors
// further on, so the frame takes the far side of the wheel.
PaintColour Hue(int n, std::uint8_t value = 200) {
    // A colour wheel in 12 steps, the step taken from n; neighbouring numbers land far apart.
    const int h = (n * 5) % 12;
    const std::uint8_t lo = static_cast<std::uint8_t>(value / 4);
    // Each sector spans two steps, and the odd step raises the middle channel from value/2 to
    // value*2/3. For example, n = 1 with value 200 gives h = 5, sector 2, mid = 133 and lo = 50,
    // so the result is {50, 200, 133, 255}.
    const int sector = h / 2;
    const std::uint8_t mid = (h % 2) ? static_cast<std::uint8_t>(value * 2 / 3) : static_cast<std::uint8_t>(value / 2);
    switch (sector) {
    case 0:
        return {value, mid, lo, 255};
    case 1:
        return {mid, value, lo, 255};
    case 2:
        return {lo, value, mid, 255};
    case 3:
        return {lo, mid, value, 255};
    case 4:
        return {mid, lo, value, 255};
    default:
        return {value, lo, mid, 255};
    }
}

const PaintColour kWhite{255, 255, 255, 255};
const PaintColour kBlack{0, 0, 0, 255};

// On failure, out is left as it was and reason carries ToDgf's message.
bool FinishDgf(const PictureCanvas& canvas, int depth, std::vector<unsigned char>& out, std::string& reason) {
    DgfImage image;
    if (!canvas.ToDgf(depth, image, reason))
        return false;
    const std::vector<std::uint8_t> bytes = BuildDgf(image);
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Clearing the top bit keeps the value non-negative when Music casts it to int for the Ogg stream
// serial. Wave uses it as the first noise seed.
std::uint32_t NameSerial(const std::string& name) {
    std::uint32_t hash = 2166136261u; // FNV-1a: a fixed serial number per file name
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash & 0x7fffffffu;
}

// A filled polygon (even-odd rule): the pixels whose centres lie inside or on its outline, so that a
// pointer's tip is inked on its corner pixel. Shapes such as pointers, diamonds and marks.
void FillPolygon(PictureCanvas& canvas, const std::vector<std::pair<int, int>>& points, PaintColour colour) {
    // The rows run from top to bottom - 1, clipped to the canvas. Row bottom itself is left out,
    // because its centre, bottom + 0.5, lies below every vertex.
    int top = points[0].second, bottom = top;
    for (const auto& p : points) {
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    std::vector<double> crossings;
    for (int y = std::max(top, 0); y < std::min(bottom, canvas.Height()); ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& [x0, y0] = points[i];
            const auto& [x1, y1] = points[(i + 1) % points.size()];
            // An edge counts when its two ends lie on different sides of the centre line. The
            // half-open test counts a shared vertex once and never takes a horizontal edge, so y1
            // - y0 is never zero in the division.
            if ((y0 <= cy) != (y1 <= cy))
                crossings.push_back(x0 + (cy - y0) * (x1 - x0) / double(y1 - y0));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up (even-odd). A pixel x is inked when its centre x + 0.5 lies
        // within [a, b]. For example, a = 2.0 and b = 5.0 ink pixels 2 to 4, and a tip with a = b
        // = 2.5 still inks pixel 2.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5)) + 1;
            canvas.FillRect(from, y, to - from, 1, colour);
        }
    }
}

} // namespace

// Only the kinds whose first argument is a recipe file call this; the path is taken relative to
// the source folder. The error names the manifest line, not the recipe file.
bool SampleRecipes::ReadSource(const SampleEntry& entry, std::string& text, SampleError& error) const {
    if (!ReadHostFile(mSourceDir + "/" + entry.args[0], text)) {
        error = {mManifest.FileName(), entry.line, "recipe '" + entry.args[0] + "' cannot be read"};
        return false;
    }
    return true;
}

// Asks the manifest only, so the order of lines there does not matter. Names are compared lowered,
// as in Find.
bool SampleRecipes::CheckPictures(const SampleEntry& entry, const std::vector<std::string>& pictures,
                                  SampleError& error) const {
    for (const std::string& picture : pictures) {
        if (mManifest.Find(picture) == nullptr) {
            error = {mManifest.FileName(), entry.line, "the sheet's picture '" + picture + "' is not made"};
            return false;
        }
    }
    return true;
}

// The grid and chara pairs each share one maker, whose flag chooses the picture half or the sheet
// half. "scriptrange" never arrives here, because Read expands it into "placeholder" entries.
bool SampleRecipes::Make(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    const std::string& k = entry.kind;
    if (k == "picture")
        return Picture(entry, out, error);
    if (k == "eventcg")
        return EventPicture(entry, out, error);
    if (k == "albumsheet")
        return AlbumSheet(entry, out, error);
    if (k == "backdrop")
        return Backdrop(entry, out, error);
    if (k == "icon")
        return Icon(entry, out, error);
    if (k == "framelist")
        return FrameList(entry, out, error);
    if (k == "sheet")
        return Sheet(entry, out, error);
    if (k == "grid" || k == "gridpicture")
        return Grid(entry, k == "gridpicture", out, error);
    if (k == "chara" || k == "charapicture")
        return Chara(entry, k == "charapicture", out, error);
    if (k == "map")
        return Map(entry, out, error);
    if (k == "text")
        return Text(entry, out, error);
    if (k == "maptext")
        return MapText(entry, out, error);
    if (k == "wave")
        return Wave(entry, out, error);
    if (k == "music")
        return Music(entry, out, error);
    if (k == "script")
        return Script(entry, out, error);
    if (k == "placeholder")
        return Placeholder(entry, out, error);
    error = {mManifest.FileName(), entry.line, "unknown recipe kind '" + k + "'"};
    return false;
}

// size W H / depth 8|24|32 / fill #c / gradient #top #bottom / frame #c T / rect X Y W H #c /
// polygon #c X Y X Y X Y... / label X Y SIZE #c TEXT (X "c" centres the line; the text is UTF-8 in the recipe, Shift-JIS in the picture)
bool SampleRecipes::Picture(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    const std::string& file = entry.args[0];
    int width = 0, height = 0, depth = 24;
    std::vector<RecipeLine> lines = SplitRecipe(text);
    // A first pass reads only size and depth, so drawing lines may stand before them; a later size
    // or depth line overrides an earlier one. Depth defaults to 24.
    for (const RecipeLine& l : lines) {
        if (l.words[0] == "size" && (l.words.size() != 3 || !ToInt(l.words[1], width) || !ToInt(l.words[2], height) ||
                                     width < 1 || height < 1 || width > 4096 || height > 4096)) {
            error = {file, l.number, "size needs a width and a height of 1 to 4096"};
            return false;
        }
        if (l.words[0] == "depth" &&
            (l.words.size() != 2 || !ToInt(l.words[1], depth) || (depth != 8 && depth != 24 && depth != 32))) {
            error = {file, l.number, "depth is 8, 24 or 32"};
            return false;
        }
    }
    // width stays 0 only when there is no size line, since a size line with a width below 1 has
    // already failed.
    if (width == 0) {
        error = {file, 1, "no size line"};
        return false;
    }
    // The canvas starts opaque black, and the drawing lines paint over each other in file order.
    PictureCanvas canvas(width, height, {0, 0, 0, 255});
    for (const RecipeLine& l : lines) {
        const auto& w = l.words;
        // Fails both on a missing word and on a word that is not a colour.
        const auto colourAt = [&](std::size_t i, PaintColour& c) { return i < w.size() && ParsePaintColour(w[i], c); };
        PaintColour a, b;
        int x = 0, y = 0, cw = 0, ch = 0, size = 0;
        bool ok = true;
        if (w[0] == "size" || w[0] == "depth") {
            continue;
        } else if (w[0] == "fill") {
            ok = w.size() == 2 && colourAt(1, a);
            if (ok)
                canvas.FillRect(0, 0, width, height, a);
        } else if (w[0] == "gradient") {
            ok = w.size() == 3 && colourAt(1, a) && colourAt(2, b);
            if (ok)
                canvas.VerticalGradient(0, 0, width, height, a, b);
        } else if (w[0] == "frame") {
            ok = w.size() == 3 && colourAt(1, a) && ToInt(w[2], size) && size > 0;
            if (ok)
                canvas.Frame(0, 0, width, height, size, a);
        } else if (w[0] == "rect") {
            ok = w.size() == 6 && ToInt(w[1], x) && ToInt(w[2], y) && ToInt(w[3], cw) && ToInt(w[4], ch) &&
                 colourAt(5, a);
            if (ok)
                canvas.FillRect(x, y, cw, ch, a);
        } else if (w[0] == "polygon") {
            std::vector<std::pair<int, int>> points;
            // The colour plus at least three coordinate pairs makes eight words or more; an even
            // count means no pair is left half given.
            ok = w.size() >= 8 && w.size() % 2 == 0 && colourAt(1, a);
            for (std::size_t i = 2; ok && i + 1 < w.size(); i += 2)
                ok = ToInt(w[i], x) && ToInt(w[i + 1], y) && (points.emplace_back(x, y), true);
            if (ok)
                FillPolygon(canvas, points, a);
        } else if (w[0] == "label") {
            // Word 1 is either "c" or an x. The size must be 1 to 256, and the text is everything
            // from word 5 on.
            ok = w.size() >= 6 && (w[1] == "c" || ToInt(w[1], x)) && ToInt(w[2], y) && ToInt(w[3], size) && size > 0 &&
                 size <= 256 && colourAt(4, a);
            if (ok) {
                // "{name}" stands for the picture's own file name, so that one recipe serves a numbered family.
                std::string utf8 = l.Rest(5);
                for (std::size_t at = utf8.find("{name}"); at != std::string::npos; at = utf8.find("{name}", at))
                    utf8.replace(at, 6, entry.name);
                const std::string sjis = platform::text::Utf8ToSjis(utf8);
                // Centring uses the Shift-JIS text's width at this size; a text wider than the
                // picture gives a negative x.
                if (w[1] == "c")
                    x = (width - PictureCanvas::TextWidth(sjis, size)) / 2;
                (void)canvas.DrawText(x, y, sjis, size, a, depth == 8);
            }
        } else {
            error = {file, l.number, "unknown line '" + w[0] + "'"};
            return false;
        }
        if (!ok) {
            error = {file, l.number, "cannot read the '" + w[0] + "' line"};
            return false;
        }
    }
    std::string reason;
    if (!FinishDgf(canvas, depth, out, reason)) {
        error = {file, 1, reason};
        return false;
    }
    return true;
}

namespace {

// Pictures of one group share their colours: the number comes from the letters before the digits.
int GroupNumberOf(const std::string& fileName) {
    // Everything before the first digit of the lowered stem is hashed. For example, "ev012a.dgf"
    // and "ev003.dgf" both give "ev", that is 101 * 31 + 118 = 3249, and so share colours. A name
    // starting with a digit gives 0.
    std::string stem = SampleManifest::Lowered(fileName.substr(0, fileName.find('.')));
    std::string group = stem.substr(0, stem.find_first_of("0123456789"));
    int groupNumber = 0;
    for (unsigned char c : group)
        groupNumber = groupNumber * 31 + c;
    return groupNumber;
}

// The lowered name up to its first dot, as it is drawn on the pictures.
std::string StemOf(const std::string& fileName) {
    return SampleManifest::Lowered(fileName.substr(0, fileName.find('.')));
}

} // namespace

bool SampleRecipes::EventPicture(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    int index = 0;
    int width = 640, height = 480;
    if (!ToInt(entry.args[0], index) || index < 0) {
        error = {mManifest.FileName(), entry.line, "eventcg needs the picture's index"};
        return false;
    }
    // Kinds allows one to three arguments; only one (the index) or three (the index and a size)
    // pass here.
    if (entry.args.size() != 1 &&
        (entry.args.size() != 3 || !ToInt(entry.args[1], width) || !ToInt(entry.args[2], height) || width < 640 ||
         height < 480 || width > 4096 || height > 4096)) {
        error = {mManifest.FileName(), entry.line, "eventcg takes a size of at least 640 480 and at most 4096"};
        return false;
    }
    const std::string stem = StemOf(entry.name);
    const int groupNumber = GroupNumberOf(entry.name);
    // The fill uses the group's hue at 150, and the frames use the opposite hue at 230.
    PictureCanvas canvas(width, height, Hue(groupNumber, 150));
    // Cells are 160 pixels square and labelled with their top-left pixel, so the cell at (320,
    // 160) reads "320,160". Cells at the right or bottom edge are cut off when the size is not a
    // multiple of 160.
    if (width != 640 || height != 480) {
        // A picture larger than the screen: a numbered grid shows which part of it is in view.
        for (int y = 0; y < height; y += 160)
            for (int x = 0; x < width; x += 160) {
                canvas.Frame(x, y, 160, 160, 1, Hue(groupNumber + 6, 230));
                char cell[32];
                std::snprintf(cell, sizeof cell, "%d,%d", x, y);
                (void)canvas.DrawText(x + 6, y + 6, cell, 16, kWhite);
            }
    }
    canvas.Frame(0, 0, width, height, 12, Hue(groupNumber + 6, 230));
    canvas.Frame(24, 24, width - 48, height - 48, 2, kWhite);
    (void)canvas.DrawTextCentred(0, height / 2 - 90, width, 96, stem, 96, kWhite);
    char number[32];
    // The index is printed with at least three digits, so index 7 reads "No. 007".
    std::snprintf(number, sizeof number, "No. %03d", index);
    (void)canvas.DrawTextCentred(0, height / 2 + 50, width, 48, number, 48, kWhite);
    std::string reason;
    if (!FinishDgf(canvas, 24, out, reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

// One album page sheet: 512 x 512, the thumbnails of up to 18 pictures, five a row from (2, 2) every 98 x
// 74 pixels, each 96 x 72 in its picture's colours with its number.
bool SampleRecipes::AlbumSheet(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    int page = 0;
    if (!ToInt(entry.args[0], page) || page < 1 || page > 19) {
        error = {mManifest.FileName(), entry.line, "albumsheet needs a page number of 1 to 19"};
        return false;
    }
    PictureCanvas canvas(512, 512, kBlack);
    // Pages 1 to 18 hold 18 pictures and page 19 holds 16, so the sheets cover table pictures 0 to
    // 339.
    const int count = page == 19 ? 16 : 18;
    // Slot i of page p shows picture 18(p - 1) + i. For example, page 2, slot 7 is picture 25 in
    // column 2 and row 1, drawn at (198, 76).
    for (int i = 0; i < count; ++i) {
        const int n = 18 * (page - 1) + i;
        const std::string name(EventCgTable::GetName(n));
        const int group = GroupNumberOf(name);
        const int x = 2 + 98 * (i % 5);
        const int y = 2 + 74 * (i / 5);
        canvas.FillRect(x, y, 96, 72, Hue(group, 150));
        canvas.Frame(x, y, 96, 72, 3, Hue(group + 6, 230));
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        (void)canvas.DrawTextCentred(x, y + 10, 96, 28, number, 24, kWhite);
        (void)canvas.DrawTextCentred(x, y + 42, 96, 18, StemOf(name), 14, kWhite);
    }
    std::string reason;
    if (!FinishDgf(canvas, 24, out, reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

namespace {

// A 640 x 480 picture in its group's colour with the name and a caption line, so pictures of one group
// look alike.
bool LabelledPicture(const std::string& name, const std::string& caption, std::vector<unsigned char>& out,
                     std::string& reason) {
    // Uses the same group colours and frames as EventPicture, so a backdrop matches the event
    // pictures of its group.
    const int groupNumber = GroupNumberOf(name);
    PictureCanvas canvas(640, 480, Hue(groupNumber, 150));
    canvas.Frame(0, 0, 640, 480, 12, Hue(groupNumber + 6, 230));
    canvas.Frame(24, 24, 592, 432, 2, kWhite);
    (void)canvas.DrawTextCentred(0, 150, 640, 96, StemOf(name), 96, kWhite);
    (void)canvas.DrawTextCentred(0, 290, 640, 48, platform::text::Utf8ToSjis(caption), 48, kWhite);
    return FinishDgf(canvas, 24, out, reason);
}

} // namespace

bool SampleRecipes::Backdrop(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    // The caption rejoins the manifest arguments with single spaces, since the manifest split them
    // on whitespace.
    std::string caption;
    for (const std::string& word : entry.args)
        caption += (caption.empty() ? "" : " ") + word;
    std::string reason;
    if (!LabelledPicture(entry.name, caption, out, reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

bool SampleRecipes::Icon(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string caption;
    for (const std::string& word : entry.args)
        caption += (caption.empty() ? "" : " ") + word;
    std::string stem = SampleManifest::Lowered(entry.name.substr(0, entry.name.find('.')));
    std::uint32_t serial = 0; // unsigned: long names wrap around
    for (unsigned char c : stem)
        serial = serial * 31u + c;
    // A disc of the icon's own colour with a white ring and its caption, transparent around it.
    constexpr int kSize = 80;
    PictureCanvas canvas(kSize, kSize, {0, 0, 0, 0});
    // The remainder fits an int and is never negative. Because 3600 is a multiple of 12, the hue
    // step depends only on serial % 12.
    const PaintColour fill = Hue(static_cast<int>(serial % 3600u), 170);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distances are in half-pixels from the middle: dx runs from -79 to 79. The disc holds
            // pixel centres within 39 pixels of the middle, and the white ring holds those from 36
            // to 39 pixels out. Corners stay transparent.
            const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize;
            const int d2 = dx * dx + dy * dy;
            if (d2 <= (kSize - 2) * (kSize - 2))
                canvas.FillRect(x, y, 1, 1, d2 >= (kSize - 8) * (kSize - 8) ? kWhite : fill);
        }
    }
    (void)canvas.DrawTextCentred(0, 0, kSize, kSize, platform::text::Utf8ToSjis(caption), 20, kWhite);
    std::string reason;
    if (!FinishDgf(canvas, 32, out, reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

bool SampleRecipes::FrameList(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    std::vector<FafRecord> records;
    std::string reason;
    if (!SprWriter::ParseFafText(text, records, reason)) {
        int line = 1;
        if (reason.starts_with("line "))
            line = std::atoi(reason.c_str() + 5);
        error = {entry.args[0], line, reason};
        return false;
    }
    std::vector<std::string> pictures;
    // Records named "goto" name no picture and are left out of the manifest check.
    for (const FafRecord& r : records)
        if (r.name != "goto")
            pictures.push_back(r.name);
    if (!CheckPictures(entry, pictures, error))
        return false;
    const auto bytes = SprWriter::BuildFaf(records);
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool SampleRecipes::Sheet(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    SprSheet sheet;
    std::string reason;
    // Both the parse and the sheet check report through the same reason, and both keep the
    // parser's line number.
    if (!SprWriter::ParseSprText(text, sheet, reason) || !SprWriter::CheckSpr(sheet, reason)) {
        // The parser says "line N: reason"; keep its number with the recipe file.
        int line = 1;
        if (reason.starts_with("line "))
            line = std::atoi(reason.c_str() + 5);
        error = {entry.args[0], line, reason};
        return false;
    }
    if (!CheckPictures(entry, sheet.pictures, error))
        return false;
    const auto bytes = SprWriter::BuildSpr(sheet);
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// picture NAME / cells N W H / columns C / origin X Y / depth D / label PREFIX / textsize S / colour #c /
// anim DURATION CELL... (without anim lines: animation n shows cell n)
bool SampleRecipes::Grid(const SampleEntry& entry, bool picture, std::vector<unsigned char>& out,
                         SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    const std::string& file = entry.args[0];
    std::string pictureName, prefix;
    // Defaults are 16 columns, origin (0, 0) and depth 32. A textSize of 0 means the size is taken
    // from the cell.
    int count = 0, cellW = 0, cellH = 0, columns = 16, originX = 0, originY = 0, depth = 32, textSize = 0;
    bool fixedColour = false;
    PaintColour colour;
    std::vector<std::vector<SprFrame>> anims;
    for (const RecipeLine& l : SplitRecipe(text)) {
        const auto& w = l.words;
        bool ok = true;
        if (w[0] == "picture") {
            ok = w.size() == 2;
            if (ok)
                pictureName = w[1];
        } else if (w[0] == "cells") {
            ok = w.size() == 4 && ToInt(w[1], count) && ToInt(w[2], cellW) && ToInt(w[3], cellH) && count > 0 &&
                 count <= 4096 && cellW > 0 && cellH > 0 && cellW <= 1024 && cellH <= 1024;
        } else if (w[0] == "columns") {
            ok = w.size() == 2 && ToInt(w[1], columns) && columns > 0;
        } else if (w[0] == "origin") {
            ok = w.size() == 3 && ToInt(w[1], originX) && ToInt(w[2], originY);
        } else if (w[0] == "depth") {
            ok = w.size() == 2 && ToInt(w[1], depth) && (depth == 8 || depth == 24 || depth == 32);
        } else if (w[0] == "label") {
            // The label keeps the rest of the line with its inner spaces; a bare "label" line
            // gives an empty prefix.
            prefix = l.Rest(1);
        } else if (w[0] == "textsize") {
            ok = w.size() == 2 && ToInt(w[1], textSize) && textSize >= 6 && textSize <= 48;
        } else if (w[0] == "colour") {
            ok = w.size() == 2 && ParsePaintColour(w[1], colour);
            fixedColour = true;
        } else if (w[0] == "anim") {
            int duration = 0;
            // An anim line needs a duration and at least one cell; every cell of the line shares
            // that duration.
            ok = w.size() >= 3 && ToInt(w[1], duration) && duration >= 0;
            std::vector<SprFrame> frames;
            for (std::size_t i = 2; ok && i < w.size(); ++i) {
                int cell = 0;
                ok = ToInt(w[i], cell) && cell >= 0;
                frames.push_back({cell, duration});
            }
            // An animation of more than one frame ends with a {-1, 0} record; a single frame
            // stands alone.
            if (ok && frames.size() > 1)
                frames.push_back({-1, 0});
            anims.push_back(std::move(frames));
        } else {
            error = {file, l.number, "unknown line '" + w[0] + "'"};
            return false;
        }
        if (!ok) {
            error = {file, l.number, "cannot read the '" + w[0] + "' line"};
            return false;
        }
    }
    if (count == 0 || pictureName.empty()) {
        error = {file, 1, "a grid needs its picture and cells lines"};
        return false;
    }
    // columns is clipped to count, so a short grid is no wider than its cells. rows rounds up: 40
    // cells in 16 columns make 3 rows, the last holding 8.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    if (picture) {
        // A gridpicture entry must be the very picture its recipe names, so the sheet and its
        // picture are built from one layout.
        if (SampleManifest::Lowered(pictureName) != SampleManifest::Lowered(entry.name)) {
            error = {file, 1, "the grid's picture is '" + pictureName + "', not '" + entry.name + "'"};
            return false;
        }
        PictureCanvas canvas(columns * cellW, rows * cellH, {0, 0, 0, 0});
        // The text size is the smaller of a third of the cell height and twice the width over the
        // label length plus three (at least 4), clamped to 6 to 48. A 32 x 64 cell with prefix
        // "ab" gives min(21, 64 / 5) = 12.
        const int size =
            textSize > 0 ? textSize
                         : std::clamp(std::min(cellH / 3, cellW * 2 / std::max<int>(4, int(prefix.size()) + 3)), 6, 48);
        for (int n = 0; n < count; ++n) {
            const int x = (n % columns) * cellW, y = (n / columns) * cellH;
            canvas.FillRect(x, y, cellW, cellH, fixedColour ? colour : Hue(n, 170));
            canvas.Frame(x, y, cellW, cellH, 1, kWhite);
            (void)canvas.DrawTextCentred(x, y, cellW, cellH, platform::text::Utf8ToSjis(prefix) + std::to_string(n),
                                         size, kWhite, depth == 8);
        }
        std::string reason;
        if (!FinishDgf(canvas, depth, out, reason)) {
            error = {file, 1, reason};
            return false;
        }
        return true;
    }
    SprSheet sheet;
    sheet.pictures = {pictureName};
    for (int n = 0; n < count; ++n) {
        const int x = (n % columns) * cellW, y = (n / columns) * cellH;
        // Every cell is on picture 0 with the same origin, and its rectangle is taken in the
        // grid's row-major order.
        sheet.cells.push_back({0, originX, originY, x, y, x + cellW, y + cellH, 0, 0, 0, 0, 0});
    }
    // Without anim lines, animation n is the single frame of cell n with duration 0.
    if (anims.empty())
        for (int n = 0; n < count; ++n)
            anims.push_back({{n, 0}});
    sheet.animations = std::move(anims);
    std::string reason;
    // Anim lines are checked here only for cells >= 0; the finished sheet as a whole goes through
    // CheckSpr.
    if (!SprWriter::CheckSpr(sheet, reason)) {
        error = {file, 1, reason};
        return false;
    }
    if (!CheckPictures(entry, sheet.pictures, error))
        return false;
    const auto bytes = SprWriter::BuildSpr(sheet);
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// A character sheet "csNNNx.spr" on "csNNNx.dgf": 128 rows (motion m: row 2m front, 2m + 1 back), each a
// two-frame walk of a figure coloured from its number, with the number and the row written on it. The cells
// fit the figure (22 x 62 pixels) with a pixel or two to spare: late in a game some twenty companions walk
// on screen at once, each with a sheet of its own, and a sheet is texture memory for as long as it shows.
bool SampleRecipes::Chara(const SampleEntry& entry, bool picture, std::vector<unsigned char>& out,
                          SampleError& error) const {
    const std::string& id = entry.args[0];
    int number = 0;
    // The first three characters must read as a number and the fourth is taken as the letter;
    // "061a" gives 61 with 'a', while "06xa" fails.
    if (id.size() < 4 || !ToInt(id.substr(0, 3), number) || number < 0) {
        error = {mManifest.FileName(), entry.line, "chara needs a number and a letter like 061a"};
        return false;
    }
    // Cells are 32 x 64, sixteen to a row. The origin (16, 63) is the cell's horizontal middle on
    // its bottom row.
    constexpr int kCellW = 32, kCellH = 64, kColumns = 16, kOriginX = 16, kOriginY = 63;
    constexpr int kCells = kCharaRows * 2;
    // For id "061a", the sheet names "cs061a.dgf", which must itself be an entry of the manifest.
    const std::string pictureName = "cs" + id + ".dgf";
    if (!picture) {
        SprSheet sheet;
        sheet.pictures = {pictureName};
        for (int n = 0; n < kCells; ++n) {
            const int x = (n % kColumns) * kCellW, y = (n / kColumns) * kCellH;
            sheet.cells.push_back({0, kOriginX, kOriginY, x, y, x + kCellW, y + kCellH, 0, 0, 0, 0, 0});
        }
        for (int row = 0; row < kCharaRows; ++row)
            sheet.animations.push_back({{row * 2, 14}, {row * 2 + 1, 14}, {-1, 0}});
        if (!CheckPictures(entry, sheet.pictures, error))
            return false;
        const auto bytes = SprWriter::BuildSpr(sheet);
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    // The letter's byte is added to the number, so 061a and 061b are neighbouring numbers, which
    // Hue puts five steps apart.
    const PaintColour body = Hue(number + static_cast<unsigned char>(id[3]), 190);
    const PaintColour dark{static_cast<std::uint8_t>(body.r / 2), static_cast<std::uint8_t>(body.g / 2),
                           static_cast<std::uint8_t>(body.b / 2), 255};
    const PaintColour skin{240, 200, 170, 255};
    const PaintColour hair{60, 40, 30, 255};
    PictureCanvas canvas(kColumns * kCellW, kCells / kColumns * kCellH, {0, 0, 0, 0});
    for (int n = 0; n < kCells; ++n) {
        const int x = (n % kColumns) * kCellW, y = (n / kColumns) * kCellH;
        // Cell n is frame n % 2 of row n / 2, and odd rows are back views. For example, cell 5 is
        // row 2, frame 1, and is labelled "1F".
        const int row = n / 2, frame = n % 2;
        const bool back = (row % 2) == 1;
        // Legs apart on one frame, together on the other.
        const int stride = frame == 0 ? 4 : 1;
        // Placed from the origin: the feet end on its row, the body 11 pixels left of it.
        const int left = x + kOriginX, top = y + kOriginY;
        // Each leg is 5 wide and sits stride pixels either side of the origin column. Frame 0
        // spans left - 9 to left + 8 and frame 1 spans left - 6 to left + 5.
        canvas.FillRect(left - 5 - stride, top - 14, 5, 14, dark);
        canvas.FillRect(left + stride, top - 14, 5, 14, dark);
        canvas.FillRect(left - 11, top - 44, 22, 32, body);
        canvas.Frame(left - 11, top - 44, 22, 32, 1, dark);
        // Back rows paint the head in hair colour where front rows show skin.
        canvas.FillRect(left - 8, top - 62, 16, 17, back ? hair : skin);
        canvas.Frame(left - 8, top - 62, 16, 17, 1, dark);
        (void)canvas.DrawTextCentred(x, top - 44, kCellW, 12, id, 10, kBlack, true);
        (void)canvas.DrawTextCentred(x, top - 30, kCellW, 12, std::to_string(row / 2) + (back ? "B" : "F"), 10, kWhite,
                                     true);
    }
    std::string reason;
    if (!FinishDgf(canvas, 8, out, reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

// size W H / sheets TILES OBJECTS / floor TILE / border / block X0 Y0 X1 Y1 / area CODE X0 Y0 X1 Y1 /
// exit X Y / start X Y / object X Y N. Rectangles include both corners; later lines paint over earlier ones.
bool SampleRecipes::Map(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    const std::string& file = entry.args[0];
    // The fixed tile numbers that border, block and exit lines set; a floor line may set any tile
    // number.
    constexpr int kWallTile = 1, kBlockTile = 2, kExitTile = 3;
    MapImage map;
    bool sized = false, started = false;
    for (const RecipeLine& l : SplitRecipe(text)) {
        const auto& w = l.words;
        // v holds up to five numbers; ints(n) requires exactly n numbers after the keyword.
        int v[5] = {};
        const auto ints = [&](std::size_t n) {
            if (w.size() != n + 1)
                return false;
            for (std::size_t i = 0; i < n; ++i)
                if (!ToInt(w[i + 1], v[i]))
                    return false;
            return true;
        };
        // Both tests use the current map size, which is why every line but size needs the size
        // line before it.
        const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < map.width && y < map.height; };
        const auto rect = [&](int x0, int y0, int x1, int y1) {
            return x0 <= x1 && y0 <= y1 && inside(x0, y0) && inside(x1, y1);
        };
        bool ok = true;
        if (w[0] == "size") {
            // A second size line fails because sized is already set.
            ok = !sized && ints(2) && v[0] > 0 && v[1] > 0 && v[0] <= 1024 && v[1] <= 1024;
            if (ok) {
                const MapImage open = MapImage::Open(v[0], v[1]);
                map.cells = open.cells;
                map.width = open.width;
                map.height = open.height;
                sized = true;
            }
        } else if (!sized) {
            error = {file, l.number, "the size line comes first"};
            return false;
        } else if (w[0] == "sheets") {
            ok = w.size() == 3 && w[1].size() <= 15 && w[2].size() <= 15;
            if (ok) {
                map.tileSprite = w[1];
                map.objectSprite = w[2];
            }
        } else if (w[0] == "floor") {
            ok = ints(1) && v[0] >= 0;
            // If the number fails, the cells keep their tiles and the error follows below.
            for (auto& cell : map.cells)
                cell.tile = ok ? v[0] : cell.tile;
        } else if (w[0] == "border") {
            ok = w.size() == 1;
            for (int y = 0; ok && y < map.height; ++y)
                for (int x = 0; x < map.width; ++x)
                    if (x == 0 || y == 0 || x == map.width - 1 || y == map.height - 1) {
                        // Bit 1 set here, as by block lines, is cleared by an exit line. An exit
                        // may therefore stand in a wall painted earlier, and a later block line
                        // over it sets the bit again.
                        map.At(x, y).flags |= 1u;
                        map.At(x, y).tile = kWallTile;
                    }
        } else if (w[0] == "block") {
            ok = ints(4) && rect(v[0], v[1], v[2], v[3]);
            for (int y = v[1]; ok && y <= v[3]; ++y)
                for (int x = v[0]; x <= v[2]; ++x) {
                    map.At(x, y).flags |= 1u;
                    map.At(x, y).tile = kBlockTile;
                }
        } else if (w[0] == "area") {
            ok = ints(5) && v[0] >= 0 && rect(v[1], v[2], v[3], v[4]);
            for (int y = v[2]; ok && y <= v[4]; ++y)
                for (int x = v[1]; x <= v[3]; ++x)
                    map.At(x, y).area = v[0];
        } else if (w[0] == "exit") {
            ok = ints(2) && inside(v[0], v[1]);
            if (ok) {
                auto& cell = map.At(v[0], v[1]);
                cell.exit = 1;
                cell.flags &= ~1u;
                cell.tile = kExitTile;
                map.exits.push_back({v[0], v[1]});
            }
        } else if (w[0] == "start") {
            ok = ints(2) && inside(v[0], v[1]);
            map.startX = v[0];
            map.startY = v[1];
            started = ok;
        } else if (w[0] == "object") {
            ok = ints(3) && inside(v[0], v[1]) && v[2] >= 0;
            if (ok)
                map.At(v[0], v[1]).object = v[2];
        } else {
            error = {file, l.number, "unknown line '" + w[0] + "'"};
            return false;
        }
        if (!ok) {
            error = {file, l.number, "cannot read the '" + w[0] + "' line"};
            return false;
        }
    }
    // tileSprite is empty only when no sheets line was read.
    if (!sized || !started || map.tileSprite.empty()) {
        error = {file, 1, "a map needs its size, sheets and start lines"};
        return false;
    }
    // Checked after all lines, so a block or border painted over the start cell at any point is
    // caught.
    if (map.At(map.startX, map.startY).IsBlocked()) {
        error = {file, 1, "the start cell is blocked"};
        return false;
    }
    // Both sheet names must be manifest entries, compared lowered.
    for (const std::string& sheet : {map.tileSprite, map.objectSprite})
        if (mManifest.Find(sheet) == nullptr) {
            error = {mManifest.FileName(), entry.line, "the map's sheet '" + sheet + "' is not made"};
            return false;
        }
    out = map.ToBytes();
    return true;
}

bool SampleRecipes::Text(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    // The recipe's bytes are copied as they stand.
    out.assign(text.begin(), text.end());
    return true;
}

bool SampleRecipes::MapText(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    MapImage map;
    std::string message;
    if (!map.FromText(text, message)) {
        // FromText reports only a message, so the line is given as 0.
        error = {entry.args[0], 0, message};
        return false;
    }
    out = map.ToBytes();
    return true;
}

// Segments played one after the other: tone:HZ:SECONDS[:AMP[:sine|square|triangle]], chirp:FROM:TO:SECONDS[:AMP],
// noise:SECONDS[:AMP], rest:SECONDS.
bool SampleRecipes::Wave(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::vector<std::int16_t> samples;
    // The seed comes from the file name, and each noise segment takes the next seed. Two noise
    // segments of one file differ, and a rebuild repeats them.
    std::uint32_t seed = NameSerial(entry.name);
    for (const std::string& segment : entry.args) {
        std::vector<std::string> parts;
        std::istringstream in(segment);
        for (std::string part; std::getline(in, part, ':');)
            parts.push_back(part);
        std::vector<double> v;
        bool ok = !parts.empty();
        // A tone with five parts keeps its last part as the shape, not a number. For example,
        // "tone:440:0.5:0.3:square" gives v = {440, 0.5, 0.3} with shape "square".
        std::size_t numbers = parts.size() - 1;
        std::string shape;
        if (ok && parts[0] == "tone" && parts.size() == 5) {
            shape = parts[4];
            --numbers;
        }
        for (std::size_t i = 1; ok && i <= numbers; ++i) {
            double d = 0;
            // Every number must lie within 0 to 100000; each kind below also limits its length to
            // 30 seconds.
            ok = ToDouble(parts[i], d) && d >= 0 && d <= 100000;
            v.push_back(d);
        }
        // The amplitude is capped at 1.0 and is 0.5 when left out.
        const auto amp = [&](std::size_t i) { return i < v.size() ? std::min(v[i], 1.0) : 0.5; };
        if (!ok) {
        } else if (parts[0] == "tone" && (v.size() == 2 || v.size() == 3) && v[1] <= 30) {
            SoundSynth::Wave wave = SoundSynth::Wave::Sine;
            if (shape == "square")
                wave = SoundSynth::Wave::Square;
            else if (shape == "triangle")
                wave = SoundSynth::Wave::Triangle;
            else
                ok = shape.empty() || shape == "sine";
            SoundSynth::AppendTone(samples, kSoundRate, v[0], v[1], amp(2), wave);
        } else if (parts[0] == "chirp" && (v.size() == 3 || v.size() == 4) && v[2] <= 30) {
            SoundSynth::AppendChirp(samples, kSoundRate, v[0], v[1], v[2], amp(3));
        } else if (parts[0] == "noise" && (v.size() == 1 || v.size() == 2) && v[0] <= 30) {
            SoundSynth::AppendNoise(samples, kSoundRate, v[0], amp(1), seed++);
        } else if (parts[0] == "rest" && v.size() == 1 && v[0] <= 30) {
            SoundSynth::AppendSilence(samples, kSoundRate, v[0]);
        } else {
            ok = false;
        }
        if (!ok) {
            error = {mManifest.FileName(), entry.line, "cannot read the sound segment '" + segment + "'"};
            return false;
        }
    }
    const auto bytes = BuildPcmWave(1, kSoundRate, 16, Pcm16Bytes(samples));
    out.assign(bytes.begin(), bytes.end());
    return true;
}

bool SampleRecipes::Music(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    int track = 0;
    if (!ToInt(entry.args[0], track) || track < 0) {
        error = {mManifest.FileName(), entry.line, "music needs its track number"};
        return false;
    }
    // Each track is a loop of kMusicSeconds synthesised from its number. The stream serial comes
    // from the file name, so it is the same on every build.
    const auto samples = SoundSynth::MusicLoop(track, kSoundRate, kMusicSeconds);
    std::string reason;
    if (!EncodeOggVorbis(samples, 2, kSoundRate, kMusicQuality, static_cast<int>(NameSerial(entry.name)), out,
                         reason)) {
        error = {mManifest.FileName(), entry.line, reason};
        return false;
    }
    return true;
}

// Script source as tovscrc compiles it; its errors name the source file and line.
bool SampleRecipes::Script(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    std::string text;
    if (!ReadSource(entry, text, error))
        return false;
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    // The first diagnostic that is not a warning is reported. If Compile fails with only warnings,
    // the maker goes on to ScrWriter::Build with the stream as it stands.
    if (!ScriptCompiler::Compile(text, entry.args[0], stream, diagnostics)) {
        for (const ScriptDiagnostic& d : diagnostics) {
            if (!d.warning) {
                error = {d.file, d.line, d.message};
                return false;
            }
        }
    }
    std::string reason;
    if (!ScrWriter::Build(stream, out, reason)) {
        error = {entry.args[0], 0, reason};
        return false;
    }
    return true;
}

// The script of a number no scene has been written for: one message naming it, then the end.
bool SampleRecipes::Placeholder(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const {
    // For argument "12", the script is one Message line whose last text is "event 12", then End.
    // It is compiled under the entry's own name.
    const std::string source = "Message 0 0 0 \"\" \"\" \"event " + entry.args[0] + "\"\nEnd\n";
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    std::string reason;
    if (!ScriptCompiler::Compile(source, entry.name, stream, diagnostics) || !ScrWriter::Build(stream, out, reason)) {
        error = {mManifest.FileName(), entry.line, "placeholder script for " + entry.args[0] + " does not compile"};
        return false;
    }
    return true;
}
