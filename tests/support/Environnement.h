#pragma once
// Fixture shared by the tests: a fresh temporary application folder and data folder, the user's
// and the system's settings folders (autostart entries, redirected settings) inside it, scripted
// dialogs, a fixed date, and the program-wide state back to its start values.

#include "platform/testing/ScriptedDialogs.h"

#include <QDate>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

class Environnement : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Path of a file in the application folder.
    QString app(const QString& fichier) const;
    // Path of a file in the data folder (Bolvane::CheminData).
    QString donnees(const QString& fichier) const;
    // Creates an empty kit database of this version in the data folder as Bolvane.mdb.
    QString creerBase() const;
    // A file of the application folder, read or written whole.
    QByteArray lireApp(const QString& fichier) const;
    void ecrireApp(const QString& fichier, const QByteArray& contenu) const;

    QTemporaryDir racine_;
    QString dossierApp_;
    QString dossierDonnees_;
    platform::ScriptedDialogs dialogs_;
    // 15 June 2024 unless a test says otherwise.
    QDate aujourdhui_{2024, 6, 15};

private:
    // XDG_CONFIG_HOME and XDG_CONFIG_DIRS point inside the test's folder, so that no test reads
    // or writes the real user's settings; they are put back as found.
    struct Variable {
        const char* nom;
        std::optional<QByteArray> avant;
        const char* dossier;
    };
    std::array<Variable, 2> xdg_{
        {{"XDG_CONFIG_HOME", {}, "xdg/utilisateur"}, {"XDG_CONFIG_DIRS", {}, "xdg/systeme"}}};
};
