#pragma once
// A kit database and the two data sources the editor borrows from the main window.

#include "common/Bolvane.h"
#include "common/Francais.h"
#include "data/DataSource.h"
#include "editor/ComboDeroulant.h"
#include "editor/FrmNewMed.h"
#include "support/Environnement.h"
#include "support/Kit.h"

#include <QListWidget>
#include <memory>

class FixtureEditeur : public Environnement {
protected:
    void SetUp() override {
        Environnement::SetUp();
        base_ = creerBase();
        Data.setDatabase(base_);
        Data2.setDatabase(base_);
    }

    // The editor in new mode, shown (its first activation has run).
    std::unique_ptr<FrmNewMed> ouvrirNouveau(std::optional<qint64> selection = std::nullopt) {
        Bolvane::Modif = 0;
        Bolvane::QteGroupe = 0;
        Bolvane::ListeGroupe = QStringLiteral("*");
        auto ed = std::make_unique<FrmNewMed>(Data, Data2, selection);
        ed->show();
        return ed;
    }

    // The editor in modify mode on a kit row, filled as the main window's modify command does
    // (numbers in the program's own text form).
    std::unique_ptr<FrmNewMed> ouvrirSur(qint64 index) {
        auto texte = [&](const char* colonne) {
            return Kit::requete(base_, QStringLiteral("SELECT %1 FROM Bolvane WHERE \"Index\"=%2")
                                           .arg(QLatin1String(colonne))
                                           .arg(index))
                .value(0);
        };
        Bolvane::Modif = 1;
        Bolvane::QteGroupe = texte("QuantiteGroupe").toFloat();
        Bolvane::ListeGroupe = texte("Groupe").toString();
        auto ed = std::make_unique<FrmNewMed>(Data, Data2, index);
        const QString categories = texte("Categorie").toString();
        for (int i = 0; i < ed->LstClasse->count(); ++i)
            if (categories.contains(QLatin1Char('*') + ed->LstClasse->item(i)->text() +
                                    QLatin1Char('*')))
                ed->LstClasse->item(i)->setCheckState(Qt::Checked);
        ed->CboForme->setEditText(texte("FormePharma").toString());
        ed->LblF->setText(texte("FormePharma").toString());
        ed->LblN->setText(texte("Medicament").toString());
        ed->LblQ->setText(Francais::texte(texte("Quantite")));
        ed->LblDP->setText(texte("Peremption").toString());
        ed->LblA->setText(Francais::texte(texte("QuantiteAlerte")));
        ed->LblPr->setText(texte("Prix").toString());
        ed->show();
        return ed;
    }

    // Picks a form in the combo as a user does.
    static void choisirForme(FrmNewMed& ed, const QString& forme) {
        const int i = ed.CboForme->findText(forme);
        ASSERT_GE(i, 0) << forme.toStdString();
        ed.CboForme->setCurrentIndex(i);
        emit ed.CboForme->activated(i);
    }

    static void cocher(FrmNewMed& ed, const QString& categorie) {
        const auto lignes = ed.LstClasse->findItems(categorie, Qt::MatchExactly);
        ASSERT_EQ(lignes.size(), 1) << categorie.toStdString();
        lignes.first()->setCheckState(Qt::Checked);
    }

    // Answers the guided entry's five prompts (the expiry may need several answers).
    void saisir(FrmNewMed& ed, const QString& nom, const QString& quantite,
                const QStringList& peremptions, const QString& alerte, const QString& prix) {
        dialogs_.repondreSaisie(nom);
        dialogs_.repondreSaisie(quantite);
        for (const QString& p : peremptions)
            dialogs_.repondreSaisie(p);
        dialogs_.repondreSaisie(alerte);
        dialogs_.repondreSaisie(prix);
        ed.CmdNouveau->click();
    }

    // One column of every kit row, in Index order.
    QVariantList colonne(const char* nom) const {
        return Kit::requete(
            base_,
            QStringLiteral("SELECT %1 FROM Bolvane ORDER BY \"Index\"").arg(QLatin1String(nom)));
    }

    QString base_;
    DataSource Data;
    DataSource Data2;
};
