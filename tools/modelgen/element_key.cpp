/*
 * Spells the low 48 bits of a key, lowest digit last, so leading zeros stay.
 */
#include "element_key.h"

namespace kelvane::modelgen {

std::string quidOf(Key key) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string quid(12, '0');
    for (int i = 11; i >= 0; --i) {
        quid[static_cast<std::size_t>(i)] = kDigits[key & 15];
        key >>= 4;
    }
    return quid;
}

}  // namespace kelvane::modelgen
