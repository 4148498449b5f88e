/*
 * Checks the two tables of three-dice throws and the draws made from them. The tables are static,
 * so each test fills them before use. The draw test samples many times, then compares the number
 * of distinct throws and the range of their sums.
 */
#include "Scripts/DungChung/BienToanCuc.h"
#include "Scripts/DungChung/Round.h"
#include "Scripts/SinglePlay/XucXacManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// (1, 4, 6) is 146.
int digitsOf(const KetQuaModels& outcome)
{
    return outcome.x1.Diem * 100 + outcome.x2.Diem * 10 + outcome.x3.Diem;
}

TEST(Outcomes, EachSideHolds108ThrowsInOrder)
{
    // The second call must replace the lists, not add to them, or each would hold 216.
    BienToanCuc::ListKetQuaTaiXiu();
    BienToanCuc::ListKetQuaTaiXiu();

    ASSERT_EQ(BienToanCuc::KetQuaTai.size(), 108U);
    ASSERT_EQ(BienToanCuc::KetQuaXiu.size(), 108U);
    // 146 is the lowest throw that sums to 11 or more, and 631 the highest that sums to 10 or
    // less.
    EXPECT_EQ(digitsOf(BienToanCuc::KetQuaTai.front()), 146);
    EXPECT_EQ(digitsOf(BienToanCuc::KetQuaTai.back()), 666);
    EXPECT_EQ(digitsOf(BienToanCuc::KetQuaXiu.front()), 111);
    EXPECT_EQ(digitsOf(BienToanCuc::KetQuaXiu.back()), 631);
}

TEST(Outcomes, ADrawReachesEveryThrowOfItsSideAndNoOther)
{
    struct Case {
        CUA_DAT side;
        std::size_t throws;
        int lowest, highest;
    };
    BienToanCuc::ListKetQuaTaiXiu();
    XucXacManager dice;
    for (const Case& each : {Case{CUA_DAT::TAI, 108, 11, 18}, Case{CUA_DAT::XIU, 108, 3, 10},
                             Case{CUA_DAT::KHONG, 216, 3, 18}}) {
        std::set<int> throws;
        std::set<std::int64_t> sums;
        // With 216 equally likely throws, that chance is about 216 × (215/216)^10000, or 1.5e-18.
        for (int draw = 0; draw < 10'000; ++draw) { // the chance of missing one is below 1e-17
            const KetQuaModels outcome = dice.KetQuaServer(each.side);
            throws.insert(digitsOf(outcome));
            sums.insert(Round::Pips(outcome));
        }
        EXPECT_EQ(throws.size(), each.throws);
        // The set is sorted, so its ends are the extremes. Together with the count they rule out
        // throws of the other side.
        EXPECT_EQ(*sums.begin(), each.lowest);
        EXPECT_EQ(*sums.rbegin(), each.highest);
    }
}

} // namespace
