/*
 * Translates a Qt key code into the Windows number the list's handlers test; digit and letter keys
 * pass through unchanged, because Qt numbers them as Windows does.
 */
#include "browser/CodeTouche.h"

#include <Qt>

namespace CodeTouche {

int depuisQt(int touche) {
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return (touche >= Qt::Key_0 && touche <= Qt::Key_9) ||
                       (touche >= Qt::Key_A && touche <= Qt::Key_Z)
                   ? touche
                   : 0;
    }
}

} // namespace CodeTouche
