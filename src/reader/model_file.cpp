/*
 * Tests for a folder only after opening, and closes the stream again; a folder test that itself
 * fails counts as no folder.
 */
#include "reader/model_file.h"

#include <filesystem>
#include <system_error>

namespace kelvane {

bool openModelFile(std::ifstream& file, const std::string& path) {
    file.open(path, std::ios::binary);
    if (!file.is_open()) return false;
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        file.close();
        return false;
    }
    return true;
}

}  // namespace kelvane
