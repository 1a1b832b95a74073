#pragma once
// The folder browser of the first-run choice.

#include <QString>

class QWidget;

namespace SelRepertoire {

// Shows the folder browser (folders only) with `titre` above the folders, owned by
// `proprietaire`. Returns the chosen folder's path without a trailing "/", or "" when nothing
// was chosen.
QString ChoisirRepertoire(const QString& titre, QWidget* proprietaire);

} // namespace SelRepertoire
