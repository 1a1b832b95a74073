/*
 * Keeps the kit passed in and today's date for the window's whole life. It recomputes the shown
 * rows from them whenever the month count changes. remplir turns the kit into lignes_ through
 * Renouvellement and fills the tree from it. Printing and the first export both work from lignes_,
 * so they match what is on screen. The second export takes the whole kit.
 */
#include "reports/FrmRenouveler.h"

#include "common/Bolvane.h"
#include "platform/Dialogs.h"
#include "platform/Horloge.h"
#include "reports/Csv.h"
#include "reports/Impression.h"
#include "reports/PageRenouveler.h"
#include "reports/ReglageRenouveler.h"
#include "reports/TableKit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* bouton(const QString& legende, QWidget* parent) {
    auto* b = new QPushButton(legende, parent);
    // Without this, a QDialog button can become the default and be pressed by Enter typed in the
    // month spin box.
    b->setAutoDefault(false);
    return b;
}

} // namespace

FrmRenouveler::FrmRenouveler(QList<Renouvellement::Produit> kit, QWidget* parent)
    : QDialog(parent), kit_(std::move(kit)), aujourdhui_(platform::aujourdhui()) {
    construireControles();
    // The saved value is set before valueChanged is connected, so loading it neither rewrites the
    // settings file nor fills the list twice.
    TxtMois->setValue(ReglageRenouveler::lireMois());
    remplir();
    connect(TxtMois, &QSpinBox::valueChanged, this, &FrmRenouveler::TxtMois_Change);
}

void FrmRenouveler::construireControles() {
    setWindowTitle(QStringLiteral("Médicaments à renouveler"));

    LblMois = new QLabel(QStringLiteral("&Nombre de mois à venir :"), this);
    TxtMois = new QSpinBox(this);
    TxtMois->setRange(ReglageRenouveler::moisMin, ReglageRenouveler::moisMax);
    TxtMois->setAccessibleName(QStringLiteral("Nombre de mois à venir"));
    // The buddy lets the label's Alt+N shortcut move focus to the spin box.
    LblMois->setBuddy(TxtMois);
    LblNombre = new QLabel(this);

    LstR = new QTreeWidget(this);
    LstR->setAccessibleName(QStringLiteral("Médicaments à renouveler"));
    LstR->setRootIsDecorated(false);
    LstR->setUniformRowHeights(true);
    LstR->setSelectionMode(QAbstractItemView::SingleSelection);
    LstR->setHeaderLabels(Renouvellement::entetes());
    LstR->header()->setStretchLastSection(true);

    CmdImprimer = bouton(QStringLiteral("Imprimer"), this);
    CmdExporter = bouton(QStringLiteral("Exporter"), this);
    CmdExporterKit = bouton(QStringLiteral("Exporter toute la bolvane"), this);
    CmdFermer = bouton(QStringLiteral("Fermer"), this);

    auto* haut = new QHBoxLayout;
    haut->addWidget(LblMois);
    haut->addWidget(TxtMois);
    haut->addSpacing(24);
    haut->addWidget(LblNombre, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CmdImprimer);
    boutons->addWidget(CmdExporter);
    boutons->addWidget(CmdExporterKit);
    boutons->addStretch(1);
    boutons->addWidget(CmdFermer);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(LstR, 1);
    tout->addLayout(boutons);
    resize(960, 520);

    connect(CmdImprimer, &QPushButton::clicked, this, &FrmRenouveler::CmdImprimer_Click);
    connect(CmdExporter, &QPushButton::clicked, this, &FrmRenouveler::CmdExporter_Click);
    connect(CmdExporterKit, &QPushButton::clicked, this, &FrmRenouveler::CmdExporterKit_Click);
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmRenouveler::remplir() {
    // lignes_ is replaced whole before the tree is cleared, so the tree is then filled from the
    // freshly computed rows.
    lignes_ = Renouvellement::liste(kit_, TxtMois->value(), aujourdhui_, Bolvane::ZeroPerime != 0);
    LstR->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& ligne : lignes_) {
        auto* item = new QTreeWidgetItem(Renouvellement::cellules(ligne));
        // Expired rows are drawn red in every column, not just one.
        if (ligne.perime)
            for (int c = 0; c < item->columnCount(); ++c)
                item->setForeground(c, LigneListe::rouge);
        items << item;
    }
    LstR->addTopLevelItems(items);
    // Every column but the last fits its contents; the last one stretches to fill the width.
    for (int c = 0; c + 1 < LstR->columnCount(); ++c)
        LstR->resizeColumnToContents(c);
    LblNombre->setText(Renouvellement::resume(TxtMois->value(), aujourdhui_, lignes_.size()));
}

void FrmRenouveler::TxtMois_Change(int mois) {
    remplir();
    // A save failure is reported at most once per window, however many times the value changes
    // afterwards.
    if (!ReglageRenouveler::ecrireMois(mois) && !echecReglageSignale_) {
        echecReglageSignale_ = true;
        platform::dialogs().message(platform::Icone::Exclamation,
                                    QStringLiteral("Le nombre de mois n'a pas pu être enregistré "
                                                   "pour les prochaines ouvertures de la liste."));
    }
}

void FrmRenouveler::CmdImprimer_Click() {
    // The moment and the month count are read before printing starts, so every page shows the same
    // values. The lambda captures by reference, which holds because imprimer lays the pages out
    // before it returns.
    const QDateTime moment = Impression::maintenant();
    const int mois = TxtMois->value();
    Impression::imprimer(this, QStringLiteral("Médicaments à renouveler"),
                         [&](QPainter& painter, QPrinter& imprimante) {
                             return PageRenouveler::dessiner(painter, imprimante, lignes_, mois,
                                                             moment);
                         });
}

void FrmRenouveler::CmdExporter_Click() {
    // The header row comes first, then one row per listed item, in the order shown.
    QList<QStringList> table{Renouvellement::entetes()};
    for (const auto& ligne : lignes_)
        table << Renouvellement::cellules(ligne);
    Csv::exporter(QStringLiteral("Exporter la liste"),
                  QStringLiteral("Médicaments à renouveler.csv"), table);
}

void FrmRenouveler::CmdExporterKit_Click() {
    // Exports every row of the kit, not only the rows the current month count lists.
    Csv::exporter(QStringLiteral("Exporter toute la bolvane"),
                  QStringLiteral("Contenu bolvane.csv"), TableKit::lignes(kit_));
}
