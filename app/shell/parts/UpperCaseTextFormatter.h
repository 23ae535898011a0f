#pragma once

#include <QObject>

class QLineEdit;

// Turns every edit of a text field into upper case (the default Unicode
// mapping) and keeps the cursor and selection where the edit put them.
class UpperCaseTextFormatter : public QObject
{
    Q_OBJECT
public:
    explicit UpperCaseTextFormatter(QLineEdit* alan);

    static QString bicimle(const QString& metin) { return metin.toUpper(); }

private:
    QLineEdit* _alan;
};
