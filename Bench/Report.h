#pragma once

#include <optional>
#include <string>

namespace bench {

/// A measured value, of which less is better.
struct Figure {
    std::string what;
    std::string unit;
    double value = 0;
    std::optional<double> floor = {};  ///< what the barest program takes for the same work, in the same run
    std::optional<double> target = {}; ///< the most that is acceptable
};

/// Prints each figure as it comes, beside its floor and its target.
class Report {
public:
    void add(const Figure& figure);

    bool allMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

} // namespace bench
