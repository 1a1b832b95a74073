/*
 * Lists every kit row as a checkable fixed-pitch line, each carrying its Index and stored quantity
 * as item data. The constructor builds the controls and then loads the rows; when Bolvane::Modif
 * is 1, the lines whose Index is in Bolvane::ListeGroupe start ticked. LstAj_ItemCheck ticks the
 * locked line again whenever it is unticked. Saving turns the ticked lines into a star list and a
 * total, writes them to the two Bolvane globals and accepts the dialog. Quitter rejects the dialog
 * and leaves the globals as they were.
 */
#include "editor/FrmAjuste.h"

#include "common/Bolvane.h"
#include "common/Francais.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataError.h"
#include "editor/BoutonAction.h"
#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Data of each line besides its text: the row's Index and its stored quantity.
constexpr int roleIndex = Qt::UserRole;
constexpr int roleQuantite = Qt::UserRole + 1;

// Cuts or pads the text to exactly largeur characters: "Sirop" at width 15 becomes Sirop followed
// by ten spaces.
QString colonne(const QString& texte, int largeur) {
    return texte.left(largeur).leftJustified(largeur);
}

// A kit row in the fixed-pitch columns of 15, 15, 15 and 5 characters.
QString ligne(const DataSource& data) {
    const QString peremption = Francais::texte(data.column(ColBolvane::Peremption));
    const QString deux(2, QLatin1Char(' '));
    // The widths add up to 15+2+15+2+15+2+5 = 56, the count used for the list's minimum width; an
    // empty expiry shows as blanks, so the quantity keeps its column.
    return colonne(Francais::texte(data.column(ColBolvane::Medicament)), 15) + deux +
           colonne(Francais::texte(data.column(ColBolvane::FormePharma)), 15) + deux +
           colonne(peremption.isEmpty() ? QString()
                                        : QLatin1Char('(') + peremption + QLatin1Char(')'),
                   15) +
           deux + colonne(Francais::texte(data.column(ColBolvane::Quantite)), 5);
}

QLabel* etiquette(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    l->setPalette(p);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The controls must exist before Form_Load fills LstAj, and the name is set last.
FrmAjuste::FrmAjuste(const QString& nom, std::optional<qint64> verrou, QWidget* parent)
    : QDialog(parent), verrou_(verrou) {
    construireControles();
    Form_Load();
    LblNM->setText(nom);
}

void FrmAjuste::construireControles() {
    setWindowTitle(QString());
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(48, 126, 173));
    setPalette(fond);
    setAutoFillBackground(true);

    LstAj = new QListWidget(this);
    QFont fixe;
    // Fallback families and the typewriter hint make the columns of the lines align under a
    // fixed-pitch font.
    fixe.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    fixe.setPointSize(10);
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setFixedPitch(true);
    LstAj->setFont(fixe);
    QPalette liste = LstAj->palette();
    liste.setColor(QPalette::Base, QColor(248, 247, 239));
    LstAj->setPalette(liste);
    LstAj->setAccessibleName(QStringLiteral("Produits équivalents"));
    // 56 characters and the check box fit without scrolling sideways.
    LstAj->setMinimumWidth(QFontMetrics(fixe).horizontalAdvance(QString(56, QLatin1Char('M'))) +
                           60);

    auto* Label1 = etiquette(QStringLiteral("Sélectionnez les produits équivalents à"), this);
    LblNM = etiquette(QString(), this);
    QFont gras = LblNM->font();
    gras.setBold(true);
    LblNM->setFont(gras);
    auto* Label2 = etiquette(QStringLiteral("pour générer l'alerte de quantité"), this);
    CmdEnregistre = boutonAction(QStringLiteral("Enregistrer"), this);
    CmdQuitte = boutonAction(QStringLiteral("Quitter"), this);

    auto* droite = new QVBoxLayout;
    droite->addWidget(Label1);
    droite->addWidget(LblNM);
    droite->addWidget(Label2);
    droite->addStretch(1);
    droite->addWidget(CmdEnregistre);
    droite->addWidget(CmdQuitte);
    auto* colonnes = new QHBoxLayout(this);
    colonnes->setContentsMargins(12, 12, 12, 12);
    colonnes->setSpacing(16);
    colonnes->addWidget(LstAj, 1);
    colonnes->addLayout(droite);
    // The window is the list's minimum width plus 240 pixels for the right column.
    resize(LstAj->minimumWidth() + 240, 420);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());

    // Connected before Form_Load, so the setData and setCheckState calls made while loading
    // already reach LstAj_ItemCheck. The locked line is therefore ticked even when it is missing
    // from ListeGroupe.
    connect(LstAj, &QListWidget::itemChanged, this, &FrmAjuste::LstAj_ItemCheck);
    connect(CmdEnregistre, &QPushButton::clicked, this, &FrmAjuste::CmdEnregistre_Click);
    connect(CmdQuitte, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAjuste::Form_Load() {
    try {
        // Uses the dialog's own DataSource on the kit database, not the editor's sources.
        Data.setDatabase(Bolvane::cheminBase());
        Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        Data.refresh();
        for (Data.moveFirst(); !Data.eof(); Data.moveNext()) {
            auto* l = new QListWidgetItem(ligne(Data), LstAj);
            l->setFlags(l->flags() | Qt::ItemIsUserCheckable);
            l->setData(roleIndex, Data.column(ColBolvane::Index).toLongLong());
            l->setData(roleQuantite, Data.column(ColBolvane::Quantite).toFloat());
            // Stored ticks are used only when modifying; for a new item every line starts
            // unticked.
            const bool membre =
                Bolvane::Modif == 1 &&
                ListeEtoiles::contient(Bolvane::ListeGroupe,
                                       QString::number(l->data(roleIndex).toLongLong()));
            l->setCheckState(membre ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const DataError& e) {
        // A failed read ends the loading, and the lines added before it stay in the list.
        signaler(e);
    }
}

void FrmAjuste::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set through the view, so that the list taking the focus does not make its first line
    // current either: a Space must not tick a product the user never chose.
    if (LstAj->count() > 0)
        LstAj->setCurrentIndex(QModelIndex());
}

void FrmAjuste::LstAj_ItemCheck(QListWidgetItem* l) {
    // Ticking the line again emits itemChanged once more, but the line is then Checked, so there
    // is no further round. With no lock, nothing is ever re-ticked.
    if (verrou_ && l->data(roleIndex).toLongLong() == *verrou_ && l->checkState() != Qt::Checked)
        l->setCheckState(Qt::Checked);
}

void FrmAjuste::CmdEnregistre_Click() {
    float total = 0;
    QString liste = ListeEtoiles::vide;
    for (int i = 0; i < LstAj->count(); ++i) {
        const QListWidgetItem* l = LstAj->item(i);
        if (l->checkState() != Qt::Checked)
            continue;
        // Comparing an index with an empty optional is always unequal, so for a new item every
        // ticked quantity counts.
        const qint64 index = l->data(roleIndex).toLongLong();
        liste = ListeEtoiles::ajoute(liste, QString::number(index));
        // The stored quantity, not the five characters the line has room for. The edited
        // item's stored quantity is left out: saving adds the one its editor holds.
        if (index != verrou_)
            total += l->data(roleQuantite).toFloat();
    }
    // Example: ticked rows 4 (stored 3) and 7 (stored 2) with lock 7 give a total of 3 and a list
    // holding 4 and 7.
    Bolvane::QteGroupe = total;
    Bolvane::ListeGroupe = liste;
    // Nothing is written to the table here; the editor's save stores these globals.
    platform::dialogs().message(platform::Icone::Information,
                                QStringLiteral("Choix de liste enregistré.\n\nPensez à confirmer "
                                               "l'enregistrement dans la feuille suivante."));
    accept();
}
