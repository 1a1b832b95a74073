#pragma once
// Whole files read and written by the tests.

#include <QByteArray>
#include <QString>

// The file's bytes; a null array when it cannot be read.
QByteArray contenuFichier(const QString& fichier);
// Writes the file whole, creating its folder; fails the test when it cannot.
void ecrireFichier(const QString& fichier, const QByteArray& contenu);
