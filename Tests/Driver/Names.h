#pragma once

#include <QQuickItem>

namespace driver {

/// The live objects that a name means, in the order in which their components started:
/// `PlayerCreditScript`, `TaiAreaScript.DatTaiButton`, `ShopItem/Price` or `ShopItem[0]/Price`.
/// Throws std::invalid_argument if it is not shaped like one of those.
QList<QQuickItem*> matchesOf(const QString& name);

/// The last of the matches. Throws std::invalid_argument if there is none.
QQuickItem& itemNamed(const QString& name);

/// Active, with no scale of zero up to the root.
bool isShown(const QQuickItem& item);

} // namespace driver
