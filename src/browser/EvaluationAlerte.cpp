/*
 * Decides whether the kit needs attention by walking the whole Bolvane table and stopping at the
 * first dated row that is expired or whose group quantity has reached its alert level.
 */
#include "browser/EvaluationAlerte.h"

#include "common/Francais.h"
#include "common/Tests.h"
#include "data/Colonnes.h"
#include "data/DataSource.h"
#include "platform/Horloge.h"

namespace EvaluationAlerte {

bool kitEnAlerte(DataSource& Data) {
    Data.setRecordSource(RecordSource::tableEntiere(QStringLiteral("Bolvane")));
    Data.refresh();
    const QDate aujourdhui = platform::aujourdhui();
    for (Data.moveFirst(); !Data.eof(); Data.moveNext()) {
        const QVariant peremption = Data.column(ColBolvane::Peremption);
        // A row without a readable date is skipped whole, so its quantity never raises the alert.
        if (peremption.isNull() || !Francais::lireDate(peremption.toString()))
            continue;
        if (TestsKit::estPerime(peremption, aujourdhui) ||
            TestsKit::estInsuffisant(Data.column(ColBolvane::QuantiteGroupe),
                                     Data.column(ColBolvane::QuantiteAlerte)))
            return true;
    }
    return false;
}

} // namespace EvaluationAlerte
