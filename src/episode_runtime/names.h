#pragma once
// The named things of a package: its objects with the frames they live on, and its flags.
// A package lists them once in its names.def and includes declare_names.inc to get the enums and tables.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace mirlox {

using ObjId = std::uint16_t;
using FlagId = std::uint16_t;
using CounterId = std::uint16_t;

// What the art places: the kind decides how the object looks and what wiring does to it.
enum class ObjectKind : std::uint8_t {
    hotspot,  // a state button whose up look is fully transparent: the art's invisible tap area
    button,   // a state button with a look of its own
    prop,     // an animated clip or a picture, not a state button
    slot,     // an inventory slot: visible while the player holds the item
};

struct FrameRange {
    int first = 0, last = 0;
};

// The frame ranges an object is placed on; each range is a placement of its own.
struct Ranges {
    static constexpr int capacity = 12;
    std::array<FrameRange, capacity> at{};
    int count = 0;

    // The index of the placement that holds `frame`, or -1.
    constexpr int placementAt(int frame) const {
        for (int i = 0; i < count; ++i)
            if (frame >= at[i].first && frame <= at[i].last) return i;
        return -1;
    }
    constexpr bool contains(int frame) const { return placementAt(frame) >= 0; }
};

// placedOn(first, last, first, last, ...): the ranges of one object.
template <std::same_as<int>... F>
constexpr Ranges placedOn(F... frames) {
    static_assert(sizeof...(F) >= 2 && sizeof...(F) % 2 == 0, "an object's frames come in first-last pairs");
    static_assert(sizeof...(F) <= 2 * Ranges::capacity, "an object is placed on too many ranges");
    Ranges r;
    int flat[] = {frames...};
    for (std::size_t i = 0; i < sizeof...(F); i += 2)
        r.at[static_cast<std::size_t>(r.count++)] = {flat[i], flat[i + 1]};
    return r;
}

struct ObjectInfo {
    std::string_view name;
    ObjectKind kind;
    Ranges ranges;
};

// A package's names, indexed by the values of its Obj and Flag enums.
struct PackageNames {
    std::span<const ObjectInfo> objects;
    std::span<const std::string_view> flags;
    int lastFrame = 1;
    std::span<const std::string_view> counters = {};  // whole numbers the rules keep; never saved
};

// The enums of a package are told apart from other enums by the tag functions that declare_names.inc
// declares beside them (found by argument-dependent lookup).
struct ObjectNameTag {};
struct FlagNameTag {};
struct CounterNameTag {};

template <class E>
concept ObjectName = std::is_enum_v<E> && requires(E e) {
    { mirloxNameKind(e) } -> std::same_as<ObjectNameTag>;
};
template <class E>
concept FlagName = std::is_enum_v<E> && requires(E e) {
    { mirloxNameKind(e) } -> std::same_as<FlagNameTag>;
};
template <class E>
concept CounterName = std::is_enum_v<E> && requires(E e) {
    { mirloxNameKind(e) } -> std::same_as<CounterNameTag>;
};

// An object of any package, as the runtime's tables hold it.
struct ObjRef {
    ObjId id = 0;
    constexpr ObjRef() = default;
    template <ObjectName E>
    constexpr ObjRef(E e) : id(static_cast<ObjId>(e)) {}
    friend constexpr bool operator==(ObjRef, ObjRef) = default;
};

// An entry of the saved-state list: a flag (its value) or an object (its visibility).
struct SavedName {
    bool isFlag = false;
    std::uint16_t id = 0;
    template <FlagName E>
    constexpr SavedName(E e) : isFlag(true), id(static_cast<std::uint16_t>(e)) {}
    template <ObjectName E>
    constexpr SavedName(E e) : isFlag(false), id(static_cast<std::uint16_t>(e)) {}
};

}  // namespace mirlox
