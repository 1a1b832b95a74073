#pragma once

#include <QString>

namespace platform {

// Prepares a program of the kit once its QApplication exists: Qt's own French texts (standard
// buttons read "Oui", "Non", "OK", "Annuler"), French numbers and dates whatever the machine's
// locale, and the application object (the program's folder and the title of its boxes).
void preparerProgramme(const QString& titre);

} // namespace platform
