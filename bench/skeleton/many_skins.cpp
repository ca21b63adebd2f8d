#include "bench/skeleton/many_skins.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace bench {
namespace {

constexpr int bone_count = 80;
constexpr int slot_count = 48;
constexpr int mesh_slots = 36;  // the first slots show meshes, the others regions
constexpr int skin_count = 24;  // besides the default skin
constexpr int animation_count = 20;

class Writer {
public:
    std::string out;

    // Numbers as the editor writes them: up to five decimals, no trailing zeros.
    Writer& number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.5f", v);
        std::string s = text;
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        if (s == "-0") s = "0";
        out += s;
        return *this;
    }
    Writer& operator<<(const std::string& s) {
        out += s;
        return *this;
    }
    Writer& operator<<(int v) {
        out += std::to_string(v);
        return *this;
    }
    // "key": followed by the value the next call writes.
    Writer& key(const std::string& k) {
        out += '"' + k + "\":";
        return *this;
    }
    // A comma before every item of a list but the first.
    Writer& comma(int i) {
        if (i) out += ',';
        return *this;
    }
};

// Always the same numbers, on every platform.
class Numbers {
public:
    // A value in [low, high).
    double in(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_() - 1) / 2147483646.0;
    }
    int below(int n) { return static_cast<int>((engine_() - 1) % static_cast<std::uint32_t>(n)); }

private:
    std::minstd_rand engine_{20240521};
};

std::string part(int slot) { return "part" + std::to_string(slot); }
int mesh_vertices(int slot) { return 24 + (slot * 7) % 41; }
int slot_bone(int slot) { return 1 + (slot * 5) % (bone_count - 1); }

void bones(Writer& w, Numbers& n) {
    w << "\"bones\":[{\"name\":\"root\"}";
    for (int b = 1; b < bone_count; ++b) {
        w << ",{\"name\":\"bone" << b << "\",\"parent\":\""
          << (b < 4 ? std::string("root") : "bone" + std::to_string(b / 3)) << "\",";
        w.key("length").number(n.in(10, 120)) << ",";
        w.key("rotation").number(n.in(-180, 180)) << ",";
        w.key("x").number(n.in(-60, 60)) << ",";
        w.key("y").number(n.in(-60, 60));
        if (b % 9 == 0) w << ",\"scaleX\":0.87,\"scaleY\":1.12";
        w << "}";
    }
    w << "]";
}

void slots(Writer& w) {
    w << ",\"slots\":[";
    for (int s = 0; s < slot_count; ++s) {
        w.comma(s) << "{\"name\":\"slot" << s << "\",\"bone\":\"bone" << slot_bone(s) << "\",\"attachment\":\""
                   << part(s) << "\"";
        if (s % 11 == 3) w << ",\"color\":\"fff1e0ff\"";
        w << "}";
    }
    w << "]";
}

void constraints(Writer& w) {
    w << ",\"ik\":[";
    for (int i = 0; i < 4; ++i) {
        const int child = 10 + i * 3;
        w.comma(i) << "{\"name\":\"reach" << i << "\",\"order\":" << i << ",\"bones\":[\"bone" << child / 3
                   << "\",\"bone" << child << "\"],\"target\":\"bone" << 60 + i << "\""
                   << (i % 2 ? ",\"bendPositive\":false" : "") << "}";
    }
    w << "]";
}

// A weighted mesh around the slot's bone: each vertex on two bones.
void mesh(Writer& w, Numbers& n, int slot) {
    const int count = mesh_vertices(slot);
    w << "{\"type\":\"mesh\",\"uvs\":[";
    for (int v = 0; v < count; ++v) w.comma(v).number(n.in(0, 1)) << ",", w.number(n.in(0, 1));
    w << "],\"triangles\":[";
    for (int t = 0; t < count - 2; ++t) w.comma(t) << 0 << "," << t + 1 << "," << t + 2;
    w << "],\"vertices\":[";
    const int bone = slot_bone(slot);
    for (int v = 0; v < count; ++v) {
        const double weight = n.in(0.2, 0.8);
        w.comma(v) << 2 << "," << bone << ",";
        w.number(n.in(-80, 80)) << ",", w.number(n.in(-80, 80)) << ",", w.number(weight) << ",";
        w << bone / 2 << ",";
        w.number(n.in(-80, 80)) << ",", w.number(n.in(-80, 80)) << ",", w.number(1 - weight);
    }
    w << "],\"hull\":" << count / 2 << ",\"edges\":[";
    for (int e = 0; e < count / 2; ++e) w.comma(e) << e * 2 << "," << e * 2 + 2;
    w << "],";
    w.key("width").number(n.in(60, 300)) << ",";
    w.key("height").number(n.in(60, 300)) << "}";
}

void region(Writer& w, Numbers& n, const std::string& path) {
    w << "{";
    if (!path.empty()) w << "\"path\":\"" << path << "\",";
    w.key("x").number(n.in(-20, 20)) << ",";
    w.key("y").number(n.in(-20, 20)) << ",";
    w.key("rotation").number(n.in(-90, 90)) << ",";
    w.key("width").number(n.in(30, 200)) << ",";
    w.key("height").number(n.in(30, 200)) << "}";
}

std::string outfit(int skin) { return "outfit" + std::to_string(skin); }

void skins(Writer& w, Numbers& n) {
    w << ",\"skins\":[{\"name\":\"default\",\"attachments\":{";
    for (int s = 0; s < slot_count; ++s) {
        w.comma(s) << "\"slot" << s << "\":{\"" << part(s) << "\":";
        if (s < mesh_slots)
            mesh(w, n, s);
        else
            region(w, n, "");
        w << "}";
    }
    w << "}}";
    for (int skin = 1; skin <= skin_count; ++skin) {
        w << ",{\"name\":\"" << outfit(skin) << "\",\"attachments\":{";
        for (int s = 0; s < slot_count; ++s) {
            const std::string path = outfit(skin) + "/" + part(s);
            w.comma(s) << "\"slot" << s << "\":{\"" << part(s) << "\":";
            if (s < mesh_slots) {
                w << "{\"type\":\"linkedmesh\",\"skin\":\"default\",\"parent\":\"" << part(s) << "\",\"path\":\""
                  << path << "\",";
                if (s % 4 == 0) w << "\"timelines\":false,";
                w.key("width").number(n.in(60, 300)) << ",";
                w.key("height").number(n.in(60, 300)) << "}";
            } else {
                region(w, n, path);
            }
            w << "}";
        }
        w << "}}";
    }
    w << "]";
}

void curve(Writer& w, Numbers& n, double t0, double t1, int values) {
    w << ",\"curve\":[";
    for (int v = 0; v < values; ++v) {
        w.comma(v).number(t0 + (t1 - t0) * n.in(0.1, 0.4)) << ",";
        w.number(n.in(-30, 30)) << ",";
        w.number(t0 + (t1 - t0) * n.in(0.6, 0.9)) << ",";
        w.number(n.in(-30, 30));
    }
    w << "]";
}

void animation(Writer& w, Numbers& n, int index) {
    const double duration = 1.0 + (index % 4) * 0.5;
    w << "\"move" << index << "\":{\"bones\":{";
    for (int k = 0; k < 24; ++k) {
        const int bone = 1 + (index * 13 + k * 3) % (bone_count - 1);
        const int keys = 4 + k % 5;
        w.comma(k) << "\"bone" << bone << "\":{\"rotate\":[";
        for (int key = 0; key < keys; ++key) {
            const double t = duration * key / (keys - 1), next = duration * (key + 1) / (keys - 1);
            w.comma(key) << "{";
            if (key) w.key("time").number(t) << ",";
            w.key("value").number(n.in(-45, 45));
            if (key + 1 < keys) curve(w, n, t, next, 1);
            w << "}";
        }
        w << "],\"translate\":[";
        for (int key = 0; key < 3; ++key) {
            const double t = duration * key / 2;
            w.comma(key) << "{";
            if (key) w.key("time").number(t) << ",";
            w.key("x").number(n.in(-10, 10)) << ",";
            w.key("y").number(n.in(-10, 10));
            if (key < 2) curve(w, n, t, t + duration / 2, 2);
            w << "}";
        }
        w << "]}";
    }
    w << "},\"slots\":{";
    for (int k = 0; k < 6; ++k) {
        const int slot = (index * 7 + k * 5) % slot_count;
        w.comma(k) << "\"slot" << slot << "\":{\"rgba\":[{\"color\":\"ffffffff\"},{";
        w.key("time").number(duration / 2) << ",\"color\":\"ffe2c8d0\"},{";
        w.key("time").number(duration) << ",\"color\":\"ffffffff\"}],\"attachment\":[{\"name\":\"" << part(slot)
                                       << "\"},{";
        w.key("time").number(duration * 0.7) << ",\"name\":null}]}";
    }
    // Deform keys on meshes of the default skin: offsets of each influence.
    w << "},\"attachments\":{\"default\":{";
    for (int k = 0; k < 5; ++k) {
        const int slot = (index * 3 + k * 7) % mesh_slots;
        const int values = mesh_vertices(slot) * 4;
        w.comma(k) << "\"slot" << slot << "\":{\"" << part(slot) << "\":{\"deform\":[";
        for (int key = 0; key < 3; ++key) {
            const double t = duration * key / 2;
            w.comma(key) << "{";
            w.key("time").number(t);
            if (key != 2) {
                w << ",\"offset\":" << key * 2 << ",\"vertices\":[";
                for (int v = 0; v < values - key * 2; ++v) w.comma(v).number(n.in(-6, 6));
                w << "]";
                w << ",\"curve\":[";
                w.number(t + duration * 0.1) << ",0.2,", w.number(t + duration * 0.3) << ",0.9]";
            }
            w << "}";
        }
        w << "]}}";
    }
    w << "}},\"events\":[{";
    w.key("time").number(duration * 0.5) << ",\"name\":\"step\"}]}";
}

void animations(Writer& w, Numbers& n) {
    w << ",\"events\":{\"step\":{\"int\":1}},\"animations\":{";
    for (int a = 0; a < animation_count; ++a) {
        w.comma(a);
        animation(w, n, a);
    }
    w << "}";
}

// Four pages of 2048 x 2048; the default skin's parts, then each skin's.
std::string atlas_text(Numbers& n) {
    std::string atlas;
    const auto name = [](int index) {
        const int skin = index / slot_count, slot = index % slot_count;
        return skin == 0 ? part(slot) : outfit(skin) + "/" + part(slot);
    };
    const int regions = (skin_count + 1) * slot_count;
    constexpr int per_page = 320;
    for (int r = 0; r < regions; ++r) {
        if (r % per_page == 0) {
            if (r) atlas += "\n";
            atlas += "many_skins";
            if (r) atlas += std::to_string(r / per_page + 1);
            atlas += ".png\nsize:2048,2048\nfilter:Linear,Linear\npma:true\n";
        }
        const int place = r % per_page, width = 60 + n.below(60), height = 60 + n.below(60);
        atlas += name(r) + "\nbounds:" + std::to_string(place % 16 * 128) + "," + std::to_string(place / 16 * 100) +
                 "," + std::to_string(width) + "," + std::to_string(height) + "\n";
        if (r % 3 == 0) atlas += "offsets:2,3," + std::to_string(width + 5) + "," + std::to_string(height + 4) + "\n";
        if (r % 5 == 0) atlas += "rotate:90\n";
    }
    return atlas;
}

}  // namespace

SkeletonText many_skins_skeleton() {
    Numbers n;
    Writer w;
    w << "{\"skeleton\":{\"hash\":\"q2b5R0p+Lk8\",\"spine\":\"4.1.24\",\"x\":-412.5,\"y\":-30.2,\"width\":825,"
         "\"height\":1210.4,\"images\":\"./images/\",\"audio\":\"\"},";
    bones(w, n);
    slots(w);
    constraints(w);
    skins(w, n);
    animations(w, n);
    w << "}";
    return {std::move(w.out), atlas_text(n)};
}

}  // namespace bench
