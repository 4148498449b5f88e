#pragma once

#include <chrono>

namespace relay {

using Time = std::chrono::steady_clock::time_point;

struct Rate {
    double burst; ///< how much may be spent at once
    double perSecond;
};

/// A budget that starts full and fills up again at a steady rate.
class Allowance {
public:
    Allowance(Rate rate, Time now) : rate_(rate), level_(rate.burst), measuredAt_(now) {}

    bool covers(double cost, Time now) const { return levelAt(now) >= cost; }
    bool isFull(Time now) const { return covers(rate_.burst, now); }

    /// False, and spends nothing, if the allowance doesn't cover the cost.
    bool spend(double cost, Time now);

    /// Adds to the allowance, even beyond its burst.
    void grant(double amount) { level_ += amount; }

private:
    double levelAt(Time now) const;

    Rate rate_;
    double level_;
    Time measuredAt_;
};

} // namespace relay
