/*
 * Draws dice into images and judges them by their pixels. One test counts the dark spots on each
 * face of the game's table and compares them with its score. The other passes extreme and
 * non-finite angles and looks only at the centre and a corner.
 */
#include "Scripts/DungChung/BienToanCuc.h"
#include "Templates/Die/DiePicture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr int Size = 108;

bool isPip(const QImage& image, QPoint point)
{
    // The fill steps over the edges, so valid() must come before pixel(). Green is low in red and
    // black alike, which lets one test find both.
    return image.valid(point) && qAlpha(image.pixel(point)) == 255 && qGreen(image.pixel(point)) < 40;
}

/// The separate spots in full red or black: what a player reads as the score.
int countPips(QImage image)
{
    int pips = 0;
    for (int index = 0; index < Size * Size; ++index) {
        std::vector<QPoint> toWipe{{index % Size, index / Size}};
        // A spot counts once, at its first pixel in row order; the fill below then wipes the rest
        // of it.
        pips += isPip(image, toWipe.back()) ? 1 : 0;
        while (!toWipe.empty()) {
            const QPoint point = toWipe.back();
            toWipe.pop_back();
            if (!isPip(image, point))
                continue;
            // A wiped point fails isPip(), which ends the fill although neighbours keep pushing
            // each other.
            image.setPixel(point, 0);
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                toWipe.push_back(point + step);
        }
    }
    return pips;
}

TEST(Die, EachRotationOfTheFaceTableShowsItsPips)
{
    for (const auto& face : BienToanCuc::ListXucXac()) {
        for (const float roll : {-12.0F, 0.0F, 18.0F}) {
            const die::Shape shape({face.ToaDo.x, face.ToaDo.y, face.ToaDo.z}, roll);

            EXPECT_EQ(countPips(die::picture(shape, Size)), face.Diem) << "rolled by " << roll;
        }
    }
}

TEST(Die, IsDrawnWholeWhateverAnglesAHostSends)
{
    using Limits = std::numeric_limits<float>;
    for (const float angle : {Limits::quiet_NaN(), Limits::infinity(), Limits::lowest(), Limits::max()}) {
        const QImage image = die::picture({{angle, angle, angle}, 0}, Size);

        EXPECT_EQ(qAlpha(image.pixel(Size / 2, Size / 2)), 255) << angle;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << angle;
    }
}

} // namespace
