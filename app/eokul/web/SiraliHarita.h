#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A map of texts that keeps the order in which keys were first set; setting
// a key again replaces its value in place. Form fields and select options
// keep the page's order this way.
class SiraliHarita
{
public:
    using Cift = QPair<QString, QString>;

    void set(const QString& anahtar, const QString& deger)
    {
        for (Cift& c : _ciftler) {
            if (c.first == anahtar) {
                c.second = deger;
                return;
            }
        }
        _ciftler.append({anahtar, deger});
    }
    bool kaldir(const QString& anahtar)
    {
        for (qsizetype i = 0; i < _ciftler.size(); ++i) {
            if (_ciftler[i].first == anahtar) {
                _ciftler.removeAt(i);
                return true;
            }
        }
        return false;
    }
    bool icerir(const QString& anahtar) const
    {
        for (const Cift& c : _ciftler)
            if (c.first == anahtar)
                return true;
        return false;
    }
    QString deger(const QString& anahtar, const QString& varsayilan = {}) const
    {
        for (const Cift& c : _ciftler)
            if (c.first == anahtar)
                return c.second;
        return varsayilan;
    }
    QStringList anahtarlar() const
    {
        QStringList l;
        for (const Cift& c : _ciftler)
            l << c.first;
        return l;
    }
    const QList<Cift>& ciftler() const { return _ciftler; }
    qsizetype size() const { return _ciftler.size(); }
    bool isEmpty() const { return _ciftler.isEmpty(); }
    bool operator==(const SiraliHarita& o) const = default;

private:
    QList<Cift> _ciftler;
};
