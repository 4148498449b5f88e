#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace scene {

/// `Script { name: "ConfirmAd"; fields: ({ Yes: yes, No: no }) }` attaches a component to the item around it.
class ScriptElement : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Script)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QVariantMap fields MEMBER fields NOTIFY changed)

public:
    explicit ScriptElement(QObject* parent = nullptr);

    Q_SIGNAL void changed();

    QString name;
    QVariantMap fields;
};

} // namespace scene
