#include <gtest/gtest.h>

#include "foundation/string.h"

using kelvane::String;

TEST(String, Placeholder) { EXPECT_FALSE(String().isSet()); }
