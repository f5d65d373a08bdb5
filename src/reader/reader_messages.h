// Texts of the reader's diagnostics and the names of the source units that
// raise them; the texts are the program's own, used exactly as written.
#pragma once

#include <string_view>

namespace kelvane {

// Source units quoted by located fatal diagnostics.
inline constexpr std::string_view kUnitReaderCore = "tarvord";
inline constexpr std::string_view kUnitDiagramBuilding = "tarvord2";
// reportFatalAt prints a unit name after "Occurred in", for example "*** Occurred in tarvord3 at
// line #12".
inline constexpr std::string_view kUnitModelBuilding = "tarvord3";

// Fatal diagnostics.
inline constexpr std::string_view kUnexpectedObjectType = "Unexpected object type";
inline constexpr std::string_view kObjectExistsElsewhere =
    "Cannot create - object already exists elsewhere";
inline constexpr std::string_view kUnsupportedVersion = "Unsupported version of Tarvo";
inline constexpr std::string_view kInvalidClassType = "Invalid class type";
inline constexpr std::string_view kCouldNotOpenFile = "Could not open file";
// A parse was asked for without a scanner, a programming error that ends the
// program with this text and status.
inline constexpr std::string_view kNoScanner = "No scanner";
inline constexpr int kNoScannerStatus = 1;
// A read that ran out of memory; the run then reports the failed read.
inline constexpr std::string_view kOutOfMemory = "*** Out of memory: the model does not fit";
// No closing punctuation here either, since a quoted detail may follow after a colon.
inline constexpr std::string_view kUnitFilesNamedTooOften =
    "Too many categories name the same unit file";

// Warnings.
inline constexpr std::string_view kUnsupportedStatement =
    "Unsupported or old-style tarvo statement";
// reportWarning ignores the text it is given, so a warning passed to it never reaches the output;
// it only raises the number of the next fatal diagnostic, from [1] to [2] for a single warning.
inline constexpr std::string_view kBadStatementContext = "Bad context for statement usage";
inline constexpr std::string_view kRelationshipNotValid = "Relationship not valid for object(s)";
inline constexpr std::string_view kInvalidCategoryExport = "Invalid category export declaration";
inline constexpr std::string_view kInvalidClassPersistence =
    "Invalid class persistence declaration";
inline constexpr std::string_view kInvalidClassConcurrency =
    "Invalid class concurrency declaration";
inline constexpr std::string_view kInvalidRelationshipProperty =
    "Invalid or unsupported relationship property";
// The single quotes are part of the text; the double quotes around a detail are added when a fatal
// message is printed.
inline constexpr std::string_view kInvalidHasBy = "Invalid 'has-by' declaration";
// Uses, Inherit and Has each have their own access text, and operations have another below, so the
// wording tells which kind of declaration was meant.
inline constexpr std::string_view kInvalidUsesAccess =
    "Invalid access declaration for Uses relationship";
inline constexpr std::string_view kInvalidInheritAccess =
    "Invalid access declaration for Inherit relationship";
inline constexpr std::string_view kInvalidHasAccess =
    "Invalid access declaration for Has relationship";
inline constexpr std::string_view kInvalidOperationConcurrency =
    "Invalid operation concurrency declaration";
inline constexpr std::string_view kInvalidOperationAccess =
    "Invalid access declaration for operation";
inline constexpr std::string_view kClassTypeWithoutParameters =
    "Class type does not support parameters";
inline constexpr std::string_view kInvalidObjectPersistence =
    "Invalid object persistence declaration";
inline constexpr std::string_view kInvalidObjectVisibility =
    "Invalid object visibility declaration";
inline constexpr std::string_view kInvalidMessageSynchronization =
    "Invalid message synchronization declaration";
inline constexpr std::string_view kInvalidMessageFrequency =
    "Invalid message frequency declaration";
// As an inline constant, like the others here, it can be included by many source files and still
// be one object in the program.
inline constexpr std::string_view kInvalidMessageDirection =
    "Invalid message direction declaration";

}  // namespace kelvane
