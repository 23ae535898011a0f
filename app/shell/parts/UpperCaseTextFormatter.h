#pragma once

#include "foundation/util/StringExtension.h"

#include <QObject>

class QLineEdit;

// Turns every edit of a text field into upper case (the default Unicode
// mapping) and keeps the cursor and selection where the edit put them.
class UpperCaseTextFormatter : public QObject
{
    Q_OBJECT
public:
    explicit UpperCaseTextFormatter(QLineEdit* alan);

    static QString bicimle(const QString& metin) { return StringExtension::buyukHarf(metin); }

private:
    QLineEdit* _alan;
};
