#include "browser/ListageBranche.h"

#include "browser/ConstruireArbre.h"
#include "browser/LigneListe.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"

#include <QHash>
#include <QTreeWidget>
#include <limits>

namespace ListageBranche {

namespace {

const QChar etoile = QLatin1Char('*');

// The names a mother branch lists by: its children's texts in the order shown, each split at
// its "*" (a child "a*b" counts as the names a and b).
QStringList nomsEnfants(const QTreeWidgetItem& mere) {
    QString liste(etoile);
    for (int i = 0; i < mere.childCount(); ++i)
        liste += mere.child(i)->text(0) + etoile;
    QStringList noms = liste.split(etoile);
    noms.removeFirst();
    noms.removeLast();
    return noms;
}

// For each kit row, the first name (in order) found anywhere in its Categorie. A name holds no
// "*", so it can only occur inside one "*"-free piece of the text; texts and pieces repeat from
// row to row, so each is matched against the names once and the answer kept.
class PremierNom {
public:
    explicit PremierNom(const QStringList& noms) : noms_(noms), videEn_(noms.indexOf(QString())) {}

    // The position of the first name found, or -1.
    int dans(const QString& categorie) {
        auto connu = parCategorie_.constFind(categorie);
        if (connu != parCategorie_.constEnd())
            return *connu;
        int premier = categorie.isEmpty() || videEn_ < 0 ? aucun : videEn_;
        for (const QString& morceau : categorie.split(etoile, Qt::SkipEmptyParts))
            premier = std::min(premier, pourMorceau(morceau));
        if (premier == aucun)
            premier = -1;
        parCategorie_.insert(categorie, premier);
        return premier;
    }

private:
    static constexpr int aucun = std::numeric_limits<int>::max();

    int pourMorceau(const QString& morceau) {
        auto connu = parMorceau_.constFind(morceau);
        if (connu != parMorceau_.constEnd())
            return *connu;
        int trouve = aucun;
        for (int i = 0; i < noms_.size() && trouve == aucun; ++i)
            if (!noms_.at(i).isEmpty() && morceau.contains(noms_.at(i)))
                trouve = i;
        parMorceau_.insert(morceau, trouve);
        return trouve;
    }

    const QStringList& noms_;
    const int videEn_;
    QHash<QString, int> parCategorie_;
    QHash<QString, int> parMorceau_;
};

void ouvrir(DataSource& Data, const RecordSource& source) {
    Data.setRecordSource(source);
    Data.refresh();
}

void listerTout(DataSource& Data, QList<QTreeWidgetItem*>& lignes,
                const LigneListe::Contexte& contexte) {
    for (Data.moveFirst(); !Data.eof(); Data.moveNext())
        lignes << LigneListe::creer(LigneListe::lire(Data), contexte);
}

// Each row once, under the first child name it holds, grouped by name in the children's order
// and in record-set order within a group; the kit table is read once.
void listerMere(const QTreeWidgetItem& noeud, DataSource& Data, QList<QTreeWidgetItem*>& lignes,
                const LigneListe::Contexte& contexte) {
    const QStringList noms = nomsEnfants(noeud);
    if (noms.isEmpty())
        return;
    ouvrir(Data, RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    PremierNom premierNom(noms);
    QList<QList<QTreeWidgetItem*>> groupes(noms.size());
    try {
        for (Data.moveFirst(); !Data.eof(); Data.moveNext()) {
            const int nom = premierNom.dans(Data.column(ColBolvane::Categorie).toString());
            if (nom >= 0)
                groupes[nom] << LigneListe::creer(LigneListe::lire(Data), contexte);
        }
    } catch (...) {
        for (const auto& groupe : groupes)
            qDeleteAll(groupe);
        throw;
    }
    for (const auto& groupe : groupes)
        lignes += groupe;
}

void listerSousBranche(const QTreeWidgetItem& noeud, DataSource& Data,
                       QList<QTreeWidgetItem*>& lignes, const LigneListe::Contexte& contexte) {
    // The branch's "*name*" token, made once for the whole scan.
    const QString jeton = ListeEtoiles::ajoute(ListeEtoiles::vide, noeud.text(0));
    ouvrir(Data, RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    for (Data.moveFirst(); !Data.eof(); Data.moveNext())
        if (Data.column(ColBolvane::Categorie).toString().contains(jeton))
            lignes << LigneListe::creer(LigneListe::lire(Data), contexte);
}

} // namespace

void lister(const QTreeWidgetItem& noeud, DataSource& Data, QTreeWidget& LstV) {
    QList<QTreeWidgetItem*> lignes;
    const LigneListe::Contexte contexte(LstV.font());
    const QString texte = noeud.text(0);
    try {
        if (texte == brancheToutLaBolvane) {
            ouvrir(Data, RecordSource::tableEntiere(QStringLiteral("Bolvane")));
            listerTout(Data, lignes, contexte);
        } else if (texte == brancheMaterielDivers) {
            ouvrir(Data, RecordSource::materielDivers());
            listerTout(Data, lignes, contexte);
        } else if (Noeud::estMere(noeud)) {
            listerMere(noeud, Data, lignes, contexte);
        } else {
            listerSousBranche(noeud, Data, lignes, contexte);
        }
    } catch (...) {
        qDeleteAll(lignes);
        throw;
    }
    LstV.addTopLevelItems(lignes);
}

} // namespace ListageBranche
