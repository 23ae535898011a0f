#pragma once

#include <QChar>
#include <QString>

// Fills a template with a name the user typed and keeps the name's letters as
// typed ("9A", "Math_Exam_A"): the template's own capitalisation runs over a
// stand-in that no case change touches, and the name replaces it afterwards.
//   adliSablon([&](const QString& s) { return g.itemZatenMevcut(s); }, ad)
template <typename Sablon>
QString adliSablon(Sablon&& sablon, const QString& ad)
{
    const QString yerTutucu(QChar(0xE000));
    return sablon(yerTutucu).replace(yerTutucu, ad);
}
