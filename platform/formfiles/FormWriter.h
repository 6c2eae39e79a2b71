#pragma once
// Writes a component and the components it owns as a form file: for each object its
// stored published properties in published order, each left out when equal to its
// value in a newly created object of the same class (unless it has no stored default),
// style objects as dotted sub-properties, events as handler names, then the children.

#include "ZelvoPlatformExport.h"

#include <QString>

class QObject;

namespace Zelvo {

/// The form file of root and the components it owns, each property left out when at its default.
ZELVO_PLATFORM_EXPORT QString WriteComponent(const QObject* root);

} // namespace Zelvo
