#pragma once

#include "foundation/entities/UniqEntity.h"

#include <QObject>

class QLineEdit;

// Turns every edit of a branch field into upper case as branches are stored
// (a small i is İ and a small ı is I in every language, capitals stay) and
// keeps the cursor and selection where the edit put them.
class UpperCaseTextFormatter : public QObject
{
    Q_OBJECT
public:
    explicit UpperCaseTextFormatter(QLineEdit* alan);

    static QString bicimle(const QString& metin) { return UniqEntity::subeBuyuk(metin); }

private:
    QLineEdit* _alan;
};
