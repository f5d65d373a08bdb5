// HashMap: a map from keys (texts, or numbers) to values, searched but never
// listed; a key is bound at most once and the first binding stays. The table
// is the program's own (open_addressing_map.h, which gives the figures) unless
// the build asks for absl's to compare (KELVANE_HASH_MAP); either hashes with
// `Hash`, KeyHasher unless told otherwise, so no file can pick collisions.
//
//   HashMap<V, K = String, Hash = KeyHasher, KeyOf = void>
//
// With KeyOf void the map keeps a copy of each key; otherwise KeyOf{}(value)
// gives the key of a bound value, and bind(key, value) must be given that key.
// bind() is true when the key was absent and is now bound; a pointer from
// valueOf() is good until the next bind() or unbind(); clear() frees the table.
#pragma once

#if defined(KELVANE_HASH_MAP_ABSL)
#include "foundation/absl_hash_map.h"
#else
#include "foundation/open_addressing_map.h"
#endif
