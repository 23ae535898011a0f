#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// A map of texts that keeps the order in which keys were first set; setting
// a key again replaces its value in place. Form fields and select options
// keep the page's order this way. A hash beside the order finds a key at
// once, so a page with tens of thousands of fields reads in linear time.
class SiraliHarita
{
public:
    using Cift = QPair<QString, QString>;

    void set(const QString& anahtar, const QString& deger)
    {
        const auto it = _yerler.constFind(anahtar);
        if (it != _yerler.constEnd()) {
            _ciftler[*it].second = deger;
            return;
        }
        _yerler.insert(anahtar, _ciftler.size());
        _ciftler.append({anahtar, deger});
    }
    bool kaldir(const QString& anahtar)
    {
        const auto it = _yerler.constFind(anahtar);
        if (it == _yerler.constEnd())
            return false;
        const qsizetype yer = *it;
        _yerler.erase(it);
        _ciftler.removeAt(yer);
        // The keys behind it moved up by one.
        for (qsizetype i = yer; i < _ciftler.size(); ++i)
            _yerler[_ciftler[i].first] = i;
        return true;
    }
    bool icerir(const QString& anahtar) const { return _yerler.contains(anahtar); }
    QString deger(const QString& anahtar, const QString& varsayilan = {}) const
    {
        const auto it = _yerler.constFind(anahtar);
        return it == _yerler.constEnd() ? varsayilan : _ciftler[*it].second;
    }
    QStringList anahtarlar() const
    {
        QStringList l;
        l.reserve(_ciftler.size());
        for (const Cift& c : _ciftler)
            l << c.first;
        return l;
    }
    const QList<Cift>& ciftler() const { return _ciftler; }
    qsizetype size() const { return _ciftler.size(); }
    bool isEmpty() const { return _ciftler.isEmpty(); }
    // The index follows from the pairs.
    bool operator==(const SiraliHarita& o) const { return _ciftler == o._ciftler; }

private:
    QList<Cift> _ciftler;
    QHash<QString, qsizetype> _yerler;   // key to its place in _ciftler
};
