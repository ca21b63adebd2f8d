#include "tests/assets/asset_tables.h"

#include <deque>

namespace asset_check {

namespace {

// Filled before main.
std::vector<Table (*)()>& registry() {
    static std::vector<Table (*)()> makers;
    return makers;
}

}  // namespace

TableRegistration::TableRegistration(Table (*make)()) { registry().push_back(make); }

std::vector<Table> all_tables() {
    std::vector<Table> tables;
    for (Table (*make)() : registry()) tables.push_back(make());
    return tables;
}

const char* kept(std::string text) {
    static std::deque<std::string> texts;
    return texts.emplace_back(std::move(text)).c_str();
}

namespace {

template <typename Row>
std::vector<Row> rows(std::vector<Row> Table::*column) {
    std::vector<Row> all;
    // The tables die with the loop, so the strings that the copied rows point to must outlive
    // them.
    for (const Table& table : all_tables()) all.insert(all.end(), (table.*column).begin(), (table.*column).end());
    return all;
}

}  // namespace

std::vector<Picture> all_pictures() { return rows(&Table::pictures); }
std::vector<Skeleton> all_skeletons() { return rows(&Table::skeletons); }
std::vector<Sound> all_sounds() { return rows(&Table::sounds); }

}  // namespace asset_check
