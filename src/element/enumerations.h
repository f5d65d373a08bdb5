// The enumerated property values of model elements: the text of each value as
// the model file and the report spell it, and the mapping from text to value.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "foundation/string.h"

namespace kelvane {

// Each enumeration E has its table of value names, `EnumerationNames<E>::kNames`
// (indexed by the value; 0 is "IllegalValue"), and the value a missing text
// stands for, `EnumerationNames<E>::kAbsent`.
template <typename E>
struct EnumerationNames;

template <typename E>
concept Enumeration = std::is_enum_v<E> && requires {
    EnumerationNames<E>::kNames;
};

// Index of the entry equal to `text` byte for byte; 0 when none is, and
// `absentValue` when there is no text at all.
std::int32_t enumerationFromText(std::span<const std::string_view> names, std::int32_t absentValue,
                                 const char* text);
// The entry at `value`; "IllegalValue" for a value outside the table.
std::string_view enumerationName(std::span<const std::string_view> names, std::int32_t value);

template <Enumeration E>
constexpr std::int32_t valueOf(E value) {
    return static_cast<std::int32_t>(value);
}

template <Enumeration E>
std::string_view valueName(E value) {
    return enumerationName(EnumerationNames<E>::kNames, valueOf(value));
}

// Never fails: a text that names no value (also "IllegalValue") gives value 0.
template <Enumeration E>
E fromText(const char* text) {
    return static_cast<E>(enumerationFromText(EnumerationNames<E>::kNames,
                                              valueOf(EnumerationNames<E>::kAbsent), text));
}
// A text that is not set counts as absent.
template <Enumeration E>
E fromText(const String& text) {
    return fromText<E>(text.c_str());
}

enum class ClassType : std::uint8_t {
    kIllegalValue,
    kClass,
    kParameterizedClass,
    kInstantiatedClass,
    kMetaClass,
    kClassUtility,
    kParameterizedClassUtility,
    kInstantiatedClassUtility,
    kUseCase
};
template <>
struct EnumerationNames<ClassType> {
    static constexpr std::string_view kNames[] = {
        "IllegalValue", "Class",        "ParameterizedClass",        "InstantiatedClass",
        "MetaClass",    "ClassUtility", "ParameterizedClassUtility", "InstantiatedClassUtility",
        "Use Case"};
    static constexpr ClassType kAbsent = ClassType::kIllegalValue;
};

enum class ExportControl : std::uint8_t { kIllegalValue, kPublic, kImplementation, kUnspecified };
template <>
struct EnumerationNames<ExportControl> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Public", "Implementation",
                                                  "Unspecified"};
    static constexpr ExportControl kAbsent = ExportControl::kUnspecified;
};

enum class ContainmentType : std::uint8_t { kIllegalValue, kByValue, kByReference, kUnspecified };
template <>
struct EnumerationNames<ContainmentType> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "By Value", "By Reference",
                                                  "Unspecified"};
    static constexpr ContainmentType kAbsent = ContainmentType::kUnspecified;
};

enum class AccessLevel : std::uint8_t {
    kIllegalValue,
    kPublic,
    kProtected,
    kPrivate,
    kImplementation
};
template <>
struct EnumerationNames<AccessLevel> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Public", "Protected", "Private",
                                                  "Implementation"};
    static constexpr AccessLevel kAbsent = AccessLevel::kIllegalValue;
};

enum class Persistence : std::uint8_t { kIllegalValue, kPersistent, kStatic, kTransient };
template <>
struct EnumerationNames<Persistence> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Persistent", "Static",
                                                  "Transient"};
    static constexpr Persistence kAbsent = Persistence::kIllegalValue;
};

enum class Concurrency : std::uint8_t {
    kIllegalValue,
    kSequential,
    kGuarded,
    kSynchronous,
    kActive
};
template <>
struct EnumerationNames<Concurrency> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Sequential", "Guarded",
                                                  "Synchronous", "Active"};
    static constexpr Concurrency kAbsent = Concurrency::kIllegalValue;
};

enum class ObjectVisibility : std::uint8_t {
    kIllegalValue,
    kGlobal,
    kLocal,
    kParameter,
    kField,
    kUnspecified
};
template <>
struct EnumerationNames<ObjectVisibility> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "GLOBAL", "LOCAL",
                                                  "PARAMETER",    "FIELD",  "UNSPECIFIED"};
    static constexpr ObjectVisibility kAbsent = ObjectVisibility::kUnspecified;
};

enum class Synchronization : std::uint8_t {
    kIllegalValue,
    kSimple,
    kSynchronous,
    kBalking,
    kTimeout,
    kAsynchronous
};
template <>
struct EnumerationNames<Synchronization> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Simple",  "Synchronous",
                                                  "Balking",      "Timeout", "Asynchronous"};
    static constexpr Synchronization kAbsent = Synchronization::kIllegalValue;
};

enum class Frequency : std::uint8_t { kIllegalValue, kAperiodic, kPeriodic };
template <>
struct EnumerationNames<Frequency> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "Aperiodic", "Periodic"};
    static constexpr Frequency kAbsent = Frequency::kIllegalValue;
};

enum class Direction : std::uint8_t { kIllegalValue, kFromClientToSupplier, kToClientFromSupplier };
template <>
struct EnumerationNames<Direction> {
    static constexpr std::string_view kNames[] = {"IllegalValue", "FromClientToSupplier",
                                                  "ToClientFromSupplier"};
    static constexpr Direction kAbsent = Direction::kIllegalValue;
};

}  // namespace kelvane
