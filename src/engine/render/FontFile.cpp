/*
 * Checks font bytes by walking what stb_truetype would read from them, and gives an empty string
 * when nothing is wrong or a short reason when something is. readFontFile loads a file under a
 * size limit and hands its bytes to fontProblem, which runs one FontCheck. The stages must keep
 * their order: table directory, headers, character map, then the glyphs behind the codes. Each
 * stage proves ranges that later ones rely on, which is why many optionals are dereferenced
 * without a test.
 */
#include "engine/render/FontFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace Baizora::render {
namespace {

// Every code in this range is looked up, but one the font lacks is no error: it maps to glyph 0.
constexpr std::uint32_t kFirstCode = 32, kLastCode = 255;
constexpr int kMaxComponentDepth = 8;  // composite glyphs nest one or two deep in real fonts
// stb_truetype keeps points as 16-bit numbers; a part placed beyond this would not fit (with room
// for its arithmetic in single precision).
constexpr double kLargestPoint = 32000.0;

// Big-endian reads that fail outside the data instead of reading past it.
class Bytes {
public:
    explicit Bytes(const std::vector<unsigned char>& data) : m_data(data) {}
    std::size_t size() const { return m_data.size(); }
    // Written with a subtraction because at + count could wrap. With 10 bytes, at = 8 and count =
    // 3 gives 3 <= 2, so it fails; the first test keeps size() - at from wrapping in turn.
    bool has(std::size_t at, std::size_t count) const { return at <= size() && count <= size() - at; }
    std::optional<std::uint32_t> u8(std::size_t at) const {
        if (!has(at, 1)) return std::nullopt;
        return m_data[at];
    }
    std::optional<std::uint32_t> u16(std::size_t at) const {
        if (!has(at, 2)) return std::nullopt;
        return (std::uint32_t{m_data[at]} << 8) | m_data[at + 1];
    }
    std::optional<std::int32_t> s16(std::size_t at) const {
        auto v = u16(at);
        if (!v) return std::nullopt;
        // Going through 16 bits brings the sign back: 0xFFFE becomes -2, not 65534.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(*v));
    }
    std::optional<std::uint32_t> u32(std::size_t at) const {
        if (!has(at, 4)) return std::nullopt;
        return (std::uint32_t{m_data[at]} << 24) | (std::uint32_t{m_data[at + 1]} << 16) |
               (std::uint32_t{m_data[at + 2]} << 8) | m_data[at + 3];
    }

private:
    // Only a reference, so the vector must outlive this object and stay unchanged while it is
    // read.
    const std::vector<unsigned char>& m_data;
};

// A byte range counted from the start of the file. It describes whole tables and also single glyph
// outlines inside 'glyf'.
struct Table {
    std::size_t offset = 0, length = 0;
};

class FontCheck {
public:
    explicit FontCheck(const std::vector<unsigned char>& data) : m_bytes(data) {}

    std::string run() {
        // The 12-byte header must be there before the tag at 0 and the table count at 4 can be
        // dereferenced.
        if (m_bytes.size() < 12)
            return "too short for a TrueType font (" + std::to_string(m_bytes.size()) + " bytes)";
        const std::uint32_t tag = *m_bytes.u32(0);
        if (tag != 0x00010000u && tag != 0x74727565u)  // TrueType outlines ("true" on old Macs)
            return "not a TrueType font (no TrueType header)";
        if (auto problem = readTables(); !problem.empty()) return problem;
        if (auto problem = readHeaders(); !problem.empty()) return problem;
        if (auto problem = readCharacterMap(); !problem.empty()) return problem;
        // A set, because many codes may share a glyph and each needs checking once.
        std::set<std::uint32_t> glyphs{0};  // the missing-character glyph is drawn too
        for (std::uint32_t code = kFirstCode; code <= kLastCode; ++code) {
            auto glyph = glyphOf(code);
            if (!glyph)
                return "damaged: the character map's entry for code " + std::to_string(code) +
                       " lies beyond its table";
            // A larger number would index past the end of 'loca', whose length was checked for
            // m_glyphCount glyphs only.
            if (*glyph >= m_glyphCount)
                return "damaged: code " + std::to_string(code) + " maps to glyph " + std::to_string(*glyph) +
                       " of " + std::to_string(m_glyphCount);
            glyphs.insert(*glyph);
        }
        for (std::uint32_t glyph : glyphs) {
            Box box;
            if (auto problem = checkGlyph(glyph, 0, box); !problem.empty()) return problem;
        }
        return {};
    }

private:
    std::string readTables() {
        const std::uint32_t count = *m_bytes.u16(4);
        // Proves the whole directory at once, so the entry reads in the loop need no tests. Three
        // tables need 12 + 3 * 16 = 60 bytes.
        if (!m_bytes.has(12, std::size_t{count} * 16))
            return "truncated: the table directory ends beyond the file";
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = 12 + std::size_t{i} * 16;
            const std::uint32_t tag = *m_bytes.u32(entry);
            const Table t{*m_bytes.u32(entry + 8), *m_bytes.u32(entry + 12)};
            const std::string name{static_cast<char>(tag >> 24), static_cast<char>(tag >> 16),
                                   static_cast<char>(tag >> 8), static_cast<char>(tag)};
            // Applies to every table listed, including those not used here, so one bad entry
            // refuses the font.
            if (!m_bytes.has(t.offset, t.length))
                return "truncated: the table '" + name + "' ends beyond the file";
            // The slot is filled only while empty, so the first of two tables with the same name
            // counts, as in stb_truetype's own search.
            for (auto& [wanted, slot] :
                 {std::pair{"cmap", &m_cmap}, std::pair{"head", &m_head}, std::pair{"hhea", &m_hhea},
                  std::pair{"hmtx", &m_hmtx}, std::pair{"maxp", &m_maxp}, std::pair{"loca", &m_loca},
                  std::pair{"glyf", &m_glyf}})
                if (name == wanted && !*slot) *slot = t;
        }
        // The least lengths cover the fixed fields read later: 'hhea' needs 36 because its last
        // field is two bytes at 34. 'glyf' may be empty, since a font can consist of blank glyphs.
        for (auto& [name, slot, least] :
             {std::tuple{"cmap", &m_cmap, 4}, std::tuple{"head", &m_head, 54},
              std::tuple{"hhea", &m_hhea, 36}, std::tuple{"hmtx", &m_hmtx, 4}, std::tuple{"maxp", &m_maxp, 6},
              std::tuple{"loca", &m_loca, 4}, std::tuple{"glyf", &m_glyf, 0}}) {
            if (!*slot) return std::string("no '") + name + "' table";
            if ((*slot)->length < static_cast<std::size_t>(least))
                return std::string("damaged: the '") + name + "' table is too short";
        }
        return {};
    }

    std::string readHeaders() {
        m_glyphCount = *m_bytes.u16(m_maxp->offset + 4);
        if (m_glyphCount == 0) return "damaged: no glyphs";
        const std::uint32_t unitsPerEm = *m_bytes.u16(m_head->offset + 18);
        m_longLoca = *m_bytes.u16(m_head->offset + 50);
        if (unitsPerEm < 16 || unitsPerEm > 16384)
            return "damaged: " + std::to_string(unitsPerEm) + " units an em";
        if (m_longLoca > 1) return "damaged: unknown glyph index format";
        const std::int32_t ascent = *m_bytes.s16(m_hhea->offset + 4),
                           descent = *m_bytes.s16(m_hhea->offset + 6);
        // Descent is normally negative, so 1900 and -500 give a height of 2400.
        m_height = ascent - descent;
        // The height must be at least an eighth of the em: with 2048 units, 256 passes and 255
        // does not. This also refuses zero and negative heights, which would make the size limit
        // in checkOutline meaningless.
        if (m_height * 8 < static_cast<std::int32_t>(unitsPerEm))
            return "damaged: a line height of " + std::to_string(m_height) + " units";
        const std::uint32_t metrics = *m_bytes.u16(m_hhea->offset + 34);
        // The upper limit keeps m_glyphCount - metrics below from wrapping.
        if (metrics == 0 || metrics > m_glyphCount) return "damaged: the horizontal metrics count";
        // The first glyphs have four bytes each, an advance and a bearing; the rest have a
        // two-byte bearing and share the last advance. For 100 glyphs with 60 metrics that is 240
        // + 80 = 320 bytes.
        if (m_hmtx->length < std::size_t{metrics} * 4 + std::size_t{m_glyphCount - metrics} * 2)
            return "truncated: the 'hmtx' table is too short for " + std::to_string(m_glyphCount) + " glyphs";
        // One entry more than there are glyphs, because a glyph ends where the next one starts:
        // 100 glyphs need 101 entries, 202 bytes in the short form.
        if (m_loca->length < (std::size_t{m_glyphCount} + 1) * (m_longLoca ? 4 : 2))
            return "truncated: the 'loca' table is too short for " + std::to_string(m_glyphCount) + " glyphs";
        return {};
    }

    // The subtable stb_truetype picks: the last Unicode one, Microsoft's or the Unicode platform's,
    // at an offset added as stb adds it, in 32 bits.
    std::string readCharacterMap() {
        const std::size_t cmap = m_cmap->offset;
        const std::uint32_t count = *m_bytes.u16(cmap + 2);
        if (!within(*m_cmap, cmap + 4, std::size_t{count} * 8)) return "damaged: the character map's records";
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t record = cmap + 4 + std::size_t{i} * 8;
            const std::uint32_t platform = *m_bytes.u16(record), encoding = *m_bytes.u16(record + 2);
            // Platform 3 is Microsoft's, where encoding 1 covers the basic plane and 10 all of
            // Unicode. The loop does not stop at a match, so a later record replaces an earlier
            // one.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                m_map =
                    static_cast<std::uint32_t>(static_cast<std::uint32_t>(cmap) + *m_bytes.u32(record + 4));
        }
        // Only the first four bytes of the subtable are proved here. The lookups test their
        // further reads themselves, since the length depends on the format.
        if (!m_map || !within(*m_cmap, *m_map, 4)) return "damaged: no Unicode character map";
        m_mapFormat = *m_bytes.u16(*m_map);
        // stb_truetype stops on format 2 and reads formats 8 and 10 as "no glyph".
        if (m_mapFormat == 2) return "unsupported character map (format 2)";
        return {};
    }

    bool within(const Table& t, std::size_t at, std::size_t count) const {
        // Each test guards the subtraction in the next. For a table at 100 of length 20, at = 112
        // leaves 8 bytes, so a count of 8 fits and 9 does not.
        return at >= t.offset && at - t.offset <= t.length && count <= t.length - (at - t.offset);
    }

    // The glyph of `code` as stb_truetype's stbtt_FindGlyphIndex finds it, each read checked.
    std::optional<std::uint32_t> glyphOf(std::uint32_t code) const {
        const std::size_t map = *m_map;
        switch (m_mapFormat) {
            case 0: {
                auto bytes = m_bytes.u16(map + 2);
                if (!bytes) return std::nullopt;
                // The stated length includes the 6-byte header, so a length of 262 covers codes 0
                // to 255.
                if (code + 6 >= *bytes) return 0u;
                return m_bytes.u8(map + 6 + code);
            }
            case 6: {
                auto first = m_bytes.u16(map + 6), count = m_bytes.u16(map + 8);
                if (!first || !count) return std::nullopt;
                // A dense array for one run of codes. With first = 32 and count = 10, codes 32 to
                // 41 are covered, and 35 reads the entry at map + 10 + 6.
                if (code < *first || code >= *first + *count) return 0u;
                return m_bytes.u16(map + 10 + (code - *first) * 2);
            }
            case 4:
                return segmentGlyph(code);
            case 12:
            case 13:
                return groupGlyph(code);
            default:
                return 0u;
        }
    }

    // Format 4 keeps parallel arrays with one entry a segment: end codes at map + 14, two bytes of
    // padding, start codes, deltas, then range offsets. The search finds the first segment whose
    // end is not below the code, using the step sizes stored in the font, so wrong ones can lead
    // it out of the file and each read is tested.
    std::optional<std::uint32_t> segmentGlyph(std::uint32_t code) const {
        const std::size_t map = *m_map;
        auto segX2 = m_bytes.u16(map + 6), rangeX2 = m_bytes.u16(map + 8), selector = m_bytes.u16(map + 10),
             shiftX2 = m_bytes.u16(map + 12);
        if (!segX2 || !rangeX2 || !selector || !shiftX2) return std::nullopt;
        const std::size_t segments = *segX2 >> 1, endCount = map + 14;
        std::uint32_t range = *rangeX2 >> 1, steps = *selector;
        std::size_t search = endCount;
        auto shifted = m_bytes.u16(search + (*shiftX2 >> 1) * 2);
        if (!shifted) return std::nullopt;
        if (code >= *shifted) search += (*shiftX2 >> 1) * 2;
        // From here search points one entry before the candidate, and the += 2 after the loop
        // undoes that. With ends 50, 90, 65535, a range of 2 and one step, code 65 passes 50 and
        // stops at the segment ending at 90.
        search -= 2;
        for (; steps > 0; --steps) {
            range >>= 1;
            auto end = m_bytes.u16(search + range * 2);
            if (!end) return std::nullopt;
            if (code > *end) search += range * 2;
        }
        search += 2;
        if (search < endCount) return std::nullopt;
        const std::size_t item = static_cast<std::uint16_t>((search - endCount) >> 1);  // as stb keeps it
        auto start = m_bytes.u16(map + 14 + segments * 2 + 2 + 2 * item),
             last = m_bytes.u16(endCount + 2 * item);
        if (!start || !last) return std::nullopt;
        // The search looks at ends only, so a code in the gap before a segment shows up here, as
        // less than its start.
        if (code < *start || code > *last) return 0u;
        const std::size_t rangeAt = map + 14 + segments * 6 + 2 + 2 * item;
        auto offset = m_bytes.u16(rangeAt);
        if (!offset) return std::nullopt;
        // No offset means the glyph is the code plus the delta, modulo 65536: code 65 with delta
        // -29 is glyph 36.
        if (*offset == 0) {
            auto delta = m_bytes.s16(map + 14 + segments * 4 + 2 + 2 * item);
            if (!delta) return std::nullopt;
            return static_cast<std::uint32_t>(
                static_cast<std::uint16_t>(code + static_cast<std::uint32_t>(*delta)));
        }
        // The offset counts from its own entry, not from the table's start. With offset 10 and
        // start 60, code 65 reads the glyph at rangeAt + 20.
        return m_bytes.u16(*offset + (code - *start) * 2 + rangeAt);
    }

    // stb_truetype's binary search over the groups, which it trusts to be in order.
    std::optional<std::uint32_t> groupGlyph(std::uint32_t code) const {
        const std::size_t map = *m_map;
        auto groups = m_bytes.u32(map + 12);
        // Proves the full array of 12-byte groups, so the search can dereference freely; mid stays
        // below the group count.
        if (!groups || !m_bytes.has(map + 16, std::size_t{*groups} * 12)) return std::nullopt;
        std::size_t low = 0, high = *groups;
        // Each round shrinks the range, so the search ends even when the groups are out of order.
        while (low < high) {
            const std::size_t mid = low + ((high - low) >> 1), at = map + 16 + mid * 12;
            const std::uint32_t first = *m_bytes.u32(at), last = *m_bytes.u32(at + 4);
            if (code < first) {
                high = mid;
            } else if (code > last) {
                low = mid + 1;
            } else {
                const std::uint32_t glyph = *m_bytes.u32(at + 8);
                // Format 12 numbers glyphs onward through a group, format 13 gives the whole group
                // one glyph. For codes 65 to 90 with glyph 36, code 67 gives 38 in the first and
                // 36 in the second.
                return m_mapFormat == 12 ? glyph + (code - first) : glyph;
            }
        }
        return 0u;
    }

    // Where the glyph's outline lies inside 'glyf'; an empty range for an empty glyph.
    std::optional<Table> outline(std::uint32_t glyph) const {
        const std::size_t step = m_longLoca ? 4 : 2, at = m_loca->offset + glyph * step;
        auto a = m_longLoca ? m_bytes.u32(at) : m_bytes.u16(at);
        auto b = m_longLoca ? m_bytes.u32(at + step) : m_bytes.u16(at + step);
        if (!a || !b) return std::nullopt;
        // The short form stores offsets halved, so an entry of 50 means byte 100.
        const std::size_t scale = m_longLoca ? 1 : 2, from = *a * scale, to = *b * scale;
        // Equal offsets are allowed and mean a blank glyph. As 'glyf' itself lies inside the file,
        // a range that passes does too.
        if (from > to || to > m_glyf->length) return std::nullopt;
        return Table{m_glyf->offset + from, to - from};
    }

    // Where a glyph's points lie, as stb_truetype computes them; empty for a glyph with none.
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Tells a glyph without points from one whose points all lie at the origin.
        bool empty = true;
        void add(double x, double y) {
            // The first point sets both corners. Growing from the initial zeros would wrongly
            // stretch the box to the origin.
            if (empty) {
                *this = {x, y, x, y, false};
                return;
            }
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    };

    std::string checkGlyph(std::uint32_t glyph, int depth, Box& box) {
        // A part shared by many glyphs is walked once, which keeps deeply shared composites from
        // multiplying the work. The stored box still reaches the caller, who needs it to place the
        // part.
        if (auto done = m_done.find(glyph); done != m_done.end()) {
            box = done->second;
            return {};
        }
        const std::string which = "damaged: glyph " + std::to_string(glyph);
        // m_open holds the chain of glyphs now being checked, so if glyph 5 uses 7 and 7 uses 5,
        // the second visit to 5 is refused instead of recursing forever.
        if (depth > kMaxComponentDepth || m_open.count(glyph))
            return which + ": its parts nest too deep, or in a loop";
        m_open.insert(glyph);
        std::string problem = checkOutline(glyph, depth, which, box);
        m_open.erase(glyph);
        // Failures need no record, because the first one ends the whole run.
        if (problem.empty()) m_done.emplace(glyph, box);
        return problem;
    }

    std::string checkOutline(std::uint32_t glyph, int depth, const std::string& which, Box& box) {
        auto where = outline(glyph);
        if (!where) return which + ": its outline lies outside the 'glyf' table";
        // A blank glyph such as a space; the box stays empty.
        if (where->length == 0) return {};
        if (where->length < 10) return which + ": its outline is cut short";
        const std::int32_t contours = *m_bytes.s16(where->offset);
        // This is the box the glyph states, not the one its points make. At a line height of 2400,
        // up to 9600 units each way passes.
        const std::int32_t xMin = *m_bytes.s16(where->offset + 2), yMin = *m_bytes.s16(where->offset + 4),
                           xMax = *m_bytes.s16(where->offset + 6), yMax = *m_bytes.s16(where->offset + 8);
        // A glyph far larger than a line would be baked into an atlas of gigabytes.
        if (xMin > xMax || yMin > yMax || xMax - xMin > 4 * m_height || yMax - yMin > 4 * m_height)
            return which + ": a box of " + std::to_string(xMax - xMin) + " by " +
                   std::to_string(yMax - yMin) + " units";
        if (contours > 0) return checkSimple(*where, static_cast<std::uint32_t>(contours), which, box);
        if (contours < 0) return checkComposite(*where, depth, which, box);
        return {};
    }

    // Contour ends, instructions, then the flags and the coordinates they say are there.
    std::string checkSimple(const Table& g, std::uint32_t contours, const std::string& which,
                            Box& box) const {
        const std::string cut = which + ": its outline is cut short";
        const std::size_t end = g.offset + g.length;
        // Skips the 10-byte header and the two-byte contour ends, landing on the instruction
        // length. The two bytes before it hold the last contour's end, which is the index of the
        // last point.
        std::size_t at = g.offset + 10 + contours * 2;
        auto lastPoint = m_bytes.u16(at - 2), instructions = m_bytes.u16(at);
        if (!lastPoint || !instructions || at + 2 > end) return cut;
        at += 2 + *instructions;
        const std::uint32_t points = *lastPoint + 1;
        std::vector<std::uint32_t> flags;
        flags.reserve(points);
        // Flags are run-length coded: bit 8 says a repeat count follows, so a count of 3 yields
        // four equal flags. Repeats beyond the number of points are dropped.
        while (flags.size() < points) {
            if (at >= end) return cut;
            const std::uint32_t f = *m_bytes.u8(at++);
            std::uint32_t repeat = 0;
            if (f & 8) {
                if (at >= end) return cut;
                repeat = *m_bytes.u8(at++);
            }
            for (std::uint32_t r = 0; r <= repeat && flags.size() < points; ++r) flags.push_back(f);
        }
        // stb starts each contour where the one before it ended, as its own loop finds them; one that
        // starts off the curve is joined to the point after it, which the last point has not.
        std::size_t nextStart = 0;
        for (std::size_t i = 0, j = 0; i < points; ++i) {
            if (i != nextStart) continue;
            // Bit 1 marks a point on the curve. When the first is off it and the second on, the
            // second becomes the start and is used up, hence the extra ++i.
            if (!(flags[i] & 1)) {
                if (i + 1 >= points) return which + ": its last contour is one point off the curve";
                if (flags[i + 1] & 1) ++i;
            }
            const auto contourEnd = m_bytes.u16(g.offset + 10 + 2 * j++);
            if (!contourEnd) return cut;
            nextStart = *contourEnd + std::size_t{1};
        }
        // Each coordinate is a delta on the last; stb keeps the sums as 16-bit numbers.
        std::vector<std::int16_t> xs(points), ys(points);
        // All x deltas are stored before all y deltas, so at runs on from one axis to the next.
        for (int axis = 0; axis < 2; ++axis) {
            // The second bit has two meanings. For a one-byte delta it gives the sign, so 20
            // without it means -20; otherwise it says the coordinate repeats and no bytes are
            // stored.
            const std::uint32_t isByte = axis == 0 ? 2 : 4, sameOrPositive = axis == 0 ? 16 : 32;
            std::vector<std::int16_t>& out = axis == 0 ? xs : ys;
            std::int32_t sum = 0;
            for (std::size_t i = 0; i < points; ++i) {
                const std::uint32_t f = flags[i];
                if (f & isByte) {
                    if (at >= end) return cut;
                    const std::int32_t d = *m_bytes.u8(at++);
                    sum += (f & sameOrPositive) ? d : -d;
                } else if (!(f & sameOrPositive)) {
                    if (at + 2 > end) return cut;
                    sum += *m_bytes.s16(at);
                    at += 2;
                }
                // The sum itself stays wide and only the stored copy is cut to 16 bits: 40000 is
                // kept as -25536.
                out[i] = static_cast<std::int16_t>(sum);
            }
        }
        // Off-curve control points count too; a quadratic curve never leaves the hull of its
        // points, so the box covers the drawn shape.
        for (std::size_t i = 0; i < points; ++i) box.add(xs[i], ys[i]);
        return {};
    }

    // Parts placed by offsets (stb_truetype cannot place them by matched points), each a glyph there
    // is, moved and scaled to where stb's 16-bit points can still hold them.
    std::string checkComposite(const Table& g, int depth, const std::string& which, Box& box) {
        const std::string cut = which + ": its parts are cut short";
        const std::size_t end = g.offset + g.length;
        std::size_t at = g.offset + 10;
        // Each round uses at least six bytes, so a chain of parts that never ends runs into the
        // outline's end.
        for (bool more = true; more;) {
            if (at + 4 > end) return cut;
            const std::uint32_t flags = *m_bytes.u16(at);
            const std::int32_t part = *m_bytes.s16(at + 2);
            at += 4;
            if (!(flags & 2)) return which + ": a part placed by matched points";
            // The number of scale values: one for both axes, one for each axis, or a full 2 by 2
            // matrix. If several bits are set, the first tested wins.
            const std::size_t scales = (flags & 8) ? 1 : (flags & 64) ? 2 : (flags & 128) ? 4 : 0;
            // Tests offsets and scales together, so the reads below need none. Word offsets with
            // one scale take 4 + 2 = 6 bytes.
            if (at + ((flags & 1) ? 4 : 2) + 2 * scales > end) return cut;
            double mtx[6] = {1, 0, 0, 1, 0, 0};
            if (flags & 1) {
                mtx[4] = *m_bytes.s16(at), mtx[5] = *m_bytes.s16(at + 2);
                at += 4;
            } else {
                // Short offsets are signed bytes: 0xF6 is -10.
                mtx[4] = static_cast<std::int8_t>(*m_bytes.u8(at)),
                mtx[5] = static_cast<std::int8_t>(*m_bytes.u8(at + 1));
                at += 2;
            }
            auto scale = [&] {
                // Fixed point with 14 fraction bits, so 8192 is 0.5 and values run from -2 to just
                // under 2.
                const double v = *m_bytes.s16(at) / 16384.0;
                at += 2;
                return v;
            };
            if (scales == 1) {
                mtx[0] = mtx[3] = scale();
            } else if (scales == 2) {
                mtx[0] = scale();
                mtx[3] = scale();
            } else if (scales == 4) {
                for (int k = 0; k < 4; ++k) mtx[k] = scale();
            }
            // The number is read as signed, so 32768 and above come out negative and are refused
            // here.
            if (part < 0 || static_cast<std::uint32_t>(part) >= m_glyphCount)
                return which + ": a part names glyph " + std::to_string(part);
            Box inner;
            if (auto problem = checkGlyph(static_cast<std::uint32_t>(part), depth + 1, inner);
                !problem.empty())
                return problem;
            if (!inner.empty) {
                // These factors follow stb_truetype, which multiplies the offset by them as well.
                // With a scale of 0.5, x = 100 and an offset of 40, px is 0.5 * (50 + 40) = 45.
                const double m = std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]),
                             n = std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]);
                // The mapping is linear, so its extremes fall on corners of the inner box and four
                // points stand for the whole part.
                for (double x : {inner.x0, inner.x1})
                    for (double y : {inner.y0, inner.y1}) {
                        const double px = m * (mtx[0] * x + mtx[2] * y + mtx[4]),
                                     py = n * (mtx[1] * x + mtx[3] * y + mtx[5]);
                        if (std::abs(px) > kLargestPoint || std::abs(py) > kLargestPoint)
                            return which + ": a part placed beyond the font's coordinates";
                        box.add(px, py);
                    }
            }
            // Bit 32 announces another part after this one.
            more = flags & 32;
        }
        return {};
    }

    Bytes m_bytes;
    // Empty until readTables finds the table; once it succeeds, all seven are set.
    std::optional<Table> m_cmap, m_head, m_hhea, m_hmtx, m_maxp, m_loca, m_glyf;
    std::uint32_t m_glyphCount = 0, m_longLoca = 0, m_mapFormat = 0;
    // Line height in font units, positive once readHeaders succeeds.
    std::int32_t m_height = 0;
    // Where the chosen character map starts, counted from the start of the file and not from
    // 'cmap'.
    std::optional<std::size_t> m_map;
    std::map<std::uint32_t, Box> m_done;  // glyphs found sound, with where their points lie
    std::set<std::uint32_t> m_open;       // glyphs whose parts are being checked
};

}  // namespace

// Each call uses a new FontCheck, so no results carry over from one font to another.
std::string fontProblem(const std::vector<unsigned char>& bytes) {
    return FontCheck(bytes).run();
}

// Gives the bytes only if they pass fontProblem, otherwise the reason as a string.
std::variant<std::vector<unsigned char>, std::string> readFontFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::string("no such file");
    if (!std::filesystem::is_regular_file(file, ec)) return std::string("not a regular file");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read: " + ec.message();
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFontBytes)
        return "too large for a font (" + std::to_string(size >> 20) + " MiB, at most " +
               std::to_string(kMaxFontBytes >> 20) + ")";
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::string("cannot open the file");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Keeps only what was really read, so after a short read the check judges those bytes and not
    // the zeros behind them.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (auto problem = fontProblem(bytes); !problem.empty()) return problem;
    return bytes;
}

}  // namespace Baizora::render
