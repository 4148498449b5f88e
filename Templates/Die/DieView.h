#pragma once

#include <QQuickPaintedItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

/// Draws an ivory die turned by `angles`, in degrees about x, y and z. However it is turned, it stays
/// inside the item. `roll` turns the picture, so that dice side by side don't lie alike.
class DieView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D angles MEMBER m_angles NOTIFY poseChanged)
    Q_PROPERTY(float roll MEMBER m_roll NOTIFY poseChanged)

public:
    explicit DieView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void poseChanged();

private:
    QVector3D m_angles;
    float m_roll = 0;
};
