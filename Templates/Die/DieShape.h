#pragma once

#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

#include <array>

namespace die {

/// What is seen of a die at one point.
struct Spot {
    QVector3D normal;
    int pips;          ///< of the face that the point is on, or nearest to
    float pipDistance; ///< to the rim of that face's nearest pip; negative inside it
    float flatToRight; ///< how far the picture goes on to the right before an edge or a pip's rim can come
};

/// A cube from -1 to 1 with rounded edges, seen without perspective: x points right, y up, z at the viewer.
class Shape {
public:
    /// Turned by `angles`, in degrees about x, y and z; an angle that isn't finite counts as 0. The view is a
    /// little from the side, so that a resting die looks solid, and `roll` turns it without changing faces.
    Shape(QVector3D angles, float roll);

    /// How far the point is outside the die's outline. Negative inside, where it is exact only near the rim.
    float outlineDistance(QVector2D point) const;

    /// For a point inside the outline or next to it.
    Spot spotAt(QVector2D point) const;

private:
    /// Two opposite sides of the hexagon that the die's sharp core shows to the viewer.
    struct SidePair {
        QVector2D along;
        QVector2D outward;
        QVector2D middle;
        float halfLength = 0;
    };

    std::array<QVector3D, 3> axes_; ///< the die's own, as the viewer sees them
    std::array<SidePair, 3> sides_;
};

} // namespace die
