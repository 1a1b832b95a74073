#pragma once
// Small kit databases written directly in SQL, to set up a test's situation.

#include <QString>
#include <QVariant>

namespace Kit {

struct Medicament {
    QString nom{};
    QString forme{};
    double quantite = 0;
    QString peremption{}; // "01/mm/aaaa" or ""
    QString categorie = QStringLiteral("*");
    QVariant alerte = 0.0;
    QVariant groupeQuantite{}; // null: same as quantite
    QString groupe{};          // "": alone in its group
    QString prix{};
};

// Adds a kit row and returns its Index.
qint64 ajouter(const QString& base, const Medicament& m);
// Adds a row to Arbre and returns its Index.
qint64 ajouterBranche(const QString& base, const QString& parent, const QString& enfant);
void ajouterForme(const QString& base, const QString& forme);
// Runs one SQL statement; returns the first column of every row.
QVariantList requete(const QString& base, const QString& sql);

} // namespace Kit
