/*
 * Runs the medicine editor dialog: for a new item when Bolvane::Modif is 0, otherwise for the
 * selected row. The constructor lays out and connects the controls, then loads the form list,
 * filling an empty Forme table with defaults, and the distinct categories of the Arbre table. On
 * first show, a modified item's quantity is taken out of Bolvane::QteGroupe and the stored group
 * list is kept, so FrmAjuste and saving see the group without this item. Saving checks the boxes,
 * builds a FicheMedicament and passes it, with the globals, to Enregistrement. A new item then
 * clears the window for the next one; a modification closes it.
 */
#include "editor/FrmNewMed.h"

#include "common/Bolvane.h"
#include "common/Francais.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataError.h"
#include "data/DataSource.h"
#include "editor/ChampsMedicament.h"
#include "editor/ComboDeroulant.h"
#include "editor/ControlesNewMed.h"
#include "editor/Degrade.h"
#include "editor/Enregistrement.h"
#include "editor/FrmAjuste.h"
#include "editor/SaisieGuidee.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using platform::Icone;

namespace {

// Written, in this order, into an empty Forme table.
const char* const formesParDefaut[] = {"Comprimé",      "Gélule",        "Comprimé effervescent",
                                       "Sachet",        "Sirop",         "Suppositoire",
                                       "Injectable SC", "Pommade",       "Comprimé à sucer",
                                       "Injectable IM", "Injectable IV", "Poudre",
                                       "Comprimé lyoc", "Matériel"};

// Offered in the combo even when the table lacks this exact spelling.
const QString materiel = QStringLiteral("Matériel");
// Category added after the Arbre entries when no sub-branch already matches it.
const QString materielDivers = QStringLiteral("Matériel divers");

// The number in a quantity box, or a message naming the field.
std::optional<float> nombreDuChamp(const QLineEdit* boite, const QString& champ) {
    // Francais::lireNombre decides what counts as a number; on failure the message quotes the box
    // text and the caller saves nothing.
    const auto nombre = Francais::lireNombre(boite->text());
    if (!nombre)
        platform::dialogs().message(
            Icone::Exclamation,
            QStringLiteral("%1 : « %2 » n'est pas un nombre.\nCorrigez-la avant d'enregistrer.")
                .arg(champ, boite->text()));
    return nombre;
}

} // namespace

// Data serves the Forme table and saving, and Data2 the Arbre table; both belong to the caller.
FrmNewMed::FrmNewMed(DataSource& data, DataSource& data2, std::optional<qint64> indexSelectionne,
                     QWidget* parent)
    : QDialog(parent), Data(data), Data2(data2), indexSelectionne_(indexSelectionne) {
    construireControles();
    Form_Load();
}

void FrmNewMed::construireControles() {
    disposerControles(*this);

    // activated fires only on a user's choice, so setting the index in code never records a form.
    connect(CboForme, &QComboBox::activated, this, &FrmNewMed::CboForme_Click);
    connect(CboForme, &ComboDeroulant::deroule, this, &FrmNewMed::CboForme_DropDown);
    // editTextChanged also fires when the text changes in code, hence the QSignalBlocker and EnRAZ
    // guards around those changes.
    connect(CboForme, &QComboBox::editTextChanged, this, &FrmNewMed::CboForme_Change);
    connect(CmdEnr, &QPushButton::clicked, this, &FrmNewMed::CmdEnr_Click);
    connect(CmdAnnule, &QPushButton::clicked, this, &FrmNewMed::CmdAnnule_Click);
    connect(CmdNouveau, &QPushButton::clicked, this, &FrmNewMed::CmdNouveau_Click);
    connect(CmdAjuste, &QPushButton::clicked, this, &FrmNewMed::CmdAjuste_Click);
    // Quantity boxes are never empty.
    for (QLineEdit* quantite : {LblQ, LblA})
        connect(quantite, &QLineEdit::textChanged, this, [quantite](const QString& texte) {
            if (texte.isEmpty())
                quantite->setText(QStringLiteral("0"));
        });
    // Only these four boxes get the focus handling; LblPr gets no select-all.
    for (QLineEdit* b : {LblN, LblQ, LblA, LblDP})
        b->installEventFilter(this);
}

void FrmNewMed::Form_Load() {
    // Reset here so that Form_Activate reduces QteGroupe once per window.
    DejaActive = false;
    // A modification can be saved at once; a new item keeps Enregistrer and the adjust button off
    // until Quitte sees a name.
    if (Bolvane::Modif == 1) {
        CmdNouveau->setEnabled(false);
    } else {
        CmdEnr->setEnabled(false);
        CmdAjuste->setEnabled(false);
    }
    try {
        chargerFormes();
        chargerCategories();
    } catch (const DataError& e) {
        signaler(e);
    }
}

void FrmNewMed::chargerFormes() {
    Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Forme")));
    Data.refresh();
    // The defaults are written in one transaction: all of them or none.
    if (Data.recordCount() == 0) {
        Transaction transaction(Data);
        for (const char* forme : formesParDefaut) {
            Data.addNew();
            Data.setColumn(ColForme::FormePharmaceutique, QString::fromUtf8(forme));
            Data.update();
        }
        transaction.commit();
    }
    // Blocked so that adding entries, which makes the first one current, reaches no handler.
    const QSignalBlocker bloque(CboForme);
    for (Data.moveFirst(); !Data.eof(); Data.moveNext())
        CboForme->addItem(Data.column(ColForme::FormePharmaceutique).toString());
    if (CboForme->findText(materiel, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        CboForme->addItem(materiel);
    // No form is proposed before the user picks one.
    CboForme->setCurrentIndex(-1);
}

void FrmNewMed::chargerCategories() {
    Data2.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Arbre")));
    Data2.refresh();
    // With an empty Arbre table, not even Matériel divers is offered.
    if (Data2.recordCount() == 0)
        return;
    const auto offrir = [this](const QString& categorie) {
        auto* ligne = new QListWidgetItem(categorie, LstClasse);
        ligne->setFlags(ligne->flags() | Qt::ItemIsUserCheckable);
        ligne->setCheckState(Qt::Unchecked);
    };
    // Sub-branches met under several mothers, in any letter case, are offered once.
    QString vues = ListeEtoiles::vide;
    // The key is Francais::majuscules of the name; names with the same key get one line, spelled
    // as first met.
    for (Data2.moveFirst(); !Data2.eof(); Data2.moveNext()) {
        const QString enfant = Data2.column(ColArbre::Enfant).toString();
        if (enfant.isEmpty())
            continue;
        const QString cle = Francais::majuscules(enfant);
        if (!ListeEtoiles::contient(vues, cle))
            offrir(enfant);
        // Added again even when already present; only membership is ever tested.
        vues = ListeEtoiles::ajoute(vues, cle);
    }
    if (!ListeEtoiles::contient(vues, Francais::majuscules(materielDivers)))
        offrir(materielDivers);
}

void FrmNewMed::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Form_Activate runs only on the first show; later shows leave it alone.
    if (!affichee_) {
        affichee_ = true;
        Form_Activate();
    }
}

void FrmNewMed::Form_Activate() {
    LstClasse->setCurrentItem(nullptr);
    if (Bolvane::Modif == 1 && !DejaActive) {
        // From here on QteGroupe holds the group's total without this item.
        Bolvane::QteGroupe -= Francais::lireNombre(LblQ->text()).value_or(0);
        // Kept so saving can turn the rows dropped from the group into groups of one.
        ListeGroupeInit = Bolvane::ListeGroupe;
        DejaActive = true;
    }
    // The window may not be active yet, so the box's own focus handler cannot be relied on.
    LblN->setFocus();
    LblN->selectAll();
}

void FrmNewMed::paintEvent(QPaintEvent*) {
    // Repaints the whole gradient on each paint event; the event's region is not used.
    Dégradé(*this);
}

void FrmNewMed::closeEvent(QCloseEvent* event) {
    // Only the editor's own buttons close it (they end it through done(), not close()).
    event->ignore();
}

// Empty override: Escape and any other reject call leave the editor open.
void FrmNewMed::reject() {}

// Collects the ticked category names into ChaineCat and enables saving once a name is typed; it
// closes nothing.
void FrmNewMed::Quitte() {
    ChaineCat = ListeEtoiles::vide;
    for (int i = 0; i < LstClasse->count(); ++i)
        if (LstClasse->item(i)->checkState() == Qt::Checked)
            ChaineCat = ListeEtoiles::ajoute(ChaineCat, LstClasse->item(i)->text());
    if (!LblN->text().isEmpty()) {
        CmdEnr->setEnabled(true);
        CmdAjuste->setEnabled(true);
    }
}

// Keeps the chosen text and its position for CboForme_Change, which may delete that form.
void FrmNewMed::CboForme_Click(int index) {
    FormeChoisie = CboForme->currentText();
    IndexForme = static_cast<qint16>(index);
    LblF->setText(CboForme->currentText());
    // An empty pick sets the form label but leaves ChaineCat and the buttons unchanged.
    if (!CboForme->currentText().isEmpty())
        Quitte();
}

// Runs just before the list opens: a typed form that is not yet listed, compared exactly and with
// case, is written to Forme and added, so it can be picked.
void FrmNewMed::CboForme_DropDown() {
    const QString texte = CboForme->currentText();
    if (texte.isEmpty() ||
        CboForme->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    try {
        Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Forme")));
        Data.refresh();
        Data.addNew();
        Data.setColumn(ColForme::FormePharmaceutique, texte);
        Data.update();
        // Blocked so that adding the entry and restoring the text start no delete offer and no
        // Click.
        const QSignalBlocker bloque(CboForme);
        CboForme->addItem(texte);
        CboForme->setEditText(texte);
    } catch (const DataError& e) {
        signaler(e);
    }
}

// Only an edit box emptied by the user, outside viderPourSuivant's reset, leads to the delete
// offer.
void FrmNewMed::CboForme_Change(const QString& texte) {
    if (!texte.isEmpty() || EnRAZ)
        return;
    LblF->clear();
    // Only a form picked in this window and still in the table can be deleted; otherwise there
    // is nothing to offer and no entry of the list may go.
    if (FormeChoisie.isEmpty())
        return;
    try {
        Data.setRecordSource(RecordSource::formeNommee(FormeChoisie));
        Data.refresh();
        // A count of 0 means the form is already gone from the table, so nothing is offered.
        if (Data.recordCount() == 0)
            return;
        if (!platform::dialogs().question(QStringLiteral("Supprimer ") + FormeChoisie +
                                          QStringLiteral(" de la liste ?")))
            return;
        Data.moveFirst();
        Data.remove();
        // IndexForme can be out of date after entries were added or removed, so the name is
        // searched for. A -1 from that search makes removeItem do nothing.
        int position = IndexForme;
        if (CboForme->itemText(position) != FormeChoisie)
            position = CboForme->findText(FormeChoisie, Qt::MatchExactly | Qt::MatchCaseSensitive);
        const QSignalBlocker bloque(CboForme);
        // Under the blocker, dropping the selection and removing the entry start neither a new
        // Change nor a Click.
        CboForme->setCurrentIndex(-1);
        CboForme->removeItem(position);
        CboForme->setEditText(QString());
    } catch (const DataError& e) {
        signaler(e);
    }
}

void FrmNewMed::CmdNouveau_Click() {
    saisieGuidee(*this);
}

void FrmNewMed::CmdAjuste_Click() {
    // The edited item's own line stays ticked; a new item has no line yet.
    FrmAjuste ajuste(LblN->text(), Bolvane::Modif == 1 ? indexSelectionne_ : std::nullopt, this);
    ajuste.exec();
    // Called again after the dialog: DejaActive keeps QteGroupe from being reduced twice, and
    // focus returns to the name box.
    Form_Activate();
}

void FrmNewMed::CmdAnnule_Click() {
    // done() ends the dialog even though reject() and closeEvent do nothing.
    done(QDialog::Rejected);
}

void FrmNewMed::CmdEnr_Click() {
    // Runs first so that ChaineCat holds the ticks as they are when saving.
    Quitte();
    const auto quantite = nombreDuChamp(LblQ, QStringLiteral("Quantité"));
    if (!quantite)
        return;
    const auto alerte = nombreDuChamp(LblA, QStringLiteral("Quantité devant générer alerte"));
    if (!alerte)
        return;
    // An empty expiry passes. In the message, the 01/ prefix is dropped so it quotes what the user
    // typed.
    if (!ChampsMedicament::peremptionValide(LblDP->text())) {
        platform::dialogs().message(
            Icone::Exclamation,
            QStringLiteral("Date de péremption : « %1 » n'est pas un mois au format mm/aaaa.\n"
                           "Corrigez-la avant d'enregistrer.")
                .arg(LblDP->text().startsWith(QLatin1String("01/")) ? LblDP->text().mid(3)
                                                                    : LblDP->text()));
        return;
    }
    // The form comes from LblF, set by picking in the combo, not from the combo's edit text.
    const FicheMedicament fiche{LblN->text(), LblF->text(), *quantite,    LblDP->text(),
                                ChaineCat,    *alerte,      LblPr->text()};
    const GroupeEquivalence equivalents{Bolvane::QteGroupe, Bolvane::ListeGroupe};
    try {
        if (Bolvane::Modif != 0) {
            // Without a selected row, nothing is saved and the window stays open.
            if (!indexSelectionne_) {
                platform::dialogs().message(Icone::Information,
                                            QStringLiteral("Aucun médicament n'est sélectionné !"));
                return;
            }
            // The returned total includes this item's quantity again.
            Bolvane::QteGroupe = enregistrerModification(Data, *indexSelectionne_, fiche,
                                                         equivalents, ListeGroupeInit)
                                     .quantite;
            done(QDialog::Accepted);
        } else {
            // The window stays open, emptied for the next item.
            enregistrerNouveau(Data, fiche, equivalents);
            viderPourSuivant();
        }
    } catch (const DataError& e) {
        signaler(e);
    }
}

void FrmNewMed::viderPourSuivant() {
    LblN->clear();
    LblF->clear();
    // Clearing the two quantity boxes puts 0 back through their textChanged handler.
    LblQ->clear();
    LblDP->clear();
    LblA->clear();
    Bolvane::QteGroupe = 0;
    Bolvane::ListeGroupe = ListeEtoiles::vide;
    LblPr->clear();
    // EnRAZ tells CboForme_Change that this emptying is not a delete request.
    EnRAZ = true;
    CboForme->setEditText(QString());
    EnRAZ = false;
    for (int i = 0; i < LstClasse->count(); ++i)
        LstClasse->item(i)->setCheckState(Qt::Unchecked);
    CmdEnr->setEnabled(false);
    CmdAjuste->setEnabled(false);
}

bool FrmNewMed::eventFilter(QObject* objet, QEvent* event) {
    // Only focus events are handled here, and they are never consumed, so the boxes still receive
    // them.
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(objet, event);
    // Switching to another window or opening a menu is not leaving the box.
    const Qt::FocusReason raison = static_cast<QFocusEvent*>(event)->reason();
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason)
        return false;
    const bool entre = event->type() == QEvent::FocusIn;
    if (objet == LblDP) {
        entre ? LblDP_GotFocus() : LblDP_LostFocus();
    } else if (entre) {
        // Every other filtered box has all its text selected on entry.
        static_cast<QLineEdit*>(objet)->selectAll();
    } else if (objet == LblN) {
        LblN->setText(Francais::majuscules(LblN->text()));
    }
    return false;
}

void FrmNewMed::LblDP_GotFocus() {
    // Only mm/aaaa is shown while typing; right(7) drops the 01/ of the stored form.
    LblDP->setText(ChampsMedicament::sansPrefixe(LblDP->text()));
    LblDP->selectAll();
}

void FrmNewMed::LblDP_LostFocus() {
    const QString texte = LblDP->text();
    // A refused month is reported but kept, with 01/ added in front; for example, a one-digit
    // month stays in the box until CmdEnr_Click refuses it.
    if (!texte.isEmpty() && !ChampsMedicament::moisAnValide(texte))
        platform::dialogs().message(Icone::Critique, ChampsMedicament::mauvaiseDate);
    LblDP->setText(ChampsMedicament::avecPrefixe(texte));
}
