#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <tuple>

namespace eng::skel {
namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "key: a, b, c" split into key and comma-separated values.
struct Entry {
    std::string_view key;
    std::vector<std::string_view> values;
};

std::optional<Entry> split_entry(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Entry entry{trim(line.substr(0, colon)), {}};
    std::string_view rest = line.substr(colon + 1);
    while (true) {
        const auto comma = rest.find(',');
        entry.values.push_back(trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    return entry;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    AtlasResult run() {
        AtlasResult result;
        bool expect_page = true;
        std::string_view line;
        while (next_line(line)) {
            if (line.empty()) {
                expect_page = true;
                continue;
            }
            auto entry = split_entry(line);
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
    struct Pending {
        AtlasRegion region;
        bool active = false, has_position = false, has_size = false, has_original = false;
    };

    bool next_line(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        auto end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = trim(text_.substr(pos_, end - pos_));
        pos_ = end + 1;
        return true;
    }

    AtlasResult fail(std::string message) {
        AtlasResult result;
        result.error = "atlas: " + std::move(message);
        return result;
    }

    bool ints(const Entry& entry, size_t count, int* out) {
        if (entry.values.size() != count) {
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
            const auto mag = entry.values.back();
            page.filter = mag == "Nearest" ? Filter::nearest : Filter::linear;
        } else if (entry.key == "pma") {
            page.premultiplied_alpha = entry.values.front() == "true";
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
            const auto value = entry.values.front();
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
        region_.active = false;
        AtlasRegion& r = region_.region;
        if (!region_.has_position || !region_.has_size) {
            error_ = "region " + r.name + " has no bounds";
            return;
        }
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

    static void index_names(Atlas& atlas) {
        atlas.by_name.resize(atlas.regions.size());
        for (size_t i = 0; i < atlas.by_name.size(); ++i) atlas.by_name[i] = static_cast<int>(i);
        std::stable_sort(atlas.by_name.begin(), atlas.by_name.end(), [&](int a, int b) {
            const AtlasRegion& ra = atlas.regions[static_cast<size_t>(a)];
            const AtlasRegion& rb = atlas.regions[static_cast<size_t>(b)];
            return std::tie(ra.name, ra.index) < std::tie(rb.name, rb.index);
        });
    }

    void finish_page(AtlasResult& result) {
        if (result.atlas.pages.empty()) return;
        const AtlasPage& page = result.atlas.pages.back();
        if (page.width <= 0 || page.height <= 0) error_ = "page " + page.name + " has no size";
    }

    std::string_view text_;
    size_t pos_ = 0;
    bool in_page_header_ = false;
    Pending region_;
    std::string error_;
};

}  // namespace

AtlasRegion::Uv AtlasRegion::page_uv(const AtlasPage& page, float s, float t) const {
    // Position inside the packed (stripped) image, x right and y down from its top-left.
    // In floats throughout: the file's offsets may be as large as an int, and their sums more.
    const float px = s * static_cast<float>(original_width) - static_cast<float>(offset_x);
    const float py = t * static_cast<float>(original_height) -
                     (static_cast<float>(original_height) - static_cast<float>(offset_y) - static_cast<float>(height));
    float page_x = 0, page_y = 0;
    if (rotated) {
        // Packed turned counter-clockwise: the image's top edge lies along the page rectangle's left edge.
        page_x = static_cast<float>(x) + py;
        page_y = static_cast<float>(y) + static_cast<float>(width) - px;
    } else {
        page_x = static_cast<float>(x) + px;
        page_y = static_cast<float>(y) + py;
    }
    return {page_x / static_cast<float>(page.width), page_y / static_cast<float>(page.height)};
}

const AtlasRegion* Atlas::find(std::string_view name) const {
    // The first in the file among those of that name.
    const AtlasRegion* first = nullptr;
    auto it = std::lower_bound(by_name.begin(), by_name.end(), name,
                               [&](int r, std::string_view n) { return regions[static_cast<size_t>(r)].name < n; });
    for (; it != by_name.end() && regions[static_cast<size_t>(*it)].name == name; ++it) {
        if (!first || &regions[static_cast<size_t>(*it)] < first) first = &regions[static_cast<size_t>(*it)];
    }
    return first;
}

const AtlasRegion* Atlas::find(std::string_view name, int index) const {
    const auto it = std::lower_bound(by_name.begin(), by_name.end(), std::make_pair(name, index),
                                     [&](int r, const std::pair<std::string_view, int>& key) {
                                         const AtlasRegion& region = regions[static_cast<size_t>(r)];
                                         return std::string_view(region.name) < key.first ||
                                                (region.name == key.first && region.index < key.second);
                                     });
    if (it == by_name.end()) return nullptr;
    const AtlasRegion& region = regions[static_cast<size_t>(*it)];
    return region.name == name && region.index == index ? &region : nullptr;
}

AtlasResult parse_atlas(std::string_view text) { return Parser(text).run(); }

}  // namespace eng::skel
