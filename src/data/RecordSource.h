#pragma once
// What a data source reads: a whole table or one of the program's selections. Values are bound,
// never pasted into SQL, so names with quotes, apostrophes or "*" are found as typed.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct RecordSource {
    QString table;
    QString condition; // SQL condition with "?" placeholders, or empty
    QVariantList valeurs;
    // Extra test on each row's values, for matches SQL cannot express (accented case folding).
    std::function<bool(const QVariantList&)> filtre;

    static RecordSource tableEntiere(const QString& table);
    // select * from Bolvane where Index=n
    static RecordSource kitParIndex(qint64 index);
    // select * from Bolvane where Categorie like '*Matériel divers*', any letter case
    static RecordSource materielDivers();
    // select * from Arbre where Enfant=''
    static RecordSource branchesMeres();
    // select * from Arbre where Parent="name"
    static RecordSource branchesDe(const QString& parent);
    // select * from Arbre where Index=n
    static RecordSource arbreParIndex(qint64 index);
    // select * from Forme where [Forme pharmaceutique]="name"
    static RecordSource formeNommee(const QString& forme);
};
