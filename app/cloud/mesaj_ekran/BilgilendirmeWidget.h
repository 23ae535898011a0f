#pragma once

#include <QLabel>

// A small centred bubble in the message list: a day heading or a note.
class BilgilendirmeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BilgilendirmeWidget(const QString& metin, QWidget* parent = nullptr);
    QString metin() const { return _etiket->text(); }

private:
    QLabel* _etiket;
};
