#include "reader/read_options.h"

namespace kelvane {

bool ReadOptions::isReport(const std::string& path) const {
    if (!report || fileIdentity(path) != report) return false;
    if (reportUnit) *reportUnit = path;
    return true;
}

}  // namespace kelvane
