#include "engine/core/graphics.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/skeleton/loader.h"

namespace eng {
int Graphics::load_skeleton(const std::string& json_rel, const FileFinder& find, std::string* error) {
    skel::FileAccess access{
        [&](const std::string& rel) -> std::optional<std::string> {
            auto path = find(rel);
            return path ? read_regular_file(*path) : std::nullopt;
        },
        [&](const std::string& rel) { return find(rel).has_value(); },
    };
    skel::LoadResult loaded = skel::load_skeleton_files(json_rel, access);
    if (!loaded) {
        if (error) *error = loaded.error;
        return -1;
    }
    static std::set<std::string> logged;  // a room entered again loads its skeletons again
    for (const std::string& warning : loaded.warnings) {
        if (logged.insert(warning).second) log::line(warning);
    }
    SkeletonSprite sprite{loaded.data, {}, {}};
    const std::string folder = json_rel.substr(0, json_rel.find_last_of('/') + 1);
    for (const auto& page : loaded.data->pages) {
        if (!has_pictures()) {
            sprite.pages.push_back(-1);  // the skeleton still animates
            continue;
        }
        const auto path = find(folder + page.name);
        const int image = path ? load_page_image(*path, page.premultiplied_alpha) : -1;
        if (image < 0) {
            for (int p : sprite.pages) free_image(p);
            for (int p : sprite.dark_pages)
                if (p >= 0) free_image(p);
            if (error) *error = "atlas page cannot be loaded: " + folder + page.name;
            return -1;
        }
        sprite.pages.push_back(image);
        sprite.dark_pages.push_back(loaded.data->has_dark ? load_inverted_image(*path, page.premultiplied_alpha) : -1);
    }
    const int id = next_skeleton_++;
    skeletons_.emplace(id, std::move(sprite));
    return id;
}

std::shared_ptr<const skel::SkeletonData> Graphics::skeleton_data(int sprite) const {
    auto it = skeletons_.find(sprite);
    return it == skeletons_.end() ? nullptr : it->second.data;
}

const std::vector<int>& Graphics::skeleton_pages(int sprite) const {
    // Outlives the call, so an unknown id can be answered by reference too.
    static const std::vector<int> none;
    auto it = skeletons_.find(sprite);
    return it == skeletons_.end() ? none : it->second.pages;
}

std::optional<CollisionBox> Graphics::collision_box(int sprite) const {
    if (!image_exists(sprite)) return std::nullopt;
    if (auto it = collision_boxes_.find(sprite); it != collision_boxes_.end()) return it->second;
    return opaque_box(sprite);
}

// A box for an id that is no image is ignored, while clearing accepts any id.
void Graphics::set_collision_box(int sprite, std::optional<CollisionBox> box) {
    if (!box) {
        collision_boxes_.erase(sprite);
    } else if (image_exists(sprite)) {
        collision_boxes_[sprite] = *box;
    }
}

const std::vector<int>& Graphics::skeleton_dark_pages(int sprite) const {
    static const std::vector<int> none;
    auto it = skeletons_.find(sprite);
    return it == skeletons_.end() ? none : it->second.dark_pages;
}

void Graphics::free_sprite(int sprite) {
    auto it = skeletons_.find(sprite);
    if (it == skeletons_.end()) {
        // Dropped with the image, so that a later image under the same id would not inherit the
        // box.
        collision_boxes_.erase(sprite);
        if (image_exists(sprite)) free_image(sprite);
        return;
    }
    for (int page : it->second.pages)
        if (page >= 0) free_image(page);
    for (int page : it->second.dark_pages)
        if (page >= 0) free_image(page);
    skeletons_.erase(it);
}

int NullGraphics::load_image(const std::string& path, int) {
    log::line("no pictures in this run: " + path);
    return -1;
}

}  // namespace eng
