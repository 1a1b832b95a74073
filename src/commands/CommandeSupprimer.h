#pragma once
// Deletes the row selected in the main window's list, taking it out of its equivalence group.

#include <QtGlobal>

class DataSource;
class FrmBolvane;

void commandeSupprimer(FrmBolvane& frm);

// Deletes kit row index; the other members of its group lose its quantity and its Index. One
// transaction.
void supprimerArticle(DataSource& data, qint64 index);
