#include "session/early_writeback.h"

namespace kelvane {

// Windows replaces a file without writing the new one out first.
EarlyWriteback::EarlyWriteback(const std::filesystem::path&) {}

EarlyWriteback::~EarlyWriteback() = default;

void EarlyWriteback::written(std::size_t) {}

}  // namespace kelvane
