#pragma once
// The seeds of the whole-day behaviour runs. A day of every object costs half a minute in the sanitizer
// build, so there one seed stands for the three that the plain build plays.

#include "tests/support/Sanitized.h"

#include <gtest/gtest.h>

#if defined(DW_SANITIZED)
#define DW_DAY_SEEDS ::testing::Values(20261214u)
#else
#define DW_DAY_SEEDS ::testing::Values(1u, 20261214u, 4357u)
#endif
