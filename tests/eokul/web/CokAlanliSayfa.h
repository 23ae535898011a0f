#pragma once

#include <QByteArray>

// A page with `n` hidden fields and a drop-down "s" of `n` options, for the
// parser's test and its benchmark.
inline QByteArray cokAlanliSayfa(int n)
{
    QByteArray html = "<html><body><form>";
    for (int i = 0; i < n; ++i)
        html += "<input type=hidden name=g" + QByteArray::number(i) + " value=" + QByteArray::number(i) + ">";
    html += "<select id=s>";
    for (int i = 0; i < n; ++i)
        html += "<option value=" + QByteArray::number(i) + ">t" + QByteArray::number(i) + "</option>";
    return html + "</select></form></body></html>";
}
