#include "Templates/Die/DieShape.h"

#include <algorithm>
#include <cmath>

namespace die {
namespace {

// The die is a smaller, sharp cube (its core) grown all round by the radius of its edges.
constexpr float EdgeRadius = 0.3F;
constexpr float Core = 1 - EdgeRadius;

constexpr float Tiny = 1e-4F;
constexpr QVector3D ViewAngles{-15, -11, 0};

// The pips at the negative and the positive end of each axis, placed so that each rotation in the game's
// table of faces turns its face to the viewer.
constexpr std::array<std::array<int, 2>, 3> PipsOnAxis{{{6, 1}, {3, 5}, {4, 2}}};

float tamed(float degrees)
{
    return std::isfinite(degrees) ? std::fmod(degrees, 360.0F) : 0;
}

float dot(QVector2D a, QVector2D b)
{
    return QVector2D::dotProduct(a, b);
}

/// The way to the point from the nearest point of the core.
QVector3D fromCore(QVector3D point)
{
    const auto beyond = [](float value) { return value - std::max(-Core, std::min(value, Core)); };
    return {beyond(point.x()), beyond(point.y()), beyond(point.z())};
}

/// `point` is in the face's own square. Every face looks the same after half a turn.
float pipDistance(int pips, QVector2D point)
{
    const float radius = pips == 1 ? 0.38F : 0.195F;
    const float d = pips == 2 || pips == 4 ? 0.37F : 0.46F;

    float nearest = 1;
    const auto pair = [&](QVector2D centre) {
        nearest = std::min({nearest, (point - centre).lengthSquared(), (point + centre).lengthSquared()});
    };
    if (pips % 2 == 1)
        pair({0, 0});
    if (pips >= 2)
        pair({d, d});
    if (pips >= 4)
        pair({d, -d});
    if (pips == 6)
        pair({d, 0});
    return std::sqrt(nearest) - radius;
}

} // namespace

Shape::Shape(QVector3D angles, float roll)
{
    const QQuaternion pose =
        QQuaternion::fromAxisAndAngle(0, 0, 1, tamed(roll)) * QQuaternion::fromEulerAngles(ViewAngles) *
        QQuaternion::fromEulerAngles(tamed(angles.x()), tamed(angles.y()), tamed(angles.z()));
    axes_ = {pose * QVector3D(1, 0, 0), pose * QVector3D(0, 1, 0), pose * QVector3D(0, 0, 1)};

    for (int axis = 0; axis < 3; ++axis) {
        const QVector2D seen(axes_[axis]);
        SidePair& side = sides_[axis];
        side.halfLength = Core * seen.length();
        side.along = side.halfLength > Tiny ? seen.normalized() : QVector2D(1, 0);
        side.outward = {-side.along.y(), side.along.x()};
        for (const int other : {(axis + 1) % 3, (axis + 2) % 3}) {
            const QVector2D step(axes_[other]);
            side.middle += step * std::copysign(Core, dot(step, side.outward));
        }
    }
}

float Shape::outlineDistance(QVector2D point) const
{
    float squared = 0;
    for (const SidePair& side : sides_) {
        const QVector2D offset = (dot(point, side.outward) < 0 ? -point : point) - side.middle;
        const float out = dot(offset, side.outward);
        if (out <= 0)
            continue;
        const float past = std::max(0.0F, std::abs(dot(offset, side.along)) - side.halfLength);
        const float toSide = out * out + past * past;
        squared = squared == 0 ? toSide : std::min(squared, toSide);
    }
    return std::sqrt(squared) - EdgeRadius;
}

Spot Shape::spotAt(QVector2D point) const
{
    // In the die's own space, the line of sight is followed to where it enters the unrounded cube.
    const QVector3D toViewer(axes_[0].z(), axes_[1].z(), axes_[2].z());
    QVector3D at;
    float height = 2;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        at[axis] = dot(point, QVector2D(axes_[axis]));
        const float room = 1 - std::copysign(1.0F, toViewer[axis]) * at[axis];
        if (const float entry = room / std::max(std::abs(toViewer[axis]), Tiny); entry < height) {
            height = entry;
            face = axis;
        }
    }
    at += toViewer * std::max(height, -1.0F);

    const bool positive = at[face] > 0;
    const int pips = PipsOnAxis[face][positive ? 1 : 0];
    const QVector2D onFace(at[(face + 1) % 3], at[(face + 2) % 3]);
    if (const float toEdge = Core - std::max(std::abs(onFace.x()), std::abs(onFace.y())); toEdge >= 0) {
        const QVector3D normal = positive ? axes_[face] : -axes_[face];
        const float toPip = pipDistance(pips, onFace);
        return {normal, pips, toPip, std::min(toEdge, std::abs(toPip)) * normal.z()};
    }

    // Over an edge the surface lies a little further on; one step of Newton's method is near enough.
    const QVector3D above = fromCore(at);
    const float distance = std::sqrt(above.lengthSquared()) + Tiny;
    const float slope = std::max(QVector3D::dotProduct(above, toViewer), 0.4F * distance);
    QVector3D normal = fromCore(at - toViewer * ((distance - EdgeRadius) * distance / slope));
    normal *= 1 / (std::sqrt(normal.lengthSquared()) + Tiny);
    return {axes_[0] * normal.x() + axes_[1] * normal.y() + axes_[2] * normal.z(), pips, 1, 0};
}

} // namespace die
