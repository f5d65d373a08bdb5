// The names under which compared properties appear in the report, shared by
// every element class.
#pragma once

#include <string_view>

namespace kelvane::display_name {

// Gives each compared property one fixed piece of text, so that code naming the same property uses
// the same spelling. The constants are independent of each other and their order carries no
// meaning. Each is a view of a string literal that lives as long as the program and is initialized
// at compile time, so it can be used even while other static objects are being constructed.
// Editing a literal changes the text everywhere the constant is used.
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kConstraints = "Constraints";
inline constexpr std::string_view kRoleClass = "Role Class";
inline constexpr std::string_view kIsAggregate = "Is-Aggregate";
inline constexpr std::string_view kIsNavigable = "Is-Navigable";
inline constexpr std::string_view kIsPrinciple = "Is-Principle";
inline constexpr std::string_view kInitialValue = "Initial Value";
inline constexpr std::string_view kDerivedStatus = "Derived Status";
inline constexpr std::string_view kDocumentation = "Documentation";
inline constexpr std::string_view kType = "Type";
inline constexpr std::string_view kClassType = "Class Type";
// Kept apart from kAccessLevel because enumerations.h has two enumerations, ExportControl and
// AccessLevel, with different values: only AccessLevel has Protected and Private, and only
// ExportControl has Unspecified.
inline constexpr std::string_view kExportControl = "Export Control";
inline constexpr std::string_view kGlobalStatus = "Global Status";
inline constexpr std::string_view kSubsystemName = "Subsystem Name";
inline constexpr std::string_view kConcurrency = "Concurrency";
inline constexpr std::string_view kPersistence = "Persistence";
inline constexpr std::string_view kAbstract = "Abstract";
inline constexpr std::string_view kNonClassStatus = "Non-Class Status";
inline constexpr std::string_view kNonClassName = "Non-Class Name";
// The client and supplier forms below are separate names, not built from this one, so a change of
// wording here does not reach them.
inline constexpr std::string_view kCardinality = "Cardinality";
inline constexpr std::string_view kClientCardinality = "Client Cardinality";
inline constexpr std::string_view kSupplierCardinality = "Supplier Cardinality";
inline constexpr std::string_view kSpaceComplexity = "Space Complexity";
inline constexpr std::string_view kModuleName = "Module Name";
inline constexpr std::string_view kReturnResult = "Return Result";
inline constexpr std::string_view kAccessLevel = "Access Level";
inline constexpr std::string_view kConstStatus = "Const Status";
inline constexpr std::string_view kStaticStatus = "Static Status";
inline constexpr std::string_view kVirtualStatus = "Virtual Status";
inline constexpr std::string_view kProtocol = "Protocol";
inline constexpr std::string_view kQualifications = "Qualifications";
inline constexpr std::string_view kExceptions = "Exceptions";
inline constexpr std::string_view kTimeComplexity = "Time Complexity";
inline constexpr std::string_view kParameterType = "Parameter Type";
inline constexpr std::string_view kPdl = "PDL";
inline constexpr std::string_view kDiagramReference = "Diagram Reference";
inline constexpr std::string_view kRelationshipTarget = "Relationship Target";
inline constexpr std::string_view kSupplierName = "Supplier Name";
inline constexpr std::string_view kContainmentType = "Containment Type";
inline constexpr std::string_view kFriendshipStatus = "Friendship Status";
// Names a property, although ClassType also has a value spelled "Class". It is a prefix of
// kClassType too, so the names must be compared whole.
inline constexpr std::string_view kClass = "Class";
inline constexpr std::string_view kMultipleObjectsStatus = "Multiple Objects Status";
inline constexpr std::string_view kSynchronization = "Synchronization";
inline constexpr std::string_view kFrequency = "Frequency";
inline constexpr std::string_view kDirection = "Direction";
inline constexpr std::string_view kVisibility = "Visibility";
inline constexpr std::string_view kSequenceNumber = "Sequence Number";
// A new name should also view a literal, because a string_view does not own its characters and
// would dangle over a temporary string.
inline constexpr std::string_view kText = "Text";

}  // namespace kelvane::display_name
