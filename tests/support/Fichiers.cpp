/*
 * Whole-file helpers for tests. Reading returns a null array when the file cannot be opened.
 * Writing creates the parent folders first and fails the test through ASSERT on open or short
 * write.
 */
#include "support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray contenuFichier(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrireFichier(const QString& fichier, const QByteArray& contenu) {
    QDir().mkpath(QFileInfo(fichier).path());
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << fichier.toStdString();
    ASSERT_EQ(f.write(contenu), contenu.size());
}
