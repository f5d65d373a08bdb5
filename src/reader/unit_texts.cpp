/*
 * Keeps one text per file identity and grants parses from a budget that grows with the distinct
 * bytes loaded.
 */
#include "reader/unit_texts.h"

namespace kelvane {

const SparseText* UnitTexts::textOf(const std::string& path, FileIdentity* identity) {
    std::optional<RegularFile> file = RegularFile::open(path);
    if (!file) return nullptr;
    if (identity != nullptr) *identity = file->identity();
    auto [it, added] = texts_.try_emplace(file->identity());
    if (added) {
        if (!file->readAll(it->second)) {
            // Left in place, the entry would be returned by the next call as if its read had
            // succeeded.
            texts_.erase(it);
            return nullptr;
        }
        distinctBytes_ += it->second.size() + kSetUpBytes;
    }
    return &it->second;
}

bool UnitTexts::chargeParse(const SparseText& text) {
    const std::uint64_t bound = distinctBytes_ * kRepeatFactor + kAllowance;
    const std::uint64_t cost = text.size() + kSetUpBytes;
    // parsedBytes_ never exceeds bound, so the subtraction cannot wrap; one empty file alone
    // allows 16842752 / 4096 = 4112 parses.
    if (cost > bound - parsedBytes_) return false;
    parsedBytes_ += cost;
    return true;
}

void UnitTexts::clear() {
    texts_.clear();
    distinctBytes_ = 0;
    parsedBytes_ = 0;
}

}  // namespace kelvane
