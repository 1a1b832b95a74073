#pragma once
// First run: the user chooses the folder of his profile that will hold the data folder.

class QString;
class QWidget;

namespace PremierLancement {

// A folder of a user profile: its path holds "Documents and Settings", "Utilisateurs" or
// "Users", or it lies in the user's home folder; and it holds neither "Public" nor "Default"
// (names compared without regard to case), nor a double quote.
bool DossierAccepte(const QString& chemin);

// Has the user choose the folder, creates DataVestrand/DataBolvane in it, sets CheminData to
// that folder, moves the files of an old version there and writes CheminData.cfg. Returns false
// when the user gave up (he was told): the program must end at once, and nothing was created.
bool ChoisirDossierDonnees(QWidget* proprietaire);

} // namespace PremierLancement
