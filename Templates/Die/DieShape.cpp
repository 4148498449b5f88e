#include "Templates/Die/DieShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace die {
namespace {

struct Side {
    int pips;
    QVector3D normal;
    QVector3D across;
};

// Placed so that each rotation of the game's table of faces turns its face to the viewer.
constexpr std::array<Side, 6> Sides{{
    {1, {1, 0, 0}, {0, 1, 0}},
    {2, {0, 0, 1}, {1, 0, 0}},
    {3, {0, -1, 0}, {1, 0, 0}},
    {4, {0, 0, -1}, {1, 0, 0}},
    {5, {0, 1, 0}, {1, 0, 0}},
    {6, {-1, 0, 0}, {0, 1, 0}},
}};

constexpr QVector3D ViewAngles{-15, -11, 0};

float tamed(float degrees)
{
    return std::isfinite(degrees) ? std::fmod(degrees, 360.0F) : 0;
}

QPointF project(QVector3D point)
{
    return {point.x(), -point.y()};
}

} // namespace

QQuaternion pose(QVector3D angles, float roll)
{
    return QQuaternion::fromAxisAndAngle(0, 0, 1, tamed(roll)) * QQuaternion::fromEulerAngles(ViewAngles) *
           QQuaternion::fromEulerAngles(tamed(angles.x()), tamed(angles.y()), tamed(angles.z()));
}

std::vector<Face> visibleFaces(const QQuaternion& pose)
{
    constexpr float EdgeOn = 0.02F;

    std::vector<Face> faces;
    for (const Side& side : Sides) {
        const QVector3D normal = pose * side.normal;
        if (normal.z() < EdgeOn)
            continue;
        const QVector3D across = pose * side.across;
        const QPointF u = project(across);
        const QPointF v = project(QVector3D::crossProduct(across, normal));
        const QPointF centre = project(normal);
        faces.push_back({side.pips, normal, {u.x(), u.y(), v.x(), v.y(), centre.x(), centre.y()}});
    }
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.normal.z() > b.normal.z(); });
    return faces;
}

// The die is a smaller, sharp cube grown by a ball, so its farthest point in any direction is that cube's
// farthest corner moved on by the ball's radius.
QPolygonF outline(const QQuaternion& pose)
{
    constexpr int Directions = 72;

    QPolygonF points;
    points.reserve(Directions);
    for (int step = 0; step < Directions; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / Directions;
        const QVector3D direction(std::cos(angle), std::sin(angle), 0);
        const QVector3D own = pose.conjugated() * direction;
        const QVector3D corner(std::copysign(1.0F, own.x()), std::copysign(1.0F, own.y()),
                               std::copysign(1.0F, own.z()));
        points << project(pose * corner * (1 - EdgeRadius) + direction * EdgeRadius);
    }
    return points;
}

std::vector<QPointF> pipCentres(int pips)
{
    const qreal d = pips == 2 || pips == 4 ? 0.38 : 0.46;

    std::vector<QPointF> centres;
    if (pips % 2 == 1)
        centres.emplace_back(0, 0);
    if (pips >= 2)
        centres.insert(centres.end(), {{-d, d}, {d, -d}});
    if (pips >= 4)
        centres.insert(centres.end(), {{-d, -d}, {d, d}});
    if (pips == 6)
        centres.insert(centres.end(), {{-d, 0}, {d, 0}});
    return centres;
}

} // namespace die
