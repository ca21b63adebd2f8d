#include "engine/skeleton/name_map.h"

namespace eng::skel {

bool NameMap::add(std::string_view name, int index) {
    // At most half the places taken, so that a search ends soon at a free one.
    if ((size_ + 1) * 2 > places_.size()) grow(places_.empty() ? 16 : places_.size() * 2);
    Place& place = places_[place_of(name)];
    if (place.index >= 0) return false;
    place = {static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size()), index};
    text_ += name;
    ++size_;
    return true;
}

void NameMap::set(std::string_view name, int index) {
    if (!add(name, index)) places_[place_of(name)].index = index;
}

void NameMap::reserve(std::size_t names) {
    std::size_t places = 16;
    while (places < names * 2) places *= 2;
    if (places > places_.size()) grow(places);
    text_.reserve(names * 8);
}

void NameMap::grow(std::size_t places) {
    std::vector<Place> old = std::move(places_);
    places_.assign(places, Place{});
    for (const Place& p : old) {
        if (p.index >= 0) places_[place_of(name(p))] = p;
    }
}

}  // namespace eng::skel
