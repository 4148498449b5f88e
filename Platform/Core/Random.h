#pragma once

namespace core {

/// From `first` up to but not including `end`.
struct Range {
    int first;
    int end;
};

/// Each integer of the range is equally likely.
int randomIn(Range range);

} // namespace core
