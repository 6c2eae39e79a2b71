/*
 * Enters the four concrete controls in the class registry; their shared base classes are not
 * registered here.
 */
#include "ZelvoRegistration.h"

#include "ZelvoCirc.h"
#include "ZelvoEllipse.h"
#include "ZelvoRect.h"
#include "ZelvoSquare.h"

#include "ClassRegistry.h"

namespace Zelvo {

void RegisterZelvoComponents()
{
    RegisterClass<TZelvoRect>();
    RegisterClass<TZelvoSquare>();
    RegisterClass<TZelvoCirc>();
    RegisterClass<TZelvoEllipse>();
}

} // namespace Zelvo
