#pragma once
// Object types: every kind of instance is a C++ class that names itself and
// its parent with ENG_OBJECT, so that the runtime can tell "every instance of
// a type, descendants included" and show the type's name.
#include <memory>
#include <string_view>
#include <type_traits>

namespace eng {

class Instance;

struct ObjectType {
    std::string_view name;
    const ObjectType* parent = nullptr;
    // Makes a fresh instance of the type; null for types that cannot stand alone.
    std::unique_ptr<Instance> (*make)() = nullptr;

    bool is_a(const ObjectType& other) const {
        for (const ObjectType* t = this; t; t = t->parent)
            if (t == &other) return true;
        return false;
    }
};

template <class T>
std::unique_ptr<Instance> make_instance() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return std::make_unique<T>();
    else
        return nullptr;
}

}  // namespace eng

// Declares a class as an object type with the given parent object type.
#define ENG_OBJECT(Name, Parent)                                                                      \
public:                                                                                               \
    static const ::eng::ObjectType& object_type() {                                                   \
        static const ::eng::ObjectType t{#Name, &Parent::object_type(), &::eng::make_instance<Name>}; \
        return t;                                                                                     \
    }                                                                                                 \
    const ::eng::ObjectType& object() const override { return object_type(); }                        \
                                                                                                      \
private:
