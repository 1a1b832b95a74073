// Child process of the crash-safety tests, killed at random moments by tests_arret.
//   enfant_arret enregistrements KIT JOURNAL GRAINE
//     Adds, modifies and deletes grouped items through the program's own saving code, for ever,
//     recording each operation in JOURNAL before it begins and once it is committed.
//   enfant_arret demarrage DOSSIER_APPLICATION
//     The program's start-up preparation of its data (with the upgrade when a new empty database
//     is there); prints "pret" when it begins.

#include "arret/Journal.h"
#include "commands/CommandeSupprimer.h"
#include "common/ListeEtoiles.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"
#include "editor/Enregistrement.h"
#include "platform/AppInfo.h"
#include "platform/testing/ScriptedDialogs.h"
#include "startup/Demarrage.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

using Journal::Operation;

struct Article {
    qint64 index;
    float quantite;
    QString groupe;
};

QList<qint64> membres(const QString& groupe) {
    QList<qint64> resultat;
    for (const QString& n : groupe.split(QLatin1Char('*'), Qt::SkipEmptyParts))
        resultat << n.toLongLong();
    return resultat;
}

class Enregistreur {
public:
    Enregistreur(const QString& kit, const QString& journal, unsigned graine)
        : alea_(graine), graine_(graine),
          journal_(::open(QFile::encodeName(journal).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
        data_.setDatabase(kit);
    }

    [[noreturn]] void tourner() {
        if (journal_ < 0)
            std::abort();
        for (;;)
            uneOperation();
    }

private:
    int tirage(int min, int max) { return std::uniform_int_distribution(min, max)(alea_); }
    template <typename T> const T& auHasard(const QList<T>& liste) {
        return liste.at(tirage(0, static_cast<int>(liste.size()) - 1));
    }

    QList<Article> lireKit() {
        data_.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
        data_.refresh();
        QList<Article> kit;
        if (data_.recordCount() != 0)
            for (data_.moveFirst(); !data_.eof(); data_.moveNext())
                kit << Article{data_.column(ColBolvane::Index).toLongLong(),
                               data_.column(ColBolvane::Quantite).toFloat(),
                               data_.column(ColBolvane::Groupe).toString()};
        return kit;
    }

    // Written and flushed to the disk before the program goes on.
    void noter(const Operation& op) {
        const QByteArray l = Journal::ligne(op);
        if (::write(journal_, l.constData(), l.size()) != l.size() || ::fsync(journal_) != 0)
            std::abort();
    }

    // Quarters only, so that every group total is exact in single precision.
    FicheMedicament fiche() {
        return {QStringLiteral("Médicament %1-%2").arg(graine_).arg(++serie_),
                QStringLiteral("Comprimé"),
                tirage(0, 40) * 0.25f,
                QStringLiteral("01/06/2026"),
                QStringLiteral("*Cardiologie*"),
                1,
                QStringLiteral("2,50")};
    }

    static float quantiteDe(const QList<Article>& kit, qint64 index) {
        for (const Article& a : kit)
            if (a.index == index)
                return a.quantite;
        std::abort();
    }

    static QList<qint64> seuls(const QList<Article>& kit) {
        QList<qint64> resultat;
        for (const Article& a : kit)
            if (membres(a.groupe) == QList<qint64>{a.index})
                resultat << a.index;
        return resultat;
    }

    // Products picked as equivalents are a whole group or products alone: a product taken out
    // of another group is not picked.
    QList<qint64> equivalents(const QList<Article>& kit) {
        if (tirage(0, 1) == 0)
            return membres(auHasard(kit).groupe);
        QList<qint64> choisis = seuls(kit);
        std::shuffle(choisis.begin(), choisis.end(), alea_);
        return choisis.mid(0, tirage(1, 2));
    }

    void nouveau(const QList<Article>& kit) {
        GroupeEquivalence groupe{0, ListeEtoiles::vide};
        if (!kit.isEmpty() && tirage(0, 1) == 0)
            for (qint64 n : equivalents(kit)) {
                groupe.quantite += quantiteDe(kit, n);
                groupe.liste = ListeEtoiles::ajoute(groupe.liste, QString::number(n));
            }
        const FicheMedicament f = fiche();
        Operation op{false, Operation::Genre::Nouveau, -1, f.nom, f.quantite};
        noter(op);
        const GroupeEquivalence ecrit = enregistrerNouveau(data_, f, groupe);
        op.faite = true;
        op.index = membres(ecrit.liste).last();
        noter(op);
    }

    // The same group, one member fewer, or one product alone added to it.
    void modifier(const QList<Article>& kit) {
        const Article& a = auHasard(kit);
        QList<qint64> autres = membres(a.groupe);
        autres.removeAll(a.index);
        QString liste = a.groupe;
        const int variante = tirage(0, 2);
        if (variante == 1 && !autres.isEmpty()) {
            const qint64 sortant = autres.takeAt(tirage(0, static_cast<int>(autres.size()) - 1));
            liste = ListeEtoiles::retire(liste, QString::number(sortant));
        } else if (variante == 2) {
            QList<qint64> candidats = seuls(kit);
            candidats.removeAll(a.index);
            if (!candidats.isEmpty()) {
                autres << auHasard(candidats);
                liste = ListeEtoiles::ajoute(liste, QString::number(autres.last()));
            }
        }
        GroupeEquivalence groupe{0, liste};
        for (qint64 n : autres)
            groupe.quantite += quantiteDe(kit, n);
        const FicheMedicament f = fiche();
        Operation op{false, Operation::Genre::Modifie, a.index, f.nom, f.quantite};
        noter(op);
        enregistrerModification(data_, a.index, f, groupe, a.groupe);
        op.faite = true;
        noter(op);
    }

    void supprimer(const QList<Article>& kit) {
        Operation op{false, Operation::Genre::Supprime, auHasard(kit).index, QString(), 0};
        noter(op);
        supprimerArticle(data_, op.index);
        op.faite = true;
        noter(op);
    }

    // The kit stays between a few and a few dozen items.
    void uneOperation() {
        const QList<Article> kit = lireKit();
        const int choix = kit.size() < 6 ? 0 : kit.size() > 30 ? 2 : tirage(0, 2);
        if (choix == 0)
            nouveau(kit);
        else if (choix == 1)
            modifier(kit);
        else
            supprimer(kit);
    }

    std::mt19937 alea_;
    unsigned graine_;
    int serie_ = 0;
    int journal_;
    DataSource data_;
};

int demarrage(const QString& dossierApplication) {
    platform::app().dossier = dossierApplication;
    platform::ScriptedDialogs dialogs;
    platform::installerDialogs(&dialogs);
    std::printf("pret\n");
    std::fflush(stdout);
    const auto suite = Demarrage::PreparerDonnees(nullptr);
    for (const QString& texte : dialogs.textes())
        std::fprintf(stderr, "%s\n", qUtf8Printable(texte));
    return suite == Demarrage::Suite::Continuer ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("enregistrements"))
        Enregistreur(args[2], args[3], args[4].toUInt()).tourner();
    if (args.size() == 3 && args[1] == QLatin1String("demarrage"))
        return demarrage(args[2]);
    std::fprintf(stderr, "usage: enfant_arret enregistrements KIT JOURNAL GRAINE\n"
                         "       enfant_arret demarrage DOSSIER_APPLICATION\n");
    return 2;
}
