#include "Templates/Die/DieView.h"

#include "Templates/Die/DieShape.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QColor Lit{255, 254, 248};
constexpr QColor Unlit{150, 132, 108};
constexpr QColor Shadow{0, 0, 0, 46};
constexpr QColor RedPip{208, 22, 28};
constexpr QColor DarkPip{22, 26, 48};
constexpr QVector3D ToLight{-0.2F, 0.42F, 0.885F};

/// Half the item's width in the die's own lengths: room for its longest diagonal and its shadow.
constexpr qreal Reach = 1.7;

QColor ivory(float light)
{
    const auto mix = [share = std::clamp(light, 0.0F, 1.0F)](float from, float to) {
        return from + (to - from) * share;
    };
    return QColor::fromRgbF(mix(Unlit.redF(), Lit.redF()), mix(Unlit.greenF(), Lit.greenF()),
                            mix(Unlit.blueF(), Lit.blueF()));
}

/// The shadow, and the rounded edges that are left to see around the faces.
void paintBody(QPainter& painter, const QPolygonF& outline)
{
    painter.setBrush(Shadow);
    painter.drawConvexPolygon(outline.translated(0.07, 0.2));
    painter.drawConvexPolygon(outline.translated(0.04, 0.11));

    QRadialGradient edges({-0.3, -0.4}, 2.1);
    edges.setStops({{0.45, ivory(0.92F)}, {1, ivory(0.1F)}});
    painter.setBrush(edges);
    painter.drawConvexPolygon(outline);
}

/// The one is large, and the one and the four are red, as on Vietnamese dice.
void paintPips(QPainter& painter, int pips, float facing)
{
    const qreal radius = pips == 1 ? 0.38 : 0.2;
    QColor colour = pips == 1 || pips == 4 ? RedPip : DarkPip;
    // Pips fade on a face that turns away, so that the front one is the only one that reads as the score.
    colour.setAlphaF(std::min(1.0F, 0.15F + 1.3F * facing));

    painter.setBrush(colour);
    for (const QPointF& centre : die::pipCentres(pips))
        painter.drawEllipse(centre, radius, radius);
}

void paintFace(QPainter& painter, const die::Face& face)
{
    constexpr qreal Flat = 1 - die::EdgeRadius * 0.48;
    constexpr qreal Corner = 0.3;

    painter.save();
    painter.setTransform(face.toPicture, true);
    painter.setBrush(ivory(0.3F + 0.82F * QVector3D::dotProduct(face.normal, ToLight)));
    painter.drawRoundedRect(QRectF(-Flat, -Flat, 2 * Flat, 2 * Flat), Corner, Corner);
    paintPips(painter, face.pips, face.normal.z());
    painter.restore();
}

} // namespace

DieView::DieView(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DieView::poseChanged, this, [this] { update(); });
}

void DieView::paint(QPainter* painter)
{
    const qreal zoom = std::min(width(), height()) / (2 * Reach);
    painter->translate(width() / 2, height() / 2);
    painter->scale(zoom, zoom);
    painter->setPen(Qt::NoPen);

    const QQuaternion pose = die::pose(m_angles, m_roll);
    paintBody(*painter, die::outline(pose));
    for (const die::Face& face : die::visibleFaces(pose))
        paintFace(*painter, face);
}
