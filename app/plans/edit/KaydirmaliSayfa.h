#pragma once

#include <QWidget>

class QVBoxLayout;

// A page of the plan editor that is built again as a whole on its signal:
// a scrolling body whose old content goes once the event that asked for the
// rebuild has finished (it may come from a part of that very content).
class KaydirmaliSayfa : public QWidget
{
    Q_OBJECT
public:
    explicit KaydirmaliSayfa(QWidget* parent = nullptr);

protected:
    // A fresh, empty body; the caller fills it and ends it with a stretch.
    QVBoxLayout* _yeniGovde();

private:
    QWidget* _icerik = nullptr;
    QVBoxLayout* _duzen;
};
