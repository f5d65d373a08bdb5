// The enumerated property values of model elements: the text of each value as
// the model file and the report spell it, and the mapping from text to value.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/string.h"

namespace kelvane {

// What every enumeration shares, so that a property change can print either
// side without knowing which enumeration it holds.
class EnumerationValue {
public:
    virtual ~EnumerationValue() = default;

    // Index into the enumeration's table of names; 0 is "IllegalValue".
    std::int32_t value() const { return value_; }
    virtual std::string_view valueName() const = 0;

protected:
    explicit EnumerationValue(std::int32_t value) : value_(value) {}
    EnumerationValue(const EnumerationValue&) = default;
    EnumerationValue& operator=(const EnumerationValue&) = default;

private:
    std::int32_t value_;
};

// Index of the entry equal to `text` byte for byte; 0 when none is, and
// `absentValue` when there is no text at all.
std::int32_t enumerationFromText(std::span<const std::string_view> names, std::int32_t absentValue,
                                 const char* text);
// The entry at `value`; "IllegalValue" for a value outside the table.
std::string_view enumerationName(std::span<const std::string_view> names, std::int32_t value);

// Each enumeration E provides its table `E::kNames` and `E::kAbsentValue`.
template <typename E>
class Enumeration : public EnumerationValue {
public:
    // Never fails: a text that names no value (also "IllegalValue") gives 0.
    static std::int32_t fromText(const char* text) {
        return enumerationFromText(E::kNames, E::kAbsentValue, text);
    }
    // A text that is not set counts as absent.
    static std::int32_t fromText(const String& text) { return fromText(text.c_str()); }

    std::string_view valueName() const override { return enumerationName(E::kNames, value()); }

    friend bool operator==(const E& a, const E& b) { return a.value() == b.value(); }

protected:
    using EnumerationValue::EnumerationValue;
};

class ClassType final : public Enumeration<ClassType> {
public:
    enum : std::int32_t {
        kIllegalValue,
        kClass,
        kParameterizedClass,
        kInstantiatedClass,
        kMetaClass,
        kClassUtility,
        kParameterizedClassUtility,
        kInstantiatedClassUtility,
        kUseCase,
    };
    static constexpr std::string_view kNames[] = {
        "IllegalValue", "Class",        "ParameterizedClass",        "InstantiatedClass",
        "MetaClass",    "ClassUtility", "ParameterizedClassUtility", "InstantiatedClassUtility",
        "Use Case"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit ClassType(std::int32_t value) : Enumeration(value) {}
};

class ExportControl final : public Enumeration<ExportControl> {
public:
    enum : std::int32_t { kIllegalValue, kPublic, kImplementation, kUnspecified };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Public", "Implementation",
                                                  "Unspecified"};
    static constexpr std::int32_t kAbsentValue = kUnspecified;

    explicit ExportControl(std::int32_t value) : Enumeration(value) {}
};

class ContainmentType final : public Enumeration<ContainmentType> {
public:
    enum : std::int32_t { kIllegalValue, kByValue, kByReference, kUnspecified };
    static constexpr std::string_view kNames[] = {"IllegalValue", "By Value", "By Reference",
                                                  "Unspecified"};
    static constexpr std::int32_t kAbsentValue = kUnspecified;

    explicit ContainmentType(std::int32_t value) : Enumeration(value) {}
};

class AccessLevel final : public Enumeration<AccessLevel> {
public:
    enum : std::int32_t { kIllegalValue, kPublic, kProtected, kPrivate, kImplementation };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Public", "Protected", "Private",
                                                  "Implementation"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit AccessLevel(std::int32_t value) : Enumeration(value) {}
};

class Persistence final : public Enumeration<Persistence> {
public:
    enum : std::int32_t { kIllegalValue, kPersistent, kStatic, kTransient };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Persistent", "Static",
                                                  "Transient"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit Persistence(std::int32_t value) : Enumeration(value) {}
};

class Concurrency final : public Enumeration<Concurrency> {
public:
    enum : std::int32_t { kIllegalValue, kSequential, kGuarded, kSynchronous, kActive };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Sequential", "Guarded",
                                                  "Synchronous", "Active"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit Concurrency(std::int32_t value) : Enumeration(value) {}
};

class ObjectVisibility final : public Enumeration<ObjectVisibility> {
public:
    enum : std::int32_t { kIllegalValue, kGlobal, kLocal, kParameter, kField, kUnspecified };
    static constexpr std::string_view kNames[] = {"IllegalValue", "GLOBAL", "LOCAL",
                                                  "PARAMETER",    "FIELD",  "UNSPECIFIED"};
    static constexpr std::int32_t kAbsentValue = kUnspecified;

    explicit ObjectVisibility(std::int32_t value) : Enumeration(value) {}
};

class Synchronization final : public Enumeration<Synchronization> {
public:
    enum : std::int32_t { kIllegalValue, kSimple, kSynchronous, kBalking, kTimeout, kAsynchronous };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Simple",  "Synchronous",
                                                  "Balking",      "Timeout", "Asynchronous"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit Synchronization(std::int32_t value) : Enumeration(value) {}
};

class Frequency final : public Enumeration<Frequency> {
public:
    enum : std::int32_t { kIllegalValue, kAperiodic, kPeriodic };
    static constexpr std::string_view kNames[] = {"IllegalValue", "Aperiodic", "Periodic"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit Frequency(std::int32_t value) : Enumeration(value) {}
};

class Direction final : public Enumeration<Direction> {
public:
    enum : std::int32_t { kIllegalValue, kFromClientToSupplier, kToClientFromSupplier };
    static constexpr std::string_view kNames[] = {"IllegalValue", "FromClientToSupplier",
                                                  "ToClientFromSupplier"};
    static constexpr std::int32_t kAbsentValue = kIllegalValue;

    explicit Direction(std::int32_t value) : Enumeration(value) {}
};

}  // namespace kelvane
