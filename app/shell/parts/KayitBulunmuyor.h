#pragma once

#include <QWidget>

class QLabel;

// The notice of an empty list: a shield with a question mark and the text.
class KayitBulunmuyor : public QWidget
{
    Q_OBJECT
public:
    explicit KayitBulunmuyor(const QString& metin, QWidget* parent = nullptr);
    QString metin() const;
    void setMetin(const QString& metin);

private:
    QLabel* _metin;
};
