#include "help/servis/SurumData.h"

#include <QStringList>

namespace {

qint64 parca(const QStringList& parcalar, qsizetype i)
{
    if (i >= parcalar.size())
        return 0;
    bool tamam = false;
    const qint64 sayi = parcalar.at(i).toLongLong(&tamam, 10);
    return tamam ? sayi : 0;
}

} // namespace

bool SurumData::isYeniSurumVar(const QString& mevcut, const QString& uzak)
{
    const QStringList m = mevcut.split(u'.');
    const QStringList u = uzak.split(u'.');
    for (qsizetype i = 0; i < u.size(); ++i) {
        const qint64 a = parca(u, i);
        const qint64 b = parca(m, i);
        if (a != b)
            return a > b;
    }
    return false;
}

QString SurumData::noktaliSurum(const QString& metin)
{
    const QString t = metin.trimmed();
    qsizetype son = 0;
    while (son < t.size() && (t.at(son).isDigit() || t.at(son) == u'.'))
        ++son;
    QString sonuc = t.left(son);
    while (sonuc.endsWith(u'.'))
        sonuc.chop(1);
    return sonuc;
}
