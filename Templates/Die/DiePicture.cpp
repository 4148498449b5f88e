#include "Templates/Die/DiePicture.h"

#include <algorithm>

namespace die {
namespace {

// Colours are red, green and blue from 0 to 255.
constexpr QVector3D Lit{255, 253, 246};
constexpr QVector3D Unlit{128, 106, 84};
constexpr QVector3D RedPip{208, 22, 28};
constexpr QVector3D DarkPip{22, 26, 48};

constexpr QVector3D ToLight{-0.24F, 0.45F, 0.86F};
constexpr float ShadowWidth = 0.2F; // at its widest, under the die
constexpr float ShadowOpacity = 0.6F;

/// Half the picture's width in the die's own lengths: room for its longest diagonal and its shadow.
constexpr float Reach = 1.72F;

QVector3D mix(QVector3D from, QVector3D to, float share)
{
    return from + (to - from) * std::clamp(share, 0.0F, 1.0F);
}

/// How much a shape covers at that distance outside its rim, when the rim is `softness` wide.
float cover(float distance, float softness)
{
    return std::clamp(0.5F - distance * (1 / softness), 0.0F, 1.0F);
}

QVector3D colourOf(const Spot& spot, float pixel)
{
    const QVector3D ivory = mix(Unlit, Lit, 0.34F + 0.7F * QVector3D::dotProduct(spot.normal, ToLight));
    // Pips fade on a face that turns away, so that only the front one reads as the score.
    const float strength = std::min(1.0F, 1.9F * spot.normal.z());
    // The one and the four are red, as on Vietnamese dice.
    const QVector3D pip = spot.pips == 1 || spot.pips == 4 ? RedPip : DarkPip;
    return mix(ivory, pip, strength * cover(spot.pipDistance, 1.4F * pixel));
}

QRgb pack(QVector3D colour, float opacity)
{
    return qRgba(static_cast<int>(colour.x()), static_cast<int>(colour.y()), static_cast<int>(colour.z()),
                 static_cast<int>(255 * opacity));
}

/// A colour, and how far to the right it stays the same.
struct Run {
    QRgb colour;
    float length;
};

Run runAt(const Shape& shape, QVector2D point, float pixel)
{
    const float distance = shape.outlineDistance(point);
    const float shadowWidth = std::max(pixel, ShadowWidth * std::min(1.0F, 0.4F - 0.6F * point.y()));
    if (distance > shadowWidth)
        return {0, distance - shadowWidth};

    const float body = cover(distance, pixel);
    const float shadow = ShadowOpacity * std::min(1.0F, 1 - distance / shadowWidth);
    if (body == 0)
        return {pack({}, shadow), 0};

    const Spot spot = shape.spotAt(point);
    return {pack(colourOf(spot, pixel) * body, body + (1 - body) * shadow), spot.flatToRight};
}

} // namespace

QImage picture(const Shape& shape, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    const float pixel = 2 * Reach / static_cast<float>(size);
    const auto position = [pixel](int index) { return (static_cast<float>(index) + 0.5F) * pixel - Reach; };

    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < size;) {
            const Run run = runAt(shape, {position(column), -position(row)}, pixel);
            const int count = std::clamp(static_cast<int>(run.length * (1 / pixel)), 1, size - column);
            std::fill_n(line + column, count, run.colour);
            column += count;
        }
    }
    return image;
}

} // namespace die
