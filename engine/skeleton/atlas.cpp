#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

namespace eng::skel {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && blank(s[first])) ++first;
    while (last > first && blank(s[last - 1])) --last;
    return s.substr(first, last - first);
}

// A line as one pass over it finds it (an atlas of a thousand regions spent
// most of its time searching its short lines again and again): where its
// first colon is and the commas after it.
struct Line {
    static constexpr size_t most_values = 4;  // no entry of the format has more
    std::string_view text;                    // not trimmed
    size_t colon = std::string_view::npos;
    size_t commas[most_values - 1] = {};
    size_t comma_count = 0;
};

// "key: a, b, c" split into key and comma-separated values; of a list longer
// than any of the format only the count is kept.
struct Entry {
    std::string_view key;
    std::string_view values[Line::most_values];
    size_t count = 0;
    std::string_view front() const { return values[0]; }
    std::string_view back() const { return values[std::min(count, std::size(values)) - 1]; }
};

std::optional<Entry> split_entry(const Line& line) {
    if (line.colon == std::string_view::npos) return std::nullopt;
    Entry entry{trim(line.text.substr(0, line.colon)), {}, line.comma_count + 1};
    size_t start = line.colon + 1;
    const size_t stored = std::min(entry.count, std::size(entry.values));
    for (size_t i = 0; i < stored; ++i) {
        const size_t end = i < line.comma_count && i < std::size(line.commas) ? line.commas[i] : line.text.size();
        entry.values[i] = trim(line.text.substr(start, end - start));
        start = end + 1;
    }
    return entry;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    AtlasResult run() {
        AtlasResult result;
        // At most a region a line: one allocation instead of a large one moved again and again.
        // Counted in a loop of its own, which the compiler turns into one of many characters at a time.
        size_t lines = 1;
        for (const char c : text_) lines += c == '\n';
        result.atlas.regions.reserve(lines);
        bool expect_page = true;
        Line raw;
        while (next_line(raw)) {
            const std::string_view line = trim(raw.text);
            if (line.empty()) {
                expect_page = true;
                continue;
            }
            auto entry = split_entry(raw);
            if (expect_page) {
                if (entry) return fail("property before a page name: " + std::string(line));
                finish_region(result);
                if (!error_.empty()) return fail(error_);
                finish_page(result);
                if (!error_.empty()) return fail(error_);
                result.atlas.pages.push_back({std::string(line), std::string(line), 0, 0, Filter::nearest, false});
                in_page_header_ = true;
                expect_page = false;
            } else if (!entry) {
                finish_region(result);
                if (!error_.empty()) return fail(error_);
                in_page_header_ = false;
                region_ = Pending{};
                region_.region.name = std::string(line);
                region_.region.page = static_cast<int>(result.atlas.pages.size()) - 1;
                region_.active = true;
            } else if (in_page_header_) {
                page_entry(result.atlas.pages.back(), *entry);
            } else {
                region_entry(*entry);
            }
            if (!error_.empty()) return fail(error_);
        }
        finish_region(result);
        if (error_.empty()) finish_page(result);
        if (!error_.empty()) return fail(error_);
        for (AtlasRegion& region : result.atlas.regions) clamp_to_page(region, result);
        index_names(result.atlas);
        return result;
    }

private:
    // The region being read, with flags for the parts seen so far, because a 0 in the region
    // cannot tell "missing" from "given as 0".
    struct Pending {
        AtlasRegion region;
        bool active = false, has_position = false, has_size = false, has_original = false;
    };

    bool next_line(Line& line) {
        if (pos_ >= text_.size()) return false;
        const char* s = text_.data() + pos_;
        const size_t left = text_.size() - pos_;
        line.colon = std::string_view::npos;
        line.comma_count = 0;
        size_t i = 0;
        for (; i < left && s[i] != '\n'; ++i) {
            if (s[i] == ':' && line.colon == std::string_view::npos) {
                line.colon = i;
            } else if (s[i] == ',' && line.colon != std::string_view::npos) {
                if (line.comma_count < std::size(line.commas)) line.commas[line.comma_count] = i;
                ++line.comma_count;
            }
        }
        line.text = {s, i};
        pos_ += i + 1;
        return true;
    }

    AtlasResult fail(std::string message) {
        // A fresh result, so a failed parse hands out no half-filled atlas.
        AtlasResult result;
        result.error = "atlas: " + std::move(message);
        return result;
    }

    bool ints(const Entry& entry, size_t count, int* out) {
        if (entry.count != count || count > std::size(entry.values)) {
            error_ = "expected " + std::to_string(count) + " numbers for " + std::string(entry.key);
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            const auto v = entry.values[i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out[i]);
            if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
                error_ = "not a whole number in " + std::string(entry.key) + ": " + std::string(v);
                return false;
            }
        }
        return true;
    }

    void page_entry(AtlasPage& page, const Entry& entry) {
        if (entry.key == "size") {
            int size[2];
            if (ints(entry, 2, size)) {
                page.width = size[0];
                page.height = size[1];
            }
        } else if (entry.key == "filter") {
            const auto mag = entry.back();
            page.filter = mag == "Nearest" ? Filter::nearest : Filter::linear;
        } else if (entry.key == "pma") {
            page.premultiplied_alpha = entry.front() == "true";
        }
    }

    void region_entry(const Entry& entry) {
        AtlasRegion& r = region_.region;
        int v[4];
        if (entry.key == "bounds") {
            if (!ints(entry, 4, v)) return;
            r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
            region_.has_position = region_.has_size = true;
        } else if (entry.key == "offsets") {
            if (!ints(entry, 4, v)) return;
            r.offset_x = v[0], r.offset_y = v[1], r.original_width = v[2], r.original_height = v[3];
            region_.has_original = true;
        } else if (entry.key == "xy") {
            if (!ints(entry, 2, v)) return;
            r.x = v[0], r.y = v[1];
            region_.has_position = true;
        } else if (entry.key == "size") {
            if (!ints(entry, 2, v)) return;
            r.width = v[0], r.height = v[1];
            region_.has_size = true;
        } else if (entry.key == "orig") {
            if (!ints(entry, 2, v)) return;
            r.original_width = v[0], r.original_height = v[1];
            region_.has_original = true;
        } else if (entry.key == "offset") {
            if (!ints(entry, 2, v)) return;
            r.offset_x = v[0], r.offset_y = v[1];
        } else if (entry.key == "rotate") {
            const auto value = entry.front();
            if (value == "true" || value == "90") {
                r.rotated = true;
            } else if (value == "false" || value == "0") {
                r.rotated = false;
            } else {
                error_ = "unsupported rotation of region " + r.name + ": " + std::string(value);
            }
        } else if (entry.key == "index") {
            if (ints(entry, 1, v)) r.index = v[0];
        }
    }

    void finish_region(AtlasResult& result) {
        if (!region_.active) return;
        // Cleared before the checks, so a later call cannot store the same region twice.
        region_.active = false;
        AtlasRegion& r = region_.region;
        if (!region_.has_position || !region_.has_size) {
            error_ = "region " + r.name + " has no bounds";
            return;
        }
        // With no original size given, nothing counts as stripped. This must precede the size
        // test, which would refuse the zeros.
        if (!region_.has_original) {
            r.original_width = r.width;
            r.original_height = r.height;
        }
        if (r.width <= 0 || r.height <= 0 || r.original_width <= 0 || r.original_height <= 0) {
            error_ = "region " + r.name + " has an empty size";
            return;
        }
        result.atlas.regions.push_back(std::move(r));
    }

    // Pixels beyond the page would show other pictures of the sheet, or none.
    static void clamp_to_page(AtlasRegion& r, AtlasResult& result) {
        const AtlasPage& page = result.atlas.pages[static_cast<size_t>(r.page)];
        // On the page a rotated region lies turned: its height runs along x.
        int& along_x = r.rotated ? r.height : r.width;
        int& along_y = r.rotated ? r.width : r.height;
        const int x = std::clamp(r.x, 0, page.width - 1), y = std::clamp(r.y, 0, page.height - 1);
        // The far edges in 64 bits: a file's corner and size may each be as large as an int.
        const auto edge = [](int from, int size) { return std::int64_t{from} + size; };
        const int w = static_cast<int>(std::clamp<std::int64_t>(edge(r.x, along_x), x + 1, page.width)) - x;
        const int h = static_cast<int>(std::clamp<std::int64_t>(edge(r.y, along_y), y + 1, page.height)) - y;
        if (x == r.x && y == r.y && w == along_x && h == along_y) return;
        result.warnings.push_back("atlas: region " + r.name + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) +
                                  ", " + std::to_string(along_x) + " x " + std::to_string(along_y) +
                                  ") reaches outside its page " + page.name + " (" + std::to_string(page.width) +
                                  " x " + std::to_string(page.height) + "); cut to the page");
        // The original image loses what was cut, so that the whole of it maps onto the cut rectangle.
        const int old_width = r.width, old_height = r.height;
        r.x = x, r.y = y, along_x = w, along_y = h;
        r.original_width -= old_width - r.width;
        r.original_height -= old_height - r.height;
    }

    // From the last region to the first, each one's next of its name is the
    // first of that name found so far, and it becomes the first.
    static void index_names(Atlas& atlas) {
        atlas.next_of_name.assign(atlas.regions.size(), -1);
        atlas.first_of_name.reserve(atlas.regions.size());
        for (size_t r = atlas.regions.size(); r-- > 0;) {
            const std::string& name = atlas.regions[r].name;
            atlas.next_of_name[r] = atlas.first_of_name.find(name);
            atlas.first_of_name.set(name, static_cast<int>(r));
        }
    }

    void finish_page(AtlasResult& result) {
        // There is no page to check when the first page name arrives.
        if (result.atlas.pages.empty()) return;
        const AtlasPage& page = result.atlas.pages.back();
        if (page.width <= 0 || page.height <= 0) error_ = "page " + page.name + " has no size";
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool in_page_header_ = false;
    Pending region_;
    // Empty until something fails; run() then returns it through fail().
    std::string error_;
};

}  // namespace

const AtlasRegion* Atlas::find(std::string_view name) const {
    const int first = first_of_name.find(name);
    return first < 0 ? nullptr : &regions[static_cast<size_t>(first)];
}

const AtlasRegion* Atlas::find(std::string_view name, int index) const {
    for (int r = first_of_name.find(name); r >= 0; r = next_of_name[static_cast<size_t>(r)]) {
        if (regions[static_cast<size_t>(r)].index == index) return &regions[static_cast<size_t>(r)];
    }
    return nullptr;
}

// The result owns copies of its strings, so the text may go away after the call.
AtlasResult parse_atlas(std::string_view text) { return Parser(text).run(); }

}  // namespace eng::skel
