/*
 * An unset `report` differs from every unit, so nothing is noted then.
 */
#include "reader/read_options.h"

namespace kelvane {

bool ReadOptions::isReport(const FileIdentity& unit, const std::string& path) const {
    if (report != unit) return false;
    if (reportUnit) *reportUnit = path;
    return true;
}

}  // namespace kelvane
