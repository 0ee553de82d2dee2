/*
 * Subclasses override Accept; this base version returns true for every entry.
 */
#include "updater/FindFilter.h"

FindFilter::~FindFilter() = default;

bool FindFilter::Accept(const FoundEntry&) {
    return true;
}
