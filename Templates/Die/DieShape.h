#pragma once

#include <QPolygonF>
#include <QQuaternion>
#include <QTransform>
#include <QVector3D>

#include <vector>

/// The geometry of a die: a cube from -1 to 1 with rounded edges, seen without perspective.
/// In space, x points right, y up and z at the viewer; in the picture, y points down.
namespace die {

constexpr float EdgeRadius = 0.34F;

struct Face {
    int pips;
    QVector3D normal;
    QTransform toPicture; ///< from the face's own square, -1 to 1 each way
};

/// How a die lies that is turned by `angles`, in degrees about x, y and z. An angle that isn't finite
/// counts as 0. The view is a little from the side, so that a resting die looks solid, and is then turned
/// by `roll` degrees, which changes no face.
QQuaternion pose(QVector3D angles, float roll = 0);

/// The faces turned to the viewer, the one that is seen best first.
std::vector<Face> visibleFaces(const QQuaternion& pose);

/// The outline of the die in the picture.
QPolygonF outline(const QQuaternion& pose);

/// The centres of a face's pips in its own square.
std::vector<QPointF> pipCentres(int pips);

} // namespace die
